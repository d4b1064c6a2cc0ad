// BendTorus Edit and Shape commands on the rail points; each rebuilds the columns whose
// rail points it moved.
#include <array>
#include <cmath>
#include <numbers>

#include "grid/grid_ops.h"
#include "grid/shape_presets.h"
#include "modes/bend_torus/bend_torus.h"

namespace orvane {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool Movable(const TSculptData& m, int i, int k) { return m.Selected[i][k] != 0 && m.Locked[i][k] == 0; }

}  // namespace

bool TBendTorusMode::Rotate(TSculptData& model, double degrees) {
  const TGridGeometry& g = Context.Grid;
  const double theta = degrees * kDegree;
  const double c = std::cos(theta), s = std::sin(theta);
  const double cx = model.SelectionCentre.X, cy = model.SelectionCentre.Y;
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int rail : Rails()) {
      if (!Movable(model, i, rail)) continue;
      TDbl3D& v = model.Vertices[i][rail];
      const double x = v.X - cx, y = v.Y - cy;
      v.X = cx + c * x - s * y;
      v.Y = cy + s * x + c * y;
    }
  Finish(model);
  return true;
}

bool TBendTorusMode::Align(TSculptData& model, bool vertical) {
  const TGridGeometry& g = Context.Grid;
  // Vertical lines up X (a column on the screen), horizontal lines up Y.
  const int axis = vertical ? 0 : 1;
  const auto rails = Rails();
  std::array<int, 2> count{}, lastColumn{-1, -1};
  for (int r = 0; r < 2; ++r) {
    const int rail = rails[r];
    // Columns 1 .. C-1: a point selected at the seam counts once, as column C-1.
    double sum = 0.0;
    for (int i = 1; i < g.ColumnCount; ++i)
      if (model.Selected[i][rail] != 0) {
        sum += model.Vertices[i][rail][axis];
        ++count[r];
        lastColumn[r] = i;
      }
    if (count[r] < 2) continue;
    const double mean = sum / count[r];
    for (int i = 0; i < g.ColumnCount; ++i)
      if (Movable(model, i, rail)) model.Vertices[i][rail][axis] = mean;
  }
  // One rung alone: its two rail points are brought level. A rung at the seam is found as
  // column C-1, which the seam copies over from column 0, so it is aligned in column 0.
  if (count[0] == 1 && count[1] == 1 && lastColumn[0] == lastColumn[1]) {
    const int d = lastColumn[0] == g.ColumnCount - 1 ? 0 : lastColumn[0];
    const double mean = (model.Vertices[d][rails[0]][axis] + model.Vertices[d][rails[1]][axis]) / 2;
    for (int rail : rails)
      if (model.Locked[d][rail] == 0) model.Vertices[d][rail][axis] = mean;
  }
  Finish(model);
  return true;
}

bool TBendTorusMode::EqualIntervals(TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int ring = g.ColumnCount - 1;  // the distinct columns
  for (int rail : Rails()) {
    const auto selected = [&](int i) { return model.Selected[((i % ring) + ring) % ring][rail] != 0; };
    int n = 0;
    for (int i = 0; i < ring; ++i) n += selected(i) ? 1 : 0;
    if (n == ring) {
      // The whole rail: a circle about its centroid, column 0 at the top.
      double gx = 0, gy = 0;
      for (int i = 0; i < ring; ++i) {
        gx += model.Vertices[i][rail].X / ring;
        gy += model.Vertices[i][rail].Y / ring;
      }
      double rho = 0;
      for (int i = 0; i < ring; ++i)
        rho += std::hypot(model.Vertices[i][rail].X - gx, model.Vertices[i][rail].Y - gy) / ring;
      for (int i = 0; i < ring; ++i) {
        if (model.Locked[i][rail] != 0) continue;
        const double t = 2 * std::numbers::pi * i / ring;
        model.Vertices[i][rail].X = gx - rho * std::sin(t);
        model.Vertices[i][rail].Y = gy + rho * std::cos(t);
      }
      continue;
    }
    if (n < 2) continue;
    // One run of selected columns on the ring, which may wrap over the seam.
    int starts = 0, ends = 0, s = -1, e = -1;
    for (int j = 0; j < ring; ++j) {
      if (!selected(j) && selected(j + 1)) {
        ++starts;
        s = (j + 1) % ring;
      }
      if (selected(j) && !selected(j + 1)) {
        ++ends;
        e = j;
      }
    }
    if (starts != 1 || ends != 1) continue;
    const int steps = ((e - s) % ring + ring) % ring;
    if (steps == 0) continue;
    const TDbl3D from = model.Vertices[s][rail], to = model.Vertices[e][rail];
    for (int t = 0; t < steps; ++t) {
      const int j = (s + t) % ring;
      if (model.Locked[j][rail] != 0) continue;
      model.Vertices[j][rail].X = ((steps - t) * from.X + t * to.X) / steps;
      model.Vertices[j][rail].Y = ((steps - t) * from.Y + t * to.Y) / steps;
    }
  }
  Finish(model);
  return true;
}

bool TBendTorusMode::SameWidth(TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  // Plain names, not a structured binding: clang 14 cannot capture those in lambdas.
  const int a = Rails()[0], b = Rails()[1];
  const auto both = [&](int i) { return model.Selected[i][a] != 0 && model.Selected[i][b] != 0; };
  const auto width = [&](int i) {
    const TDbl3D &p = model.Vertices[i][a], &q = model.Vertices[i][b];
    return std::hypot(p.X - q.X, p.Y - q.Y);
  };
  int n = 0;
  double sum = 0.0;
  for (int i = 0; i <= g.ColumnCount - 2; ++i)
    if (both(i)) {
      sum += width(i);
      ++n;
    }
  if (n > 1) {
    const double w = sum / n;
    for (int i = 0; i <= g.ColumnCount - 2; ++i) {
      const double d = width(i);
      if (!both(i) || !(d > 0)) continue;
      const double mx = (model.Vertices[i][a].X + model.Vertices[i][b].X) / 2;
      const double my = (model.Vertices[i][a].Y + model.Vertices[i][b].Y) / 2;
      for (int rail : Rails()) {
        if (model.Locked[i][rail] != 0) continue;
        TDbl3D& v = model.Vertices[i][rail];
        v.X = mx + (v.X - mx) / d * w;
        v.Y = my + (v.Y - my) / d * w;
      }
    }
  }
  Finish(model);
  return true;
}

bool TBendTorusMode::Magnet(TSculptData& model) {
  orvane::Magnet(model, Context.Grid);
  // Clamped after the rebuild too: a column grows with its rung and may leave the range.
  Finish(model);
  return true;
}

bool TBendTorusMode::Smooth(TSculptData& model, double radius) {
  // Each rail point is smoothed with its neighbours along its rail, round the ring.
  GaussSmooth(model, Context.Grid, radius, 0.0);
  Finish(model);
  return true;
}

bool TBendTorusMode::Pillar(TSculptData& model, int corners) {
  return BendTorusShapePreset(model, Context.Grid, corners);
}

}  // namespace orvane
