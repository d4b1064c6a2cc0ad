// Quantisation of the grid for the 3D preview.
#include "grid/preview_vertices.h"

#include "grid/rounding.h"
#include "grid/sculpt_data.h"

namespace orvane {

void UpdatePreviewVertices(TSculptData& model, const TGridGeometry& grid) {
  for (int i = 0; i < grid.ColumnCount; ++i) {
    for (int j = 0; j < grid.RowCount; ++j) {
      const TDbl3D& v = model.Vertices[i][j];
      model.PreviewVertices[i][j] = {QuantiseToLevel(v.X), QuantiseToLevel(v.Y), QuantiseToLevel(v.Z)};
    }
  }
}

}  // namespace orvane
