// The commit of a grid read from a file.
#include "files/loaded_grid.h"

#include "grid/grid_ops.h"
#include "grid/types.h"

namespace orvane {

namespace {
// The largest coordinate a map level can give, 128/127, with room for rounding.
constexpr double kHighLimit = 1.00787403;

// Everything but the vertices themselves, which the caller has put in the model.
bool CommitVertices(int sculptType, int aspect, TSculptData& model, TGridGeometry& grid, TRangeFix fix) {
  ApplyAspect(grid, aspect);
  ResetSectionCursors(grid);
  model.Aspect = aspect;
  model.SculptType = static_cast<std::uint8_t>(sculptType);
  for (int i = 0; i < kGridCapacity; ++i) {
    model.Selected[i].fill(0);
    model.Locked[i].fill(0);
  }
  Stitch(model, grid);
  bool maximized = false;
  if (fix == TRangeFix::Maximize && HasOutOfRange(model.Vertices, grid)) {
    Maximize(model, grid);  // clamps, stitches and recounts the selection too
    maximized = true;
  } else {
    ClampVertices(model.Vertices, grid);
    UpdateSelection(model, grid);
  }
  CommitBase(model, grid);
  return maximized;
}

}  // namespace

bool CommitLoadedGrid(const TVertexGrid& vertices, int sculptType, int aspect, TSculptData& model,
                      TGridGeometry& grid, TRangeFix fix) {
  model.Vertices = vertices;
  return CommitVertices(sculptType, aspect, model, grid, fix);
}

bool CommitLoadedGrid(TVertexGrid&& vertices, int sculptType, int aspect, TSculptData& model, TGridGeometry& grid,
                      TRangeFix fix) {
  model.Vertices.Swap(vertices);
  return CommitVertices(sculptType, aspect, model, grid, fix);
}

bool HasOutOfRange(const TVertexGrid& vertices, const TGridGeometry& grid) {
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j)
      for (int axis = 0; axis < 3; ++axis) {
        const double v = vertices[i][j][axis];
        if (!(v >= -1.0 && v < kHighLimit)) return true;
      }
  return false;
}

}  // namespace orvane
