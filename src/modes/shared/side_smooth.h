// The side smoothing of the row modes (EXTRUDE, and HOOP on the EXTRUDE marks): the free
// rows rebuilt from the linked ones, column by column.
#pragma once

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"
#include "grid/types.h"

namespace orvane {

// TORUS: each free row of the ring 0 .. R-2 becomes the mix of the nearest linked rows
// before and after it, by distance; needs more than two linked rows on the ring.
// Other types: rows 0 and R-1 count as linked; the linked rows between them become the
// knots of a cubic curve through each column that is resampled at evenly spaced rows
// (the knots move to evenly spaced rows too); needs a linked row between the ends.
// Only the used rows count, and every search stays within one lap. Locked points stay.
// sectionRow is the row the section flags are kept on. False, with nothing changed, when
// there are too few linked rows.
bool ExtrudeSideSmooth(TSculptData& model, const TGridGeometry& grid, const TMarkArray& sides, int sectionRow);

}  // namespace orvane
