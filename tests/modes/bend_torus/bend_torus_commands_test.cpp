// BendTorus commands on the rail points: rotate, align (a rung at the seam too), equal
// intervals (a whole rail, a run over the seam), same width, magnet, smooth and the presets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bend_torus_world.h"
#include "grid/shape_presets.h"

namespace orvane {
namespace {

constexpr double kEps = 1e-12;

void ExpectNear(const TDbl3D& got, const TDbl3D& want, double eps, const std::string& what) {
  EXPECT_NEAR(got.X, want.X, eps) << what;
  EXPECT_NEAR(got.Y, want.Y, eps) << what;
  EXPECT_NEAR(got.Z, want.Z, eps) << what;
}

TEST(BendTorusRotate, TurnsSelectedRailPointsAboutTheSelectionCentreInXY) {
  TBendTorusWorld w;
  w.Select(3, w.A());
  w.Select(9, w.B());
  w.Commit();
  const TDbl3D c = w.m().SelectionCentre;
  const TDbl3D a = w.m().Vertices[3][w.A()];
  ASSERT_TRUE(w.mode.Rotate(w.m(), 90));
  ExpectNear(w.m().Vertices[3][w.A()], {c.X - (a.Y - c.Y), c.Y + (a.X - c.X), a.Z}, kEps, "rail A");
  EXPECT_NE(w.m().Vertices[3][8], w.m().BaseVertices[3][8]);  // its column followed
  EXPECT_EQ(w.m().Vertices[3][w.B()], w.m().BaseVertices[3][w.B()]);  // not selected
  EXPECT_EQ(w.m().Vertices[4][8], w.m().BaseVertices[4][8]);
}

struct AlignCase {
  const char* Name;
  std::vector<std::pair<int, int>> Selected;  // (rail 0 = A, 1 = B; column)
  bool Vertical;
  std::vector<std::pair<int, int>> Aligned;  // the points that end on their common mean
  std::vector<std::pair<int, int>> Kept;
};

TEST(BendTorusAlign, LinesUpEachRailOrOneRung) {
  const AlignCase cases[] = {
      {"one rung", {{0, 10}, {1, 10}}, true, {{0, 10}, {1, 10}}, {}},
      {"one rung horizontal", {{0, 10}, {1, 10}}, false, {{0, 10}, {1, 10}}, {}},
      {"rail A only", {{0, 10}, {0, 12}, {1, 10}}, true, {{0, 10}, {0, 12}}, {{1, 10}}},
      {"different columns", {{0, 10}, {1, 12}}, true, {}, {{0, 10}, {1, 12}}},
      // A rung selected at the seam is aligned in column 0, and the seam repeats it.
      {"rung at the seam", {{0, 0}, {1, 0}}, false, {{0, 0}, {1, 0}}, {}},
      {"seam and its neighbour on rail A", {{0, 0}, {0, 1}}, false, {{0, 0}, {0, 1}}, {}},
  };
  for (const AlignCase& c : cases) {
    TBendTorusWorld w;
    const auto row = [&](int rail) { return rail ? w.B() : w.A(); };
    for (auto [rail, i] : c.Selected) w.Select(i, row(rail));
    w.Commit();
    ASSERT_TRUE(w.mode.Align(w.m(), c.Vertical));
    const int axis = c.Vertical ? 0 : 1;
    double mean = 0;
    for (auto [rail, i] : c.Aligned) mean += w.m().BaseVertices[i][row(rail)][axis] / double(c.Aligned.size());
    for (auto [rail, i] : c.Aligned) {
      const TDbl3D& v = w.m().Vertices[i][row(rail)];
      EXPECT_NEAR(v[axis], mean, kEps) << c.Name;
      EXPECT_EQ(v[1 - axis], w.m().BaseVertices[i][row(rail)][1 - axis]) << c.Name;
    }
    for (auto [rail, i] : c.Kept) EXPECT_EQ(w.m().Vertices[i][row(rail)], w.m().BaseVertices[i][row(rail)]) << c.Name;
    for (int k = 0; k <= 32; ++k) EXPECT_EQ(w.m().Vertices[32][k], w.m().Vertices[0][k]) << c.Name << " " << k;
  }
}

TEST(BendTorusEqualIntervals, AWholeRailBecomesACircleAboutItsCentroid) {
  TBendTorusWorld w;
  const int a = w.A();
  // A lumpy rail A, all of it selected; rail B untouched.
  for (int i = 0; i < 32; ++i) {
    w.m().Vertices[i][a].X *= 1 + 0.3 * std::sin(3.0 * i);
    w.m().Vertices[i][a].Y = w.m().Vertices[i][a].Y * 0.8 + 0.05;
  }
  for (int i = 0; i < 32; ++i) w.m().Selected[i][a] = 1;
  UpdateSelection(w.m(), w.grid());
  w.Commit();
  double gx = 0, gy = 0, rho = 0;
  for (int i = 0; i < 32; ++i) {
    gx += w.m().Vertices[i][a].X / 32;
    gy += w.m().Vertices[i][a].Y / 32;
  }
  for (int i = 0; i < 32; ++i) rho += std::hypot(w.m().Vertices[i][a].X - gx, w.m().Vertices[i][a].Y - gy) / 32;
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  const auto& v = w.m().Vertices;
  EXPECT_NEAR(v[0][a].X, gx, kEps);  // column 0 at the top
  EXPECT_NEAR(v[0][a].Y, gy + rho, kEps);
  EXPECT_NEAR(v[8][a].X, gx - rho, kEps);  // a quarter on: the right of the screen
  EXPECT_NEAR(v[8][a].Y, gy, kEps);
  EXPECT_NEAR(v[16][a].X, gx, kEps);  // half way: straight below the centroid
  EXPECT_NEAR(v[16][a].Y, gy - rho, kEps);
  EXPECT_EQ(v[32][a], v[0][a]);
  EXPECT_EQ(v[5][w.B()], w.m().BaseVertices[5][w.B()]);
}

TEST(BendTorusEqualIntervals, OneRunIsSpacedEvenWhenItCrossesTheSeam) {
  struct Case {
    const char* Name;
    std::vector<int> Columns;  // selected on rail A
    int Start, End;            // the run's ends, kept
    bool Spaced;               // false: the rail is left alone
  };
  const Case cases[] = {
      {"plain run", {4, 5, 6, 7, 8}, 4, 8, true},
      {"over the seam", {30, 31, 0, 1, 2}, 30, 2, true},
      {"two runs", {4, 5, 6, 10, 11, 12}, 0, 0, false},
  };
  for (const Case& c : cases) {
    TBendTorusWorld w;
    const int a = w.A();
    // Bunch the rail points up so that spacing them shows.
    for (int i = 0; i < 32; ++i) w.m().Vertices[i][a].X += 0.02 * (i % 3);
    for (int i : c.Columns) w.m().Selected[i][a] = 1;
    UpdateSelection(w.m(), w.grid());
    w.Commit();
    ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
    const auto& v = w.m().Vertices;
    if (!c.Spaced) {
      for (int i = 0; i <= 32; ++i) EXPECT_EQ(v[i][a], w.m().BaseVertices[i][a]) << c.Name << " " << i;
      continue;
    }
    const int steps = int(c.Columns.size()) - 1;
    const TDbl3D from = w.m().BaseVertices[c.Start][a], to = w.m().BaseVertices[c.End][a];
    for (int t = 0; t <= steps; ++t) {
      const int j = (c.Start + t) % 32;
      EXPECT_NEAR(v[j][a].X, from.X + (to.X - from.X) * t / steps, kEps) << c.Name << " " << j;
      EXPECT_NEAR(v[j][a].Y, from.Y + (to.Y - from.Y) * t / steps, kEps) << c.Name << " " << j;
    }
    EXPECT_EQ(v[32][a], v[0][a]) << c.Name;
  }
}

TEST(BendTorusSameWidth, EvensOutTheRungsAboutTheirMiddles) {
  TBendTorusWorld one;
  one.SetRails(10, 0.5, 0, -0.1, 0);
  one.Select(10, one.A());
  one.Select(10, one.B());
  one.Commit();
  const auto before = one.world.Copy();
  ASSERT_TRUE(one.mode.SameWidth(one.m()));
  EXPECT_EQ(GridDifferences(*before, one.m()), 0);

  TBendTorusWorld w;
  w.SetRails(10, 0.5, 0, -0.1, 0);  // width 0.6
  w.SetRails(20, 0.2, 0.4, 0.2, 0);  // width 0.4
  for (int i : {10, 20}) {
    w.Select(i, w.A());
    w.Select(i, w.B());
  }
  w.Commit();
  ASSERT_TRUE(w.mode.SameWidth(w.m()));
  EXPECT_NEAR(w.m().Vertices[10][w.A()].X, 0.45, kEps);
  EXPECT_NEAR(w.m().Vertices[10][w.B()].X, -0.05, kEps);
  EXPECT_NEAR(w.m().Vertices[20][w.A()].Y, 0.45, kEps);
  EXPECT_NEAR(w.m().Vertices[20][w.B()].Y, -0.05, kEps);
  EXPECT_NE(w.m().Vertices[20][8], w.m().BaseVertices[20][8]);
}

TEST(BendTorusMagnetAndSmooth, MoveSelectedRailPointsAndRebuildTheirColumns) {
  TBendTorusWorld w;
  w.Select(10, w.A());
  w.Select(12, w.A());
  w.Commit();
  const TDbl3D c = w.m().SelectionCentre;
  ASSERT_TRUE(w.mode.Magnet(w.m()));
  ExpectNear(w.m().Vertices[10][w.A()], c, kEps, "magnet");
  EXPECT_NE(w.m().Vertices[10][8], w.m().BaseVertices[10][8]);
  EXPECT_EQ(w.m().Vertices[11][8], w.m().BaseVertices[11][8]);

  // Smoothing runs along the rail and round the ring: a bump at column 0 is pulled
  // towards columns 31 and 1.
  TBendTorusWorld s;
  for (int i = 0; i < 32; ++i) s.m().Selected[i][s.A()] = 1;
  s.m().Vertices[0][s.A()].X += 0.2;
  UpdateSelection(s.m(), s.grid());
  s.Commit();
  const double bump = s.m().Vertices[0][s.A()].X;
  ASSERT_TRUE(s.mode.Smooth(s.m(), 1.0));
  EXPECT_LT(s.m().Vertices[0][s.A()].X, bump - 0.05);
  EXPECT_GT(s.m().Vertices[31][s.A()].X, s.m().BaseVertices[31][s.A()].X);
  EXPECT_EQ(s.m().Vertices[0][s.B()], s.m().BaseVertices[0][s.B()]);  // along its rail only
  EXPECT_NE(s.m().Vertices[0][8], s.m().BaseVertices[0][8]);
  EXPECT_EQ(s.m().Vertices[32][8], s.m().Vertices[0][8]);
}

struct PresetCase {
  int Sides;
  int Row;
  TDPoint Want;  // (along the rung towards rail A, down in Z), in half rungs
};

TEST(BendTorusShape, CirclesAndPolygonsOnEveryColumn) {
  const double h = std::sqrt(3.0) / 2, d = std::sqrt(0.5);
  const PresetCase cases[] = {
      // The Pillar: a square of 8 rows a side whose corners are rail A, the two points at
      // -r and +r in Z, and the point opposite rail A.
      {4, 0, {1, 0}},   {4, 8, {0, 1}},   {4, 16, {-1, 0}}, {4, 24, {0, -1}}, {4, 4, {0.5, 0.5}},
      {4, 12, {-0.5, 0.5}},
      {3, 12, {-0.5, h}}, {3, 16, {-0.5, 0}}, {3, 20, {-0.5, -h}},  // 12, 8, 12 rows a side
      {8, 4, {d, d}},
      {0, 4, {d, d}},   {0, 8, {0, 1}},   {0, 16, {-1, 0}},
  };
  for (const PresetCase& c : cases) {
    TBendTorusWorld w;
    const int i = 5;
    w.SetRails(i, 0.6, 0.2, -0.2, 0.2);  // rail A towards +X, half rung 0.4
    w.Commit();
    ASSERT_TRUE(w.mode.Pillar(w.m(), c.Sides));
    const TDbl3D& p = w.m().Vertices[i][c.Row];
    const std::string what = std::to_string(c.Sides) + " row " + std::to_string(c.Row);
    ExpectNear(p, {0.2 + 0.4 * c.Want.X, 0.2, -0.4 * c.Want.Y}, kEps, what);
    EXPECT_EQ(w.m().Vertices[i][32], w.m().Vertices[i][0]) << what;
    EXPECT_EQ(w.m().Vertices[32][c.Row], w.m().Vertices[0][c.Row]) << what;
  }
}

TEST(BendTorusShape, EveryColumnFollowsItsOwnRungAndLocksStay) {
  TBendTorusWorld w;
  w.m().Locked[7][3] = 1;
  const TDbl3D locked = w.m().Vertices[7][3];
  ASSERT_TRUE(w.mode.Pillar(w.m(), 4));
  EXPECT_EQ(w.m().Vertices[7][3], locked);
  // On the default ring every column's square stands on its own rung: the corner at row 8
  // lies below the rung's middle by the half rung.
  for (int i = 0; i < 32; ++i) {
    const TDbl3D mid = MidPoint(w.m().BaseVertices[i][w.A()], w.m().BaseVertices[i][w.B()]);
    ExpectNear(w.m().Vertices[i][8], {mid.X, mid.Y, -0.3}, 1e-12, std::to_string(i));
  }
  // Side counts outside the table are refused and change nothing.
  for (int sides : {1, 2, 9, -1}) {
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.Pillar(w.m(), sides)) << sides;
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << sides;
  }
  // Every aspect's ring is covered by the table.
  for (int aspect = 0; aspect < kAspectCount; ++aspect) {
    TBendTorusWorld any(aspect);
    for (int sides : {0, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(any.mode.Pillar(any.m(), sides)) << aspect << " " << sides;
  }
}

}  // namespace
}  // namespace orvane
