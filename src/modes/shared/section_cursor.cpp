// Section cursor stepping, labels and the mirrored read-out.
#include "modes/shared/section_cursor.h"

#include "drawing/grid_labels.h"
#include "grid/rounding.h"

namespace orvane {

// Range tests rather than equality: a cursor is never left outside its range.
void StepColumnCursor(int& c, int C, bool up) {
  if (up) c = (c - 1 < 0 || c - 1 > C - 2) ? C - 2 : c - 1;
  else c = (c + 1 >= C - 1 || c + 1 < 0) ? 0 : c + 1;
}

void StepRowCursor(int& r, int R, int first, bool up) {
  if (up) r = (r + 1 >= R || r + 1 < first) ? first : r + 1;
  else r = (r - 1 < first || r - 1 > R - 1) ? R - 1 : r - 1;
}

std::string ColumnCursorLabel(const TGridGeometry& grid, int column) {
  const int n = grid.ColumnCount - 1 - column;
  return ColumnLabel(grid, n) + char('0' + ((n % 2) + 2) % 2);
}

std::string RowCursorLabel(const TGridGeometry& grid, int row) {
  return RowLabel(grid, row) + char('0' + ((row % 2) + 2) % 2);
}

TReadout MirroredReadout(const TAppSettings& settings, int x, int y) {
  const double zoom = settings.Zoom;
  TReadout r;
  r.Count = 2;
  r.Values[0] = 255 - RoundToInt((x - settings.Margin) / zoom, -1000000, 1000000);
  r.Values[1] = RoundToInt((y - settings.Margin) / zoom, -1000000, 1000000);
  return r;
}

}  // namespace orvane
