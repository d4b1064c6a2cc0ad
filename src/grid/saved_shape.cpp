/*
 * Keeps a flat copy of the model's sculpt type, aspect and used vertex block, so a later
 * comparison can tell whether the shape has been edited. RememberShape writes the copy column by
 * column, and ShapeDiffers walks the grid in that same order, so the two loops must stay matched.
 */
#include "grid/saved_shape.h"

namespace orvane {

void RememberShape(TSavedShape& saved, const TSculptData& model, const TGridGeometry& grid) {
  saved.SculptType = model.SculptType;
  saved.Aspect = model.Aspect;
  saved.Vertices.clear();
  saved.Vertices.reserve(std::size_t(grid.ColumnCount) * grid.RowCount);
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j) saved.Vertices.push_back(model.Vertices[i][j]);
}

bool ShapeDiffers(const TSavedShape& saved, const TSculptData& model, const TGridGeometry& grid) {
  if (saved.SculptType != model.SculptType || saved.Aspect != model.Aspect) return true;
  if (saved.Vertices.size() != std::size_t(grid.ColumnCount) * grid.RowCount) return true;
  std::size_t k = 0;
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j)
      if (!(saved.Vertices[k++] == model.Vertices[i][j])) return true;
  return false;
}

}  // namespace orvane
