/*
 * Two drag steps shared by the modes: copying the committed base grid over the working vertices
 * column by column, and snapping to the view grid only when its level count is positive.
 */
#include "modes/shared/drag_steps.h"

#include <algorithm>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"

namespace orvane {

void RestoreBase(TSculptData& model, const TGridGeometry& grid) {
  for (int i = 0; i < grid.ColumnCount; ++i)
    std::copy_n(&model.BaseVertices[i][0], grid.RowCount, &model.Vertices[i][0]);
}

void SnapIfGrid(TSculptData& model, const TModeContext& context) {
  const int levels = ViewMetrics(context.Settings).Grid;
  if (levels > 0) SnapToGrid(model, context.Grid, levels);
}

}  // namespace orvane
