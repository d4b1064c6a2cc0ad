// Rebuilding the cross-sections of a bent TORUS: each column is one section of the tube,
// carried along with its rung between the two rail rows.
#pragma once

#include <array>

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"
#include "grid/settings.h"

namespace orvane {

// The rail rows, rail A first: row R-1 (row 0 repeats it) and MidRow, the far side of the tube.
inline std::array<int, 2> TorusRails(const TGridGeometry& grid) { return {grid.RowCount - 1, grid.MidRow}; }

// Column i: the committed section turned and scaled by the similarity that takes its
// committed rung onto the current one; a committed rung of length 0 gives a circle of the
// current half rung. The rail points stay where they were put; row 0 is left to Stitch.
void ReshapeTorusColumn(TSculptData& model, const TGridGeometry& grid, int column);

// Clamps, keeps the rail points between shown columns evenly spaced when the settings ask
// for it, and rebuilds every column whose rail points differ from the committed grid.
void RebuildBendTorus(TSculptData& model, const TGridGeometry& grid, const TAppSettings& settings);

}  // namespace orvane
