// EXTRUDE Equal Intervals and Equal Curves: a whole ring becomes a circle, one selected run
// of a ring is spaced evenly along a straight line or, for the curves, a spiral about the axis.
#include <cmath>
#include <numbers>

#include "modes/extrude/extrude.h"

namespace orvane {

namespace {

// The one run of selected columns on the ring 0 .. ring-1 (which may wrap over the seam):
// its first and last column and the steps between them; false unless there is exactly one.
struct TRun {
  int Start = 0;
  int End = 0;
  int Steps = 0;
};

bool FindRun(const TSculptData& m, int k, int ring, TRun& run) {
  int starts = 0, ends = 0;
  for (int c = 0; c < ring; ++c) {
    const int next = (c + 1) % ring;
    const bool here = m.Selected[c][k] != 0, there = m.Selected[next][k] != 0;
    if (!here && there) {
      ++starts;
      run.Start = next;
    }
    if (here && !there) {
      ++ends;
      run.End = c;
    }
  }
  if (starts != 1 || ends != 1) return false;
  run.Steps = ((run.End - run.Start) % ring + ring) % ring;
  return run.Steps > 0;
}

}  // namespace

bool TExtrudeMode::ExtrudeEqualIntervals(TSculptData& model, bool curves) const {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, ring = C - 1;
  const double cx = model.SelectionCentre.X, cy = model.SelectionCentre.Y;
  bool ran = false;
  for (int k = 0; k < g.RowCount; ++k) {
    int selected = 0, onRing = 0;
    for (int c = 0; c < C; ++c) {
      selected += model.Selected[c][k] != 0 ? 1 : 0;
      onRing += c < ring && model.Selected[c][k] != 0 ? 1 : 0;
    }
    if (selected == C) {
      // The whole ring: a circle about the selection centre at the mean distance.
      double sum = 0.0;
      for (int c = 0; c < ring; ++c) sum += std::hypot(model.Vertices[c][k].X - cx, model.Vertices[c][k].Y - cy);
      const double rho = sum / ring;
      for (int c = 0; c < ring; ++c) {
        if (model.Locked[c][k] != 0) continue;
        const double a = 2.0 * std::numbers::pi * c / ring;
        model.Vertices[c][k].X = cx + rho * std::cos(a);
        model.Vertices[c][k].Y = cy + rho * std::sin(a);
        if (curves) ApplySymmetry(model, c, k);
      }
      ran = true;
      continue;
    }
    TRun run;
    if (onRing < 2 || !FindRun(model, k, ring, run)) continue;
    const TDbl3D s = model.Vertices[run.Start][k], e = model.Vertices[run.End][k];
    const int n = run.Steps;
    // The spiral turns counter-clockwise from the start's angle to the end's.
    const double rs = std::hypot(s.X, s.Y), re = std::hypot(e.X, e.Y);
    const double as = std::atan2(s.Y, s.X);
    double ae = std::atan2(e.Y, e.X);
    if (as > ae) ae += 2.0 * std::numbers::pi;
    for (int t = 0; t < n; ++t) {
      const int c = (run.Start + t) % ring;
      if (model.Locked[c][k] != 0) continue;
      TDbl3D& v = model.Vertices[c][k];
      if (curves) {
        const double rho = ((n - t) * rs + t * re) / n, alpha = ((n - t) * as + t * ae) / n;
        v.X = rho * std::cos(alpha);
        v.Y = rho * std::sin(alpha);
      } else {
        v.X = ((n - t) * s.X + t * e.X) / n;
        v.Y = ((n - t) * s.Y + t * e.Y) / n;
      }
      ApplySymmetry(model, c, k);
    }
    ran = true;
  }
  return ran;
}

}  // namespace orvane
