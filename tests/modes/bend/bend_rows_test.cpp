// BEND rows: each section type rebuilt between the rail points, and which rows a rebuild touches.
#include <gtest/gtest.h>

#include <cmath>

#include "bend_world.h"
#include "modes/bend/bend_rows.h"

namespace orvane {
namespace {

constexpr double kEps = 1e-12;

// Compares each axis on its own within eps and tags any failure with the given label.
void ExpectNear(const TDbl3D& got, const TDbl3D& want, double eps, const char* what) {
  EXPECT_NEAR(got.X, want.X, eps) << what;
  EXPECT_NEAR(got.Y, want.Y, eps) << what;
  EXPECT_NEAR(got.Z, want.Z, eps) << what;
}

// For levels 4 to 8 the half sides, edges and bevels together account for every column around a
// ring of 2^level, e.g. level 5 must give 32; levels 0, 2, 3 and 9 give no edges at all.
TEST(BendRows, ChamferCountsFillTheRing) {
  for (int level = 4; level <= 8; ++level) {
    const TChamferCount c = ChamferCounts(level);
    EXPECT_EQ(2 * c.HalfSide + 3 * c.Edge + 4 * c.Bevel, 1 << level) << level;
  }
  for (int level : {0, 2, 3, 9}) EXPECT_EQ(ChamferCounts(level).Edge, 0) << level;
}

// The rung runs from rail A at (0.5, 0, 0) to rail B at (-0.5, 0, 0). Columns 1 to 3 climb the
// rail A side to 0.95, column 4 steps in to 0.4875 at 0.975, rail B lands on column 16 and column
// 24 is straight down at -1.
TEST(BendRows, ChamferRowOn33Columns) {
  TBendWorld w;
  const int k = 10;
  w.SetRails(k, 0.5, 0, -0.5, 0);
  ChamferBendRow(w.m(), w.grid(), k);
  struct Case {
    int Column;
    TDbl3D Want;
  };
  const Case cases[] = {
      {0, {0.5, 0, 0}},     {1, {0.5, 0.95 / 3, 0}}, {3, {0.5, 0.95, 0}},
      {4, {0.4875, 0.975, 0}}, {16, {-0.5, 0, 0}},  {24, {0, -1, 0}},
  };
  for (const Case& c : cases) ExpectNear(w.m().Vertices[c.Column][k], c.Want, kEps, std::to_string(c.Column).c_str());
  // The last column must repeat column 0 exactly, not just within kEps.
  EXPECT_EQ(w.m().Vertices[32][k], w.m().Vertices[0][k]);
}

// On the 8x128 and 4x256 aspects a chamfer leaves the grid as it was.
TEST(BendRows, SmallSectionsHaveNoChamferAndOneDiamond) {
  for (int aspect : {ar8x128, ar4x256}) {
    TBendWorld w(stCylinder, aspect);
    const int k = 3;
    w.SetRails(k, 0.5, 0.25, -0.5, 0.25);
    const auto before = w.world.Copy();
    ChamferBendRow(w.m(), w.grid(), k);
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << aspect;
  }
  TBendWorld w(stCylinder, ar4x256);
  const int k = 100;
  w.SetRails(k, 0.5, 0.25, -0.5, 0.25);
  for (int type = 2; type < kBendSectionCount; ++type) {
    w.mode.SetSectionType(type);
    // Every section type gives the same five-column diamond: rail A at 0, top at 1, rail B at 2,
    // bottom at 3 and rail A again at 4. The rung's middle is (0, 0.25) and its height is 1.
    ApplyBendSection(w.m(), w.mode.Section(), k);
    ExpectNear(w.m().Vertices[1][k], {0, 1, 0.25}, kEps, "top");
    ExpectNear(w.m().Vertices[2][k], {-0.5, 0, 0.25}, kEps, "rail B");
    ExpectNear(w.m().Vertices[3][k], {0, -1, 0.25}, kEps, "bottom");
    ExpectNear(w.m().Vertices[4][k], {0.5, 0, 0.25}, kEps, "rail A again");
  }
}

// The profile's X runs from 0 at rail A to 1 at rail B along the rung, and its Y becomes the
// height. For BLADE column 12, profile (0.75, 0.5) becomes A + 0.75 (B - A) = (0.6 - 0.75, 0.5,
// -0.2 + 0.75 * 0.4).
TEST(BendRows, ProfileRowsSpanTheRung) {
  TBendWorld w;
  const int k = 12;
  w.SetRails(k, 0.6, -0.2, -0.4, 0.2);
  struct Case {
    int Type, Column;
    TDbl3D Want;
  };
  const Case cases[] = {
      {2, 4, {0.6, 1, -0.2}},  // SQUARE: up the rail A side
      {2, 8, {0.1, 1, 0}},     // the middle of the top
      {2, 16, {-0.4, 0, 0.2}},
      {3, 8, {0.1, 1, 0}},     // ROUND: the top of the circle
      {6, 12, {0.6 - 0.75, 0.5, -0.2 + 0.75 * 0.4}},  // BLADE: the edge towards rail B
  };
  for (const Case& c : cases) {
    w.mode.SetSectionType(c.Type);
    ApplyBendSection(w.m(), w.mode.Section(), k);
    ExpectNear(w.m().Vertices[c.Column][k], c.Want, kEps, std::to_string(c.Type).c_str());
  }
}

// Where the committed point p goes when its rung is scaled by s and turned by 90 degrees
// about the rung's middle mid (X towards Z).
TDbl3D ScaledTurned(const TDbl3D& p, const TDbl3D& mid, double s) {
  // Example: p = (1, 0, 0), mid at the origin and s = 2 give (0, 0, 2), so X turns into Z while
  // the height is only scaled.
  const double dx = p.X - mid.X, dy = p.Y - mid.Y, dz = p.Z - mid.Z;
  return {mid.X - s * dz, mid.Y + s * dy, mid.Z + s * dx};
}

// The rail points are scaled by 2 and turned about their middle, and every other column of the row
// must follow the same way. The loop stops before the last column.
TEST(BendRows, NormalRowFollowsItsRung) {
  TBendWorld w;
  const int k = 5, m = w.M();
  const TDbl3D a = w.m().BaseVertices[0][k], b = w.m().BaseVertices[m][k];
  const TDbl3D mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
  w.m().Vertices[0][k] = ScaledTurned(a, mid, 2);
  w.m().Vertices[m][k] = ScaledTurned(b, mid, 2);
  ReshapeBendRow(w.m(), w.grid(), k);
  for (int i = 0; i < w.grid().ColumnCount - 1; ++i)
    ExpectNear(w.m().Vertices[i][k], ScaledTurned(w.m().BaseVertices[i][k], mid, 2), 1e-9,
               std::to_string(i).c_str());
}

// The two rail points differ in height, and the reshape must keep them exactly as given while
// still moving column 8.
TEST(BendRows, NormalRowKeepsRailPointsAtDifferentHeights) {
  TBendWorld w;
  const int k = 10, m = w.M();
  w.m().Vertices[0][k] = w.m().BaseVertices[0][k] = {0.4, 0.3, 0};
  w.m().Vertices[m][k] = w.m().BaseVertices[m][k] = {-0.4, -0.3, 0};
  w.m().Vertices[0][k].X = 0.8;  // dragged outwards
  ReshapeBendRow(w.m(), w.grid(), k);
  EXPECT_EQ(w.m().Vertices[0][k], (TDbl3D{0.8, 0.3, 0}));
  EXPECT_EQ(w.m().Vertices[m][k], (TDbl3D{-0.4, -0.3, 0}));
  EXPECT_NE(w.m().Vertices[8][k], w.m().BaseVertices[8][k]);
}

// The committed rung has no length, so nothing can be scaled or turned from it; the row is built
// as a circle of radius 0.4, half the new rung, about its middle.
TEST(BendRows, NormalRowFromARungOfNoLengthIsACircle) {
  TBendWorld w;
  const int k = 7, m = w.M();
  w.m().BaseVertices[0][k] = w.m().BaseVertices[m][k] = {0.1, 0, 0.1};
  w.SetRails(k, 0.5, 0.1, -0.3, 0.1);
  ReshapeBendRow(w.m(), w.grid(), k);
  // Half the rung is 0.4 around (0.1, 0, 0.1): a quarter round is straight up.
  ExpectNear(w.m().Vertices[8][k], {0.1, 0.4, 0.1}, 1e-12, "quarter");
  ExpectNear(w.m().Vertices[m][k], {-0.3, 0, 0.1}, 1e-12, "rail B");
}

// Locked columns keep their place under every section type, including types 0 and 1.
TEST(BendRows, LockedPointsStay) {
  TBendWorld w;
  const int k = 10;
  w.m().Locked[5][k] = 1;
  w.m().Locked[20][k] = 1;
  const TDbl3D p5 = w.m().Vertices[5][k], p20 = w.m().Vertices[20][k];
  w.SetRails(k, 0.5, 0, -0.5, 0);
  for (int type = 0; type < kBendSectionCount; ++type) {
    w.mode.SetSectionType(type);
    ApplyBendSection(w.m(), w.mode.Section(), k);
    EXPECT_EQ(w.m().Vertices[5][k], p5) << type;
    EXPECT_EQ(w.m().Vertices[20][k], p20) << type;
  }
}

// The rows a rebuild touches: those whose rail points moved, never a SPHERE's poles.
TEST(BendRows, RebuildTouchesOnlyMovedRows) {
  struct Case {
    int Type;
    int Row;
    bool Rebuilt;
  };
  const Case cases[] = {
      {stSphere, 10, true}, {stSphere, 0, false}, {stSphere, 32, false},
      {stCylinder, 0, true}, {stCylinder, 32, true}, {stCylinder, 10, true},
  };
  for (const Case& c : cases) {
    TBendWorld w(c.Type);
    w.mode.SetSectionType(2);  // SQUARE puts column 8 at height 1
    // Only rail A of this row moves, and its neighbours must stay at their committed points.
    w.m().Vertices[0][c.Row].X += 0.05;
    RebuildBend(w.m(), w.mode.Section(), w.settings);
    EXPECT_EQ(w.m().Vertices[8][c.Row].Y == 1.0, c.Rebuilt) << int(c.Type) << " row " << c.Row;
    for (int k : {c.Row - 1, c.Row + 1}) {
      // The first and last rows have only one neighbour.
      if (k < 0 || k > 32) continue;
      for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][k], w.m().BaseVertices[i][k]) << k << " " << i;
    }
  }
}

// The rail point moved but is locked, so its row is not rebuilt and column 8 does not reach height
// 1.
TEST(BendRows, LockedRailPointDoesNotRebuildItsRow) {
  TBendWorld w;
  w.mode.SetSectionType(2);
  w.m().Vertices[0][10].X += 0.05;
  w.m().Locked[0][10] = 1;
  RebuildBend(w.m(), w.mode.Section(), w.settings);
  EXPECT_NE(w.m().Vertices[8][10].Y, 1.0);
}

}  // namespace
}  // namespace orvane
