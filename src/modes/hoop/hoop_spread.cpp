// HOOP edits spread over the grid: the symmetry partners within the edited row, and the
// edited row's shape copied to every linked row.
#include <algorithm>
#include <cmath>
#include <vector>

#include "grid/settings.h"
#include "modes/hoop/hoop.h"

namespace orvane {

namespace {

// The centre of the committed rung of row k in the view plane.
TDPoint RungCentre(const TSculptData& model, const THoopPlane& plane, int row, int mid) {
  const TDPoint a = plane.To(model.BaseVertices[0][row]);
  const TDPoint b = plane.To(model.BaseVertices[mid][row]);
  return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

}  // namespace

bool THoopMode::Movable(const TSculptData& model, int a) const {
  return model.Selected[a][Row()] != 0 && model.Locked[a][Row()] == 0;
}


void THoopMode::MovePoint(TSculptData& model, int a, TDPoint p) const {
  model.Vertices[a][Row()] = View.From(p);
  ApplyHoopSymmetry(model, a);
}

void THoopMode::ApplyHoopSymmetry(TSculptData& model, int a) const {
  const int mode = SymmetryMode();
  if (mode < 1 || mode > 4) return;
  const TGridGeometry& g = Context.Grid;
  const int row = Row();
  const int N = g.ColumnCount - 1, H = N / 2, Q = N / 4;
  if (N < 4) return;
  const TDPoint p = View.To(model.Vertices[a][row]);
  const TDPoint c = RungCentre(model, View, row, g.MidColumn);
  const double u = p.X, w = p.Y, h = c.X, m = c.Y;
  const auto write = [&](int partner, double pu, double pw) {
    partner %= N;
    if (partner == a % N) return;  // a point on the mirror line is its own partner
    if (model.Selected[partner][row] != 0 || model.Locked[partner][row] != 0) return;
    model.Vertices[partner][row] = View.From(pu, pw);
  };
  switch (mode) {
    case 1: write(N - a % N + H, 2 * h - u, w); break;
    case 2: write(a + H, 2 * h - u, 2 * m - w); break;
    case 3:
      write(a + H, 2 * h - u, 2 * m - w);
      write(N - a % N + H, 2 * h - u, w);
      write(N - a % N, u, 2 * m - w);
      break;
    case 4: {
      // Quarter turns, clockwise on the screen; a skipped partner still counts in the chain.
      const int p1 = (a + Q) % N, p2 = (p1 + Q) % N, p3 = (p2 + Q) % N;
      write(p1, h + (w - m), m - (u - h));
      write(p2, 2 * h - u, 2 * m - w);
      write(p3, h - (w - m), m + (u - h));
      break;
    }
    default: break;
  }
}

void THoopMode::SpreadHoopRow(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, R = g.RowCount, M = g.MidColumn, N = C - 1;
  const int row = Row();
  ClampVertices(model.Vertices, g);

  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  if (Context.Settings.RearrangeType == 1 && vl >= 2) {
    // The points between the shown ones stay evenly spaced on the segment they belong to.
    for (int n = 0; n < N / vl; ++n) {
      const int c0 = n * vl, c1 = c0 + vl;
      if (!VertexMoved(model, c0, row) && !VertexMoved(model, c1, row)) continue;
      const TDbl3D p0 = model.Vertices[c0][row], p1 = model.Vertices[c1][row];
      for (int t = 1; t < vl; ++t) {
        if (model.Locked[c0 + t][row] != 0) continue;
        TDbl3D& v = model.Vertices[c0 + t][row];
        for (int axis = 0; axis < 3; ++axis) v[axis] = ((vl - t) * p0[axis] + t * p1[axis]) / vl;
      }
    }
  }

  const TDPoint a = View.To(model.BaseVertices[0][row]);
  const TDPoint centre = RungCentre(model, View, row, M);
  const double r = std::hypot(a.X - centre.X, a.Y - centre.Y);
  // A collapsed edited rung (a pole) has no shape to copy; the row itself is still finished.
  if (r > 0) {
    // The shape relative to the committed rung, pointing from its centre towards column 0.
    thread_local std::vector<TDPoint> shape;
    shape.resize(C);
    for (int i = 0; i < C; ++i) {
      const TDPoint s = View.To(model.Vertices[i][row]);
      shape[i] = {-(s.X - centre.X) / r, (s.Y - centre.Y) / r};
    }
    const TDbl3D& e0 = model.Vertices[0][row];
    const TDbl3D& b0 = model.BaseVertices[0][row];
    const TDbl3D& eM = model.Vertices[M][row];
    const TDbl3D& bM = model.BaseVertices[M][row];
    const TDbl3D shift{(e0.X - b0.X + eM.X - bM.X) / 2, (e0.Y - b0.Y + eM.Y - bM.Y) / 2,
                       (e0.Z - b0.Z + eM.Z - bM.Z) / 2};
    const bool sphere = model.SculptType == stSphere;
    for (int k = 0; k < R; ++k) {
      if (Sides[k] != 1 || k == row) continue;
      const TDbl3D& p0 = model.BaseVertices[0][k];
      const TDbl3D& pM = model.BaseVertices[M][k];
      const TDbl3D ck{(p0.X + pM.X) / 2, (p0.Y + pM.Y) / 2, (p0.Z + pM.Z) / 2};
      const double rk = std::sqrt((p0.X - ck.X) * (p0.X - ck.X) + (p0.Y - ck.Y) * (p0.Y - ck.Y) +
                                  (p0.Z - ck.Z) * (p0.Z - ck.Z));
      if (rk != 0) {
        const double psi = RungAngle(p0.X - ck.X, p0.Z - ck.Z);
        const double cp = std::cos(psi) * rk, sp = std::sin(psi) * rk;
        for (int i = 0; i < C; ++i) {
          if (model.Locked[i][row] != 0 || model.Locked[i][k] != 0) continue;
          model.Vertices[i][k] = {ck.X + cp * shape[i].X, ck.Y + rk * shape[i].Y, ck.Z + sp * shape[i].X};
        }
        continue;
      }
      // A collapsed rung scales the shape to a point, moved by the rung's mean move. Column
      // 0 goes with the rest, so the row stays one point instead of tearing at the seam; a
      // sphere's poles stay where they are.
      if (sphere && (k == 0 || k == R - 1)) continue;
      const TDbl3D moved{p0.X + shift.X, p0.Y + shift.Y, p0.Z + shift.Z};
      for (int i = 0; i < C; ++i)
        if (model.Locked[i][k] == 0) model.Vertices[i][k] = moved;
    }
  }
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

}  // namespace orvane
