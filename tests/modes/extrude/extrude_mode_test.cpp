// EXTRUDE mode slots: symmetry partners, picking and selecting section points, dragging them
// with the linked rows following, the frame and the axis rules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/view_transform.h"
#include "extrude_world.h"

namespace orvane {
namespace {

struct TPartner {
  int Column;
  double X, Y;
};

// Column 3 of row 8 is set to (0.5, 0.1) and each symmetry mode names the columns it must rewrite.
// Mode 1 negates X at column 13, and mode 2 negates both at column 19. Mode 4 turns by a quarter,
// eight columns at a time: (0.5, 0.1) goes to (-0.1, 0.5) at column 11, (-0.5, -0.1) at column 19
// and (0.1, -0.5) at column 27.
TEST(ExtrudeSymmetry, PartnersOfColumnThreeInEveryMode) {
  struct Case {
    int Mode;
    std::vector<TPartner> Partners;
  };
  const Case cases[] = {
      {0, {}},
      {1, {{13, -0.5, 0.1}}},
      {2, {{19, -0.5, -0.1}}},
      {3, {{19, -0.5, -0.1}, {13, -0.5, 0.1}, {29, 0.5, -0.1}}},
      {4, {{11, -0.1, 0.5}, {19, -0.5, -0.1}, {27, 0.1, -0.5}}},
  };
  for (const Case& c : cases) {
    TExtrudeWorld w(stCylinder);
    w.view.SymmetryMode = c.Mode;
    // The snapshot taken before column 3 is written lets every column that is not a partner be
    // checked bit for bit, and lets Z be checked on all of them.
    const auto before = w.world.Copy();
    w.m().Vertices[3][8].X = 0.5;
    w.m().Vertices[3][8].Y = 0.1;
    w.mode.ApplySymmetry(w.m(), 3, 8);
    for (int i = 0; i < 33; ++i) {
      // Column 3 was written by the test itself, so it has no expected value here.
      if (i == 3) continue;
      const TDbl3D& now = w.m().Vertices[i][8];
      const TDbl3D& was = before->Vertices[i][8];
      EXPECT_EQ(now.Z, was.Z) << "mode " << c.Mode << " column " << i;
      bool partner = false;
      for (const TPartner& p : c.Partners) {
        if (p.Column != i) continue;
        partner = true;
        EXPECT_DOUBLE_EQ(now.X, p.X) << "mode " << c.Mode << " column " << i;
        EXPECT_DOUBLE_EQ(now.Y, p.Y) << "mode " << c.Mode << " column " << i;
      }
      // A column that no case lists must be left exactly as it was, not just nearly.
      if (!partner) {
        EXPECT_EQ(now, was) << "mode " << c.Mode << " column " << i;
      }
    }
    // Other rows are never written.
    for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][9], before->Vertices[i][9]);
  }
}

// In mode 4, partner 19 is selected and partner 27 is locked, so both keep their points. The
// unprotected partner 11 still takes the turned value -0.1.
TEST(ExtrudeSymmetry, SelectedOrLockedPartnersAreLeftAlone) {
  TExtrudeWorld w(stCylinder);
  w.view.SymmetryMode = 4;
  w.m().Selected[19][8] = 1;
  w.m().Locked[27][8] = 1;
  const auto before = w.world.Copy();
  w.m().Vertices[3][8].X = 0.5;
  w.m().Vertices[3][8].Y = 0.1;
  w.mode.ApplySymmetry(w.m(), 3, 8);
  EXPECT_DOUBLE_EQ(w.m().Vertices[11][8].X, -0.1);
  EXPECT_EQ(w.m().Vertices[19][8], before->Vertices[19][8]);
  EXPECT_EQ(w.m().Vertices[27][8], before->Vertices[27][8]);
}

// With five columns, column 4 repeats column 0 and the ring has four. Each quarter turn steps one
// column. From (0.25, 0) at column 1, the turns give (0, 0.25) at column 2, (-0.25, 0) at column
// 3, and then wrap to (0, -0.25) at column 0.
TEST(ExtrudeSymmetry, SmallestRingTurnsByOneColumnAQuarter) {
  // 4x256: five columns, a ring of four; the partners wrap round it.
  TExtrudeWorld w(stCylinder, ar4x256);
  w.view.SymmetryMode = 4;
  w.m().Vertices[1][8].X = 0.25;
  w.m().Vertices[1][8].Y = 0.0;
  w.mode.ApplySymmetry(w.m(), 1, 8);
  const TDPoint want[] = {{0.0, -0.25}, {0.25, 0.0}, {0.0, 0.25}, {-0.25, 0.0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(w.m().Vertices[i][8].X, want[i].X) << i;
    EXPECT_DOUBLE_EQ(w.m().Vertices[i][8].Y, want[i].Y) << i;
  }
}

TEST(ExtrudeFollow, TurnsAndScalesTheTargetLikeTheSection) {
  struct Case {
    TDPoint Centre;
    TDbl3D Base, Moved, TargetBase;
    double WantX, WantY;
  };
  const Case cases[] = {
      // A quarter turn and twice as far: the target turns and doubles about the centre.
      {{0, 0}, {0.5, 0, 0}, {0, 1, 0}, {0.25, 0, 0.7}, 0.0, 0.5},
      {{0.1, 0.1}, {0.3, 0.1, 0}, {0.1, 0.5, 0}, {0.2, 0.1, 0}, 0.1, 0.3},
      // A section point on the centre does not scale, it only turns.
      {{0, 0}, {0, 0, 0}, {0.2, 0, 0}, {0.3, 0.4, 0}, 0.3, 0.4},
  };
  for (const Case& c : cases) {
    TDbl3D target{9, 9, 0.7};
    FollowSection(c.Centre, c.Base, c.Moved, target, c.TargetBase);
    EXPECT_NEAR(target.X, c.WantX, 1e-12);
    EXPECT_NEAR(target.Y, c.WantY, 1e-12);
    EXPECT_EQ(target.Z, 0.7);
  }
}

// Column 5 is pushed to the corner (-0.95, 0.95) so that no other marker lies under the press. The
// press lands one pixel off the marker. A cylinder hides row 3, so pressing there selects nothing
// and the count stays 0.
TEST(ExtrudePress, PicksOnlyTheSectionRows) {
  // A SPHERE shows the whole bottom cap; a CYLINDER only its section row.
  struct Case {
    int Type, Row;
    bool Hit;
  };
  const Case cases[] = {{stSphere, 3, true}, {stSphere, 8, true}, {stCylinder, 8, true}, {stCylinder, 3, false}};
  for (const Case& c : cases) {
    TExtrudeWorld w(c.Type);
    // Move the point clear of every other marker first.
    w.m().Vertices[5][c.Row].X = -0.95;
    w.m().Vertices[5][c.Row].Y = 0.95;
    // Commit activates the mode again on the moved point, so the press sees where the point now
    // is.
    w.Commit();
    EXPECT_EQ(w.mode.Press(w.m(), w.PX(5, c.Row) + 1, w.PY(5, c.Row) - 1, false), c.Hit) << c.Type << " " << c.Row;
    EXPECT_EQ(w.m().Selected[5][c.Row], c.Hit ? 1 : 0);
    EXPECT_EQ(w.m().SelectedCount, c.Hit ? 1 : 0);
  }
}

// The rectangle's corners are given in reverse order and reach far past the view. On a sphere this
// selects the whole bottom cap, rows 0 to 8. On the other types it selects only the section row.
TEST(ExtrudeSelectRect, TheWholeViewSelectsTheCapOfASphereOrTheSectionRow) {
  for (int type : {stSphere, stCylinder, stTorus}) {
    TExtrudeWorld w(type);
    const int row = w.Row();
    w.mode.SelectRect(w.m(), 5000, 5000, -5000, -5000, false);
    for (int k = 0; k < 33; ++k) {
      const bool section = type == stSphere ? k <= 8 : k == row;
      for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Selected[i][k], section ? 1 : 0) << type << " " << i << " " << k;
    }
  }
}

// Activation moves a torus's section row off row 0 to row 32. A press there also sets the seam
// twin on row 0, but the count treats the pair as one point.
TEST(ExtrudeTorus, ActivationLeavesRowZeroAndPicksStayOnRowThirtyTwo) {
  TExtrudeWorld w(stTorus);
  w.grid().ExtrudeRow = 0;
  w.mode.Activate(w.m());
  ASSERT_EQ(w.Row(), 32);
  ASSERT_TRUE(w.mode.Press(w.m(), w.PX(4, 32), w.PY(4, 32), false));
  EXPECT_EQ(w.m().Selected[4][32], 1);
  EXPECT_EQ(w.m().Selected[4][0], 1);  // its seam twin
  EXPECT_EQ(w.m().SelectedCount, 1);
}

// The view is mirrored in X, so 10 levels to the right lower X by 10/127.
TEST(ExtrudeDrag, FollowsTheMouseOnTheMirroredView) {
  TExtrudeWorld w(stCylinder);
  w.Select(5, 8);
  w.Commit();
  const TDbl3D before = w.m().Vertices[5][8];
  w.mode.DragMove(w.m(), 10, 0);  // 10 levels to the right
  EXPECT_NEAR(w.m().Vertices[5][8].X, before.X - 10.0 / 127.0, 1e-12);
  EXPECT_EQ(w.m().Vertices[5][8].Y, before.Y);
  EXPECT_EQ(w.m().Vertices[5][8].Z, before.Z);
  // Up raises Y; every step starts again from the committed grid.
  w.mode.DragMove(w.m(), 0, 5);
  EXPECT_EQ(w.m().Vertices[5][8].X, before.X);
  EXPECT_NEAR(w.m().Vertices[5][8].Y, before.Y + 5.0 / 127.0, 1e-12);
  // On the screen the point moved up: its pixel row is smaller.
  EXPECT_LT(w.PY(5, 8), w.mode.ViewY(before.Y));
}

// Row 20 is unlinked by clearing its side mark. Every other row of column 5 takes the dragged X
// and Y but keeps its own Z. Columns 4, 6 and 16 are not touched on any row.
TEST(ExtrudeDrag, LinkedRowsOfTheMovedColumnFollowFreeRowsAndOtherColumnsStay) {
  TExtrudeWorld w(stCylinder);
  w.mode.ExtrudeSides()[20] = 0;
  w.Select(5, 8);
  w.Commit();
  const auto before = w.world.Copy();
  w.mode.DragMove(w.m(), -12, 7);
  const TDbl3D moved = w.m().Vertices[5][8];
  for (int k = 0; k < 33; ++k) {
    // The rows of a cylinder share their outline, so each linked one lands on the section.
    const TDbl3D& v = w.m().Vertices[5][k];
    if (k == 20) {
      EXPECT_EQ(v, before->Vertices[5][k]);
    } else {
      EXPECT_NEAR(v.X, moved.X, 1e-12) << k;
      EXPECT_NEAR(v.Y, moved.Y, 1e-12) << k;
      EXPECT_EQ(v.Z, before->Vertices[5][k].Z) << k;
    }
    for (int i : {4, 6, 16}) EXPECT_EQ(w.m().Vertices[i][k], before->Vertices[i][k]) << i << " " << k;
  }
}

// The sphere's section row is 8. A drag on row 3 or row 8 also moves the top-cap twin, row 32
// minus the row, unless that row is the one unlinked. Wall rows 9 to 23 follow only when the
// outline row 8 is dragged, and only if they are linked.
TEST(ExtrudeDrag, SphereCapMovesTheMirroredTopCapAndTheWallFollowsTheOutline) {
  struct Case {
    int Row;       // the cap row of the dragged point
    int FreeRow;   // a row unlinked for the case, or -1
  };
  const Case cases[] = {{3, -1}, {3, 3}, {8, -1}, {8, 12}};
  for (const Case& c : cases) {
    TExtrudeWorld w(stSphere);
    ASSERT_EQ(w.Row(), 8);
    if (c.FreeRow >= 0) w.mode.ExtrudeSides()[c.FreeRow] = 0;
    w.Select(5, c.Row);
    w.Commit();
    const auto before = w.world.Copy();
    w.mode.DragMove(w.m(), -8, 14);
    const TDbl3D& base = before->Vertices[5][c.Row];
    const TDbl3D& now = w.m().Vertices[5][c.Row];
    // The top cap's twin turned and scaled alike about the pole (the default caps match).
    const TDbl3D& top = w.m().Vertices[5][32 - c.Row];
    if (c.FreeRow == c.Row) {
      EXPECT_EQ(top, before->Vertices[5][32 - c.Row]);
    } else {
      EXPECT_NEAR(Angle(top) - Angle(before->Vertices[5][32 - c.Row]), Angle(now) - Angle(base), 1e-12);
      EXPECT_NEAR(Radius(top) / Radius(before->Vertices[5][32 - c.Row]), Radius(now) / Radius(base), 1e-12);
      EXPECT_EQ(top.Z, before->Vertices[5][32 - c.Row].Z);
    }
    // The wall follows only a moved outline point, and only on linked rows.
    for (int q = 9; q <= 23; ++q) {
      const bool follows = c.Row == 8 && q != c.FreeRow;
      EXPECT_EQ(w.m().Vertices[5][q] != before->Vertices[5][q], follows) << c.Row << " " << q;
    }
    // Columns whose points did not move keep every row.
    for (int k = 0; k < 33; ++k)
      for (int i : {4, 6}) EXPECT_EQ(w.m().Vertices[i][k], before->Vertices[i][k]) << i << " " << k;
  }
}

// With the section on the bottom pole and FixedToAxis off, a drag of -10 levels moves the pole to
// X = +10/127. The top pole, checked at column 17, takes the same X and Y. Each pole keeps its own
// height of plus or minus 96/127.
TEST(ExtrudeDrag, APoleSectionTakesTheOtherPoleAcrossButNotItsHeight) {
  TExtrudeWorld w(stSphere);
  w.settings.FixedToAxis = false;
  w.grid().ExtrudeRow = 0;
  w.Select(0, 0);
  w.Commit();
  w.mode.DragMove(w.m(), -10, 20);
  const TDbl3D bottom = w.m().Vertices[0][0], top = w.m().Vertices[17][32];
  EXPECT_NEAR(bottom.X, 10.0 / 127.0, 1e-12);
  EXPECT_EQ(top.X, bottom.X);
  EXPECT_EQ(top.Y, bottom.Y);
  EXPECT_NEAR(top.Z, 96.0 / 127.0, 1e-12);
  EXPECT_NEAR(bottom.Z, -96.0 / 127.0, 1e-12);
}

// The bottom pole is locked, so dragging the top pole leaves it at its base.
TEST(ExtrudeDrag, ALockedOtherPoleStays) {
  TExtrudeWorld w(stSphere);
  w.settings.FixedToAxis = false;
  w.grid().ExtrudeRow = 32;
  w.m().Locked[0][0] = 1;
  w.Select(0, 32);
  w.Commit();
  w.mode.DragMove(w.m(), 6, 6);
  EXPECT_NE(w.m().Vertices[0][32], w.m().BaseVertices[0][32]);
  EXPECT_EQ(w.m().Vertices[0][0], w.m().BaseVertices[0][0]);
}

// Column 7 is read because it repeats the pole. FixedToAxis holds the pole at X = Y = 0 while the
// other selected point, (3, 4), still moves.
TEST(ExtrudeDrag, FixedToAxisKeepsASelectedPoleOnTheAxis) {
  for (bool fixed : {true, false}) {
    TExtrudeWorld w(stSphere);
    w.settings.FixedToAxis = fixed;
    w.Select(0, 0);
    w.Select(3, 4);
    w.Commit();
    w.mode.DragMove(w.m(), 10, 10);
    EXPECT_EQ(w.m().Vertices[7][0].X == 0.0 && w.m().Vertices[7][0].Y == 0.0, fixed);
    EXPECT_NE(w.m().Vertices[3][4], w.m().BaseVertices[3][4]);
  }
}

// At ViewLevel 2, only even columns are dragged. Columns 3 and 5 are placed at the midpoints of
// their neighbours. Column 7 lies between two points that did not move, so it keeps its base.
TEST(ExtrudeDrag, ViewLevelTwoKeepsTheInBetweenPointsEvenlySpaced) {
  TExtrudeWorld w(stCylinder);
  w.settings.ViewLevel = 2;
  w.Select(4, 8);
  w.Commit();
  w.mode.DragMove(w.m(), 30, 0);
  for (int c : {3, 5}) {
    const TDbl3D& a = w.m().Vertices[c - 1][8];
    const TDbl3D& b = w.m().Vertices[c + 1][8];
    EXPECT_NEAR(w.m().Vertices[c][8].X, (a.X + b.X) / 2, 1e-12) << c;
    EXPECT_NEAR(w.m().Vertices[c][8].Y, (a.Y + b.Y) / 2, 1e-12) << c;
  }
  EXPECT_EQ(w.m().Vertices[7][8], w.m().BaseVertices[7][8]);
}

// The selected but locked point (6, 8) stays put. The free point snaps to a multiple of 4/127 in
// X, even though the drag was a fraction of a level.
TEST(ExtrudeDrag, LockedAndUnselectedPointsStayAndGridSnaps) {
  TExtrudeWorld w(stCylinder);
  w.Select(5, 8);
  w.Select(6, 8);
  w.m().Locked[6][8] = 1;
  w.settings.Grid = 4;
  w.Commit();
  w.mode.DragMove(w.m(), 3.3, -1.1);
  EXPECT_EQ(w.m().Vertices[6][8], w.m().BaseVertices[6][8]);
  const double x = w.m().Vertices[5][8].X * 127.0 / 4.0;
  EXPECT_NEAR(x, std::nearbyint(x), 1e-9);
}

// A single point gives no frame: the frame is left unchanged, and its pixel hits no handle, so
// HitTest returns -1.
TEST(ExtrudeFrame, OnePointChangesNothingTwoPointsGiveTheirBox) {
  TExtrudeWorld w(stCylinder);
  w.Select(2, 8);
  const TSelectionFrame before = w.m().Frame;
  w.mode.UpdateFrame(w.m(), true);
  EXPECT_EQ(w.m().Frame, before);
  EXPECT_EQ(w.mode.HitTest(w.m(), w.PX(2, 8), w.PY(2, 8)), -1);

  w.Select(10, 8);
  w.mode.UpdateFrame(w.m(), true);
  const TDbl3D &a = w.m().Vertices[2][8], &b = w.m().Vertices[10][8];
  // Corner 0 is the top left of the mirrored view: the largest X and the largest Y.
  EXPECT_EQ(w.m().Frame.X[0], std::max(a.X, b.X));
  EXPECT_EQ(w.m().Frame.Y[0], std::max(a.Y, b.Y));
  EXPECT_EQ(w.m().Frame.X[3], std::min(a.X, b.X));
  EXPECT_EQ(w.m().Frame.Y[3], std::min(a.Y, b.Y));
  // Corner 0 has the larger X yet is drawn further left, which shows the mirror.
  EXPECT_LT(w.mode.ViewX(w.m().Frame.X[0]), w.mode.ViewX(w.m().Frame.X[3]));
  EXPECT_LT(w.mode.ViewY(w.m().Frame.Y[0]), w.mode.ViewY(w.m().Frame.Y[3]));
}

// Corner 3 holds the smallest X, so the right edge handle sits there. Column 16 starts at about
// -96/127. If the pivot is at the circle's centre, halving its X brings it to about -0.378, a
// shift of more than 0.2. The linked row 20 must show the same shift.
TEST(ExtrudeFrame, HandleDragScalesTheSectionAndTheRowsFollow) {
  TExtrudeWorld w(stCylinder);
  w.SelectRow(8);
  w.mode.UpdateFrame(w.m(), true);
  w.Commit();
  const auto before = w.world.Copy();
  // The right edge handle (corner 3's X) dragged half way to the pivot: X halves about it.
  const TSelectionFrame& f = w.m().Frame;
  const int y = w.mode.ViewY((f.Y[0] + f.Y[3]) / 2);
  const int x0 = w.mode.ViewX(f.X[3]);
  const int x1 = w.mode.ViewX((f.X[3] + f.CentreX) / 2);
  ASSERT_EQ(w.mode.HitTest(w.m(), x0, y), fhEdgeRight);
  w.mode.DragHandle(w.m(), fhEdgeRight, x0, y, x1, y);
  for (int i : {0, 16})
    for (int k : {8, 20}) {
      EXPECT_LT(std::abs(w.m().Vertices[i][k].X), std::abs(before->Vertices[i][k].X) + 1e-12) << i << " " << k;
      EXPECT_NEAR(w.m().Vertices[i][k].Y, before->Vertices[i][k].Y, 1e-9) << i << " " << k;
    }
  EXPECT_LT(w.m().Vertices[16][20].X, 0);
  EXPECT_GT(w.m().Vertices[16][20].X, before->Vertices[16][20].X + 0.2);
}

// The pivot moves the same mirrored way as a point drag: 10 levels right lowers CentreX by 10/127,
// and 5 up raises CentreY by 5/127.
TEST(ExtrudeFrame, PivotFollowsTheMouseOnTheMirroredView) {
  TExtrudeWorld w(stCylinder);
  w.SelectRow(8);
  w.mode.UpdateFrame(w.m(), true);
  w.Commit();
  const double cx = w.m().Frame.CentreX, cy = w.m().Frame.CentreY;
  w.mode.DragFollow(w.m(), 10, 5);
  EXPECT_NEAR(w.m().Frame.CentreX, cx - 10.0 / 127.0, 1e-12);
  EXPECT_NEAR(w.m().Frame.CentreY, cy + 5.0 / 127.0, 1e-12);
}

}  // namespace
}  // namespace orvane
