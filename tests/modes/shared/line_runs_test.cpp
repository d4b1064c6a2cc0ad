// Selected-line detection and the CLAY Edit commands in the view plane.
#include <gtest/gtest.h>

#include <vector>

#include "modes/clay/clay_world.h"
#include "modes/shared/line_runs.h"

namespace orvane {
namespace {

using TCells = std::vector<std::pair<int, int>>;

// Builds (column, row) pairs down one column in the order given. The order matters in the
// ClayEqual cases, where the first and last pairs are taken as the run's two ends.
TCells ColumnCells(int column, std::initializer_list<int> rows) {
  TCells cells;
  for (int k : rows) cells.push_back({column, k});
  return cells;
}
// Builds pairs along one row, still stored as (column, row), in the order given.
TCells RowCells(int row, std::initializer_list<int> columns) {
  TCells cells;
  for (int i : columns) cells.push_back({i, row});
  return cells;
}

// Clears every Selected flag first, so each case starts from an empty selection. UpdateSelection
// is called only once all flags are set.
void SelectCells(TTestWorld& w, const TCells& cells) {
  FillFlags(w.m().Selected, 0, w.grid);
  for (auto [i, k] : cells) {
    w.m().Selected[i][k] = 1;
    // A TORUS row 0 is stitched from its twin on the last row.
    if (w.m().SculptType == stTorus && k == 0) w.m().Selected[i][w.grid.RowCount - 1] = 1;
  }
  UpdateSelection(w.m(), w.grid);
}

// Each case gives the expected column run and row run as {Line, Count, First, Last}, or `none`
// where no run is expected. On a TORUS, {5, 4, 30, 1} means four cells in column 5 that start at
// row 30 and wrap past the seam to row 1, so First is greater than Last. A plane row with gaps
// still counts its four cells between ends 3 and 8, while a cylinder ring with gaps gives no run.
// Availability is expected only for runs of three or more cells.
TEST(ClayRuns, ColumnAndRowDetectorsOnEverySculptType) {
  struct Case {
    const char* Name;
    int Type;
    TCells Cells;
    TLineRun Column, Row;
    bool Available;
  };
  const TLineRun none{};
  const Case cases[] = {
      {"cylinder column 3, rows 3..7", stCylinder, ColumnCells(3, {3, 4, 5, 6, 7}), {3, 5, 3, 7}, none, true},
      {"plane column with a gap", stPlane, ColumnCells(32, {0, 2, 9}), {32, 3, 0, 9}, none, true},
      {"torus run over the seam", stTorus, ColumnCells(5, {30, 31, 0, 1}), {5, 4, 30, 1}, none, true},
      {"torus run ending at the last ring row", stTorus, ColumnCells(5, {29, 30, 31}), {5, 3, 29, 31}, none, true},
      {"torus run starting at row 0", stTorus, ColumnCells(5, {0, 1, 2}), {5, 3, 0, 2}, none, true},
      {"one torus vertex is a run of one", stTorus, ColumnCells(5, {12}), {5, 1, 12, 12}, {12, 1, 5, 5}, false},
      {"one torus vertex on row 0", stTorus, ColumnCells(5, {0}), {5, 1, 0, 0}, {0, 1, 5, 5}, false},
      {"two torus runs in a column", stTorus, ColumnCells(5, {3, 4, 10, 11}), none, none, false},
      {"a whole torus column has no ends", stTorus,
       ColumnCells(5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                       27, 28, 29, 30, 31}),
       none, none, false},
      {"cylinder ring over the seam", stCylinder, RowCells(9, {30, 31, 0, 1}), none, {9, 4, 30, 1}, true},
      {"cylinder row with a gap", stCylinder, RowCells(9, {3, 4, 7, 8}), none, none, false},
      {"plane row with a gap", stPlane, RowCells(9, {3, 4, 7, 8}), none, {9, 4, 3, 8}, true},
      {"sphere pole and a column", stSphere, TCells{{0, 0}, {6, 1}, {6, 2}}, {6, 3, 0, 2}, none, true},
      {"sphere far pole and a column", stSphere, TCells{{0, 32}, {6, 30}, {6, 31}}, {6, 3, 30, 32}, none, true},
      {"sphere pole and a row", stSphere, TCells{{0, 0}, {6, 1}, {7, 1}}, none, none, false},
      {"sphere row", stSphere, RowCells(4, {6, 7, 8}), none, {4, 3, 6, 8}, true},
      {"two on a line are not enough", stCylinder, ColumnCells(3, {3, 4}), {3, 2, 3, 4}, none, false},
      {"two columns", stPlane, TCells{{3, 3}, {4, 4}, {3, 5}}, none, none, false},
      {"nothing selected", stPlane, TCells{}, none, none, false},
  };
  // A fresh world per case, so no selection carries over between cases.
  for (const Case& c : cases) {
    TTestWorld w(c.Type);
    SelectCells(w, c.Cells);
    const TLineRun column = FindColumnRun(w.m(), w.grid);
    const TLineRun row = FindRowRun(w.m(), w.grid);
    // An expected Line of -1 means "no run", and it only requires Line -1 and Count 0. Otherwise
    // all four fields must match.
    const auto same = [](const TLineRun& a, const TLineRun& b) {
      if (b.Line == -1) return a.Line == -1 && a.Count == 0;
      return a.Line == b.Line && a.Count == b.Count && a.First == b.First && a.Last == b.Last;
    };
    EXPECT_TRUE(same(column, c.Column)) << c.Name << ": column " << column.Line << " count " << column.Count
                                        << " first " << column.First << " last " << column.Last;
    // The row result is left unchecked when a column run is expected and no row run is. It is
    // still checked for single cells, which expect both a column run and a row run.
    if (c.Column.Line == -1 || c.Row.Line != -1) {
      EXPECT_TRUE(same(row, c.Row)) << c.Name << ": row " << row.Line << " count " << row.Count << " first "
                                    << row.First << " last " << row.Last;
    }
    EXPECT_EQ(ClayEqualAvailable(w.m(), w.grid), c.Available) << c.Name;
  }
}

// All 32 columns of cylinder row 4 form a closed ring with no ends. Both the ring search and the
// row search report Line -1.
TEST(ClayRuns, WholeRingRowIsNoRun) {
  TTestWorld w(stCylinder);
  TCells cells;
  for (int i = 0; i < 32; ++i) cells.push_back({i, 4});
  SelectCells(w, cells);
  EXPECT_EQ(FindRingRun(w.m(), w.grid, 4).Line, -1);
  EXPECT_EQ(FindRowRun(w.m(), w.grid).Line, -1);
}

// Straight-line interpolation: t = 0 gives a, and t = 1 gives b.
TDbl3D Lerp(const TDbl3D& a, const TDbl3D& b, double t) {
  return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
}

// The run is spaced evenly between its two ends in the view plane's two coordinates. The third,
// depth coordinate must stay exactly as it was.
TEST(ClayEqual, SpacesTheRunInThePlaneCoordinatesOnly) {
  struct Case {
    const char* Name;
    int Type;
    TCells Run;              // in order from the first end to the last
    std::pair<int, int> Twin;  // a seam copy that must follow, or (-1, -1)
  };
  const Case cases[] = {
      {"cylinder column", stCylinder, ColumnCells(3, {3, 4, 5, 6, 7}), {-1, -1}},
      {"torus column over the seam", stTorus, ColumnCells(5, {30, 31, 0, 1}), {5, 32}},
      {"cylinder ring over the seam", stCylinder, RowCells(9, {30, 31, 0, 1}), {32, 9}},
      {"plane row", stPlane, RowCells(9, {3, 5, 6, 10}), {-1, -1}},
  };
  for (const Case& c : cases) {
    TClayWorld w(c.Type, ar32x32, 0);  // XZ: X and Z are spaced, Y stays
    // Irregular positions, so the spacing shows.
    for (std::size_t n = 0; n < c.Run.size(); ++n) {
      auto [i, k] = c.Run[n];
      w.m().Vertices[i][k] = {0.05 * n * n - 0.5, 0.05 * double(n) + 0.1, 0.3 - 0.07 * n * n};
      // Keeps the TORUS seam twin equal to row 0 before the commit, as an edit would leave it.
      if (c.Type == stTorus && k == 0) w.m().Vertices[i][w.R() - 1] = w.m().Vertices[i][k];
    }
    SelectCells(w.world, c.Run);
    w.Commit();
    // The ends and the depths are read after Commit, so they are the values EqualIntervals starts
    // from.
    const auto first = c.Run.front(), last = c.Run.back();
    const TDbl3D a = w.m().Vertices[first.first][first.second], b = w.m().Vertices[last.first][last.second];
    std::vector<double> depth;
    for (auto [i, k] : c.Run) depth.push_back(w.m().Vertices[i][k].Y);
    ASSERT_TRUE(w.mode.EqualAvailable(w.m())) << c.Name;
    ASSERT_TRUE(w.mode.EqualIntervals(w.m())) << c.Name;
    // n counts intervals, not vertices. Five cells give n = 4, and vertex j is expected at a + (b
    // - a) * j / 4.
    const double n = double(c.Run.size() - 1);
    for (std::size_t j = 0; j < c.Run.size(); ++j) {
      auto [i, k] = c.Run[j];
      const TDbl3D want = Lerp(a, b, j / n);
      EXPECT_NEAR(w.m().Vertices[i][k].X, want.X, 1e-12) << c.Name << " " << j;
      EXPECT_NEAR(w.m().Vertices[i][k].Z, want.Z, 1e-12) << c.Name << " " << j;
      EXPECT_EQ(w.m().Vertices[i][k].Y, depth[j]) << c.Name << " " << j;
    }
    // The seam copy must match its row 0 (TORUS) or column 0 (cylinder) vertex. For example, (5,
    // 32) must equal (5, 0), and (32, 9) must equal (0, 9).
    if (c.Twin.first >= 0) {
      const auto seam = c.Type == stTorus ? std::pair{c.Twin.first, 0} : std::pair{0, c.Twin.second};
      EXPECT_EQ(w.m().Vertices[c.Twin.first][c.Twin.second], w.m().Vertices[seam.first][seam.second]) << c.Name;
    }
  }
}

// Vertex (3, 5) is locked: it must not move, yet it still counts as one of the four intervals. So
// vertex 6 lands three quarters of the way from a to b, and its depth X keeps 0.2.
TEST(ClayEqual, LockedVertexKeepsItsPlaceButCounts) {
  TClayWorld w(stCylinder, ar32x32, 1);  // YZ: Y and Z are spaced
  const TCells run = ColumnCells(3, {3, 4, 5, 6, 7});
  for (std::size_t n = 0; n < run.size(); ++n) w.m().Vertices[3][run[n].second] = {0.2, 0.05 * n * n, -0.1 * n};
  w.m().Locked[3][5] = 1;
  SelectCells(w.world, run);
  w.Commit();
  const TDbl3D a = w.m().Vertices[3][3], b = w.m().Vertices[3][7], locked = w.m().Vertices[3][5];
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  EXPECT_EQ(w.m().Vertices[3][5], locked);
  EXPECT_NEAR(w.m().Vertices[3][6].Y, Lerp(a, b, 0.75).Y, 1e-12);
  EXPECT_EQ(w.m().Vertices[3][6].X, 0.2);
}

// A single selected TORUS vertex, or a whole TORUS column, is no line to space: nothing moves.
TEST(ClayEqual, NoLineLeavesTheGridAlone) {
  // Every one of the 32 rows in TORUS column 5.
  const TCells whole = [] {
    TCells cells;
    for (int k = 0; k < 32; ++k) cells.push_back({5, k});
    return cells;
  }();
  // The selections are: one vertex, one vertex on row 0, a closed column, and two separate runs.
  // None of them has a single pair of ends.
  for (const TCells& cells : {ColumnCells(5, {12}), ColumnCells(5, {0}), whole, ColumnCells(5, {3, 4, 10, 11})}) {
    TClayWorld w(stTorus, ar32x32, 0);
    SelectCells(w.world, cells);
    w.Commit();
    // A snapshot taken before the command, so GridDifferences can show that no vertex changed.
    const auto before = w.world.Copy();
    EXPECT_FALSE(w.mode.EqualAvailable(w.m()));
    EXPECT_FALSE(w.mode.EqualIntervals(w.m()));
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << cells.size();
  }
}

TEST(ClayCommands, AlignAndRotateStayInThePlane) {
  TClayWorld w(stPlane, ar32x32, 0);
  w.m().Vertices[2][2] = {-0.5, 0.1, -0.3};
  w.m().Vertices[3][3] = {0.3, 0.2, 0.5};
  w.Select({{2, 2}, {3, 3}});
  // Vertical Align in XZ: one vertical line of the view, so X becomes the centre's X.
  ASSERT_TRUE(w.mode.Align(w.m(), true));
  // The centre X of -0.5 and 0.3 is -0.1, and both vertices take it.
  EXPECT_DOUBLE_EQ(w.m().Vertices[2][2].X, -0.1);
  EXPECT_DOUBLE_EQ(w.m().Vertices[3][3].X, -0.1);
  EXPECT_EQ(w.m().Vertices[2][2].Y, 0.1);
  EXPECT_EQ(w.m().Vertices[2][2].Z, -0.3);

  // A quarter turn in XY about the centre: the depth Z stays.
  w.SetPlane(2);
  // The centre is the origin, so a quarter turn takes (0.2, 0) to (0, 0.2) and (-0.2, 0) to (0,
  // -0.2). This is counterclockwise in X and Y.
  w.m().Vertices[2][2] = {-0.2, 0.0, -0.3};
  w.m().Vertices[3][3] = {0.2, 0.0, 0.5};
  w.Select({{2, 2}, {3, 3}});
  ASSERT_TRUE(w.mode.Rotate(w.m(), 90));
  EXPECT_NEAR(w.m().Vertices[3][3].X, 0.0, 1e-12);
  EXPECT_NEAR(w.m().Vertices[3][3].Y, 0.2, 1e-12);
  EXPECT_EQ(w.m().Vertices[3][3].Z, 0.5);
  EXPECT_NEAR(w.m().Vertices[2][2].Y, -0.2, 1e-12);

  // With nothing selected, both commands report false.
  w.Select({});
  EXPECT_FALSE(w.mode.Rotate(w.m(), 90));
  EXPECT_FALSE(w.mode.Align(w.m(), false));
}

}  // namespace
}  // namespace orvane
