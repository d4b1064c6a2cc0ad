// The section cursors of the sweeping modes: stepping with wrap-around and the line labels.
#pragma once

#include <string>

#include "grid/grid_geometry.h"
#include "grid/settings.h"
#include "modes/contract/mode_traits.h"

namespace orvane {

// LATHE: "<" (up false) goes to the next column, wrapping from C-1 to 0; ">" to the one
// before, wrapping from -1 to C-2. The seam column C-1 is never reached.
void StepColumnCursor(int& column, int columnCount, bool up);

// EXTRUDE and HOOP: ">" (up) goes to the next row, "<" to the one before, both wrapping
// within first .. R-1. A cursor outside that range lands on the wrapped end.
void StepRowCursor(int& row, int rowCount, int first, bool up);

// The label of the section line button: LATHE names the column as the view shows it
// (mirrored), the row modes the row; each followed by the digit of the index mod 2.
std::string ColumnCursorLabel(const TGridGeometry& grid, int column);
std::string RowCursorLabel(const TGridGeometry& grid, int row);

// The read-out of the views whose horizontal axis is mirrored: 255 - the level across and
// the level down (EXTRUDE, BEND, HOOP, BendTorus).
TReadout MirroredReadout(const TAppSettings& settings, int x, int y);

}  // namespace orvane
