// BendTorus mode slots: the rails, picking rail points, dragging them with the columns
// following, the rebuild rules, the frame and the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bend_torus_world.h"
#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"

namespace orvane {
namespace {

void ExpectNear(const TDbl3D& got, const TDbl3D& want, double eps, const std::string& what) {
  EXPECT_NEAR(got.X, want.X, eps) << what;
  EXPECT_NEAR(got.Y, want.Y, eps) << what;
  EXPECT_NEAR(got.Z, want.Z, eps) << what;
}

TEST(BendTorusRails, RowsOfTheTorus) {
  struct Case {
    int Aspect, A, B;
  };
  for (const Case& c : {Case{ar32x32, 32, 16}, Case{ar64x16, 16, 8}, Case{ar4x256, 256, 128}, Case{ar256x4, 4, 2}}) {
    TBendTorusWorld w(c.Aspect);
    EXPECT_EQ(TorusRails(w.grid())[0], c.A) << c.Aspect;
    EXPECT_EQ(TorusRails(w.grid())[1], c.B) << c.Aspect;
    EXPECT_EQ(w.grid().BendTorusSections, (std::array<int, 2>{c.A, c.B}));
  }
}

TEST(BendTorusPress, HigherColumnThenRailAWinsWhereMarkersOverlap) {
  struct Case {
    int ColumnA, RowA, ColumnB, RowB;  // two rail points put on the same spot
    int WantColumn, WantRow;
  };
  const int a = 32, b = 16;
  const Case cases[] = {
      {0, a, 31, a, 31, a},  // the seam: column 31 before column 0
      {0, b, 31, b, 31, b},
      {5, a, 5, b, 5, a},
      {6, b, 5, a, 6, b},
  };
  for (const Case& c : cases) {
    TBendTorusWorld w;
    w.m().Vertices[c.ColumnA][c.RowA] = {0.3, -0.4, 0};
    w.m().Vertices[c.ColumnB][c.RowB] = {0.3, -0.4, 0};
    UpdateSelection(w.m(), w.grid());
    ASSERT_TRUE(w.mode.Press(w.m(), w.mode.ViewX(0.3) + 1, w.mode.ViewY(-0.4) - 1, false));
    EXPECT_EQ(w.m().Selected[c.WantColumn][c.WantRow], 1) << c.WantColumn << " " << c.WantRow;
    EXPECT_EQ(w.m().SelectedCount, 1) << c.WantColumn << " " << c.WantRow;
  }
  // A miss selects nothing and keeps the selection; a press at column 0 also marks the seam.
  TBendTorusWorld w;
  ASSERT_TRUE(w.mode.Press(w.m(), w.PX(0, a), w.PY(0, a), false));
  EXPECT_EQ(w.m().Selected[32][a], 1);
  EXPECT_EQ(w.m().Selected[0][0], 1);
  EXPECT_FALSE(w.mode.Press(w.m(), 0, 0, false));
  EXPECT_EQ(w.m().SelectedCount, 1);
}

TEST(BendTorusSelectRect, SelectsRailPointsOnly) {
  TBendTorusWorld w;
  w.mode.SelectRect(w.m(), 5000, 5000, -5000, -5000, false);
  for (int i = 0; i <= 32; ++i)
    for (int k = 0; k <= 32; ++k)
      EXPECT_EQ(w.m().Selected[i][k], k == 0 || k == 16 || k == 32 ? 1 : 0) << i << " " << k;
  EXPECT_EQ(w.m().SelectedCount, 64);  // the seam and row 0 repeat points already counted
}

TEST(BendTorusDrag, MirroredAcrossAndTheColumnFollowsItsRung) {
  TBendTorusWorld w;
  const int i = 5, a = w.A(), b = w.B();
  w.Select(i, a);
  w.Commit();
  const TDbl3D before = w.m().Vertices[i][a];
  w.mode.DragMove(w.m(), 10, 0);  // 10 levels to the right
  const TDbl3D& railA = w.m().Vertices[i][a];
  EXPECT_NEAR(railA.X, before.X - 10.0 / 127.0, 1e-12);
  EXPECT_EQ(railA.Y, before.Y);
  EXPECT_EQ(railA.Z, before.Z);
  // The default section is a circle about the rung's middle: a quarter round from rail A
  // (row 8) lies straight below the middle by the half rung, in the new rung as in the old.
  const TDbl3D mid = MidPoint(railA, w.m().Vertices[i][b]);
  const double half = std::hypot(railA.X - mid.X, railA.Y - mid.Y);
  ExpectNear(w.m().Vertices[i][8], {mid.X, mid.Y, -half}, 1e-12, "quarter");
  ExpectNear(w.m().Vertices[i][24], {mid.X, mid.Y, half}, 1e-12, "three quarters");
  EXPECT_EQ(w.m().Vertices[i][b], w.m().BaseVertices[i][b]);
  // Dragging up raises Y; a later step starts again from the committed grid.
  w.mode.DragMove(w.m(), 0, 6);
  EXPECT_EQ(w.m().Vertices[i][a].X, before.X);
  EXPECT_NEAR(w.m().Vertices[i][a].Y, before.Y + 6.0 / 127.0, 1e-12);
  w.mode.DragMove(w.m(), 0, 0);
  for (int k = 0; k <= 32; ++k) EXPECT_EQ(w.m().Vertices[i][k], w.m().BaseVertices[i][k]) << k;
}

TEST(BendTorusDrag, ColumnsWhoseRailsStayKeepTheirPoints) {
  TBendTorusWorld w;
  w.Select(5, w.A());
  w.Select(7, w.B());
  w.m().Locked[7][w.B()] = 1;  // locked: neither moves nor rebuilds its column
  w.Commit();
  w.mode.DragMove(w.m(), -7, 4);
  for (int i : {4, 6, 7})
    for (int k = 0; k <= 32; ++k) EXPECT_EQ(w.m().Vertices[i][k], w.m().BaseVertices[i][k]) << i << " " << k;
  EXPECT_NE(w.m().Vertices[5][10], w.m().BaseVertices[5][10]);
}

TEST(BendTorusDrag, TheSeamColumnMovesWithColumnZero) {
  TBendTorusWorld w;
  w.Select(0, w.A());
  w.Commit();
  w.mode.DragMove(w.m(), 12, -3);
  for (int k = 0; k <= 32; ++k) EXPECT_EQ(w.m().Vertices[32][k], w.m().Vertices[0][k]) << k;
  for (int i = 0; i <= 32; ++i) EXPECT_EQ(w.m().Vertices[i][0], w.m().Vertices[i][32]) << i;
  EXPECT_NE(w.m().Vertices[0][8], w.m().BaseVertices[0][8]);
  EXPECT_EQ(w.m().Vertices[31][8], w.m().BaseVertices[31][8]);
}

TEST(BendTorusDrag, ViewLevelTwoRearrangesTheRailPointsBetween) {
  TBendTorusWorld w;
  w.settings.ViewLevel = 2;
  w.settings.RearrangeType = 1;
  w.Select(4, w.A());
  w.Commit();
  w.mode.DragMove(w.m(), -20, 12);
  const auto& v = w.m().Vertices;
  const int a = w.A();
  for (int t : {3, 5})
    for (int axis : {0, 1})
      EXPECT_NEAR(v[t][a][axis], (v[t - 1][a][axis] + v[t + 1][a][axis]) / 2, 1e-12) << t;
  // Columns 3 and 5 moved, so they were rebuilt as well; columns 2 and 6 were not.
  EXPECT_NE(v[3][8], w.m().BaseVertices[3][8]);
  EXPECT_EQ(v[2][8], w.m().BaseVertices[2][8]);
  EXPECT_EQ(v[6][8], w.m().BaseVertices[6][8]);

  TBendTorusWorld plain;
  plain.settings.ViewLevel = 2;
  plain.settings.RearrangeType = 0;
  plain.Select(4, plain.A());
  plain.Commit();
  plain.mode.DragMove(plain.m(), -20, 12);
  EXPECT_EQ(plain.m().Vertices[3][plain.A()], plain.m().BaseVertices[3][plain.A()]);
}

TEST(BendTorusRebuild, ARungOfNoLengthBecomesACircle) {
  TBendTorusWorld w;
  const int i = 9, a = w.A(), b = w.B();
  w.m().BaseVertices[i][a] = w.m().BaseVertices[i][b] = {0.1, 0.2, 0.05};
  w.m().Vertices[i][a] = {0.5, 0.2, 0.05};
  w.m().Vertices[i][b] = {-0.3, 0.2, 0.05};
  ReshapeTorusColumn(w.m(), w.grid(), i);
  // Half the rung is 0.4 about (0.1, 0.2, 0.05), rail A towards +X: row k at 2 pi k / 32.
  for (int k : {1, 4, 8, 12, 20, 24, 31}) {
    const double theta = 2 * std::numbers::pi * k / 32;
    ExpectNear(w.m().Vertices[i][k], {0.1 + 0.4 * std::cos(theta), 0.2, 0.05 + 0.4 * std::sin(theta)}, 1e-12,
               std::to_string(k));
  }
  EXPECT_EQ(w.m().Vertices[i][a], (TDbl3D{0.5, 0.2, 0.05}));
  EXPECT_EQ(w.m().Vertices[i][b], (TDbl3D{-0.3, 0.2, 0.05}));
}

TEST(BendTorusRebuild, TurnedAndScaledWithTheRung) {
  TBendTorusWorld w;
  const int i = 12, a = w.A(), b = w.B();
  const TDbl3D pa = w.m().BaseVertices[i][a], pb = w.m().BaseVertices[i][b];
  const TDbl3D mid = MidPoint(pa, pb);
  // The rung turned by a quarter round about its middle in X-Y and doubled.
  const auto turned = [&](const TDbl3D& p) {
    return TDbl3D{mid.X - 2 * (p.Y - mid.Y), mid.Y + 2 * (p.X - mid.X), mid.Z + 2 * (p.Z - mid.Z)};
  };
  w.m().Vertices[i][a] = turned(pa);
  w.m().Vertices[i][b] = turned(pb);
  w.m().Locked[i][20] = 1;
  RebuildBendTorus(w.m(), w.grid(), w.settings);
  for (int k = 1; k <= 31; ++k) {
    if (k == 20) EXPECT_EQ(w.m().Vertices[i][k], w.m().BaseVertices[i][k]);
    else ExpectNear(w.m().Vertices[i][k], turned(w.m().BaseVertices[i][k]), 1e-9, std::to_string(k));
  }
  EXPECT_EQ(w.m().Vertices[i][0], w.m().Vertices[i][a]);
}

TEST(BendTorusFrame, OnePointGivesNoFrame) {
  TBendTorusWorld w;
  w.m().Frame.X = {0.1, 0.2, 0.3, 0.4};
  const TSelectionFrame before = w.m().Frame;
  w.Select(3, w.A());
  w.mode.UpdateFrame(w.m(), true);
  EXPECT_EQ(w.m().Frame, before);
  EXPECT_EQ(w.mode.HitTest(w.m(), w.PX(3, w.A()), w.PY(3, w.A())), -1);
}

TEST(BendTorusFrame, BoxTopLeftFirstAndHandlesTransformTheRails) {
  TBendTorusWorld w;
  w.SetRails(10, 0.5, -0.25, -0.5, 0.25);
  w.Select(10, w.A());
  w.Select(10, w.B());
  w.mode.UpdateFrame(w.m(), true);
  EXPECT_EQ(w.m().Frame.X[0], 0.5);  // the largest X is at the left on the screen
  EXPECT_EQ(w.m().Frame.X[3], -0.5);
  EXPECT_EQ(w.m().Frame.Y[0], 0.25);  // the largest Y at the top
  EXPECT_EQ(w.m().Frame.Y[3], -0.25);
  EXPECT_LT(w.mode.ViewX(w.m().Frame.X[0]), w.mode.ViewX(w.m().Frame.X[3]));
  EXPECT_LT(w.mode.ViewY(w.m().Frame.Y[0]), w.mode.ViewY(w.m().Frame.Y[3]));
  EXPECT_EQ(w.mode.HitTest(w.m(), w.mode.ViewX(0.1), w.mode.ViewY(0.1)), 0);
  w.Commit();
  // The rotate handle turns the pair a quarter round about the pivot between them.
  const int cx = w.mode.ViewX(0), cy = w.mode.ViewY(0);
  const int px = w.mode.ViewX(0.5), py = w.mode.ViewY(-0.25);
  w.mode.DragHandle(w.m(), fhRotate, px, py, cx - (py - cy), cy + (px - cx));
  const TDbl3D& turned = w.m().Vertices[10][w.A()];
  EXPECT_NEAR(std::hypot(turned.X, turned.Y), std::hypot(0.5, 0.25), 0.02);
  EXPECT_GT(std::abs(turned.X - 0.5), 0.2);
  EXPECT_NE(w.m().Vertices[10][8], w.m().BaseVertices[10][8]);
  // The pivot follows the mouse in levels: mirrored across, upwards up.
  w.mode.DragFollow(w.m(), 10, 5);
  EXPECT_NEAR(w.m().Frame.CentreX, w.m().BaseFrame.CentreX - 10.0 / 127.0, 1e-12);
  EXPECT_NEAR(w.m().Frame.CentreY, w.m().BaseFrame.CentreY + 5.0 / 127.0, 1e-12);
}

TEST(BendTorusFrame, HandleDragRebuildsThenSnapsToTheGrid) {
  TBendTorusWorld w;
  w.settings.Grid = 4;
  w.Select(3, w.A());
  w.Select(9, w.B());
  w.mode.UpdateFrame(w.m(), true);
  w.Commit();
  // The top-left corner dragged outwards: the pair scales about the opposite corner.
  const int x0 = w.mode.ViewX(w.m().Frame.X[0]), y0 = w.mode.ViewY(w.m().Frame.Y[0]);
  ASSERT_EQ(w.mode.HitTest(w.m(), x0, y0), fhCorner0);
  w.mode.DragHandle(w.m(), fhCorner0, x0, y0, x0 - 13, y0 - 7);
  for (const auto& [i, k] : {std::pair{3, w.A()}, std::pair{9, w.B()}})
    for (int axis : {0, 1}) {
      const double levels = w.m().Vertices[i][k][axis] * 127.0 / 4.0;
      EXPECT_NEAR(levels, std::nearbyint(levels), 1e-9) << i << " axis " << axis;
    }
  EXPECT_NE(w.m().Vertices[3][w.A()], w.m().BaseVertices[3][w.A()]);
  EXPECT_NE(w.m().Vertices[3][8], w.m().BaseVertices[3][8]);
  EXPECT_EQ(w.m().Vertices[5][8], w.m().BaseVertices[5][8]);
}

TEST(BendTorusDraw, ViewSizeMarkersAndOverlayMarks) {
  TBendTorusWorld w;
  w.Select(6, w.A());
  w.m().Locked[7][w.B()] = 1;
  QImage image;
  w.mode.Draw(w.m(), image);
  EXPECT_EQ(image.width(), 531);
  EXPECT_EQ(image.height(), 531);
  const int h = MarkerSize(w.settings);
  // A selected rail point is filled with its column colour, a locked one cyan; others hollow.
  const QColor column6 = GridColour(6, glColumns, w.grid());
  EXPECT_EQ(image.pixel(w.PX(6, w.A()), w.PY(6, w.A())), column6.rgb());
  EXPECT_EQ(image.pixel(w.PX(6, w.A()) - h, w.PY(6, w.A()) - h), column6.rgb());  // a square
  EXPECT_EQ(image.pixel(w.PX(7, w.B()), w.PY(7, w.B())), qRgb(0, 255, 255));
  EXPECT_NE(image.pixel(w.PX(8, w.A()), w.PY(8, w.A())), GridColour(8, glColumns, w.grid()).rgb());
  for (int k = 0; k <= 32; ++k) EXPECT_EQ(w.m().RowMarks[k], k == 0 || k == 16 || k == 32 ? 2 : 1) << k;
  EXPECT_EQ(w.m().ColumnMarks[20], 1);
  // The band between the rails is grey, the hole in the middle and the outside white.
  const int cx = w.mode.ViewX(0), cy = w.mode.ViewY(0);
  EXPECT_EQ(image.pixel(cx + 5, cy + 5), qRgb(255, 255, 255));
  const int band = w.mode.ViewY(0.6);  // between the rails on the +Y side of the ring
  EXPECT_NE(image.pixel(cx + 3, band), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace orvane
