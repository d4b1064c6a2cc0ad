#include "modes/bend_torus/bend_torus_columns.h"

#include <numbers>

#include "modes/shared/rung_carry.h"

namespace orvane {

void ReshapeTorusColumn(TSculptData& model, const TGridGeometry& g, int i) {
  const auto [a, b] = TorusRails(g);
  const TRungCarry carry(model.Vertices[i][a], model.Vertices[i][b], model.BaseVertices[i][a],
                         model.BaseVertices[i][b], 1);
  for (int k = 1; k < g.RowCount; ++k) {
    // With rails at different heights the turn about Z would pull them off their place.
    if (k == a || k == b || model.Locked[i][k] != 0) continue;
    model.Vertices[i][k] = carry.HasBase() ? carry.Carry(model.BaseVertices[i][k])
                                           : carry.Circle(2 * std::numbers::pi * k / (g.RowCount - 1));
  }
}

void RebuildBendTorus(TSculptData& model, const TGridGeometry& g, const TAppSettings& settings) {
  ClampVertices(model.Vertices, g);
  // The seam column and row 0 repeat their masters before anything below reads them, so a
  // command that moved only column 0 is seen at both ends of the ring.
  Stitch(model, g);
  const int vl = ClampViewLevel(settings.ViewLevel);
  const int segments = g.ColumnCount - 1;
  if (vl >= 2 && settings.RearrangeType == 1) {
    // The rail points between the shown columns stay evenly spaced on their segment.
    for (int r : TorusRails(g))
      for (int n = 0; n < segments / vl; ++n) {
        const int c0 = n * vl, c1 = c0 + vl;
        if (!VertexMoved(model, c0, r) && !VertexMoved(model, c1, r)) continue;
        const TDbl3D p0 = model.Vertices[c0][r], p1 = model.Vertices[c1][r];
        for (int t = 1; t < vl; ++t) {
          if (model.Locked[c0 + t][r] != 0) continue;
          TDbl3D& v = model.Vertices[c0 + t][r];
          for (int axis = 0; axis < 3; ++axis) v[axis] = ((vl - t) * p0[axis] + t * p1[axis]) / vl;
        }
      }
  }
  const auto [a, b] = TorusRails(g);
  for (int i = 0; i <= segments - 1; ++i)
    if (VertexMoved(model, i, a) || VertexMoved(model, i, b)) ReshapeTorusColumn(model, g, i);
  Stitch(model, g);
}

}  // namespace orvane
