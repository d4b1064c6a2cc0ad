// The Bitmap mode: the cell table, band selection with its seam rules, the read-out, copy and
// paste, equal intervals, smoothing and the level entry.
#include <gtest/gtest.h>

#include <map>

#include "drawing/view_transform.h"
#include "modes/bitmap/bitmap.h"
#include "support/test_world.h"

namespace orvane {
namespace {

struct TBitmapWorld {
  TTestWorld world;
  TAppSettings settings;
  TViewState view;
  TBitmapMode mode{TModeContext{world.grid, settings, &view}};

  explicit TBitmapWorld(int type = stSphere, int aspect = ar32x32) : world(type, aspect) {}
  TSculptData& m() { return world.m(); }
  const TGridGeometry& grid() const { return world.grid; }
  int C() const { return world.grid.ColumnCount; }
  int R() const { return world.grid.RowCount; }
  // A pixel inside grid cell (column, row).
  QPoint In(int column, int row) { return mode.CellOrigin(column, row) + QPoint(3, 3); }
  // A band from cell a to cell b, as the window runs it: the press, then the release.
  void Band(std::pair<int, int> a, std::pair<int, int> b, bool shift = false) {
    const QPoint p = In(a.first, a.second), q = In(b.first, b.second);
    mode.Press(m(), p.x(), p.y(), shift);
    mode.SelectRect(m(), p.x(), p.y(), q.x(), q.y(), shift);
  }
};

TEST(BitmapDraw, TableSizeFollowsTheBitmapZoom) {
  struct Case {
    int Aspect, Zoom, Width, Height;
  };
  const Case cases[] = {
      {ar32x32, 8, 990, 990},          // 28-pixel cells on a 30-pixel pitch
      {ar32x32, 2, 18 * 33, 18 * 33},  // 16-pixel cells
      {ar4x256, 2, 18 * 5, 18 * 257},
      {ar4x256, 5, 24 * 5, 24 * 257},
      {ar32x32, 40, 990, 990},  // out of range: clamped
  };
  for (const Case& c : cases) {
    TBitmapWorld w(stSphere, c.Aspect);
    w.settings.ZoomBitmap = c.Zoom;
    QImage image;
    w.mode.Draw(w.m(), image);
    EXPECT_EQ(image.size(), QSize(c.Width, c.Height)) << c.Aspect << " " << c.Zoom;
  }
}

// The colours a cell's inside holds, with how many pixels of each.
std::map<QRgb, int> CellColours(const QImage& image, QPoint origin, int size) {
  std::map<QRgb, int> colours;
  for (int y = 1; y <= size; ++y)
    for (int x = 1; x <= size; ++x) ++colours[image.pixel(origin + QPoint(x, y)) & 0xFFFFFF];
  return colours;
}

TEST(BitmapDraw, CellColourAndLabelColourFollowTheLevels) {
  struct Case {
    TDbl3D Vertex;
    QRgb Cell, Text;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0x7F7F7F, 0xFFFFFF},  // luminance 127: white text
      {{1, 1, 1}, 0xFEFEFE, 0x000000},
      {{-1, 1, -1}, 0x00FE00, 0x000000},  // luminance 149
      {{1, -1, -1}, 0xFE0000, 0xFFFFFF},  // luminance 76
  };
  for (const Case& c : cases) {
    TBitmapWorld w(stPlane);
    w.settings.ZoomBitmap = 8;
    w.m().Vertices[20][7] = c.Vertex;
    QImage image;
    w.mode.Draw(w.m(), image);
    const auto colours = CellColours(image, w.mode.CellOrigin(20, 7), w.mode.CellSize());
    ASSERT_EQ(colours.size(), 2u) << std::hex << c.Cell;  // the cell and its label, nothing else
    EXPECT_GT(colours.at(c.Cell), colours.at(c.Text)) << std::hex << c.Cell;
  }
}

TEST(BitmapDraw, BordersShowSelectionAndLocks) {
  TBitmapWorld w(stPlane);
  w.m().Selected[1][1] = 1;
  w.m().Locked[2][1] = 1;
  w.m().Selected[3][1] = 1;
  w.m().Locked[3][1] = 1;
  UpdateSelection(w.m(), w.grid());
  QImage image;
  w.mode.Draw(w.m(), image);
  const auto border = [&](int column) { return image.pixel(w.mode.CellOrigin(column, 1)) & 0xFFFFFF; };
  EXPECT_EQ(border(1), 0xFF0000u);
  EXPECT_EQ(border(2), 0x00FFFFu);
  EXPECT_EQ(border(3), 0xFFFF00u);
  EXPECT_EQ(border(4), 0xF0F0F0u);
  // The last pixel of the border ring, just past the cell.
  EXPECT_EQ(image.pixel(w.mode.CellOrigin(1, 1) + QPoint(w.mode.CellSize() + 1, w.mode.CellSize() + 1)) & 0xFFFFFF,
            0xFF0000u);
}

TEST(BitmapLayout, CellsRunMirroredAcrossLikeTheSculptMap) {
  TBitmapWorld w;
  const int pitch = w.mode.CellSize() + 2;
  EXPECT_EQ(w.mode.CellAt(0, 0), std::make_pair(32, 0));  // the "00" cell
  EXPECT_EQ(w.mode.CellAt(33 * pitch - 1, 0), std::make_pair(0, 0));  // the "G0" cell
  EXPECT_EQ(w.mode.CellAt(pitch, 2 * pitch + 1), std::make_pair(31, 2));
  EXPECT_EQ(w.mode.CellAt(-50, 99999), std::make_pair(32, 32));  // limited to the grid
  // The read-out is the levels of the cell under the mouse.
  w.m().Vertices[31][2] = {0.5, -0.25, 1.0};
  const TReadout r = w.mode.Readout(w.m(), pitch + 2, 2 * pitch + 2);
  EXPECT_EQ(r.Count, 3);
  EXPECT_EQ(r.Values, VertexLevels(w.m().Vertices, 31, 2));
}

TEST(BitmapSelect, BandSelectsAndAShiftBandFromASelectedCellDeselects) {
  TBitmapWorld w(stPlane);
  w.Band({10, 3}, {5, 8});
  EXPECT_EQ(w.m().SelectedCount, 6 * 6);
  EXPECT_EQ(w.mode.PaintValue(), 1);
  // Shift, started on a selected cell: the band's cells go, the rest stay.
  w.Band({7, 4}, {6, 5}, true);
  EXPECT_EQ(w.mode.PaintValue(), 0);
  EXPECT_EQ(w.m().SelectedCount, 36 - 4);
  EXPECT_EQ(w.m().Selected[7][4], 0);
  EXPECT_EQ(w.m().Selected[10][3], 1);
  // Shift, started on an unselected cell, adds.
  w.Band({20, 20}, {20, 21}, true);
  EXPECT_EQ(w.m().SelectedCount, 32 + 2);
  // Without Shift the band starts a new selection, even from a selected cell.
  w.Band({10, 3}, {10, 3});
  EXPECT_EQ(w.m().SelectedCount, 1);
}

TEST(BitmapSelect, SeamCellsKeepTheBandsChoiceAfterStitching) {
  struct Case {
    const char* Name;
    int Type;
    std::pair<int, int> A, B;     // band corners (grid cells)
    std::vector<std::pair<int, int>> Selected, Unselected;
  };
  const Case cases[] = {
      {"sphere band over the last column", stSphere, {32, 4}, {31, 6}, {{0, 4}, {0, 6}, {32, 5}, {31, 5}}, {{0, 7}, {1, 5}}},
      {"sphere band on the first row takes the pole", stSphere, {3, 0}, {4, 1}, {{0, 0}, {17, 0}, {3, 1}}, {{5, 1}}},
      {"sphere band on the last row takes the pole", stSphere, {3, 31}, {4, 32}, {{0, 32}, {9, 32}}, {{5, 31}}},
      {"torus band on the first row", stTorus, {6, 0}, {7, 1}, {{6, 0}, {7, 0}, {6, 32}, {7, 1}}, {{8, 0}}},
      {"torus band in the corner", stTorus, {32, 0}, {32, 1}, {{0, 0}, {0, 32}, {32, 0}, {0, 1}}, {{1, 0}}},
      {"cylinder band over the last column", stCylinder, {32, 10}, {32, 12}, {{0, 10}, {0, 12}, {32, 11}}, {{0, 13}}},
      {"plane band over the last column", stPlane, {32, 10}, {32, 12}, {{32, 10}}, {{0, 10}}},
  };
  for (const Case& c : cases) {
    TBitmapWorld w(c.Type);
    w.Band(c.A, c.B);
    for (auto [i, k] : c.Selected) EXPECT_EQ(w.m().Selected[i][k], 1) << c.Name << " " << i << "," << k;
    for (auto [i, k] : c.Unselected) EXPECT_EQ(w.m().Selected[i][k], 0) << c.Name << " " << i << "," << k;
    // A Shift band over the same cells takes all of it away again, seams included.
    w.Band(c.A, c.B, true);
    EXPECT_EQ(w.m().SelectedCount, 0) << c.Name;
  }
}

void SelectOnly(TBitmapWorld& w, std::initializer_list<std::pair<int, int>> cells) {
  FillFlags(w.m().Selected, 0, w.grid());
  for (auto [i, k] : cells) w.m().Selected[i][k] = 1;
  UpdateSelection(w.m(), w.grid());
}

TEST(BitmapClip, PasteWritesTheBlockAtTheSelectionWithHolesAndLocksLeftAlone) {
  TBitmapWorld w(stPlane);
  // Three cells of a 2 x 2 block: (5, 5) is the hole.
  for (auto [i, k] : {std::pair{4, 4}, {5, 4}, {4, 5}}) w.m().Vertices[i][k] = {0.1 * i, 0.2, -0.1 * k};
  SelectOnly(w, {{4, 4}, {5, 4}, {4, 5}});
  ASSERT_TRUE(w.mode.Copy(w.m()));
  EXPECT_EQ(w.mode.PointClip().Width, 2);
  EXPECT_EQ(w.mode.PointClip().Height, 2);
  EXPECT_EQ(w.mode.PointClip().Points[3].X, kClipHole);

  // The block's highest column lands on the selection's highest column, its first row on
  // the selection's lowest row.
  w.m().Locked[19][11] = 1;
  SelectOnly(w, {{20, 10}, {19, 12}});
  const auto before = w.world.Copy();
  ASSERT_TRUE(w.mode.Paste(w.m()));
  EXPECT_EQ(w.m().Vertices[19][10], w.m().Vertices[4][4]);
  EXPECT_EQ(w.m().Vertices[20][10], w.m().Vertices[5][4]);
  EXPECT_EQ(w.m().Vertices[19][11], before->Vertices[19][11]);  // locked
  EXPECT_EQ(w.m().Vertices[20][11], before->Vertices[20][11]);  // the hole
  EXPECT_EQ(w.m().SelectedCount, 2);
  EXPECT_EQ(w.m().Selected[19][10], 1);
  EXPECT_EQ(w.m().Selected[20][10], 1);
  EXPECT_EQ(w.m().Selected[19][12], 0);

  // Nothing selected: Paste does nothing at all.
  SelectOnly(w, {});
  const auto unselected = w.world.Copy();
  EXPECT_FALSE(w.mode.Paste(w.m()));
  EXPECT_EQ(GridDifferences(*unselected, w.m()), 0);

  // An empty copy pastes nothing but clears the selection.
  ASSERT_TRUE(w.mode.Copy(w.m()));
  EXPECT_EQ(w.mode.PointClip().Width, 0);
  SelectOnly(w, {{8, 8}});
  const auto selected = w.world.Copy();
  EXPECT_TRUE(w.mode.Paste(w.m()));
  EXPECT_EQ(w.m().SelectedCount, 0);
  EXPECT_EQ(w.m().Vertices[8][8], selected->Vertices[8][8]);
}

TEST(BitmapClip, PasteWrapsRoundTheSeams) {
  // A TORUS: the 2 x 2 block pasted at column 0, row 31 lands on columns 31 and 0 and on
  // rows 31 and 32 (row 0's master).
  TBitmapWorld w(stTorus);
  for (auto [i, k] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}}) w.m().Vertices[i][k] = {0.01 * i, 0.02 * k, 0.5};
  SelectOnly(w, {{10, 10}, {11, 10}, {10, 11}, {11, 11}});
  ASSERT_TRUE(w.mode.Copy(w.m()));
  SelectOnly(w, {{0, 31}});
  ASSERT_TRUE(w.mode.Paste(w.m()));
  EXPECT_EQ(w.m().Vertices[31][31], w.m().Vertices[10][10]);
  EXPECT_EQ(w.m().Vertices[0][31], w.m().Vertices[11][10]);
  EXPECT_EQ(w.m().Vertices[31][0], w.m().Vertices[10][11]);
  EXPECT_EQ(w.m().Vertices[0][0], w.m().Vertices[11][11]);
  EXPECT_EQ(w.m().Vertices[32][0], w.m().Vertices[0][0]);  // the seams stitched
  EXPECT_EQ(w.m().SelectedCount, 4);
}

TEST(BitmapLevels, NudgeAndSetLevelsMoveTheSelectedUnlockedVertices) {
  struct Case {
    bool Set;
    int X, Y, Z;
    TDbl3D Want;
  };
  const Case cases[] = {
      {true, 255, 0, 127, {128.0 / 127.0, -1.0, 0.0}},
      {true, 300, -5, 200, {128.0 / 127.0, -1.0, 73.0 / 127.0}},  // clamped to the map
      {false, 3, -2, 0, {0.25 + 3.0 / 127.0, -0.5 - 2.0 / 127.0, 0.125}},
  };
  for (const Case& c : cases) {
    TBitmapWorld w(stPlane);
    w.m().Vertices[3][3] = {0.25, -0.5, 0.125};
    w.m().Vertices[4][3] = {0.25, -0.5, 0.125};
    w.m().Locked[4][3] = 1;
    SelectOnly(w, {{3, 3}, {4, 3}});
    ASSERT_TRUE(c.Set ? w.mode.SetLevels(w.m(), c.X, c.Y, c.Z) : w.mode.Nudge(w.m(), c.X, c.Y, c.Z));
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(w.m().Vertices[3][3][a], c.Want[a], 1e-12) << a;
    EXPECT_EQ(w.m().Vertices[4][3], (TDbl3D{0.25, -0.5, 0.125}));
  }
}

TEST(BitmapEqual, SpacesAllThreeCoordinatesAndRefusesARunOfOne) {
  TBitmapWorld w(stCylinder);
  for (int k = 3; k <= 7; ++k) w.m().Vertices[3][k] = {0.01 * k * k, -0.02 * k * k, 0.03 * k};
  SelectOnly(w, {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}});
  ASSERT_TRUE(w.mode.EqualAvailable(w.m()));
  const TDbl3D a = w.m().Vertices[3][3], b = w.m().Vertices[3][7];
  ASSERT_TRUE(w.mode.EqualIntervals(w.m()));
  for (int k = 4; k <= 6; ++k)
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(w.m().Vertices[3][k][axis], a[axis] + (b[axis] - a[axis]) * (k - 3) / 4.0, 1e-12) << k << " " << axis;

  // A single TORUS vertex is a run of one: nothing to space, nothing divided by zero.
  TBitmapWorld torus(stTorus);
  SelectOnly(torus, {{5, 12}});
  const auto before = torus.world.Copy();
  EXPECT_FALSE(torus.mode.EqualAvailable(torus.m()));
  EXPECT_FALSE(torus.mode.EqualIntervals(torus.m()));
  EXPECT_EQ(GridDifferences(*before, torus.m()), 0);
}

TEST(BitmapSmooth, SmoothsTheSelectionOnly) {
  TBitmapWorld w(stPlane);
  w.m().Vertices[10][10].Y = 1.0;  // a spike on the flat plane
  w.m().Vertices[12][10].Y = 1.0;  // another, not selected
  SelectOnly(w, {{9, 10}, {10, 10}, {11, 10}, {10, 9}, {10, 11}});
  ASSERT_TRUE(w.mode.Smooth(w.m(), 1.5));
  EXPECT_LT(w.m().Vertices[10][10].Y, 0.9);
  EXPECT_GT(w.m().Vertices[11][10].Y, 0.0);
  EXPECT_EQ(w.m().Vertices[12][10].Y, 1.0);
  SelectOnly(w, {});
  EXPECT_FALSE(w.mode.Smooth(w.m(), 1.5));
}

}  // namespace
}  // namespace orvane
