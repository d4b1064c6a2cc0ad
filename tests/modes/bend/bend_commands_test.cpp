// BEND commands on the rail points: section for all rows, rotate, align, equal intervals,
// same width, magnet, smooth and twist.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bend_world.h"

namespace orvane {
namespace {

constexpr double kEps = 1e-12;

// Rebuilt rows write their rail points again, so a kept point may differ in the last bits.
void ExpectSame(const TDbl3D& got, const TDbl3D& want, const std::string& what) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], want[axis], kEps) << what << " axis " << axis;
}

TEST(BendSectionToAll, NormalChangesNothing) {
  TBendWorld w;
  w.m().Vertices[0][10].X += 0.1;  // even a moved rail point is left alone
  const auto before = w.world.Copy();
  EXPECT_FALSE(w.mode.ApplySectionToAll(w.m()));
  EXPECT_EQ(GridDifferences(*before, w.m()), 0);
}

TEST(BendSectionToAll, SquareRebuildsEveryRowButASpheresPoles) {
  for (int type : {stSphere, stCylinder}) {
    TBendWorld w(type);
    w.mode.SetSectionType(2);
    ASSERT_TRUE(w.mode.ApplySectionToAll(w.m()));
    const bool poles = type == stCylinder;
    for (int k = 0; k <= 32; ++k) {
      const bool rebuilt = poles || (k > 0 && k < 32);
      EXPECT_EQ(w.m().Vertices[8][k].Y == 1.0, rebuilt) << type << " row " << k;
      EXPECT_EQ(w.m().Vertices[24][k].Y == -1.0, rebuilt) << type << " row " << k;
    }
  }
}

TEST(BendRotate, TurnsSelectedRailPointsAboutTheSelectionCentre) {
  TBendWorld w;
  w.SetRails(10, 0.5, 0.1, -0.3, 0.1);
  w.Select(0, 10);
  w.Select(w.M(), 12);
  w.Commit();
  const TDbl3D c = w.m().SelectionCentre;
  const TDbl3D a = w.m().Vertices[0][10];
  ASSERT_TRUE(w.mode.Rotate(w.m(), 90));
  EXPECT_NEAR(w.m().Vertices[0][10].X, c.X - (a.Z - c.Z), kEps);
  EXPECT_NEAR(w.m().Vertices[0][10].Z, c.Z + (a.X - c.X), kEps);
  EXPECT_NEAR(w.m().Vertices[0][10].Y, a.Y, kEps);
  EXPECT_EQ(w.m().Vertices[w.M()][10], w.m().BaseVertices[w.M()][10]);  // not selected
  EXPECT_NE(w.m().Vertices[8][10], w.m().BaseVertices[8][10]);          // its row followed
}

struct AlignCase {
  const char* Name;
  std::vector<std::pair<int, int>> Selected;  // (rail 0 = A, 1 = B; row)
  bool Vertical;
  // Expected: which points end on which mean (rail, row), and which keep their place.
  std::vector<std::pair<int, int>> Aligned;
  std::vector<std::pair<int, int>> Kept;
};

TEST(BendAlign, LinesUpEachRailOrAFacingPair) {
  const AlignCase cases[] = {
      {"facing pair", {{0, 10}, {1, 10}}, true, {{0, 10}, {1, 10}}, {}},
      {"facing pair horizontal", {{0, 10}, {1, 10}}, false, {{0, 10}, {1, 10}}, {}},
      {"rail A only", {{0, 10}, {0, 12}, {1, 10}}, true, {{0, 10}, {0, 12}}, {{1, 10}}},
      {"rail B only", {{1, 10}, {1, 12}, {0, 12}}, true, {{1, 10}, {1, 12}}, {{0, 12}}},
      {"different rows", {{0, 10}, {1, 12}}, true, {}, {{0, 10}, {1, 12}}},
  };
  for (const AlignCase& c : cases) {
    TBendWorld w;
    w.SetRails(10, 0.5, 0.1, -0.4, 0.3);
    w.SetRails(12, 0.7, -0.2, -0.6, 0.05);
    for (auto [rail, k] : c.Selected) w.Select(rail ? w.M() : 0, k);
    w.Commit();
    ASSERT_TRUE(w.mode.Align(w.m(), c.Vertical));
    const int axis = c.Vertical ? 0 : 2;
    double mean = 0;
    for (auto [rail, k] : c.Aligned) mean += w.m().BaseVertices[rail ? w.M() : 0][k][axis] / double(c.Aligned.size());
    for (auto [rail, k] : c.Aligned) {
      const TDbl3D& v = w.m().Vertices[rail ? w.M() : 0][k];
      EXPECT_NEAR(v[axis], mean, kEps) << c.Name;
      EXPECT_NEAR(v[2 - axis], w.m().BaseVertices[rail ? w.M() : 0][k][2 - axis], kEps) << c.Name;
    }
    for (auto [rail, k] : c.Kept) ExpectSame(w.m().Vertices[rail ? w.M() : 0][k], w.m().BaseVertices[rail ? w.M() : 0][k], c.Name);
  }
}

TEST(BendEqualIntervals, SpacesTheSelectedPointsOfEachRail) {
  TBendWorld w;
  for (int k : {2, 3, 10}) w.Select(0, k);
  w.Select(w.M(), 5);  // two or fewer on a rail: left alone
  w.Select(w.M(), 9);
  w.Commit();
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  const auto& v = w.m().Vertices;
  for (int axis : {0, 2}) EXPECT_NEAR(v[0][3][axis], (v[0][2][axis] + v[0][10][axis]) / 2, kEps);
  EXPECT_EQ(v[0][2], w.m().BaseVertices[0][2]);  // rows 2 and 10 did not move
  EXPECT_EQ(v[0][10], w.m().BaseVertices[0][10]);
  EXPECT_EQ(v[w.M()][5], w.m().BaseVertices[w.M()][5]);
  EXPECT_NE(v[8][3], w.m().BaseVertices[8][3]);  // the moved row was rebuilt
}

TEST(BendSameWidth, EvensOutTheRungsAboutTheirMiddles) {
  TBendWorld one;
  one.SetRails(10, 0.5, 0, -0.1, 0);
  one.Select(0, 10);
  one.Select(one.M(), 10);
  one.Commit();
  const auto before = one.world.Copy();
  one.mode.SameWidth(one.m());
  EXPECT_EQ(GridDifferences(*before, one.m()), 0);

  TBendWorld w;
  w.SetRails(10, 0.5, 0, -0.1, 0);    // width 0.6
  w.SetRails(20, 0.2, 0.4, 0.2, 0);   // width 0.4
  for (int k : {10, 20}) {
    w.Select(0, k);
    w.Select(w.M(), k);
  }
  w.Commit();
  ASSERT_TRUE(w.mode.SameWidth(w.m()));
  EXPECT_NEAR(w.m().Vertices[0][10].X, 0.45, kEps);
  EXPECT_NEAR(w.m().Vertices[w.M()][10].X, -0.05, kEps);
  EXPECT_NEAR(w.m().Vertices[0][20].Z, 0.45, kEps);
  EXPECT_NEAR(w.m().Vertices[w.M()][20].Z, -0.05, kEps);
}

TEST(BendMagnetAndSmooth, MoveSelectedRailPointsAndRebuildTheirRows) {
  TBendWorld w;
  w.Select(0, 10);
  w.Select(0, 12);
  w.Commit();
  const TDbl3D c = w.m().SelectionCentre;
  ASSERT_TRUE(w.mode.Magnet(w.m()));
  ExpectSame(w.m().Vertices[0][10], c, "magnet");
  EXPECT_NE(w.m().Vertices[8][10], w.m().BaseVertices[8][10]);

  TBendWorld s;
  for (int k = 5; k <= 15; ++k) s.Select(0, k);
  s.m().Vertices[0][10].X += 0.2;
  s.Commit();
  const double bump = s.m().Vertices[0][10].X;
  ASSERT_TRUE(s.mode.Smooth(s.m(), 1.5));
  EXPECT_LT(s.m().Vertices[0][10].X, bump);
  EXPECT_EQ(s.m().Vertices[s.M()][10], s.m().BaseVertices[s.M()][10]);  // along its rail only
  EXPECT_NE(s.m().Vertices[8][10], s.m().BaseVertices[8][10]);
}

TEST(BendTwist, SectionsTurnByGrowingAnglesAlongTheSelectedRows) {
  TBendWorld w;
  w.Select(0, 10);
  w.Select(0, 20);
  w.Commit();
  ASSERT_TRUE(w.mode.Twist(w.m(), 1, 90));
  for (int k = 1; k <= 31; ++k) {
    const double want = k < 10 ? 0 : (k < 20 ? 45 : 90);
    // The default rungs run along X about the axis: rail A turns up out of the X-Z plane.
    const TDbl3D& a = w.m().Vertices[0][k];
    EXPECT_NEAR(std::atan2(a.Y, a.X) * 180 / std::numbers::pi, want, 1e-9) << k;
  }
  ExpectSame(w.m().Vertices[0][5], w.m().BaseVertices[0][5], "row 5");

  TBendWorld none;  // no selected row between the poles: nothing turns
  none.Select(0, 0);
  none.Commit();
  const auto before = none.world.Copy();
  EXPECT_FALSE(none.mode.Twist(none.m(), 1, 90));
  EXPECT_EQ(GridDifferences(*before, none.m()), 0);

  TBendWorld cylinder(stCylinder);
  cylinder.Select(0, 10);
  EXPECT_FALSE(cylinder.mode.Twist(cylinder.m(), 1, 90));
}

}  // namespace
}  // namespace orvane
