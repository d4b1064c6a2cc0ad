// EXTRUDE Edit, Shape and Sides commands: rotate, align, equal intervals and curves, the
// section pillars, Fill Pillar, the row twist, the cap optimisation and the side smoothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "extrude_world.h"
#include "grid/side_split.h"
#include "modes/extrude/extrude_shapes.h"
#include "modes/shared/row_twist.h"
#include "modes/shared/side_smooth.h"

namespace orvane {
namespace {

// Wrap and the angle checks below work in radians.
constexpr double kPi = std::numbers::pi;
// The radius a fresh CYLINDER row is expected to keep after a pillar; the last check of the
// section pillar test compares row 30's column 0 X with it.
constexpr double kDefaultRadius = 96.0 / 127.0;

// std::remainder folds an angle difference into -pi .. pi, so a turn that comes out as 2*pi -
// 1e-13 compares as nearly zero, just as one of 1e-13 does.
double Wrap(double a) { return std::remainder(a, 2 * kPi); }

TEST(ExtrudeRotate, TurnsTheSelectionAboutItsCentreAndTheRowsFollow) {
  TExtrudeWorld w(stCylinder);
  w.Select(0, 8);
  w.Select(8, 8);
  w.Commit();
  const TDbl3D a = w.m().Vertices[0][8], b = w.m().Vertices[8][8];
  // Only columns 0 and 8 of row 8 are selected, so the centre of turn is the midpoint of those two
  // committed points.
  ASSERT_TRUE(w.mode.Rotate(w.m(), 90));
  // A quarter turn about the midpoint of (R, 0) and (0, R).
  const double cx = (a.X + b.X) / 2, cy = (a.Y + b.Y) / 2;
  // An anticlockwise quarter turn maps the offset (dx, dy) from the centre to (-dy, dx); these two
  // lines trace that for column 0.
  EXPECT_NEAR(w.m().Vertices[0][8].X, cx - (a.Y - cy), 1e-12);
  EXPECT_NEAR(w.m().Vertices[0][8].Y, cy + (a.X - cx), 1e-12);
  // Row 20 of column 0 was not selected, yet its X matches the turned row 8 point: the whole
  // column follows the section.
  EXPECT_NEAR(w.m().Vertices[0][20].X, w.m().Vertices[0][8].X, 1e-12);
  // Column 4 lies between the two selected points but was not selected, so it stays at its
  // committed place.
  EXPECT_EQ(w.m().Vertices[4][8], w.m().BaseVertices[4][8]);
}

// Two points are selected on row 3 and two on row 8; each pair must meet at its own row's mean X,
// not at the mean of all four.
TEST(ExtrudeAlign, EachRowTakesItsOwnMean) {
  TExtrudeWorld w(stSphere);
  for (int i : {2, 6}) w.Select(i, 3);
  for (int i : {10, 14}) w.Select(i, 8);
  w.Commit();
  const auto before = w.world.Copy();
  ASSERT_TRUE(w.mode.Align(w.m(), true));  // vertical: X lined up
  for (int k : {3, 8}) {
    const int a = k == 3 ? 2 : 10, b = k == 3 ? 6 : 14;
    // For row 3 the mean is taken over columns 2 and 6, for row 8 over columns 10 and 14.
    const double mean = (before->Vertices[a][k].X + before->Vertices[b][k].X) / 2;
    EXPECT_NEAR(w.m().Vertices[a][k].X, mean, 1e-12) << k;
    EXPECT_NEAR(w.m().Vertices[b][k].X, mean, 1e-12) << k;
    // Aligning vertically touches X only; Y keeps its old value.
    EXPECT_EQ(w.m().Vertices[a][k].Y, before->Vertices[a][k].Y) << k;
  }
}

TEST(ExtrudeEqualIntervals, AWholeRingBecomesACircleAtTheMeanRadius) {
  TExtrudeWorld w(stCylinder);
  // An uneven ring off the axis.
  for (int i = 0; i < 33; ++i) {
    const double a = 2 * kPi * i / 32, r = 0.4 + 0.1 * std::sin(3 * a);
    w.m().Vertices[i][8].X = 0.1 + r * std::cos(a);
    w.m().Vertices[i][8].Y = -0.05 + r * std::sin(a);
  }
  w.SelectRow(8);
  w.Commit();
  const TDbl3D c = w.m().SelectionCentre;
  double sum = 0;
  // The mean radius is taken over the 32 distinct columns; column 32 duplicates column 0 and would
  // count it twice.
  for (int i = 0; i < 32; ++i) sum += std::hypot(w.m().Vertices[i][8].X - c.X, w.m().Vertices[i][8].Y - c.Y);
  const double mean = sum / 32;
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  for (int i = 0; i < 33; ++i) {
    const TDbl3D& v = w.m().Vertices[i][8];
    EXPECT_NEAR(std::hypot(v.X - c.X, v.Y - c.Y), mean, 1e-12) << i;
    // Column i must lie at i times 11.25 degrees (360 / 32) from the centre, so column 0 sits on
    // the +X side of the centre.
    EXPECT_NEAR(Wrap(std::atan2(v.Y - c.Y, v.X - c.X) - i * 11.25 * kPi / 180), 0.0, 1e-12) << i;
  }
}

TEST(ExtrudeEqualIntervals, OneRunIsSpacedOnAStraightLineAcrossTheSeam) {
  TExtrudeWorld w(stCylinder);
  // The run 30, 31, 0, 1, 2 crosses the seam, yet it is one run of five points.
  for (int i : {30, 31, 0, 1, 2}) w.Select(i, 8);
  w.Commit();
  const TDbl3D s = w.m().Vertices[30][8], e = w.m().Vertices[2][8];
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  for (int t = 0; t <= 4; ++t) {
    // The modulo maps t = 2 to column 0 and t = 4 to column 2; the ends stay put and the inner
    // points fall at quarters of the straight line.
    const TDbl3D& v = w.m().Vertices[(30 + t) % 32][8];
    EXPECT_NEAR(v.X, s.X + t * (e.X - s.X) / 4, 1e-12) << t;
    EXPECT_NEAR(v.Y, s.Y + t * (e.Y - s.Y) / 4, 1e-12) << t;
  }
  // After the change the seam copy still equals column 0.
  EXPECT_EQ(w.m().Vertices[32][8], w.m().Vertices[0][8]);
}

TEST(ExtrudeEqualIntervals, TwoRunsOrOnePointChangeNothing) {
  // Columns 3-5 and 10-11 form two separate runs, and 7 alone is a single point; both cases must
  // be refused.
  for (const std::vector<int>& columns : {std::vector<int>{3, 4, 5, 10, 11}, std::vector<int>{7}}) {
    TExtrudeWorld w(stCylinder);
    for (int i : columns) w.Select(i, 8);
    w.Commit();
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.EqualIntervals(w.m()));
    EXPECT_FALSE(w.mode.EqualCurves(w.m()));
    EXPECT_EQ(GridDifferences(*before, w.m()), 0);
  }
}

TEST(ExtrudeEqualCurves, ARunFollowsASpiralAboutTheAxis) {
  TExtrudeWorld w(stCylinder);
  // Puts column i's point at its own column angle, 2*pi*i/32, at radius r.
  const auto put = [&](int i, double r) {
    const double a = 2 * kPi * i / 32;
    w.m().Vertices[i][8].X = r * std::cos(a);
    w.m().Vertices[i][8].Y = r * std::sin(a);
  };
  put(3, 0.3);
  put(5, 0.9);  // the middle of the run is pulled out: the curve puts it back
  put(7, 0.7);
  for (int i = 3; i <= 7; ++i) w.Select(i, 8);
  w.Commit();
  ASSERT_TRUE(w.mode.EqualCurves(w.m()));
  for (int t = 0; t <= 4; ++t) {
    const TDbl3D& v = w.m().Vertices[3 + t][8];
    // The radius grows evenly from 0.3 at column 3 to 0.7 at column 7, steps of 0.1, so column 5
    // ends at 0.5 rather than 0.9.
    EXPECT_NEAR(Radius(v), 0.3 + 0.1 * t, 1e-12) << t;
    EXPECT_NEAR(Angle(v), 2 * kPi * (3 + t) / 32, 1e-12) << t;
  }
}

TEST(ExtrudeSectionPillar, CornersAndSidesOfTheSectionPolygons) {
  struct Case {
    int Sides;
    int Column;
    double X, Y;  // in units of the row's radius
  };
  // For 3 sides the test expects this column at the corner lying at 120 degrees.
  const int third = SideSplit(5, 3)[0];
  const Case cases[] = {
      {4, 0, 1, 0},          {4, 8, 0, 1},   {4, 4, 0.5, 0.5}, {4, 16, -1, 0}, {4, 28, 0.5, -0.5}, {4, 32, 1, 0},
      {0, 4, std::cos(kPi / 4), std::sin(kPi / 4)}, {0, 32, 1, 0},
      {3, third, std::cos(2 * kPi / 3), std::sin(2 * kPi / 3)},
  };
  for (const Case& c : cases) {
    TExtrudeWorld w(stSphere);
    // Row 5 of the cap: its column 0 point sets the radius and the height.
    w.m().Vertices[0][5] = {0.6, 0.0, -0.3};
    w.m().Locked[9][5] = 1;
    const auto before = w.world.Copy();
    ASSERT_TRUE(w.mode.SectionPillar(w.m(), c.Sides));
    const TDbl3D& v = w.m().Vertices[c.Column][5];
    EXPECT_NEAR(v.X, 0.6 * c.X, 1e-12) << c.Sides << " " << c.Column;
    EXPECT_NEAR(v.Y, 0.6 * c.Y, 1e-12) << c.Sides << " " << c.Column;
    EXPECT_EQ(v.Z, -0.3);
    EXPECT_EQ(w.m().Vertices[9][5], before->Vertices[9][5]);  // locked
    // A SPHERE's pillar shapes the bottom cap only.
    for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][12], before->Vertices[i][12]);
  }
  TExtrudeWorld w(stCylinder);
  // Two sides and nine sides are refused, while five are accepted.
  EXPECT_FALSE(w.mode.SectionPillar(w.m(), 2));
  EXPECT_FALSE(w.mode.SectionPillar(w.m(), 9));
  ASSERT_TRUE(w.mode.SectionPillar(w.m(), 5));
  // Other types: every row, each with its own radius.
  EXPECT_NEAR(w.m().Vertices[0][30].X, kDefaultRadius, 1e-12);
}

TEST(ExtrudeSectionPillar, APlaneBorrowingItClosesItsRingInTheLastColumn) {
  // The Bitmap and CLAY tabs run it on a PLANE, whose last column is a point of its own.
  for (int sides : {0, 4, 7}) {
    TExtrudeWorld w(stPlane);
    ASSERT_TRUE(w.mode.SectionPillar(w.m(), sides));
    for (int k : {0, 16, 32}) {
      // Column 32 of a PLANE is a separate point, so the pillar must copy column 0's position into
      // it to close the ring.
      EXPECT_NEAR(w.m().Vertices[32][k].X, w.m().Vertices[0][k].X, 1e-12) << sides << " " << k;
      EXPECT_NEAR(w.m().Vertices[32][k].Y, w.m().Vertices[0][k].Y, 1e-12) << sides << " " << k;
      EXPECT_EQ(w.m().Vertices[32][k].Z, w.m().Vertices[0][k].Z);
    }
  }
}

TEST(ExtrudeFillPillar, ASquareBoxFillingTheCube) {
  TExtrudeWorld w(stSphere);
  ASSERT_TRUE(w.mode.FillPillar(w.m()));
  // The box corners sit at 127/128 rather than 1, at (g, -g), (g, g), (-g, g), (-g, -g), with
  // column 4 halfway along the first side.
  const double g = 127.0 / 128.0;
  struct Corner {
    int Column;
    double X, Y;
  };
  const Corner corners[] = {{0, g, -g}, {4, g, 0}, {8, g, g}, {16, -g, g}, {24, -g, -g}, {32, g, -g}};
  for (const Corner& c : corners)
    for (auto [row, z] : {std::pair{8, -1.0}, std::pair{24, 1.0}, std::pair{16, 0.0}}) {
      const TDbl3D& v = w.m().Vertices[c.Column][row];
      EXPECT_NEAR(v.X, c.X, 1e-12) << c.Column << " " << row;
      EXPECT_NEAR(v.Y, c.Y, 1e-12) << c.Column << " " << row;
      EXPECT_NEAR(v.Z, z, 1e-12) << c.Column << " " << row;
    }
  // Row 0, the pole, collapses to the single point (0, 0, -1).
  for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][0], (TDbl3D{0, 0, -1})) << i;
  EXPECT_NEAR(w.m().Vertices[8][4].X, g / 2, 1e-12);  // half way down the cap
  TExtrudeWorld torus(stTorus);
  EXPECT_FALSE(torus.mode.FillPillar(torus.m()));
}

TEST(ExtrudeRowTwist, RowsTurnByGrowingAnglesUpToTheLastOne) {
  // The pair is given in both orders, and the result must be the same either way.
  for (auto [first, last] : {std::pair{8, 24}, std::pair{24, 8}}) {
    TExtrudeWorld w(stCylinder);
    w.m().Locked[3][30] = 1;
    const auto before = w.world.Copy();
    RowTwist(w.m(), w.grid(), first, last, 90);
    // The step is 90/17 degrees; row 8 + j turns by j steps, at most 16. For example, row 12 turns
    // 4 * 90 / 17, about 21.2 degrees.
    const double step = 90.0 / 17 * kPi / 180;
    for (int k = 0; k < 33; ++k) {
      const double want = k <= 8 ? 0.0 : step * std::min(k - 8, 16);
      const double turned = Wrap(Angle(w.m().Vertices[3][k]) - Angle(before->Vertices[3][k]));
      // Row 30 of column 3 is locked, so it keeps its angle while its neighbours turn.
      EXPECT_NEAR(turned, k == 30 ? 0.0 : want, 1e-12) << k;
      EXPECT_NEAR(Radius(w.m().Vertices[3][k]), Radius(before->Vertices[3][k]), 1e-12);
      EXPECT_EQ(w.m().Vertices[3][k].Z, before->Vertices[3][k].Z);
    }
  }
}

TEST(ExtrudeTwist, TheTabTwistsBetweenTheCapRowsOfASphereOnly) {
  TExtrudeWorld w(stSphere);
  const auto before = w.world.Copy();
  ASSERT_TRUE(w.mode.Twist(w.m(), 1, 34));
  EXPECT_EQ(w.m().Vertices[5][8], before->Vertices[5][8]);
  // Row 24, the top cap row, turns by 16 steps of 34/17 degrees, which is 32 degrees; row 8 does
  // not turn.
  EXPECT_NEAR(Wrap(Angle(w.m().Vertices[5][24]) - Angle(before->Vertices[5][24])), 34.0 / 17 * 16 * kPi / 180, 1e-12);
  TExtrudeWorld c(stCylinder);
  EXPECT_FALSE(c.mode.Twist(c.m(), 1, 34));
}

TEST(ExtrudeOptimizeCap, SpokesStayStraightInsideTheOutlineAndAverageWhereTheyWouldCross) {
  TExtrudeWorld w(stSphere);
  // An outline of radius 0.5 whose column 3 point hides behind the edge from 6 to 7.
  w.Circle(8, 0.5);
  // Column 3's outline point is pushed out to radius 0.9 just past column 6's angle, so a straight
  // spoke to it would cross others.
  w.m().Vertices[3][8].X = 0.9 * std::cos(2 * kPi * 6 / 32 + 0.04);
  w.m().Vertices[3][8].Y = 0.9 * std::sin(2 * kPi * 6 / 32 + 0.04);
  // Inner rings scrambled: they are rebuilt.
  for (int k = 1; k < 8; ++k)
    for (int i = 0; i < 33; ++i) w.m().Vertices[i][k] = {0.3 * std::sin(i * k), 0.2 * std::cos(i + k), -0.7};
  w.m().Locked[20][4] = 1;
  const auto before = w.world.Copy();
  w.mode.OptimizeCap(w.m());
  for (int i : {2, 4, 5, 16})
    for (int j = 1; j < 8; ++j) {
      // Each untroubled spoke is straight: ring j sits j/8 of the way from the centre to that
      // column's outline point.
      EXPECT_NEAR(w.m().Vertices[i][j].X, j / 8.0 * w.m().Vertices[i][8].X, 1e-12) << i << " " << j;
      EXPECT_NEAR(w.m().Vertices[i][j].Y, j / 8.0 * w.m().Vertices[i][8].Y, 1e-12) << i << " " << j;
      EXPECT_EQ(w.m().Vertices[i][j].Z, -0.7);
    }
  const TDbl3D& p2 = w.m().Vertices[2][8];
  const TDbl3D& p4 = w.m().Vertices[4][8];
  const TDbl3D& p37 = w.m().Vertices[3][7];
  // Column 3's ring 7 takes 7/8 of the mean of the outline points of columns 2 and 4, and rings
  // 1-6 lie at j/7 along the line to that point.
  EXPECT_NEAR(p37.X, 7.0 / 8 * (p2.X + p4.X) / 2, 1e-12);
  EXPECT_NEAR(p37.Y, 7.0 / 8 * (p2.Y + p4.Y) / 2, 1e-12);
  for (int j = 1; j < 7; ++j) EXPECT_NEAR(w.m().Vertices[3][j].X, j / 7.0 * p37.X, 1e-12) << j;
  EXPECT_EQ(w.m().Vertices[20][4], before->Vertices[20][4]);
  EXPECT_EQ(w.m().Vertices[3][8], before->Vertices[3][8]);
}

TEST(ExtrudeSideSmooth, LinkedRowsBecomeKnotsOfEvenlySpacedSegments) {
  TExtrudeWorld w(stCylinder);
  TMarkArray sides{};
  // Rows 5 and 20 are linked; the rows are then squashed so the test can trace where their old
  // shapes end up.
  sides[5] = sides[20] = 1;
  for (int i = 0; i < 33; ++i) {
    w.m().Vertices[i][5].X *= 0.5;
    w.m().Vertices[i][20].Y *= 0.25;
  }
  const auto before = w.world.Copy();
  ASSERT_TRUE(ExtrudeSideSmooth(w.m(), w.grid(), sides, 8));
  for (int i : {0, 7, 19}) {
    EXPECT_EQ(w.m().Vertices[i][0], before->Vertices[i][0]) << i;
    for (int axis = 0; axis < 3; ++axis) {
      // With 8 segments, row 11 must carry old row 5's points and row 21 old row 20's, while row 0
      // stays.
      EXPECT_NEAR(w.m().Vertices[i][11][axis], before->Vertices[i][5][axis], 1e-12) << i;
      EXPECT_NEAR(w.m().Vertices[i][21][axis], before->Vertices[i][20][axis], 1e-12) << i;
    }
  }
}

TEST(ExtrudeSideSmooth, TorusFreeRowsMixTheNearestLinkedRowsRoundTheRing) {
  TExtrudeWorld w(stTorus);
  TMarkArray sides{};
  sides[0] = sides[10] = sides[20] = 1;
  const auto before = w.world.Copy();
  ASSERT_TRUE(ExtrudeSideSmooth(w.m(), w.grid(), sides, 32));
  for (int axis = 0; axis < 3; ++axis) {
    const auto at = [&](int k) { return before->Vertices[6][k][axis]; };
    // Row 5 lies halfway between the linked rows 0 and 10, so it takes their plain mean.
    EXPECT_NEAR(w.m().Vertices[6][5][axis], (at(0) + at(10)) / 2, 1e-12);
    // Row 25 lies 5 rows after 20 and 7 before 32, the ring's wrap to 0, so the nearer row 20
    // weighs 7/12 and row 0 weighs 5/12.
    EXPECT_NEAR(w.m().Vertices[6][25][axis], (7 * at(20) + 5 * at(0)) / 12, 1e-12);
  }
  EXPECT_EQ(w.m().Vertices[6][10], before->Vertices[6][10]);
}

TEST(ExtrudeSideSmooth, MarksPastTheGridDoNotCountAndNothingChanges) {
  // Only marks beyond the last row, or too few on the ring: refused at once, untouched.
  for (int type : {stCylinder, stTorus, stSphere}) {
    TExtrudeWorld w(type);
    TMarkArray sides{};
    // Marks from row 33 up lie past the 33-row grid and do not count; rows 0 and 32 (plus row 7 on
    // a TORUS) are too few, so each call is refused.
    for (int k = 33; k < kGridCapacity; ++k) sides[k] = 1;
    sides[0] = sides[32] = 1;
    if (type == stTorus) sides[7] = 1;
    const auto before = w.world.Copy();
    EXPECT_FALSE(ExtrudeSideSmooth(w.m(), w.grid(), sides, 8)) << type;
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << type;
  }
}

TEST(ExtrudeSmooth, SmoothsAroundTheSectionOnly) {
  TExtrudeWorld w(stCylinder);
  // Column 5 of the selected row 8 is pushed out by half again its radius.
  w.m().Vertices[5][8].X *= 1.5;
  w.m().Vertices[5][8].Y *= 1.5;
  w.SelectRow(8);
  w.Commit();
  const auto before = w.world.Copy();
  ASSERT_TRUE(w.mode.Smooth(w.m(), 1.5));
  // Smoothing pulls column 5 back in by more than 0.01, drags its neighbour column 4 outward, and
  // leaves Z as it was.
  EXPECT_LT(Radius(w.m().Vertices[5][8]), Radius(before->Vertices[5][8]) - 0.01);
  EXPECT_GT(Radius(w.m().Vertices[4][8]), Radius(before->Vertices[4][8]) + 0.001);
  EXPECT_EQ(w.m().Vertices[5][8].Z, before->Vertices[5][8].Z);
}

}  // namespace
}  // namespace orvane
