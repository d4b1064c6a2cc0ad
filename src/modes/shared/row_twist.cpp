// The row twist shared by the EXTRUDE and LATHE tabs.
#include "modes/shared/row_twist.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace orvane {

void RowTwist(TSculptData& model, const TGridGeometry& grid, int first, int last, double degrees) {
  const int R = grid.RowCount;
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  last = std::min(last, R - 1);
  if (first > last || !std::isfinite(degrees)) return;
  // The angle per row divides by the count of rows from first to last, so with degrees 90, first 2
  // and last 4 the step is 30°: row 3 turns 30°, and row 4 and every row after it turn 60°.
  const double step = degrees / 180.0 * std::numbers::pi / (last - first + 1);
  for (int k = first + 1; k < R; ++k) {
    const double beta = step * std::min(k - first, last - first);
    const double cb = std::cos(beta), sb = std::sin(beta);
    for (int i = 0; i < grid.ColumnCount; ++i) {
      // A locked point keeps its place while the rest of its row turns about the Z axis.
      if (model.Locked[i][k] != 0) continue;
      TDbl3D& v = model.Vertices[i][k];
      const double x = v.X, y = v.Y;
      v.X = cb * x - sb * y;
      v.Y = sb * x + cb * y;
    }
  }
}

}  // namespace orvane
