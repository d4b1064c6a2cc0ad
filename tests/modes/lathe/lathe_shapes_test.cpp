// LATHE shape presets: ball, cap, cone, bevel, the pillar family on a SPHERE and a TORUS,
// the cushion; and every LATHE command on every grid, type and degenerate shape.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "grid/marks.h"
#include "lathe_world.h"

namespace orvane {
namespace {

constexpr double kEps = 1e-12;
constexpr double kPi = std::numbers::pi;
constexpr double kR = 96.0 / 127;  // the default radius and half height
constexpr int kProfile = 16;

double Radius(const TSculptData& m, int i, int k) { return LatheRadius(m.Vertices[i][k]); }

void ExpectAt(const TDbl3D& v, double x, double y, double z, const std::string& where) {
  EXPECT_NEAR(v.X, x, 1e-9) << where;
  EXPECT_NEAR(v.Y, y, 1e-9) << where;
  EXPECT_NEAR(v.Z, z, 1e-9) << where;
}

// ---- Ball, Cap, Cone ----

TEST(LatheBall, RowsOfTheDefaultSphere) {
  struct Case {
    int kind;
    int row;
    double radius, z;
  };
  const Case cases[] = {
      {0, 16, kR, 0.0},  // the equator at the radius of row CapRows
      {0, 0, 0.0, -kR},
      {0, 32, 0.0, kR},
      {0, 8, kR * std::sin(kPi / 4), -kR * std::cos(kPi / 4)},
      {1, 3, 3 * kR / 8, 0.0},  // the flat base keeps its radii
      {1, 8, kR, 0.0},
      {1, 20, kR / std::numbers::sqrt2, kR / std::numbers::sqrt2},
      {1, 32, 0.0, kR},
      {2, 0, 0.0, -1.0},  // the base rows go to the bottom
      {2, 5, 5 * kR / 8, -1.0},
      {2, 8, kR, -1.0},
      {2, 20, kR * 12 / 24, 0.0},
      {2, 32, 0.0, 1.0},  // the apex
  };
  for (const Case& c : cases) {
    TLatheWorld w;
    ASSERT_TRUE(w.mode.Ball(w.m(), c.kind));
    for (int i : {0, 5, kProfile, 32}) {
      EXPECT_NEAR(Radius(w.m(), i, c.row), c.radius, 1e-9) << "kind " << c.kind << " row " << c.row << " column " << i;
      EXPECT_NEAR(w.m().Vertices[i][c.row].Z, c.z, 1e-9) << "kind " << c.kind << " row " << c.row;
    }
  }
}

TEST(LatheBall, LockedRowsAndFreeColumnsKeepTheirShape) {
  TLatheWorld w;
  w.m().Locked[kProfile][12] = 1;  // locked in the profile: no column changes this row
  w.m().Locked[3][20] = 1;         // locked in one column only
  w.mode.LatheSides()[5] = 0;
  UpdateSelection(w.m(), w.grid());
  w.Commit();
  const auto before = w.world.Copy();
  ASSERT_TRUE(w.mode.Ball(w.m(), 0));
  for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][12], before->Vertices[i][12]) << i;
  EXPECT_EQ(w.m().Vertices[3][20], before->Vertices[3][20]);
  EXPECT_NE(w.m().Vertices[4][20], before->Vertices[4][20]);
  for (int k = 1; k < 32; ++k) EXPECT_EQ(w.m().Vertices[5][k], before->Vertices[5][k]) << k;

  EXPECT_FALSE(w.mode.Ball(w.m(), 3));
}

TEST(LatheBevel, PutsTheCornerRowsOnTheQuarterCircleOfTheirNeighbours) {
  TLatheWorld w;
  ASSERT_TRUE(w.mode.Bevel(w.m(), 1));
  // Row 7 ends the cap at (7R/8, -R), row 9 starts the wall at (R, -7R/8): the quarter circle
  // joining them is centred on (7R/8, -7R/8) with radius R/8.
  const double r = 7 * kR / 8 + kR / 8 / std::numbers::sqrt2;
  const double z = 7 * kR / 8 + kR / 8 / std::numbers::sqrt2;
  for (int i : {0, kProfile}) {
    EXPECT_NEAR(Radius(w.m(), i, 8), r, 1e-9);
    EXPECT_NEAR(w.m().Vertices[i][8].Z, -z, 1e-9);
    EXPECT_NEAR(Radius(w.m(), i, 24), r, 1e-9);
    EXPECT_NEAR(w.m().Vertices[i][24].Z, z, 1e-9);
  }
  EXPECT_NEAR(Radius(w.m(), 0, 16), kR, kEps);
}

// ---- The pillar family ----

// Corner s of a regular polygon of the given sides with circumradius kR.
TDPoint Corner(int s, int sides) { return {kR * std::cos(2 * kPi * s / sides), kR * std::sin(2 * kPi * s / sides)}; }

TEST(LathePillar, PolygonCornersAndSidesFollowTheSideSplit) {
  struct Case {
    int sides;
    std::vector<int> cornerColumns;  // where corners 0, 1, ... land on 33 columns
  };
  const Case cases[] = {
      {8, {0, 4, 8, 12, 16, 20, 24, 28}},
      {3, {0, 12, 20}},  // sides of 12, 8 and 12 columns
      {4, {0, 8, 16, 24}},
      {5, {0, 8, 12, 20, 24}},
  };
  for (const Case& c : cases) {
    TLatheWorld w;
    ASSERT_TRUE(w.mode.Pillar(w.m(), c.sides));
    const std::string name = std::to_string(c.sides) + " sides";
    for (int s = 0; s < c.sides; ++s) {
      const int column = c.cornerColumns[s];
      const TDPoint p = Corner(s, c.sides);
      ExpectAt(w.m().Vertices[column][16], p.X, p.Y, 0.0, name + " corner " + std::to_string(s));
      // half-way along the side that starts there
      const int next = s + 1 < c.sides ? c.cornerColumns[s + 1] : 32;
      if ((next - column) % 2 != 0) continue;
      const TDPoint q = Corner(s + 1, c.sides);
      ExpectAt(w.m().Vertices[(column + next) / 2][16], (p.X + q.X) / 2, (p.Y + q.Y) / 2, 0.0, name + " side middle");
    }
    EXPECT_EQ(w.m().Vertices[32][16], w.m().Vertices[0][16]);
    // the cap rows take the polygon at their own size and height
    EXPECT_NEAR(w.m().Vertices[c.cornerColumns[1]][4].X, Corner(1, c.sides).X / 2, 1e-9);
    EXPECT_NEAR(w.m().Vertices[c.cornerColumns[1]][4].Z, -kR, kEps);
  }
}

TEST(LathePillar, CylinderUsesColumnZerosRadiusOnlyOnTheChosenRows) {
  TLatheWorld w;
  // An egg-shaped row 16, and a selection of that row alone.
  for (int i = 0; i < 33; ++i) w.SetPoint(i, 16, 0.5 + 0.2 * std::cos(2 * kPi * i / 32), 0.1 * i / 32);
  w.m().Selected[kProfile][16] = 1;
  w.m().Locked[3][16] = 1;
  UpdateSelection(w.m(), w.grid());
  w.Commit();
  const auto before = w.world.Copy();
  ASSERT_TRUE(w.mode.Pillar(w.m(), 0));
  for (int i : {0, 1, 9, kProfile, 31}) {
    const double a = 2 * kPi * i / 32;
    ExpectAt(w.m().Vertices[i][16], 0.7 * std::cos(a), 0.7 * std::sin(a), 0.0, "column " + std::to_string(i));
  }
  EXPECT_EQ(w.m().Vertices[3][16], before->Vertices[3][16]);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(w.m().Vertices[i][15], before->Vertices[i][15]);

  // A locked profile row is left out even when selected.
  w.m().Locked[kProfile][16] = 1;
  w.Commit();
  const auto locked = w.world.Copy();
  ASSERT_TRUE(w.mode.Pillar(w.m(), 8));
  EXPECT_EQ(GridDifferences(*locked, w.m()), 0);
}

TEST(LatheTorusPillar, CircleRebuildsTheDefaultTorusAndPolygonsPutCornersOnTheRing) {
  {
    TLatheWorld w(stTorus);
    const auto before = w.world.Copy();
    ASSERT_TRUE(w.mode.Pillar(w.m(), 0));
    for (int i : {0, 7, 16, 32})
      for (int k : {0, 5, 16, 32})
        for (int axis = 0; axis < 3; ++axis)
          EXPECT_NEAR(w.m().Vertices[i][k][axis], before->Vertices[i][k][axis], 1e-12) << i << " " << k;
  }
  struct Case {
    int sides;
    int row;
    double rho, z;
  };
  // Tube radius 0.3 about a centre 0.6 from the axis; the corners sit on that circle.
  const Case cases[] = {
      {4, 0, 0.3, 0.0},   {4, 8, 0.6, -0.3},  {4, 16, 0.9, 0.0},  {4, 24, 0.6, 0.3},
      {4, 4, 0.45, -0.15}, {4, 32, 0.3, 0.0},  {3, 12, 0.75, -0.3 * std::sin(2 * kPi / 3)},
      {3, 20, 0.75, 0.3 * std::sin(2 * kPi / 3)},
  };
  for (const Case& c : cases) {
    TLatheWorld w(stTorus);
    ASSERT_TRUE(w.mode.Pillar(w.m(), c.sides));
    const std::string where = std::to_string(c.sides) + " sides row " + std::to_string(c.row);
    ExpectAt(w.m().Vertices[0][c.row], 0.0, c.rho, c.z, where);
    ExpectAt(w.m().Vertices[8][c.row], -c.rho, 0.0, c.z, where + " column 8");
  }
}

TEST(LatheTorusPillar, EveryColumnTakesThePresetWhateverItsShapeWas) {
  // A twisted tube: every column's ring is turned by its own angle.
  TLatheWorld w(stTorus);
  ASSERT_TRUE(w.mode.Twist(w.m(), 1, 60));
  w.Commit();
  ASSERT_TRUE(w.mode.Pillar(w.m(), 4));
  struct Corner {
    int row;
    double rho, z;
  };
  for (int i : {0, 4, 8, 16, 24, 31})
    for (const Corner& c : {Corner{0, 0.3, 0.0}, Corner{4, 0.45, -0.15}, Corner{8, 0.6, -0.3}, Corner{16, 0.9, 0.0},
                            Corner{24, 0.6, 0.3}}) {
      const double theta = 2 * kPi * i / 32;
      ExpectAt(w.m().Vertices[i][c.row], -c.rho * std::sin(theta), c.rho * std::cos(theta), c.z,
               "column " + std::to_string(i) + " row " + std::to_string(c.row));
    }
}

TEST(LathePillar, NotForOtherTypesOrCornerCounts) {
  struct Case {
    int type;
    int corners;
  };
  for (const Case& c : {Case{stCylinder, 4}, Case{stPlane, 0}, Case{stSphere, 2}, Case{stSphere, 9},
                        Case{stTorus, -1}, Case{stTorus, 16}}) {
    TLatheWorld w(c.type);
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.Pillar(w.m(), c.corners)) << c.type << " " << c.corners;
    EXPECT_EQ(GridDifferences(*before, w.m()), 0);
  }
}

// ---- Cushion ----

TEST(LatheCushion, BuildsThePillowOnTheDefaultSphere) {
  TLatheWorld w;
  ASSERT_TRUE(w.mode.Cushion(w.m()));
  const TSculptData& m = w.m();
  const double c45 = std::cos(kPi / 4);
  // Both end rows stay on the parabola's vertex; rows 1 .. 4 lie flat along X.
  ExpectAt(m.Vertices[7][0], 0, 0, -kR, "row 0");
  ExpectAt(m.Vertices[7][32], 0, 0, kR, "row 32");
  ExpectAt(m.Vertices[0][2], kR / 4, 0, -kR, "row 2 column 0");
  ExpectAt(m.Vertices[4][3], 3 * kR / 8 * c45, 0, -kR, "row 3 column 4");
  ExpectAt(m.Vertices[16][31], -kR / 8, 0, kR, "row 31 column 16");
  // The sides bulge out along Y towards the middle row, the ends stay at their height.
  ExpectAt(m.Vertices[0][16], kR, 0, 0, "row 16 column 0");
  ExpectAt(m.Vertices[8][16], 0, 1, 0, "row 16 column 8");
  ExpectAt(m.Vertices[8][10], 0, std::sin(kPi / 4), -c45 * kR, "row 10 column 8");
  ExpectAt(m.Vertices[8][22], 0, std::sin(kPi / 4), c45 * kR, "row 22 column 8");
  ExpectAt(m.Vertices[0][22], kR, 0, m.Vertices[0][22].Z, "row 22 column 0");
  EXPECT_NEAR(m.Vertices[0][22].Z, (22 - 8) * 2 * kR / 16 - kR, 1e-9);
}

TEST(LatheCushion, OnlyForTheSquareGrid) {
  for (int aspect : {ar64x16, ar16x64, ar4x256}) {
    TLatheWorld w(stSphere, aspect);
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.Cushion(w.m())) << aspect;
    EXPECT_EQ(GridDifferences(*before, w.m()), 0);
  }
}

// ---- Every command on every grid ----

using TCommand = std::function<bool(TLatheMode&, TSculptData&)>;

std::vector<std::pair<std::string, TCommand>> AllCommands() {
  std::vector<std::pair<std::string, TCommand>> out = {
      {"rotate", [](TLatheMode& l, TSculptData& m) { return l.Rotate(m, 30); }},
      {"align h", [](TLatheMode& l, TSculptData& m) { return l.Align(m, false); }},
      {"align v", [](TLatheMode& l, TSculptData& m) { return l.Align(m, true); }},
      {"equal", [](TLatheMode& l, TSculptData& m) { return l.EqualIntervals(m); }},
      {"twist+", [](TLatheMode& l, TSculptData& m) { return l.Twist(m, 1, 60); }},
      {"twist-", [](TLatheMode& l, TSculptData& m) { return l.Twist(m, -1, -60); }},
      {"magnet", [](TLatheMode& l, TSculptData& m) { return l.Magnet(m); }},
      {"smooth", [](TLatheMode& l, TSculptData& m) { return l.Smooth(m, 2.5); }},
      {"bevel", [](TLatheMode& l, TSculptData& m) { return l.Bevel(m, 1); }},
      {"cushion", [](TLatheMode& l, TSculptData& m) { return l.Cushion(m); }},
      {"side smooth", [](TLatheMode& l, TSculptData& m) { return l.SideSmooth(m); }},
  };
  for (int kind = 0; kind < 3; ++kind)
    out.push_back({"ball " + std::to_string(kind), [kind](TLatheMode& l, TSculptData& m) { return l.Ball(m, kind); }});
  for (int corners : {0, 3, 4, 5, 6, 7, 8})
    out.push_back({"pillar " + std::to_string(corners),
                   [corners](TLatheMode& l, TSculptData& m) { return l.Pillar(m, corners); }});
  return out;
}

// Every used coordinate finite and inside the map, and every seam stitched.
void ExpectSound(const TSculptData& m, const TGridGeometry& g, const std::string& where) {
  int bad = 0;
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k)
      for (int axis = 0; axis < 3; ++axis) {
        const double v = m.Vertices[i][k][axis];
        bad += std::isfinite(v) && v >= kMinCoord && v <= kMaxCoord ? 0 : 1;
      }
  EXPECT_EQ(bad, 0) << where;
  if (m.SculptType != stPlane) {
    for (int k = 0; k < g.RowCount; ++k) EXPECT_EQ(m.Vertices[g.ColumnCount - 1][k], m.Vertices[0][k]) << where;
  }
}

TEST(LatheCommands, EveryCommandOnEveryGridStaysFiniteInsideTheMap) {
  for (int type : {stSphere, stTorus, stPlane, stCylinder})
    for (int aspect = 0; aspect < kAspectCount; ++aspect)
      for (int shape = 0; shape < 3; ++shape)
        for (const auto& [name, command] : AllCommands()) {
          TLatheWorld w(type, aspect);
          TSculptData& m = w.m();
          const TGridGeometry& g = w.grid();
          if (shape == 1) {
            // everything on the axis at one point: no direction to keep anywhere
            for (int i = 0; i < g.ColumnCount; ++i)
              for (int k = 0; k < g.RowCount; ++k) m.Vertices[i][k] = TDbl3D{};
          } else if (shape == 2) {
            // the map's far corner, wider than any circle that fits the map
            for (int i = 0; i < g.ColumnCount; ++i)
              for (int k = 0; k < g.RowCount; ++k) m.Vertices[i][k] = TDbl3D{kMaxCoord, kMaxCoord, kMinCoord};
          }
          FillFlags(m.Selected, 1, g);
          PatternMarks(w.mode.LatheSides(), 3);
          UpdateSelection(m, g);
          w.Commit();
          command(w.mode, m);
          ExpectSound(m, g, name + " type " + std::to_string(type) + " aspect " + std::to_string(aspect) +
                                " shape " + std::to_string(shape));
        }
}

TEST(LatheCommands, UnusableAnglesAreRefused) {
  TLatheWorld w;
  FillFlags(w.m().Selected, 1, w.grid());
  UpdateSelection(w.m(), w.grid());
  w.Commit();
  const auto before = w.world.Copy();
  EXPECT_FALSE(w.mode.Rotate(w.m(), std::nan("")));
  EXPECT_FALSE(w.mode.Rotate(w.m(), std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(w.mode.Twist(w.m(), 1, std::nan("")));
  EXPECT_EQ(GridDifferences(*before, w.m()), 0);
}

}  // namespace
}  // namespace orvane
