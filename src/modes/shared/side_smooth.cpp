// Side smoothing of the free rows between the linked ones.
#include "modes/shared/side_smooth.h"

#include <vector>

#include "grid/rounding.h"

namespace orvane {

namespace {

// Returns a + s·b; with s = -1 it gives the difference a - b.
TDbl3D Add(const TDbl3D& a, const TDbl3D& b, double s) { return {a.X + s * b.X, a.Y + s * b.Y, a.Z + s * b.Z}; }

// Cubic Bezier through the four control points q[0] .. q[3] with Bernstein weights; t = 0 gives
// q[0] and t = 1 gives q[3].
TDbl3D Bezier(const TDbl3D* q, double t) {
  const double u = 1.0 - t;
  const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
  TDbl3D p;
  for (int axis = 0; axis < 3; ++axis)
    p[axis] = b0 * q[0][axis] + b1 * q[1][axis] + b2 * q[2][axis] + b3 * q[3][axis];
  return p;
}

// The ring is rows 0 .. R-2, and row R-1 is left alone. Each free row is rebuilt from the linked
// rows around it.
bool SmoothTorus(TSculptData& model, const TGridGeometry& g, const TMarkArray& sides) {
  const int ring = g.RowCount - 1;
  int linked = 0;
  for (int k = 0; k < ring; ++k) linked += sides[k] != 0 ? 1 : 0;
  // With two or fewer linked rows on the ring, nothing is changed.
  if (linked <= 2) return false;
  for (int k = 0; k < ring; ++k) {
    if (sides[k] != 0) continue;
    // p walks back and n walks forward to the nearest linked rows, and a and e count the steps
    // taken; each walk stops after one lap.
    int p = k, a = 0, n = k, e = 0;
    do {
      p = (p - 1 + ring) % ring;
      ++a;
    } while (sides[p] == 0 && a < ring);
    do {
      n = (n + 1) % ring;
      ++e;
    } while (sides[n] == 0 && e < ring);
    const double w = a + e;
    for (int i = 0; i < g.ColumnCount; ++i) {
      if (model.Locked[i][k] != 0) continue;
      const TDbl3D& vp = model.Vertices[i][p];
      const TDbl3D& vn = model.Vertices[i][n];
      // Inverse-distance mix: with a = 1 and e = 3, the row before weighs 3/4 and the row after
      // 1/4, so the nearer linked row counts for more.
      model.Vertices[i][k] = {(e * vp.X + a * vn.X) / w, (e * vp.Y + a * vn.Y) / w, (e * vp.Z + a * vn.Z) / w};
    }
  }
  return true;
}

// Rows 0 and R-1 act as fixed ends. The linked rows strictly between them are the knots, taken in
// row order.
bool SmoothOpen(TSculptData& model, const TGridGeometry& g, const TMarkArray& sides) {
  const int R = g.RowCount;
  std::vector<int> knots;  // the linked rows between the ends
  for (int k = 1; k <= R - 2; ++k)
    if (sides[k] != 0) knots.push_back(k);
  const int m = int(knots.size());
  if (m == 0) return false;
  // Segment s covers rows Round(s f) .. Round((s + 1) f), f taken in single precision.
  const float f = float(R - 1) / float(m + 1);
  std::vector<TDbl3D> q(std::size_t(3 * m + 4));
  std::vector<TDbl3D> ends(std::size_t(m + 2));
  for (int i = 0; i < g.ColumnCount; ++i) {
    // The ends are copied for each column before any row of that column is written, because the
    // knot rows themselves get overwritten.
    ends[0] = model.Vertices[i][0];
    for (int s = 0; s < m; ++s) ends[s + 1] = model.Vertices[i][knots[s]];
    ends[m + 1] = model.Vertices[i][R - 1];
    // q holds 3m + 4 points and segment s uses q[3s] .. q[3s+3]. The outer ends are doubled, and
    // each knot gets handles a quarter of the chord between its neighbours on either side.
    q[0] = q[1] = ends[0];
    for (int s = 1; s <= m; ++s) {
      const TDbl3D d = Add(ends[s + 1], ends[s - 1], -1.0);
      q[3 * s - 1] = Add(ends[s], d, -0.25);
      q[3 * s] = ends[s];
      q[3 * s + 1] = Add(ends[s], d, 0.25);
    }
    q[3 * m + 2] = q[3 * m + 3] = ends[m + 1];
    for (int s = 0; s <= m; ++s) {
      const int start = RoundToInt(double(s) * f, 0, R - 1);
      const int end = RoundToInt(double(s + 1) * f, 0, R - 1);
      // t runs from 0 to just under 1. A row shared by two segments is written last by the later
      // segment at t = 0, which is exactly its knot.
      for (int j = start; j <= end; ++j)
        if (model.Locked[i][j] == 0)
          model.Vertices[i][j] = Bezier(&q[std::size_t(3 * s)], double(j - start) / (end - start + 1));
    }
  }
  return true;
}

}  // namespace

// Chooses the smoothing by sculpt type, then restores the seam flags the smoothing rows share.
bool ExtrudeSideSmooth(TSculptData& model, const TGridGeometry& grid, const TMarkArray& sides, int sectionRow) {
  const bool torus = model.SculptType == stTorus;
  if (!(torus ? SmoothTorus(model, grid, sides) : SmoothOpen(model, grid, sides))) return false;
  const int C = grid.ColumnCount, R = grid.RowCount;
  if (sectionRow >= 0 && sectionRow < R) {
    // Column C-1 of the section row takes column 0's selection and lock flags, so both sides of
    // the seam agree.
    model.Selected[C - 1][sectionRow] = model.Selected[0][sectionRow];
    model.Locked[C - 1][sectionRow] = model.Locked[0][sectionRow];
  }
  // Row 0 of a TORUS repeats row R-1, as the seam stitching has it.
  if (torus)
    for (int i = 0; i < C; ++i) {
      model.Selected[i][0] = model.Selected[i][R - 1];
      model.Locked[i][0] = model.Locked[i][R - 1];
    }
  return true;
}

}  // namespace orvane
