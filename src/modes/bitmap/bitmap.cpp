// Bitmap mode: the cell table's geometry, the band selection with its seam rules, the
// read-out and the commands.
#include "modes/bitmap/bitmap.h"

#include <algorithm>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"
#include "modes/bitmap/bitmap_points.h"
#include "modes/shared/line_runs.h"

namespace orvane {

namespace {
constexpr TOffer kBitmapOffers[] = {
    // Equal Intervals spaces one straight run of selected cells.
    {TModeOp::EqualIntervals, {}, nullptr, EqualRunSelected},
    {TModeOp::Magnet},
    {TModeOp::Smooth},
    {TModeOp::Pillar, "EXTRUDE"},
    {TModeOp::Ball, "LATHE"},
    {TModeOp::Bevel, "LATHE"},
    {TModeOp::FillPillar, "EXTRUDE"},
};

// Every sculpt type may use this mode, and its zoom is the ZoomBitmap setting.
constexpr TModeTraits kBitmapTraits{
    .Key = "Bitmap",
    .Caption = "Bitmap",
    .SculptTypes = kAllSculptTypes,
    .Press = TPressKind::CellBand,
    .ZoomSetting = &TAppSettings::ZoomBitmap,
    .ShowsReadout = true,
    .ReadoutColours = {kRed, kLime, kBlue},
    .BackgroundTitle = "",
    .Offers = kBitmapOffers,
};
}  // namespace

// The zoom is held to 2 .. 8, so a cell is 16 to 28 pixels; zoom 5 gives 5 * 2 + 12 = 22.
int BitmapCellSize(int zoomBitmap) { return std::clamp(zoomBitmap, 2, 8) * 2 + 12; }

TBitmapMode::TBitmapMode(TModeContext context) : Context(context) { ClearClip(FPointClip); }

const TModeTraits& TBitmapMode::Traits() const { return kBitmapTraits; }

std::pair<int, int> TBitmapMode::CellAt(int x, int y) const {
  // Columns run right to left with a 2-pixel gap: C = 33 and a 22-pixel cell give pitch 24, so x =
  // 50 is column 32 - 2 = 30. Off-table pixels clamp to the edge cells.
  const TGridGeometry& g = Context.Grid;
  const int pitch = CellSize() + 2;
  const int column = g.ColumnCount - 1 - x / pitch;
  const int row = y / pitch;
  return {std::clamp(column, 0, g.ColumnCount - 1), std::clamp(row, 0, g.RowCount - 1)};
}

QPoint TBitmapMode::CellOrigin(int column, int row) const {
  // The inverse of CellAt, giving a cell's top left pixel: column 30 of 33 at pitch 24 starts at x
  // = 48.
  const int pitch = CellSize() + 2;
  return {(Context.Grid.ColumnCount - 1 - column) * pitch, row * pitch};
}

bool TBitmapMode::Press(TSculptData& model, int x, int y, bool) {
  // Sets only what an added band paints: a press on an unselected cell selects, and a press on a
  // selected one deselects.
  const auto [i, j] = CellAt(x, y);
  FPaintValue = model.Selected[i][j] == 0 ? 1 : 0;
  return false;
}

// Seam and pole cells are copies: the band writes their masters too, so stitching keeps
// the choice.
void TBitmapMode::SelectSeams(TSculptData& model, int g, int f, int a, int b) const {
  // Each copy the band covers gets its master written too. On a SPHERE these are the poles and,
  // from column C-1, column 0 between the poles. On a TORUS, row 0 writes row R-1 and column C-1
  // writes column 0, corner included. On a CYLINDER only column 0 is written. A TORUS band over
  // rows 0 .. 3 of columns 5 .. 7 also writes row R-1 of columns 5 .. 7.
  const int C = Context.Grid.ColumnCount, R = Context.Grid.RowCount;
  const std::uint8_t pv = FPaintValue;
  auto& s = model.Selected;
  switch (model.SculptType) {
    case stSphere:
      if (a == 0) s[0][0] = pv;
      if (b == R - 1) s[0][R - 1] = pv;
      if (f == C - 1)
        for (int j = std::max(a, 1); j <= std::min(b, R - 2); ++j) s[0][j] = pv;
      break;
    case stTorus:
      if (a == 0)
        for (int i = g; i <= f; ++i) s[i][R - 1] = pv;
      if (f == C - 1) {
        for (int j = a; j <= b; ++j) s[0][j] = pv;
        if (a == 0) s[0][R - 1] = pv;
      }
      break;
    case stCylinder:
      if (f == C - 1)
        for (int j = a; j <= b; ++j) s[0][j] = pv;
      break;
    default: break;
  }
}

void TBitmapMode::SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) {
  const TGridGeometry& grid = Context.Grid;
  const auto [c0, r0] = CellAt(x0, y0);
  const auto [c1, r1] = CellAt(x1, y1);
  const int g = std::min(c0, c1), f = std::max(c0, c1);
  const int a = std::min(r0, r1), b = std::max(r0, r1);
  // A fresh band always selects; an added band keeps the value Press chose.
  if (!add) {
    FillFlags(model.Selected, 0, grid);
    FPaintValue = 1;
  }
  for (int i = g; i <= f; ++i)
    for (int j = a; j <= b; ++j) model.Selected[i][j] = FPaintValue;
  SelectSeams(model, g, f, a, b);
  UpdateSelection(model, grid);
}

TReadout TBitmapMode::Readout(const TSculptData& model, int x, int y) {
  // The three levels of the vertex under the pixel, clamped to the table as a press is.
  const auto [i, j] = CellAt(x, y);
  const auto levels = VertexLevels(model.Vertices, i, j);
  TReadout r;
  r.Count = 3;
  r.Values = levels;
  return r;
}

bool TBitmapMode::Magnet(TSculptData& model) {
  // Refuses an empty selection, so the magnet never runs with nothing selected.
  if (model.SelectedCount == 0) return false;
  orvane::Magnet(model, Context.Grid);
  return true;
}

bool TBitmapMode::Smooth(TSculptData& model, double radius) {
  // A zero, negative or NaN radius fails radius > 0 and leaves the model untouched.
  if (model.SelectedCount == 0 || !(radius > 0)) return false;
  GaussSmooth(model, Context.Grid, radius, radius);
  UpdateSelection(model, Context.Grid);
  return true;
}

bool TBitmapMode::EqualIntervals(TSculptData& model) {
  // All three axes are spaced; false when EqualiseRun declines, otherwise the result is clamped to
  // range.
  if (!EqualiseRun(model, Context.Grid, {0, 1, 2})) return false;
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
  return true;
}

bool TBitmapMode::EqualAvailable(const TSculptData& model) const { return ClayEqualAvailable(model, Context.Grid); }

// A copy counts as made even when nothing was selected: Paste then only clears the selection.
bool TBitmapMode::Copy(const TSculptData& model) {
  CopySelection(model, Context.Grid, FPointClip);
  return true;
}

bool TBitmapMode::Paste(TSculptData& model) { return PasteClip(model, Context.Grid, FPointClip); }

bool TBitmapMode::Nudge(TSculptData& model, int dx, int dy, int dz) {
  BitmapNudge(model, Context.Grid, dx, dy, dz);
  return true;
}

bool TBitmapMode::SetLevels(TSculptData& model, int x, int y, int z) {
  BitmapSetLevels(model, Context.Grid, x, y, z);
  return true;
}

std::optional<std::array<int, 3>> TBitmapMode::SelectedLevels(const TSculptData& model) const {
  int i = 0, j = 0;
  // Levels are given only when exactly one point is selected and it can be found; otherwise there
  // is no value.
  if (model.SelectedCount != 1 || !FirstSelectedVertex(model, Context.Grid, i, j)) return std::nullopt;
  const auto levels = VertexLevels(model.Vertices, i, j);
  return std::array<int, 3>{levels[0], levels[1], levels[2]};
}

}  // namespace orvane
