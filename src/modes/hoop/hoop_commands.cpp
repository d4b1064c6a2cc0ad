// HOOP Edit commands on the selected points of the edited row, in the view plane; each ends
// with the spread to the linked rows.
#include <cmath>
#include <numbers>

#include "grid/grid_ops.h"
#include "modes/hoop/hoop.h"

namespace orvane {

bool THoopMode::Rotate(TSculptData& model, double degrees) {
  const TGridGeometry& g = Context.Grid;
  const double theta = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  const TDPoint centre = View.To(model.SelectionCentre);
  const int row = Row();
  for (int a = 0; a < g.ColumnCount; ++a) {
    if (!Movable(model, a)) continue;
    const TDPoint p = View.To(model.BaseVertices[a][row]);
    const double u = p.X - centre.X, w = p.Y - centre.Y;
    MovePoint(model, a, {centre.X + c * u - s * w, centre.Y + s * u + c * w});
  }
  SpreadHoopRow(model);
  return true;
}

bool THoopMode::Align(TSculptData& model, bool vertical) {
  const TGridGeometry& g = Context.Grid;
  const TDPoint centre = View.To(model.SelectionCentre);
  const int row = Row();
  for (int a = 0; a < g.ColumnCount; ++a) {
    if (!Movable(model, a)) continue;
    TDPoint p = View.To(model.BaseVertices[a][row]);
    // Vertical Align lines the points up in a column of the view, Horizontal in a line.
    if (vertical) p.X = centre.X;
    else p.Y = centre.Y;
    MovePoint(model, a, p);
  }
  SpreadHoopRow(model);
  return true;
}

bool THoopMode::EqualIntervals(TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, N = C - 1, row = Row();
  int n = 0;
  for (int i = 0; i < C; ++i) n += model.Selected[i][row] != 0 ? 1 : 0;
  const auto plane = [&](int i) { return View.To(model.BaseVertices[i][row]); };

  if (n == C) {
    // The whole hoop: a circle through the committed rung points in N equal steps.
    const TDPoint a = plane(0), b = plane(g.MidColumn);
    const TDPoint c{(a.X + b.X) / 2, (a.Y + b.Y) / 2}, d{a.X - c.X, a.Y - c.Y};
    for (int i = 1; i <= C - 2; ++i) {
      if (model.Locked[i][row] != 0) continue;
      const double t = 2 * std::numbers::pi * i / N;
      model.Vertices[i][row] = View.From(c.X + d.X * std::cos(t) + d.Y * std::sin(t),
                                         c.Y - d.X * std::sin(t) + d.Y * std::cos(t));
    }
    model.Vertices[C - 1][row] = model.Vertices[0][row];
  } else if (n > 1 && N > 0) {
    // One run of selected points on the ring, possibly over the seam: spaced evenly from
    // its first point towards its last, which stays.
    const auto selected = [&](int j) { return model.Selected[j % N][row] != 0; };
    int starts = 0, ends = 0, s = 0, e = 0;
    for (int j = 0; j < N; ++j) {
      if (!selected(j) && selected(j + 1)) {
        ++starts;
        s = (j + 1) % N;
      }
      if (selected(j) && !selected(j + 1)) {
        ++ends;
        e = j;
      }
    }
    const int L = (e - s + N) % N;
    if (starts == 1 && ends == 1 && L > 0) {
      const TDPoint S = plane(s), E = plane(e);
      for (int t = 0; t < L; ++t) {
        const int j = (s + t) % N;
        if (model.Locked[j][row] != 0) continue;
        MovePoint(model, j, {((L - t) * S.X + t * E.X) / L, ((L - t) * S.Y + t * E.Y) / L});
      }
    }
  }
  SpreadHoopRow(model);
  return true;
}

bool THoopMode::Smooth(TSculptData& model, double radius) {
  // Each selected point is smoothed only with its neighbours around its hoop.
  GaussSmooth(model, Context.Grid, radius, 0.0);
  SpreadHoopRow(model);
  return true;
}

}  // namespace orvane
