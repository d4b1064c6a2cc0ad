#include "grid/shape_presets.h"

#include <cmath>
#include <numbers>

#include "grid/side_split.h"

namespace orvane {

namespace {

// A rung from its rail A point a to its rail B point b: its middle, half its length and the
// direction of rail A from the middle in the view plane of X and planeAxis.
struct TRung {
  TDbl3D Mid;
  double Radius = 0.0;
  double Angle = 0.0;
};

TRung RungOf(const TDbl3D& a, const TDbl3D& b, int planeAxis) {
  TRung r;
  r.Mid = {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
  r.Radius = std::sqrt((a.X - r.Mid.X) * (a.X - r.Mid.X) + (a.Y - r.Mid.Y) * (a.Y - r.Mid.Y) +
                       (a.Z - r.Mid.Z) * (a.Z - r.Mid.Z));
  r.Angle = std::atan2(a[planeAxis] - r.Mid[planeAxis], a.X - r.Mid.X);
  return r;
}

// BEND: the point u along row k's rung and v up from its middle.
TDbl3D OnRowRung(const TRung& r, double u, double v) {
  return {r.Mid.X + std::cos(r.Angle) * u, r.Mid.Y + v, r.Mid.Z + std::sin(r.Angle) * u};
}

// BendTorus: the point u along a column's rung and v down from its middle, so that the
// section's rows run downwards in Z first from rail A.
TDbl3D OnColumnRung(const TRung& r, double u, double v) {
  return {r.Mid.X + std::cos(r.Angle) * u, r.Mid.Y + std::sin(r.Angle) * u, r.Mid.Z - v};
}

void ClosePoles(TVertexGrid& v, const TGridGeometry& g) {
  const int last = g.RowCount - 1;
  for (int i = 1; i < g.ColumnCount; ++i) {
    v[i][0] = v[0][0];
    v[i][last] = v[0][last];
  }
}

// Row k's columns 1 .. C-2 on the circle of its rung; locked ones stay when locks is given.
void RoundRow(TVertexGrid& v, const TGridGeometry& g, int k, const TFlagPlane* locks) {
  const TRung r = RungOf(v[0][k], v[g.MidColumn][k], 2);
  for (int i = 1; i <= g.ColumnCount - 2; ++i) {
    if (locks && (*locks)[i][k] != 0) continue;
    const TDPoint p = RingPoint({}, g.ColumnCount - 1, r.Radius, i);
    v[i][k] = OnRowRung(r, p.X, p.Y);
  }
}

void PolygonRow(TSculptData& model, const TGridGeometry& g, int k, std::span<const int> split) {
  const TRung r = RungOf(model.Vertices[0][k], model.Vertices[g.MidColumn][k], 2);
  for (int i = 0; i <= g.ColumnCount - 2; ++i) {
    if (model.Locked[i][k] != 0) continue;
    const TDPoint p = RingPoint(split, g.ColumnCount - 1, r.Radius, i);
    model.Vertices[i][k] = OnRowRung(r, p.X, p.Y);
  }
}

}  // namespace

std::optional<std::span<const int>> PresetSplit(int sides, int segments) {
  if (sides == 0) return std::span<const int>();
  const std::span<const int> split = SideSplit(SideSplitLevel(segments), sides);
  // A table row that does not cover the ring would leave points behind.
  int total = 0;
  for (int n : split) total += n;
  if (split.empty() || total != segments) return std::nullopt;
  return split;
}

TDPoint RingPoint(std::span<const int> split, int segments, double r, int j) {
  if (split.empty()) {
    const double theta = 2 * std::numbers::pi * j / segments;
    return {r * std::cos(theta), r * std::sin(theta)};
  }
  const int s = int(split.size());
  const auto corner = [&](int q) {
    const double phi = 2 * std::numbers::pi * q / s;
    return TDPoint{r * std::cos(phi), r * std::sin(phi)};
  };
  int first = 0;  // the ring point at the side's start corner
  for (int q = 0; q < s; ++q) {
    const int n = split[q];
    if (j < first + n) {
      const TDPoint from = corner(q), to = corner(q + 1);
      const int t = j - first;
      return {((n - t) * from.X + t * to.X) / n, ((n - t) * from.Y + t * to.Y) / n};
    }
    first += n;
  }
  return corner(0);  // the closing point repeats the first
}

bool BendShapePreset(TSculptData& model, const TGridGeometry& g, int sides) {
  const auto split = PresetSplit(sides, g.ColumnCount - 1);
  if (!split) return false;
  ClosePoles(model.Vertices, g);
  for (int k = 1; k <= g.RowCount - 2; ++k) {
    if (sides == 0) RoundRow(model.Vertices, g, k, &model.Locked);
    else PolygonRow(model, g, k, *split);
    model.Vertices[g.ColumnCount - 1][k] = model.Vertices[0][k];
  }
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool BendTorusShapePreset(TSculptData& model, const TGridGeometry& g, int sides) {
  const auto split = PresetSplit(sides, g.RowCount - 1);
  if (!split) return false;
  const int railA = g.RowCount - 1, railB = g.MidRow;
  for (int i = 0; i <= g.ColumnCount - 2; ++i) {
    const TRung r = RungOf(model.Vertices[i][railA], model.Vertices[i][railB], 1);
    for (int k = 0; k <= g.RowCount - 2; ++k) {
      if (model.Locked[i][k] != 0) continue;
      const TDPoint p = RingPoint(*split, g.RowCount - 1, r.Radius, k);
      model.Vertices[i][k] = OnColumnRung(r, p.X, p.Y);
    }
    model.Vertices[i][railA] = model.Vertices[i][0];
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
