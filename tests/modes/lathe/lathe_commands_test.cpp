// LATHE edit commands: rotate, align, equal intervals (open columns and TORUS rings), twist,
// magnet, smooth and the side smoothing of free columns.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "grid/marks.h"
#include "lathe_world.h"

namespace orvane {
namespace {

constexpr double kEps = 1e-12;
constexpr double kPi = std::numbers::pi;
constexpr int kProfile = 16;

double Radius(const TSculptData& m, int i, int k) { return LatheRadius(m.Vertices[i][k]); }
double Angle(const TSculptData& m, int i, int k) { return std::atan2(m.Vertices[i][k].Y, m.Vertices[i][k].X); }

// Puts row k of every column at radius r and height z, each column in its own direction.
void SetRow(TLatheWorld& w, int k, double r, double z) {
  for (int i = 0; i < w.grid().ColumnCount; ++i) w.SetPoint(i, k, r, z);
}

void SelectProfileRows(TLatheWorld& w, const std::vector<int>& rows) {
  FillFlags(w.m().Selected, 0, w.grid());
  for (int k : rows) w.m().Selected[w.Column()][k] = 1;
  UpdateSelection(w.m(), w.grid());
  w.Commit();
}

// ---- Rotate and Align ----

TEST(LatheRotate, TurnsAboutTheSelectionCentreInTheProfilePlane) {
  struct Case {
    double degrees;
    double r20, z20;  // row 20, which starts 0.1 outside the centre's radius
    double r12, z12;  // row 12, 0.1 inside
  };
  // Centre radius 0.4 and height 0.2; rotating by +90 lifts the outer point by 0.1.
  const Case cases[] = {
      {90, 0.4, 0.3, 0.4, 0.1},
      {-90, 0.4, 0.1, 0.4, 0.3},
      {180, 0.3, 0.2, 0.5, 0.2},
  };
  for (const Case& c : cases) {
    TLatheWorld w;
    SetRow(w, 20, 0.5, 0.2);
    SetRow(w, 12, 0.3, 0.2);
    SelectProfileRows(w, {12, 20});
    ASSERT_TRUE(w.mode.Rotate(w.m(), c.degrees));
    EXPECT_NEAR(Radius(w.m(), kProfile, 20), c.r20, kEps) << c.degrees;
    EXPECT_NEAR(w.m().Vertices[kProfile][20].Z, c.z20, kEps) << c.degrees;
    EXPECT_NEAR(Radius(w.m(), kProfile, 12), c.r12, kEps) << c.degrees;
    EXPECT_NEAR(w.m().Vertices[kProfile][12].Z, c.z12, kEps) << c.degrees;
    // the linked columns follow the profile, each in its own direction
    EXPECT_NEAR(Radius(w.m(), 4, 20), c.r20, kEps);
    EXPECT_NEAR(Angle(w.m(), 4, 20), kPi / 4, kEps);
    EXPECT_NEAR(w.m().Vertices[4][20].Z, c.z20, kEps);
  }
}

TEST(LatheRotate, LockedPointsAndUnlinkedColumnsStay) {
  TLatheWorld w;
  SetRow(w, 20, 0.5, 0.2);
  SetRow(w, 12, 0.3, 0.2);
  w.m().Locked[kProfile][12] = 1;
  w.mode.LatheSides()[4] = 0;
  SelectProfileRows(w, {12, 20});
  const TDbl3D locked = w.m().Vertices[kProfile][12];
  const TDbl3D free = w.m().Vertices[4][20];
  ASSERT_TRUE(w.mode.Rotate(w.m(), 90));
  EXPECT_EQ(w.m().Vertices[kProfile][12], locked);
  EXPECT_EQ(w.m().Vertices[4][20], free);
  EXPECT_NEAR(w.m().Vertices[kProfile][20].Z, 0.3, kEps);
}

TEST(LatheAlign, SelectedPointsTakeTheCentreRadiusOrHeight) {
  for (bool vertical : {true, false}) {
    TLatheWorld w;
    SetRow(w, 10, 0.2, -0.3);
    SetRow(w, 22, 0.6, 0.5);
    SelectProfileRows(w, {10, 22});
    ASSERT_TRUE(w.mode.Align(w.m(), vertical));
    for (int k : {10, 22}) {
      const double r = Radius(w.m(), kProfile, k), z = w.m().Vertices[kProfile][k].Z;
      if (vertical) {
        EXPECT_NEAR(r, 0.4, kEps) << k;  // the centre's radius, in the point's own direction
        EXPECT_NEAR(std::abs(Angle(w.m(), kProfile, k)), kPi, 1e-9) << k;
        EXPECT_NEAR(z, k == 10 ? -0.3 : 0.5, kEps);
      } else {
        EXPECT_NEAR(z, 0.1, kEps) << k;
        EXPECT_NEAR(r, k == 10 ? 0.2 : 0.6, kEps);
      }
    }
  }
}

// ---- Equal Intervals ----

TEST(LatheEqualIntervals, SpacesSelectedRowsOnTheSegmentBetweenTheEnds) {
  TLatheWorld w;
  const double r3 = 0.2, z3 = -0.4, r7 = 0.6, z7 = 0.4;
  SetRow(w, 3, r3, z3);
  SetRow(w, 4, 0.7, -0.9);
  SetRow(w, 5, 0.1, 0.0);
  SetRow(w, 6, 0.5, 0.9);
  SetRow(w, 7, r7, z7);
  w.m().Locked[kProfile][5] = 1;  // a locked row keeps its place but still counts
  SelectProfileRows(w, {3, 4, 5, 6, 7});
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  for (int k : {4, 6}) {
    const double f = (k - 3) / 4.0;
    EXPECT_NEAR(Radius(w.m(), kProfile, k), r3 + f * (r7 - r3), kEps) << k;
    EXPECT_NEAR(w.m().Vertices[kProfile][k].Z, z3 + f * (z7 - z3), kEps) << k;
    EXPECT_NEAR(Radius(w.m(), 0, k), r3 + f * (r7 - r3), kEps) << "revolved " << k;
  }
  EXPECT_NEAR(Radius(w.m(), kProfile, 5), 0.1, kEps);
  EXPECT_NEAR(Radius(w.m(), kProfile, 3), r3, kEps);
  EXPECT_NEAR(Radius(w.m(), kProfile, 7), r7, kEps);
}

TEST(LatheEqualIntervals, TwoSelectedRowsChangeNothing) {
  TLatheWorld w;
  SetRow(w, 5, 0.1, 0.0);
  SelectProfileRows(w, {3, 7});
  const auto before = w.world.Copy();
  EXPECT_FALSE(w.mode.EqualIntervals(w.m()));
  EXPECT_EQ(GridDifferences(*before, w.m()), 0);
}

TEST(LatheEqualIntervals, TorusRunMayWrapThroughTheSeamRow) {
  TLatheWorld w(stTorus);
  // Rows 30, 31, 0 (= 32), 1, 2 of the profile: one run from 30 to 2 over four steps.
  SelectProfileRows(w, {30, 31, 32, 0, 1, 2});
  const double rs = Radius(w.m(), kProfile, 30), zs = w.m().Vertices[kProfile][30].Z;
  const double re = Radius(w.m(), kProfile, 2), ze = w.m().Vertices[kProfile][2].Z;
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  const int rows[] = {30, 31, 0, 1, 2};
  for (int t = 0; t < 5; ++t) {
    const int k = rows[t];
    EXPECT_NEAR(Radius(w.m(), kProfile, k), rs + t * (re - rs) / 4, kEps) << k;
    EXPECT_NEAR(w.m().Vertices[kProfile][k].Z, zs + t * (ze - zs) / 4, kEps) << k;
  }
  EXPECT_EQ(w.m().Vertices[kProfile][32], w.m().Vertices[kProfile][0]);
}

TEST(LatheEqualIntervals, TorusWithTwoRunsOrTooFewRowsChangesNothing) {
  const std::vector<int> cases[] = {{3, 4, 5, 10, 11, 12}, {0, 32}, {7, 8}};
  for (const std::vector<int>& rows : cases) {
    TLatheWorld w(stTorus);
    SelectProfileRows(w, rows);
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.EqualIntervals(w.m()));
    EXPECT_EQ(GridDifferences(*before, w.m()), 0);
  }
}

TEST(LatheEqualIntervals, WholeTorusRingBecomesACircleAboutTheCentre) {
  TLatheWorld w(stTorus);
  // An egg-shaped ring in the profile column, then the whole column selected.
  for (int k = 0; k < 33; ++k) {
    const double phi = 2 * kPi * k / 32;
    w.SetProfile(k, 0.6 - 0.2 * std::cos(phi), -0.35 * std::sin(phi));
  }
  w.m().Locked[kProfile][5] = 1;  // a whole ring is redrawn, locked or not
  FillFlags(w.m().Selected, 0, w.grid());
  for (int k = 0; k < 33; ++k) w.m().Selected[kProfile][k] = 1;
  UpdateSelection(w.m(), w.grid());
  w.Commit();
  const TDbl3D c = w.m().SelectionCentre;
  double rho = 0;
  for (int k = 0; k < 32; ++k) {
    const TDbl3D& v = w.m().Vertices[kProfile][k];
    rho += std::hypot(v.X - c.X, v.Y - c.Y, v.Z - c.Z) / 32;
  }
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  for (int k : {0, 5, 8, 16, 27}) {
    const double phi = 2 * kPi * k / 32;
    EXPECT_NEAR(Radius(w.m(), kProfile, k), std::hypot(c.X, c.Y) + std::cos(phi) * rho, kEps) << k;
    EXPECT_NEAR(w.m().Vertices[kProfile][k].Z, c.Z + std::sin(phi) * rho, kEps) << k;
  }
}

// ---- Twist ----

TEST(LatheTwist, TorusTubeTurnsOnceRoundTheCircumference) {
  TLatheWorld w(stTorus);
  const auto before = w.world.Copy();
  ASSERT_TRUE(w.mode.Twist(w.m(), 1, 60));
  const int mid = w.grid().MidColumn;
  for (int k = 0; k < 33; ++k) {
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(w.m().Vertices[0][k][axis], before->Vertices[0][k][axis], kEps) << "column 0 row " << k;
    // Half a turn: each row of the middle column lands where the opposite row was.
    const TDbl3D& opposite = before->Vertices[mid][(k + 16) % 32];
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(w.m().Vertices[mid][k][axis], opposite[axis], 1e-9) << k;
  }
  // A quarter of the way round, the other direction turns the other way.
  TLatheWorld back(stTorus);
  ASSERT_TRUE(back.mode.Twist(back.m(), -1, -60));
  EXPECT_NEAR(w.m().Vertices[8][0].Z, -back.m().Vertices[8][0].Z, 1e-9);
  EXPECT_GT(std::abs(w.m().Vertices[8][0].Z), 0.25);
}

TEST(LatheTwist, SphereAndCylinderRowsTurnBetweenTheSelectedRows) {
  // Rows 10 and 20 of the profile selected: 11 steps of 60/11 degrees; row 10 stays, the rows
  // past 20 turn as far as row 20.
  const double step = 60.0 / 11 * kPi / 180;
  const struct {
    int row;
    double turn;
  } rows[] = {{4, 0.0}, {10, 0.0}, {11, step}, {15, 5 * step}, {20, 10 * step}, {26, 10 * step}};
  for (int type : {stSphere, stCylinder}) {
    for (int tag : {1, -1}) {
      TLatheWorld w(type);
      SelectProfileRows(w, {20, 10});
      const auto before = w.world.Copy();
      ASSERT_TRUE(w.mode.Twist(w.m(), tag, tag * 60.0)) << type;
      for (const auto& r : rows)
        for (int i : {0, 4, kProfile}) {
          const TDbl3D& b = before->Vertices[i][r.row];
          const double beta = tag * r.turn;
          const TDbl3D want{std::cos(beta) * b.X - std::sin(beta) * b.Y, std::sin(beta) * b.X + std::cos(beta) * b.Y, b.Z};
          for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(w.m().Vertices[i][r.row][axis], want[axis], 1e-9) << type << " row " << r.row << " column " << i;
        }
    }
  }
}

TEST(LatheTwist, NothingToTwist) {
  struct Case {
    int type;
    std::vector<int> rows;
    int tag;
  };
  const Case cases[] = {
      {stSphere, {16}, 1},      // one row has nothing to turn against
      {stCylinder, {}, -1},     // nor has an empty selection
      {stPlane, {3, 9}, 1},     // no twist for a PLANE
      {stTorus, {}, 0},         // no direction
  };
  for (const Case& c : cases) {
    TLatheWorld w(c.type);
    SelectProfileRows(w, c.rows);
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.Twist(w.m(), c.tag, c.tag * 60.0)) << c.type;
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << c.type;
  }
}

// ---- Magnet and Smooth ----

TEST(LatheMagnet, PullsTheSelectionToItsCentreAndRevolves) {
  TLatheWorld w;
  SetRow(w, 12, 0.3, -0.2);
  SetRow(w, 14, 0.5, 0.2);
  SelectProfileRows(w, {12, 14});
  ASSERT_TRUE(w.mode.Magnet(w.m()));
  for (int k : {12, 14}) {
    EXPECT_NEAR(Radius(w.m(), kProfile, k), 0.4, 1e-9);
    EXPECT_NEAR(w.m().Vertices[kProfile][k].Z, 0.0, 1e-9);
    EXPECT_NEAR(Radius(w.m(), 3, k), 0.4, 1e-9) << "revolved";
  }
}

TEST(LatheSmooth, SmoothsAlongTheRowsOfEachColumnOnly) {
  TLatheWorld w;
  w.mode.LatheSides()[5] = 0;
  SetRow(w, 16, 0.3, 0.0);  // a dent in the wall, in every column
  w.SetPoint(5, 16, 0.6, 0.0);  // a shallower one in a free column
  FillFlags(w.m().Selected, 1, w.grid());
  UpdateSelection(w.m(), w.grid());
  w.Commit();
  ASSERT_TRUE(w.mode.Smooth(w.m(), 1.0));
  // Radius 1: three rows either side; the wall rows around the dent all have radius 96/127.
  const auto smoothed = [](double dent) {
    double sum = 0, weights = 0;
    for (int d = -3; d <= 3; ++d) {
      const double wd = std::exp(-d * d / 2.0);
      sum += wd * (d == 0 ? dent : 96.0 / 127);
      weights += wd;
    }
    return sum / weights;
  };
  EXPECT_NEAR(Radius(w.m(), kProfile, 16), smoothed(0.3), 1e-9);
  EXPECT_NEAR(Radius(w.m(), 3, 16), smoothed(0.3), 1e-9);
  // the free column is smoothed along its own rows, not with its neighbours
  EXPECT_NEAR(Radius(w.m(), 5, 16), smoothed(0.6), 1e-9);

  w.Commit();
  const auto before = w.world.Copy();
  EXPECT_FALSE(w.mode.Smooth(w.m(), 0.0));
  EXPECT_EQ(GridDifferences(*before, w.m()), 0);
}

// ---- Side Smooth ----

TEST(LatheSideSmooth, FreeColumnsInterpolateBetweenTheNearestLinkedOnes) {
  TLatheWorld w;
  FillMarks(w.mode.LatheSides(), 0);
  w.mode.LatheSides()[0] = 1;
  w.mode.LatheSides()[16] = 1;
  w.SetPoint(0, 12, 0.3, 0.1);
  w.SetPoint(16, 12, 0.7, 0.5);
  w.Commit();
  ASSERT_TRUE(w.mode.SideSmooth(w.m()));
  struct Case {
    int column;
    double radius, angle, z;
  };
  const Case cases[] = {
      {8, 0.5, kPi / 2, 0.3},                                     // half-way
      {4, (12 * 0.3 + 4 * 0.7) / 16, kPi / 4, (12 * 0.1 + 4 * 0.5) / 16},  // a quarter of the way
      {24, 0.5, -kPi / 2, 0.3},                                   // the other half, past the seam
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Radius(w.m(), c.column, 12), c.radius, 1e-9) << c.column;
    EXPECT_NEAR(Angle(w.m(), c.column, 12), c.angle, 1e-9) << c.column;
    EXPECT_NEAR(w.m().Vertices[c.column][12].Z, c.z, 1e-9) << c.column;
  }
}

TEST(LatheSideSmooth, NeedsTwoLinkedColumnsOnTheUsedRing) {
  struct Case {
    int aspect;
    std::vector<int> linked;
  };
  // The seam column and the marks past the grid do not count (they stay 1 after Select None
  // of a wider grid, for example); a search for a second linked column must not run on.
  const Case cases[] = {
      {ar32x32, {0}},
      {ar32x32, {0, 32, 33, 100, 256}},
      {ar16x64, {3, 16, 17, 200}},
      {ar32x32, {}},
  };
  for (const Case& c : cases) {
    TLatheWorld w(stSphere, c.aspect);
    FillMarks(w.mode.LatheSides(), 0);
    for (int j : c.linked) w.mode.LatheSides()[j] = 1;
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.SideSmooth(w.m()));
    EXPECT_EQ(GridDifferences(*before, w.m()), 0);
  }
}

}  // namespace
}  // namespace orvane
