// The Shape presets of the sweeping modes: circles and regular polygons on every rung.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "grid/shape_presets.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// (u along the rung from its middle towards rail A, v up) of point (i, k), for the rungs of
// Rungs(): rail A at X 0.6, rail B at -0.2, the middle at 0.2.
TDPoint RungCoords(const TSculptData& m, int i, int k) { return {m.Vertices[i][k].X - 0.2, m.Vertices[i][k].Y}; }

// A 33-column sphere whose row k has rail A at (0.6, 0, z) and rail B at (-0.2, 0, z).
std::unique_ptr<TTestWorld> Rungs(int type) {
  auto w = std::make_unique<TTestWorld>(type);
  for (int k = 0; k < 33; ++k) {
    const double z = -0.9 + k * 0.05;
    w->m().Vertices[0][k] = {0.6, 0, z};
    w->m().Vertices[16][k] = {-0.2, 0, z};
  }
  return w;
}

struct PolygonCase {
  int Sides;
  int Column;
  TDPoint Want;  // in units of the half rung r = 0.4
};

TEST(BendShapePreset, PolygonCornersAndSides) {
  const double h = std::sqrt(3.0) / 2;
  const PolygonCase cases[] = {
      {4, 0, {1, 0}},  {4, 4, {0.5, 0.5}}, {4, 8, {0, 1}},     {4, 16, {-1, 0}}, {4, 24, {0, -1}},
      {3, 12, {-0.5, h}},                  {3, 16, {-0.5, 0}},  // rail B at half its distance
      {3, 20, {-0.5, -h}},
      {8, 4, {std::cos(std::numbers::pi / 4), std::sin(std::numbers::pi / 4)}},
      {0, 8, {0, 1}},  {0, 4, {std::cos(std::numbers::pi / 4), std::sin(std::numbers::pi / 4)}},
  };
  for (const PolygonCase& c : cases) {
    auto w = Rungs(stSphere);
    ASSERT_TRUE(BendShapePreset(w->m(), w->grid, c.Sides));
    const TDPoint p = RungCoords(w->m(), c.Column, 10);
    EXPECT_NEAR(p.X, 0.4 * c.Want.X, 1e-12) << c.Sides << " column " << c.Column;
    EXPECT_NEAR(p.Y, 0.4 * c.Want.Y, 1e-12) << c.Sides << " column " << c.Column;
    EXPECT_NEAR(w->m().Vertices[c.Column][10].Z, -0.4, 1e-12);
    EXPECT_EQ(w->m().Vertices[32][10], w->m().Vertices[0][10]);
  }
}

TEST(BendShapePreset, BothEndsCloseForSphereAndCylinder) {
  for (int type : {stSphere, stCylinder}) {
    auto w = Rungs(type);
    ASSERT_TRUE(BendShapePreset(w->m(), w->grid, 6));
    for (int i = 0; i < 33; ++i) {
      EXPECT_EQ(w->m().Vertices[i][0], w->m().Vertices[0][0]) << type << " " << i;
      EXPECT_EQ(w->m().Vertices[i][32], w->m().Vertices[0][32]) << type << " " << i;
    }
  }
}

TEST(BendShapePreset, LockedPointsStayAndOtherSideCountsAreRefused) {
  auto w = Rungs(stSphere);
  w->m().Locked[5][10] = 1;
  const TDbl3D kept = w->m().Vertices[5][10];
  ASSERT_TRUE(BendShapePreset(w->m(), w->grid, 4));
  EXPECT_EQ(w->m().Vertices[5][10], kept);
  for (int sides : {1, 2, 9, -3}) {
    const auto before = w->Copy();
    EXPECT_FALSE(BendShapePreset(w->m(), w->grid, sides)) << sides;
    EXPECT_EQ(GridDifferences(*before, w->m()), 0) << sides;
  }
}

TEST(BendShapePreset, EveryAspectIsCovered) {
  for (int aspect = 0; aspect < kAspectCount; ++aspect)
    for (int sides : {0, 3, 4, 5, 6, 7, 8}) {
      TTestWorld w(stCylinder, aspect);
      ASSERT_TRUE(BendShapePreset(w.m(), w.grid, sides)) << aspect << " " << sides;
      const int c = w.grid.ColumnCount, k = w.grid.RowCount / 2;
      EXPECT_EQ(w.m().Vertices[c - 1][k], w.m().Vertices[0][k]);
      for (int i = 0; i < c; ++i) EXPECT_TRUE(std::isfinite(w.m().Vertices[i][k].Y));
    }
}

TEST(RoundBendSections, CirclesThroughRailAWhateverIsLocked) {
  auto w = Rungs(stSphere);
  w->m().Locked[8][10] = 1;
  RoundBendSections(w->m().Vertices, w->grid);
  const TDPoint top = RungCoords(w->m(), 8, 10);
  EXPECT_NEAR(top.X, 0, 1e-12);
  EXPECT_NEAR(top.Y, 0.4, 1e-12);
  EXPECT_EQ(w->m().Vertices[7][0], w->m().Vertices[0][0]);
}

}  // namespace
}  // namespace orvane
