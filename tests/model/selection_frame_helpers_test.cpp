// The frame helpers shared by the drawing modes: pixels of a frame, the transform of a
// handle drag applied to the frame, the box around the selected points.
#include <gtest/gtest.h>

#include "model/selection_frame.h"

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

}  // namespace
}  // namespace orvane
