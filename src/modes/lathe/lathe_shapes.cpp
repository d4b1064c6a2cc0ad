// LATHE shape presets: ball, cap and cone, bevel, the pillar family on a SPHERE and a
// TORUS, and the cushion.
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "grid/side_split.h"
#include "modes/lathe/lathe.h"

namespace orvane {

namespace {

constexpr double kPi = std::numbers::pi;

bool Unlocked(const TSculptData& m, int i, int k) { return m.Locked[i][k] == 0; }

void PlaceInProfile(TSculptData& m, int i, int k, double r, double z) {
  SetRadius(m.Vertices[i][k], m.BaseVertices[i][k], r);
  m.Vertices[i][k].Z = z;
}

double Mix(double a, double b, int t, int n) { return ((n - t) * a + t * b) / n; }

// Where one step of a ring lies on a regular polygon: the t-th of the n steps of side Side.
struct TPolygonStep {
  int Side = 0;
  int T = 0;
  int N = 1;
};

// The polygon side of every step of a ring of `steps` steps (2^L of them), from the side
// split table; empty when the table has no such ring or polygon.
std::vector<TPolygonStep> PolygonSteps(int steps, int sides) {
  const std::span<const int> split = SideSplit(SideSplitLevel(steps), sides);
  std::vector<TPolygonStep> out;
  for (int s = 0; s < static_cast<int>(split.size()); ++s)
    for (int t = 0; t < split[s] && static_cast<int>(out.size()) < steps; ++t) out.push_back({s, t, split[s]});
  if (static_cast<int>(out.size()) != steps) return {};
  return out;
}

// Corner s of a regular polygon of the given sides, scaled by g: (g cos 2 pi s/sides, g sin ...).
TDPoint Corner(double g, int s, int sides) {
  const double a = 2.0 * kPi * s / sides;
  return {g * std::cos(a), g * std::sin(a)};
}

bool ValidSides(int sides) { return sides == 0 || (sides >= 3 && sides <= 8); }

}  // namespace

bool TLatheMode::LatheBall(TSculptData& model, int kind) const {
  if (kind < 0 || kind > 2) return false;
  const TGridGeometry& g = Context.Grid;
  const int R = g.RowCount, B = g.CapRows, lc = ProfileColumn();
  if (B < 0 || B >= R - 1) return false;
  for (int j = 0; j < g.ColumnCount; ++j) {
    if (Sides[j] != 1) continue;
    const double rho = LatheRadius(model.Vertices[j][B]);
    for (int k = 0; k < R; ++k) {
      if (!Unlocked(model, j, k) || !Unlocked(model, lc, k)) continue;
      if (kind == 0) {
        const double phi = kPi * k / (R - 1);
        PlaceInProfile(model, j, k, rho * std::sin(phi), -rho * std::cos(phi));
      } else if (kind == 1) {
        // A dome standing on a flat base at z = 0.
        if (k <= B) model.Vertices[j][k].Z = 0.0;
        if (k < B) continue;
        const double phi = kPi / 2 * (static_cast<double>(k - B) / (R - B - 1) + 1);
        PlaceInProfile(model, j, k, rho * std::sin(phi), -rho * std::cos(phi));
      } else {
        // The base rim at row B, the apex on the axis at the last row.
        if (k <= B) model.Vertices[j][k].Z = -1.0;
        if (k < B) continue;
        const double u = static_cast<double>(R - 1 - k) / (R - B - 1);
        PlaceInProfile(model, j, k, rho * u, 1 - 2 * u);
      }
    }
  }
  return true;
}

void TLatheMode::LatheBevel(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int R = g.RowCount, B = g.CapRows, E = R - 1 - B, lc = ProfileColumn();
  if (B < 1 || E > R - 2 || B >= E) return;
  const double q = std::numbers::sqrt2;
  const auto r = [&](int j, int k) { return LatheRadius(model.Vertices[j][k]); };
  const auto z = [&](int j, int k) { return model.Vertices[j][k].Z; };
  for (int j = 0; j < g.ColumnCount; ++j) {
    if (Sides[j] != 1) continue;
    // The 45-degree point of the quarter circle that joins the corner row's neighbours.
    if (Unlocked(model, j, B) && Unlocked(model, lc, B))
      PlaceInProfile(model, j, B, ((q - 1) * r(j, B - 1) + r(j, B + 1)) / q, ((q - 1) * z(j, B + 1) + z(j, B - 1)) / q);
    if (Unlocked(model, j, E) && Unlocked(model, lc, E))
      PlaceInProfile(model, j, E, ((q - 1) * r(j, E + 1) + r(j, E - 1)) / q, ((q - 1) * z(j, E - 1) + z(j, E + 1)) / q);
  }
}

bool TLatheMode::LathePillar(TSculptData& model, int sides) const {
  if (!ValidSides(sides)) return false;
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, lc = ProfileColumn();
  std::vector<TPolygonStep> steps;
  if (sides != 0) {
    steps = PolygonSteps(C - 1, sides);
    if (steps.empty()) return false;
  }
  for (int k = 0; k < g.RowCount; ++k) {
    const bool chosen = model.SelectedCount == 0 || model.Selected[lc][k] != 0;
    if (!chosen || !Unlocked(model, lc, k)) continue;
    // Column 0 gives the size and height of the row.
    const double radius = LatheRadius(model.Vertices[0][k]);
    const double z0 = model.Vertices[0][k].Z;
    for (int i = 0; i < C - 1; ++i) {
      if (!Unlocked(model, i, k)) continue;
      TDPoint p;
      if (sides == 0) {
        const double a = LatheColumnAngle(i, g);
        p = {radius * std::cos(a), radius * std::sin(a)};
      } else {
        const TPolygonStep& s = steps[i];
        const TDPoint a = Corner(radius, s.Side, sides), b = Corner(radius, s.Side + 1, sides);
        p = {Mix(a.X, b.X, s.T, s.N), Mix(a.Y, b.Y, s.T, s.N)};
      }
      model.Vertices[i][k] = TDbl3D{p.X, p.Y, z0};
    }
    model.Vertices[C - 1][k] = model.Vertices[0][k];
  }
  return true;
}

bool TLatheMode::LatheTorusPillar(TSculptData& model, int sides) const {
  if (!ValidSides(sides)) return false;
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, R = g.RowCount;
  std::vector<TPolygonStep> steps;
  if (sides != 0) {
    steps = PolygonSteps(R - 1, sides);
    if (steps.empty()) return false;
  }
  // The tube's radius and its centre's distance from the origin, from column 0.
  const TDbl3D p = model.Vertices[0][0], q = model.Vertices[0][g.MidRow];
  const double w = std::hypot(p.X - q.X, p.Y - q.Y, p.Z - q.Z) / 2;
  const double A = std::hypot((p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2);
  // (rho, z) of a ring position at angle phi on the tube's circle.
  const auto onCircle = [&](double phi) { return TDPoint{A - w * std::cos(phi), -w * std::sin(phi)}; };
  for (int k = 0; k < R - 1; ++k) {
    TDPoint at;
    if (sides == 0) {
      at = onCircle(2.0 * kPi * k / (R - 1));
    } else {
      const TPolygonStep& s = steps[k];
      const TDPoint a = onCircle(2.0 * kPi * s.Side / sides), b = onCircle(2.0 * kPi * (s.Side + 1) / sides);
      at = {Mix(a.X, b.X, s.T, s.N), Mix(a.Y, b.Y, s.T, s.N)};
    }
    for (int i = 0; i < C; ++i) {
      if (!Unlocked(model, i, k)) continue;
      const double theta = LatheColumnAngle(i, g);
      model.Vertices[i][k] = TDbl3D{-at.X * std::sin(theta), at.X * std::cos(theta), at.Y};
    }
  }
  for (int i = 0; i < C; ++i) model.Vertices[i][R - 1] = model.Vertices[i][0];
  return true;
}

namespace {

// z = kappa x^2 + z0 through the points (x(a), z(a)) and (x(b), z(b)) of column 0.
struct TParabola {
  double Kappa = 0.0;
  double Z0 = 0.0;
};

TParabola FitParabola(const TSculptData& m, int a, int b) {
  const TDbl3D& pa = m.Vertices[0][a];
  const TDbl3D& pb = m.Vertices[0][b];
  const double d = pa.X * pa.X - pb.X * pb.X;
  if (std::abs(d) <= 1e-12) return {0.0, pb.Z};
  return {(pa.Z - pb.Z) / d, (pa.X * pa.X * pb.Z - pb.X * pb.X * pa.Z) / d};
}

// One half of the cushion: the pole row, the flat rows 1 .. 4 on the parabola, and the
// rows 5 .. last that bulge out towards the sides. row(k) maps the half's k to a grid row.
template <class TRow>
void CushionHalf(TSculptData& m, const TGridGeometry& g, int nearRow, int farRow, int last, TRow row) {
  const int C = g.ColumnCount;
  const TParabola f = FitParabola(m, nearRow, farRow);
  const double rho = LatheRadius(m.Vertices[0][farRow]);
  for (int i = 0; i < C; ++i) m.Vertices[i][row(0)] = TDbl3D{0.0, 0.0, f.Z0};
  for (int k = 1; k <= 4; ++k)
    for (int i = 0; i < C; ++i) {
      const double x = (k * rho / 4) * std::cos(LatheColumnAngle(i, g));
      m.Vertices[i][row(k)] = TDbl3D{x, 0.0, f.Kappa * x * x + f.Z0};
    }
  for (int k = 5; k <= last; ++k) {
    const TDbl3D source = m.Vertices[0][row(k)];
    const double phi = (k - 4) * kPi / 24;
    const double mid = (source.Z + std::cos(phi) * f.Z0) / 2;
    for (int i = 0; i < C; ++i) {
      const double theta = LatheColumnAngle(i, g);
      m.Vertices[i][row(k)] =
          TDbl3D{source.X * std::cos(theta), std::sin(phi) * std::sin(theta), mid + (source.Z - mid) * std::cos(2 * theta)};
    }
  }
}

}  // namespace

bool TLatheMode::LatheCushion(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  // The shape is laid out row by row for 33 rows and columns.
  if (g.ColumnCount != 33 || g.RowCount != 33) return false;
  // The lower half reads rows 28 and 30, which the upper half does not touch.
  CushionHalf(model, g, 2, 4, 16, [](int k) { return k; });
  CushionHalf(model, g, 30, 28, 15, [](int k) { return 32 - k; });
  return true;
}

}  // namespace orvane
