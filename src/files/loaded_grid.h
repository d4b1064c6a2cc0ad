// Making a grid read from a file the model: the one commit every model reader ends with.
#pragma once

#include "grid/grid_geometry.h"
#include "grid/heap_grid.h"
#include "grid/sculpt_data.h"

namespace orvane {

// How coordinates outside the map's range are brought back.
enum class TRangeFix {
  Clamp,     // each coordinate clamped on its own
  Maximize,  // the whole grid rescaled when anything is out of range (OBJ meshes)
};

// Replaces the model with vertices of the given sculpt type and aspect: the geometry of the
// aspect with its section cursors reset, Selected and Locked cleared over the whole
// capacity (old flags would mark unrelated vertices), stitched, brought into range,
// PreviewVertices and the selection recounted, BaseVertices committed. Returns true when
// Maximize rescaled the grid.
bool CommitLoadedGrid(const TVertexGrid& vertices, int sculptType, int aspect, TSculptData& model,
                      TGridGeometry& grid, TRangeFix fix = TRangeFix::Clamp);
// The same taking the vertices over instead of copying their whole capacity (vertices is
// left with the model's old ones).
bool CommitLoadedGrid(TVertexGrid&& vertices, int sculptType, int aspect, TSculptData& model, TGridGeometry& grid,
                      TRangeFix fix = TRangeFix::Clamp);

// True when a used coordinate is below -1 or not below 1.00787403 (or not a number).
bool HasOutOfRange(const TVertexGrid& vertices, const TGridGeometry& grid);

}  // namespace orvane
