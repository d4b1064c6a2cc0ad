// Shapes the EXTRUDE mode lends to every tab.
#pragma once

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"

namespace orvane {

// A SPHERE becomes a square box filling the map's cube: the bottom cap a flat square web at
// Z -1, the wall straight up, the top cap the same web at Z 1. Locked points stay; the seam
// column is left to the stitching. False, with nothing changed, for any other type.
bool FillPillarShape(TSculptData& model, const TGridGeometry& grid);

}  // namespace orvane
