// EXTRUDE rules that every edit ends with: the symmetry partners, the seam and pole flags,
// and the spreading of the moved section points to the linked rows.
#include <cmath>

#include "grid/settings.h"
#include "modes/extrude/extrude.h"

namespace orvane {

namespace {

bool Free(const TSculptData& m, int i, int k) { return m.Selected[i][k] == 0 && m.Locked[i][k] == 0; }

void CopyFlags(TSculptData& m, int toColumn, int toRow, int fromColumn, int fromRow) {
  m.Selected[toColumn][toRow] = m.Selected[fromColumn][fromRow];
  m.Locked[toColumn][toRow] = m.Locked[fromColumn][fromRow];
}

TDbl3D Mix(const TDbl3D& a, const TDbl3D& b, int t, int n) {
  return {((n - t) * a.X + t * b.X) / n, ((n - t) * a.Y + t * b.Y) / n, ((n - t) * a.Z + t * b.Z) / n};
}

}  // namespace

TSectionFollow SectionFollow(const TDPoint& c, const TDbl3D& a, const TDbl3D& moved) {
  // The turn and the scale together are the complex quotient (moved - c) / (a - c); no angle
  // is taken, which keeps every drag step free of trigonometry.
  const double ux = a.X - c.X, uy = a.Y - c.Y, vx = moved.X - c.X, vy = moved.Y - c.Y;
  const double d2 = ux * ux + uy * uy;
  if (d2 > 0 && std::isfinite(d2)) return {c, (ux * vx + uy * vy) / d2, (ux * vy - uy * vx) / d2};
  // A section point on the centre does not scale: the turn is the moved point's direction.
  const double v = std::hypot(vx, vy);
  return v > 0 ? TSectionFollow{c, vx / v, vy / v} : TSectionFollow{c, 1.0, 0.0};
}

void ApplyFollow(const TSectionFollow& f, TDbl3D& t, const TDbl3D& tb) {
  const double ux = tb.X - f.Centre.X, uy = tb.Y - f.Centre.Y;
  t.X = f.Centre.X + (f.Re * ux - f.Im * uy);
  t.Y = f.Centre.Y + (f.Im * ux + f.Re * uy);
}

void FollowSection(const TDPoint& c, const TDbl3D& a, const TDbl3D& moved, TDbl3D& t, const TDbl3D& tb) {
  ApplyFollow(SectionFollow(c, a, moved), t, tb);
}

void TExtrudeMode::ApplySymmetry(TSculptData& model, int a, int b) const {
  const int mode = SymmetryMode();
  const int n = Context.Grid.ColumnCount - 1;
  if (mode == 0 || n < 4) return;
  const int half = n / 2, quarter = n / 4;
  const TDbl3D p = model.Vertices[a][b];
  const auto write = [&](int column, double x, double y) {
    column = ((column % n) + n) % n;
    if (!Free(model, column, b)) return;
    model.Vertices[column][b].X = x;
    model.Vertices[column][b].Y = y;
  };
  switch (mode) {
    case 1: write(n - a + half, -p.X, p.Y); break;
    case 2: write(a + half, -p.X, -p.Y); break;
    case 3:
      write(a + half, -p.X, -p.Y);
      write(n - a + half, -p.X, p.Y);
      write(n - a, p.X, -p.Y);
      break;
    case 4:
      write(a + quarter, -p.Y, p.X);
      write(a + 2 * quarter, -p.X, -p.Y);
      write(a + 3 * quarter, p.Y, -p.X);
      break;
    default: break;
  }
}

void TExtrudeMode::ExtrudeAxisRules(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, R = g.RowCount;
  if (model.SculptType != stSphere) {
    const int row = SectionRow();
    CopyFlags(model, C - 1, row, 0, row);
    // Row 0 of a TORUS repeats row R-1, as the seam stitching has it; copying the other
    // way would undo every pick on the cursor's own row R-1.
    if (model.SculptType == stTorus)
      for (int i = 0; i < C; ++i) CopyFlags(model, i, 0, i, R - 1);
    return;
  }
  const auto [first, last] = SectionRows(model);
  for (int r = first; r <= last; ++r) CopyFlags(model, C - 1, r, 0, r);
  if (!Context.Settings.FixedToAxis) return;
  for (int row : {0, R - 1}) {
    if (model.Selected[0][row] == 0 || model.Locked[0][row] != 0) continue;
    model.Vertices[0][row].X = 0.0;
    model.Vertices[0][row].Y = 0.0;
  }
}

void TExtrudeMode::SpreadCap(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, R = g.RowCount, B = g.CapRows;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  if (vl > 1 && Context.Settings.RearrangeType == 1) {
    // The points between the shown rings and spokes stay evenly spaced in their cell.
    for (int r0 = 0; r0 + vl <= B; r0 += vl)
      for (int c0 = 0; c0 + vl <= C - 1; c0 += vl) {
        const int r1 = r0 + vl, c1 = c0 + vl;
        if (!VertexMoved(model, c0, r0) && !VertexMoved(model, c1, r0) && !VertexMoved(model, c0, r1) &&
            !VertexMoved(model, c1, r1))
          continue;
        for (int c : {c0, c1})
          for (int t = 1; t < vl; ++t)
            if (model.Locked[c][r0 + t] == 0)
              model.Vertices[c][r0 + t] = Mix(model.Vertices[c][r0], model.Vertices[c][r1], t, vl);
        for (int r = r0; r <= r1; ++r)
          for (int t = 1; t < vl; ++t)
            if (model.Locked[c0 + t][r] == 0)
              model.Vertices[c0 + t][r] = Mix(model.Vertices[c0][r], model.Vertices[c1][r], t, vl);
      }
  }
  const TDPoint pole{model.Vertices[0][0].X, model.Vertices[0][0].Y};
  // The top cap mirrors the bottom cap, turned and scaled about the pole.
  for (int i = 0; i <= B; ++i) {
    if (Sides[i] != 1) continue;
    for (int j = 0; j < C; ++j) {
      if (!VertexMoved(model, j, i) || model.Locked[j][R - 1 - i] != 0) continue;
      FollowSection(pole, model.BaseVertices[j][i], model.Vertices[j][i], model.Vertices[j][R - 1 - i],
                    model.BaseVertices[j][R - 1 - i]);
    }
  }
  // The wall follows the outline; one similarity per column serves all its rows.
  for (int i = 0; i < C; ++i) {
    if (!VertexMoved(model, i, B)) continue;
    const TSectionFollow follow = SectionFollow(pole, model.BaseVertices[i][B], model.Vertices[i][B]);
    for (int q = B + 1; q <= R - B - 2; ++q)
      if (Sides[q] == 1 && model.Locked[i][q] == 0) ApplyFollow(follow, model.Vertices[i][q], model.BaseVertices[i][q]);
  }
}

void TExtrudeMode::SpreadRow(TSculptData& model, int row) const {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, R = g.RowCount;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  if (vl > 1 && Context.Settings.RearrangeType == 1) {
    for (int c0 = 0; c0 + vl <= C - 1; c0 += vl) {
      const int c1 = c0 + vl;
      if (!VertexMoved(model, c0, row) && !VertexMoved(model, c1, row)) continue;
      for (int t = 1; t < vl; ++t)
        if (model.Locked[c0 + t][row] == 0)
          model.Vertices[c0 + t][row] = Mix(model.Vertices[c0][row], model.Vertices[c1][row], t, vl);
    }
  }
  // The centre the linked rows turn about: the mean of row 0 over the distinct columns,
  // with the divisor the stored shapes were made with (one less than the points summed).
  const int e = model.SculptType == stPlane ? C - 2 : C - 1;
  TDPoint centre;
  for (int i = 0; i <= e; ++i) {
    centre.X += model.Vertices[i][0].X;
    centre.Y += model.Vertices[i][0].Y;
  }
  centre.X /= e;
  centre.Y /= e;
  for (int i = 0; i < C; ++i) {
    if (!VertexMoved(model, i, row)) continue;
    const TSectionFollow follow = SectionFollow(centre, model.BaseVertices[i][row], model.Vertices[i][row]);
    for (int j = 0; j < R; ++j)
      if (j != row && Sides[j] == 1 && model.Locked[i][j] == 0)
        ApplyFollow(follow, model.Vertices[i][j], model.BaseVertices[i][j]);
  }
}

void TExtrudeMode::SpreadSection(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int R = g.RowCount;
  ClampVertices(model.Vertices, g);
  ExtrudeAxisRules(model);
  const int row = SectionRow();
  if (model.SculptType == stSphere && row == g.CapRows) {
    SpreadCap(model);
  } else if (model.SculptType == stSphere && (row == 0 || row == R - 1)) {
    // The section is a pole: the other pole follows it across the view only. This mode
    // never changes heights, so the poles keep theirs.
    const int other = row == 0 ? R - 1 : 0;
    if (model.Locked[0][other] == 0) {
      model.Vertices[0][other].X = model.Vertices[0][row].X;
      model.Vertices[0][other].Y = model.Vertices[0][row].Y;
    }
  } else {
    SpreadRow(model, row);
  }
}

}  // namespace orvane
