// The row twist of the sweeping modes: rows turned about the Z axis by growing angles.
#pragma once

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"

namespace orvane {

// Turns the rows after first about the Z axis, each by degrees / (last - first + 1) more
// than the one before, up to row last; the rows after last turn as far as last and row
// first stays. The two rows may come in either order and are brought into the grid.
// Locked points stay.
void RowTwist(TSculptData& model, const TGridGeometry& grid, int first, int last, double degrees);

}  // namespace orvane
