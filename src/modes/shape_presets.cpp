#include "modes/shape_presets.h"

#include <cmath>
#include <numbers>
#include <span>

#include "modes/side_split.h"

namespace orvane {

namespace {

// The rung of row k: its middle, half its length and the direction of rail A from the
// middle in the X-Z plane.
struct TRung {
  TDbl3D Mid;
  double Radius = 0.0;
  double Angle = 0.0;
};

TRung RungOf(const TVertexGrid& v, const TGridGeometry& g, int k) {
  const TDbl3D& a = v[0][k];
  const TDbl3D& b = v[g.MidColumn][k];
  TRung r;
  r.Mid = {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
  r.Radius = std::sqrt((a.X - r.Mid.X) * (a.X - r.Mid.X) + (a.Y - r.Mid.Y) * (a.Y - r.Mid.Y) +
                       (a.Z - r.Mid.Z) * (a.Z - r.Mid.Z));
  r.Angle = std::atan2(a.Z - r.Mid.Z, a.X - r.Mid.X);
  return r;
}

// The point u along the rung's direction and v up from its middle.
TDbl3D OnRung(const TRung& r, double u, double v) {
  return {r.Mid.X + std::cos(r.Angle) * u, r.Mid.Y + v, r.Mid.Z + std::sin(r.Angle) * u};
}

void ClosePoles(TVertexGrid& v, const TGridGeometry& g) {
  const int last = g.RowCount - 1;
  for (int i = 1; i < g.ColumnCount; ++i) {
    v[i][0] = v[0][0];
    v[i][last] = v[0][last];
  }
}

// Columns 1 .. C-2 on the circle of the rung; locked ones stay when locks is given.
void RoundRow(TVertexGrid& v, const TGridGeometry& g, int k, const TFlagPlane* locks) {
  const TRung r = RungOf(v, g, k);
  for (int i = 1; i <= g.ColumnCount - 2; ++i) {
    if (locks && (*locks)[i][k] != 0) continue;
    const double theta = 2 * std::numbers::pi * i / (g.ColumnCount - 1);
    v[i][k] = OnRung(r, r.Radius * std::cos(theta), r.Radius * std::sin(theta));
  }
}

void PolygonRow(TSculptData& model, const TGridGeometry& g, int k, std::span<const int> split) {
  const TRung r = RungOf(model.Vertices, g, k);
  const int s = int(split.size());
  const auto corner = [&](int q) {
    const double phi = 2 * std::numbers::pi * q / s;
    return TDPoint{r.Radius * std::cos(phi), r.Radius * std::sin(phi)};
  };
  int i = 0;
  for (int q = 0; q < s; ++q) {
    const int n = split[q];
    const TDPoint from = corner(q), to = corner(q + 1);
    for (int j = 0; j < n; ++j, ++i) {
      if (i > g.ColumnCount - 2 || model.Locked[i][k] != 0) continue;
      const double u = ((n - j) * from.X + j * to.X) / n;
      const double w = ((n - j) * from.Y + j * to.Y) / n;
      model.Vertices[i][k] = OnRung(r, u, w);
    }
  }
}

}  // namespace

bool BendShapePreset(TSculptData& model, const TGridGeometry& g, int sides) {
  std::span<const int> split;
  if (sides != 0) {
    split = SideSplit(SideSplitLevel(g.ColumnCount - 1), sides);
    // A table row that does not cover the ring would leave columns behind.
    int total = 0;
    for (int n : split) total += n;
    if (split.empty() || total != g.ColumnCount - 1) return false;
  }
  ClosePoles(model.Vertices, g);
  for (int k = 1; k <= g.RowCount - 2; ++k) {
    if (sides == 0) RoundRow(model.Vertices, g, k, &model.Locked);
    else PolygonRow(model, g, k, split);
    model.Vertices[g.ColumnCount - 1][k] = model.Vertices[0][k];
  }
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

void RoundBendSections(TVertexGrid& vertices, const TGridGeometry& g) {
  ClosePoles(vertices, g);
  for (int k = 1; k <= g.RowCount - 2; ++k) {
    RoundRow(vertices, g, k, nullptr);
    vertices[g.ColumnCount - 1][k] = vertices[0][k];
  }
}

}  // namespace orvane
