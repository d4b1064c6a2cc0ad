// Selected-line detection: whether the selection is one run of a column or of a row,
// with the wrap-around of the closed sculpt types; and the even spacing of such a run.
#pragma once

#include <initializer_list>

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"

namespace orvane {

// Line is the column or row holding every selected vertex, or -1 (then Count is 0).
// First and Last are the run's end rows (or columns); a run that wraps over the seam has
// First > Last.
struct TLineRun {
  int Line = -1;
  int Count = 0;
  int First = -1;
  int Last = -1;
};

TLineRun FindColumnRun(const TSculptData& model, const TGridGeometry& grid);
TLineRun FindRowRun(const TSculptData& model, const TGridGeometry& grid);
// Columns 0 .. C-2 of row `row` read as a ring: its one selected run, or Line -1 when
// there are several, none, or the whole ring.
TLineRun FindRingRun(const TSculptData& model, const TGridGeometry& grid, int row);

// A line of more than two selected vertices, in a column or else in a row.
bool ClayEqualAvailable(const TSculptData& model, const TGridGeometry& grid);

// Spaces the selected run evenly between its two ends on the given axes; locked vertices
// stay but keep their place in the count. False, with nothing changed, when the selection
// is not a line of more than two vertices. The caller clamps and recounts.
bool EqualiseRun(TSculptData& model, const TGridGeometry& grid, std::initializer_list<int> axes);

}  // namespace orvane
