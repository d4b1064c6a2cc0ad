// Shape presets shared by the sweeping modes: every section replaced by a circle or a
// regular polygon laid on its rung.
#pragma once

#include "model/grid_geometry.h"
#include "model/sculpt_data.h"

namespace orvane {

// Closes both ends to single points and lays on rows 1 .. R-2 a circle (sides 0) or a
// regular polygon of 3 .. 8 sides through the rail A point, in the plane of the rung
// (column 0 to MidColumn) and the Y axis, about the middle of the rung. Locked points stay.
// For an even side count rail B stays; for an odd one it moves to the middle of the
// opposite side. False, with nothing changed, for any other side count.
bool BendShapePreset(TSculptData& model, const TGridGeometry& grid, int sides);

// Every section between the poles becomes the circle through its rail A point, whatever
// is locked (the shape built after reading BEND text).
void RoundBendSections(TVertexGrid& vertices, const TGridGeometry& grid);

}  // namespace orvane
