// The frame helpers shared by the drawing modes: pixels of a frame, the transform of a
// handle drag applied to the frame, the box around the selected points.
#include <gtest/gtest.h>

#include <memory>

#include "drawing/selection_frame.h"

namespace orvane {
namespace {

// Corners that are no box, so that a mixed-up index or axis shows.
TSelectionFrame OddFrame() { return TSelectionFrame{{1, 2, 3, 4}, {5, 6, 7, 8}, 9, 10}; }

TEST(FramePixelsOf, EachCornerAndThePivotThroughItsOwnAxis) {
  const TFramePixels p =
      FramePixelsOf(OddFrame(), [](double v) { return static_cast<int>(100 + 10 * v); },
                    [](double v) { return static_cast<int>(-v); });
  EXPECT_EQ(p.X, (std::array<int, 4>{110, 120, 130, 140}));
  EXPECT_EQ(p.Y, (std::array<int, 4>{-5, -6, -7, -8}));
  EXPECT_EQ(p.CX, 190);
  EXPECT_EQ(p.CY, -10);
}

// A model whose base frame is the box (1, 2) - (5, 10) with the pivot in its middle (3, 6).
std::unique_ptr<TSculptData> BoxModel() {
  auto model = std::make_unique<TSculptData>();
  TSelectionFrame& b = model->BaseFrame;
  b.X[0] = 1;
  b.Y[0] = 2;
  b.X[3] = 5;
  b.Y[3] = 10;
  NormaliseFrame(b, true);
  return model;
}

TEST(FrameDrag, OnlyTheHandlesThatReshapeTheFrameGiveADrag) {
  const auto model = BoxModel();
  const int none[] = {fhNone, fhInside, fhPivot, 11, 100, 105};
  for (int code : none) EXPECT_FALSE(FrameDrag(*model, code, 1, 2, 4, 4).has_value()) << code;
  for (int code = fhCorner0; code <= fhRotate; ++code) {
    const auto drag = FrameDrag(*model, code, 1, 2, 4, 4);
    ASSERT_TRUE(drag.has_value()) << code;
    EXPECT_FALSE(drag->Free) << code;
  }
  for (int code = fhFreeCorner0; code <= fhFreeCorner3; ++code) {
    const auto drag = FrameDrag(*model, code, 1, 2, 4, 4);
    ASSERT_TRUE(drag.has_value()) << code;
    EXPECT_TRUE(drag->Free) << code;
  }
}

// Every corner and the pivot go through the drag: the corners between the dragged
// handle and its opposite too.
TEST(TransformFrame, CornersAndPivotFollowTheDrag) {
  const auto model = BoxModel();
  struct Case {
    int code;
    TDPoint from, to;
    TSelectionFrame expected;
  };
  const Case cases[] = {
      // Corner 3 scale about corner 0, twice as large.
      {fhCorner3, {5, 10}, {9, 18}, {{1, 1, 9, 9}, {2, 18, 2, 18}, 5, 10}},
      // Free corner 3 to (7, 10): the other corners stay, the pivot moves a quarter of the way.
      {fhFreeCorner3, {5, 10}, {7, 10}, {{1, 1, 5, 7}, {2, 10, 2, 10}, 3.5, 6}},
  };
  for (const Case& c : cases) {
    const auto drag = FrameDrag(*model, c.code, c.from.X, c.from.Y, c.to.X, c.to.Y);
    ASSERT_TRUE(drag.has_value()) << c.code;
    EXPECT_EQ(TransformFrame(model->BaseFrame, *drag), c.expected) << c.code;
  }
}

// Only cells marked 1 inside the grid in use count, each through the mode's plane.
TEST(SelectedBox, BoundsOfTheMarkedPointsInThePlane) {
  auto model = std::make_unique<TSculptData>();
  const TGridGeometry g;  // 33 x 33
  const auto zx = [](const TDbl3D& v) { return TDPoint{v.Z, v.X}; };
  EXPECT_FALSE(SelectedBox(*model, g, zx).has_value());
  model->Selected[0][0] = 2;  // a mark that is no selection
  model->Vertices[0][0] = {9, 9, 9};
  model->Selected[40][3] = 1;  // beyond the columns in use
  model->Vertices[40][3] = {-9, -9, -9};
  EXPECT_FALSE(SelectedBox(*model, g, zx).has_value());
  model->Selected[1][2] = 1;
  model->Vertices[1][2] = {0.5, 0.0, 0.75};
  model->Selected[32][32] = 1;
  model->Vertices[32][32] = {-0.5, 0.0, 0.25};
  const auto box = SelectedBox(*model, g, zx);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->MinX, 0.25);
  EXPECT_EQ(box->MaxX, 0.75);
  EXPECT_EQ(box->MinY, -0.5);
  EXPECT_EQ(box->MaxY, 0.5);
}

}  // namespace
}  // namespace orvane
