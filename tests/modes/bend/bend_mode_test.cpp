// BEND mode slots: picking rail points, dragging them with the rows following, the frame, drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "bend_world.h"
#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"

namespace orvane {
namespace {

TEST(BendPress, HigherRowThenRailAWinsWhereMarkersOverlap) {
  struct Case {
    int ColumnA, RowA, ColumnB, RowB;  // two points put on the same spot
    int WantColumn, WantRow;
  };
  TBendWorld probe;
  const int m = probe.M();
  const Case cases[] = {
      {0, 10, 0, 11, 0, 11},
      {m, 10, m, 11, m, 11},
      {0, 12, m, 12, 0, 12},
      {m, 14, 0, 13, m, 14},
  };
  for (const Case& c : cases) {
    TBendWorld w;
    w.m().Vertices[c.ColumnA][c.RowA] = {0.3, 0, 0.4};
    w.m().Vertices[c.ColumnB][c.RowB] = {0.3, 0, 0.4};
    ASSERT_TRUE(w.mode.Press(w.m(), w.mode.ViewX(0.3) + 1, w.mode.ViewY(0.4) - 1, false));
    EXPECT_EQ(w.m().Selected[c.WantColumn][c.WantRow], 1);
    EXPECT_EQ(w.m().SelectedCount, 1) << c.WantColumn << " " << c.WantRow;
  }
}

TEST(BendPress, MissKeepsAndAddExtendsTheSelection) {
  TBendWorld w;
  ASSERT_TRUE(w.mode.Press(w.m(), w.PX(0, 10), w.PY(0, 10), false));
  ASSERT_TRUE(w.mode.Press(w.m(), w.PX(w.M(), 20), w.PY(w.M(), 20), true));
  EXPECT_EQ(w.m().SelectedCount, 2);
  // A press on a selected point keeps the others for the drag.
  ASSERT_TRUE(w.mode.Press(w.m(), w.PX(0, 10), w.PY(0, 10), false));
  EXPECT_EQ(w.m().SelectedCount, 2);
  // A miss selects nothing and keeps the selection.
  EXPECT_FALSE(w.mode.Press(w.m(), 0, 0, false));
  EXPECT_EQ(w.m().SelectedCount, 2);
}

TEST(BendSelectRect, SelectsRailPointsInsideEdgesIncluded) {
  TBendWorld w;
  const int x = w.PX(0, 16), y = w.PY(0, 16);
  w.mode.SelectRect(w.m(), x, y, x + 1, y + 1, false);  // corners in any order
  EXPECT_EQ(w.m().Selected[0][16], 1);
  EXPECT_EQ(w.m().SelectedCount, 1);
  // The whole view: both rails of every row, no other column.
  w.mode.SelectRect(w.m(), 5000, 5000, -5000, -5000, false);
  for (int k = 0; k <= 32; ++k) {
    EXPECT_EQ(w.m().Selected[0][k], 1);
    EXPECT_EQ(w.m().Selected[w.M()][k], 1);
    EXPECT_EQ(w.m().Selected[8][k], k == 0 || k == 32 ? 1 : 0) << k;  // the poles are one point
  }
}

TEST(BendDrag, MovesSelectedRailPointsAndRebuildsOnlyTheirRows) {
  TBendWorld w;
  w.Select(0, 10);
  w.Commit();
  const TDbl3D before = w.m().Vertices[0][10];
  w.mode.DragMove(w.m(), 10, 0);  // 10 levels to the right
  EXPECT_NEAR(w.m().Vertices[0][10].X, before.X - 10.0 / 127.0, 1e-12);
  EXPECT_EQ(w.m().Vertices[0][10].Z, before.Z);
  EXPECT_NE(w.m().Vertices[8][10], w.m().BaseVertices[8][10]);  // the row followed
  EXPECT_EQ(w.m().Vertices[w.M()][10], w.m().BaseVertices[w.M()][10]);
  for (int k : {9, 11})
    for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][k], w.m().BaseVertices[i][k]);
  // Dragging down raises Z; a later step starts again from the committed grid.
  w.mode.DragMove(w.m(), 0, -5);
  EXPECT_EQ(w.m().Vertices[0][10].X, before.X);
  EXPECT_NEAR(w.m().Vertices[0][10].Z, before.Z + 5.0 / 127.0, 1e-12);
  w.mode.DragMove(w.m(), 0, 0);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][10], w.m().BaseVertices[i][10]) << i;
}

TEST(BendDrag, LockedAndUnselectedPointsStay) {
  TBendWorld w;
  w.Select(0, 10);
  w.Select(0, 12);
  w.m().Locked[0][12] = 1;
  w.Commit();
  w.mode.DragMove(w.m(), 7, 3);
  EXPECT_EQ(w.m().Vertices[0][12], w.m().BaseVertices[0][12]);
  EXPECT_EQ(w.m().Vertices[8][12], w.m().BaseVertices[8][12]);
  EXPECT_NE(w.m().Vertices[0][10], w.m().BaseVertices[0][10]);
}

TEST(BendDrag, ViewLevelTwoRearrangesTheRowsBetween) {
  TBendWorld w;
  w.settings.ViewLevel = 2;
  w.settings.RearrangeType = 1;
  w.Select(0, 4);
  w.Commit();
  w.mode.DragMove(w.m(), -20, 12);
  const auto& v = w.m().Vertices;
  for (int t : {3, 5})
    for (int axis : {0, 2})
      EXPECT_NEAR(v[0][t][axis], (v[0][t - 1][axis] + v[0][t + 1][axis]) / 2, 1e-12) << t;
  // Rows 3 and 5 moved, so they were rebuilt as well; row 2 and 6 were not.
  EXPECT_NE(v[8][3], w.m().BaseVertices[8][3]);
  EXPECT_EQ(v[8][2], w.m().BaseVertices[8][2]);
  // With the other arrangement only the dragged point moves.
  TBendWorld plain;
  plain.settings.ViewLevel = 2;
  plain.settings.RearrangeType = 0;
  plain.Select(0, 4);
  plain.Commit();
  plain.mode.DragMove(plain.m(), -20, 12);
  EXPECT_EQ(plain.m().Vertices[0][3], plain.m().BaseVertices[0][3]);
}

TEST(BendDrag, GridSnapsTheMovedPoints) {
  TBendWorld w;
  w.settings.Grid = 4;
  w.Select(0, 10);
  w.Commit();
  w.mode.DragMove(w.m(), 3.3, -1.7);
  for (int axis : {0, 2}) {
    const double levels = w.m().Vertices[0][10][axis] * 127.0 / 4.0;
    EXPECT_NEAR(levels, std::nearbyint(levels), 1e-9);
  }
}

TEST(BendFrame, OnePointGivesNoFrame) {
  TBendWorld w;
  w.m().Frame.X = {0.1, 0.2, 0.3, 0.4};
  const TSelectionFrame before = w.m().Frame;
  w.Select(0, 10);
  w.mode.UpdateFrame(w.m(), true);
  EXPECT_EQ(w.m().Frame, before);
  EXPECT_EQ(w.mode.HitTest(w.m(), w.PX(0, 10), w.PY(0, 10)), -1);
}

TEST(BendFrame, BoxAroundSelectedPointsTopLeftFirst) {
  TBendWorld w;
  w.SetRails(10, 0.5, -0.25, -0.5, 0.25);
  w.Select(0, 10);
  w.Select(w.M(), 10);
  w.mode.UpdateFrame(w.m(), true);
  EXPECT_EQ(w.m().Frame.X[0], 0.5);  // the largest X is at the left on the screen
  EXPECT_EQ(w.m().Frame.X[3], -0.5);
  EXPECT_EQ(w.m().Frame.Y[0], -0.25);
  EXPECT_EQ(w.m().Frame.Y[3], 0.25);
  EXPECT_LT(w.mode.ViewX(w.m().Frame.X[0]), w.mode.ViewX(w.m().Frame.X[3]));
  // Inside the box the hit test finds the frame.
  EXPECT_EQ(w.mode.HitTest(w.m(), w.mode.ViewX(0.1), w.mode.ViewY(0.1)), 0);
}

TEST(BendFrame, HandleDragScalesTheRailsAndTheirRowsFollow) {
  TBendWorld w;
  w.SetRails(10, 0.5, 0, -0.5, 0);
  w.Select(0, 10);
  w.Select(w.M(), 10);
  w.mode.UpdateFrame(w.m(), true);
  w.Commit();
  // The pivot between the two: the rotate handle turns the pair by a quarter round.
  const int cx = w.mode.ViewX(0), cy = w.mode.ViewY(0);
  const int r = w.mode.ViewX(0.5) - cx;
  w.mode.DragHandle(w.m(), fhRotate, cx + r, cy, cx, cy + r);
  EXPECT_NEAR(std::abs(w.m().Vertices[0][10].Z), 0.5, 0.02);
  EXPECT_NEAR(w.m().Vertices[0][10].X, 0.0, 0.02);
  EXPECT_NE(w.m().Vertices[8][10], w.m().BaseVertices[8][10]);
  // The frame's pivot follows the mouse in levels, mirrored across.
  w.mode.DragFollow(w.m(), 10, 5);
  EXPECT_NEAR(w.m().Frame.CentreX, w.m().BaseFrame.CentreX - 10.0 / 127.0, 1e-12);
  EXPECT_NEAR(w.m().Frame.CentreY, w.m().BaseFrame.CentreY - 5.0 / 127.0, 1e-12);
}

TEST(BendDraw, ViewSizeMarkersAndOverlayMarks) {
  for (int type : {stSphere, stCylinder}) {
    TBendWorld w(type);
    w.Select(0, 16);
    QImage image;
    w.mode.Draw(w.m(), image);
    EXPECT_EQ(image.width(), 531);
    EXPECT_EQ(image.height(), 531);
    // The selected rail A marker is filled with its row colour; an unselected one is hollow.
    const QColor row16 = GridColour(16, glRows, w.grid());
    EXPECT_EQ(image.pixel(w.PX(0, 16), w.PY(0, 16)), row16.rgb());
    const int h = MarkerSize(w.settings);
    EXPECT_EQ(image.pixel(w.PX(0, 16) - h, w.PY(0, 16) - h), row16.rgb());
    for (int i = 0; i <= 32; ++i) EXPECT_EQ(w.m().ColumnMarks[i], i == 0 || i == 16 || i == 32 ? 2 : 1) << i;
    EXPECT_EQ(w.m().RowMarks[20], 1);
  }
}

}  // namespace
}  // namespace orvane
