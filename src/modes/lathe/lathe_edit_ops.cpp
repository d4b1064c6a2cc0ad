// LATHE edit operations in the profile plane: rotate, align, equal intervals, the TORUS
// twist and the side smoothing of free columns.
#include <cmath>
#include <numbers>

#include "modes/lathe/lathe.h"

namespace orvane {

namespace {

bool Movable(const TSculptData& m, int i, int k) { return m.Selected[i][k] != 0 && m.Locked[i][k] == 0; }

// Point (i, k) at radius r (in the direction of its base vertex) and height z.
void PlaceInProfile(TSculptData& m, int i, int k, double r, double z) {
  SetRadius(m.Vertices[i][k], m.BaseVertices[i][k], r);
  m.Vertices[i][k].Z = z;
}

// The weighted mix ((n - t) a + t b) / n of two profile values.
double Mix(double a, double b, int t, int n) { return ((n - t) * a + t * b) / n; }

// Evenly spaced selected rows between the lowest and the highest selected row of column i.
bool EqualOpenColumn(TSculptData& m, int i, int rows) {
  int n = 0, f = -1, l = -1;
  for (int k = 0; k < rows; ++k) {
    if (m.Selected[i][k] == 0) continue;
    if (n++ == 0) f = k;
    l = k;
  }
  if (n <= 2) return false;
  const double rf = LatheRadius(m.Vertices[i][f]), zf = m.Vertices[i][f].Z;
  const double rl = LatheRadius(m.Vertices[i][l]), zl = m.Vertices[i][l].Z;
  int t = 0;
  for (int k = f; k <= l; ++k) {
    if (m.Selected[i][k] == 0) continue;
    // Locked rows keep their place but still count in the spacing.
    if (m.Locked[i][k] == 0) PlaceInProfile(m, i, k, Mix(rf, rl, t, n - 1), Mix(zf, zl, t, n - 1));
    ++t;
  }
  return true;
}

// A wholly selected TORUS ring becomes a circle about the selection centre.
void CircleRing(TSculptData& m, int i, int rows) {
  const int ring = rows - 1;
  const TDbl3D c = m.SelectionCentre;
  double sum = 0.0;
  for (int k = 0; k < ring; ++k) {
    const TDbl3D& v = m.Vertices[i][k];
    sum += std::sqrt((v.X - c.X) * (v.X - c.X) + (v.Y - c.Y) * (v.Y - c.Y) + (v.Z - c.Z) * (v.Z - c.Z));
  }
  const double rho = sum / ring;
  const double rc = LatheRadius(c);
  for (int k = 0; k < rows; ++k) {
    const double phi = 2.0 * std::numbers::pi * k / ring;
    PlaceInProfile(m, i, k, rc + std::cos(phi) * rho, c.Z + std::sin(phi) * rho);
  }
}

// The one selected run of a TORUS ring, spaced evenly between its ends (which may wrap).
bool EqualRingRun(TSculptData& m, int i, int rows) {
  const int ring = rows - 1;
  int selected = 0, starts = 0, ends = 0, start = 0, end = 0;
  for (int k = 0; k < ring; ++k) {
    const int next = (k + 1) % ring;
    const bool here = m.Selected[i][k] != 0, there = m.Selected[i][next] != 0;
    selected += here ? 1 : 0;
    if (!here && there) {
      ++starts;
      start = next;
    }
    if (here && !there) {
      ++ends;
      end = k;
    }
  }
  // Counted on the ring, so a run here always spans at least two steps.
  if (selected <= 2 || starts != 1 || ends != 1) return false;
  const int n = ((end - start) % ring + ring) % ring;
  if (n == 0) return false;
  const double rs = LatheRadius(m.Vertices[i][start]), zs = m.Vertices[i][start].Z;
  const double re = LatheRadius(m.Vertices[i][end]), ze = m.Vertices[i][end].Z;
  for (int k = start, t = 0; t < n; k = (k + 1) % ring, ++t)
    if (m.Locked[i][k] == 0) PlaceInProfile(m, i, k, Mix(rs, re, t, n), Mix(zs, ze, t, n));
  m.Vertices[i][rows - 1] = m.Vertices[i][0];
  return true;
}

bool EqualTorusColumn(TSculptData& m, int i, int rows) {
  bool whole = true;
  for (int k = 0; k < rows && whole; ++k) whole = m.Selected[i][k] != 0;
  if (!whole) return EqualRingRun(m, i, rows);
  CircleRing(m, i, rows);
  return true;
}

}  // namespace

void TLatheMode::LatheRotate(TSculptData& model, double degrees) const {
  const TGridGeometry& g = Context.Grid;
  const double a = degrees * std::numbers::pi / 180.0;
  const double cosA = std::cos(a), sinA = std::sin(a);
  const double rc = LatheRadius(model.SelectionCentre), zc = model.SelectionCentre.Z;
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k) {
      if (!Movable(model, i, k)) continue;
      const TDbl3D& b = model.BaseVertices[i][k];
      const double dr = LatheRadius(b) - rc, dz = b.Z - zc;
      PlaceInProfile(model, i, k, rc + cosA * dr - sinA * dz, zc + sinA * dr + cosA * dz);
    }
}

void TLatheMode::LatheAlign(TSculptData& model, bool vertical) const {
  const TGridGeometry& g = Context.Grid;
  const double rc = LatheRadius(model.SelectionCentre), zc = model.SelectionCentre.Z;
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k) {
      if (!Movable(model, i, k)) continue;
      if (vertical) SetRadius(model.Vertices[i][k], model.BaseVertices[i][k], rc);
      else model.Vertices[i][k].Z = zc;
    }
}

bool TLatheMode::LatheEqualIntervals(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  bool ran = false;
  for (int i = 0; i < g.ColumnCount; ++i) {
    const bool spaced = model.SculptType == stTorus ? EqualTorusColumn(model, i, g.RowCount)
                                                    : EqualOpenColumn(model, i, g.RowCount);
    ran = spaced || ran;
  }
  return ran;
}

void TLatheMode::LatheTorusTwist(TSculptData& model, int direction) const {
  const TGridGeometry& g = Context.Grid;
  const int R = g.RowCount;
  for (int i = 0; i < g.ColumnCount; ++i) {
    // The tube's centre in this column: the mean of its ring (row 0 repeats row R-1).
    TDbl3D mean{};
    for (int k = 1; k < R; ++k)
      for (int axis = 0; axis < 3; ++axis) mean[axis] += model.Vertices[i][k][axis] / (R - 1);
    const double tc = LatheRadius(mean);
    const double beta = direction * LatheColumnAngle(i, g);
    const double cosB = std::cos(beta), sinB = std::sin(beta);
    for (int k = 0; k < R; ++k) {
      if (model.Locked[i][k] != 0) continue;
      const TDbl3D& b = model.BaseVertices[i][k];
      const double dr = LatheRadius(b) - tc, dz = model.Vertices[i][k].Z - mean.Z;
      PlaceInProfile(model, i, k, tc + cosB * dr - sinB * dz, mean.Z + sinB * dr + cosB * dz);
    }
  }
}

bool TLatheMode::LatheSideSmooth(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  // The ring of columns 0 .. C-2; the last column repeats the first, and the marks past
  // the grid mean nothing, so neither is counted and no search leaves the ring.
  const int ring = g.ColumnCount - 1;
  int linked = 0;
  for (int j = 0; j < ring; ++j) linked += Sides[j] != 0 ? 1 : 0;
  if (linked < 2) return false;
  for (int j = 0; j < ring; ++j) {
    if (Sides[j] != 0) continue;
    int p = j, a = 0, n = j, c = 0;
    do {
      p = (p - 1 + ring) % ring;
      ++a;
    } while (Sides[p] == 0 && a < ring);
    do {
      n = (n + 1) % ring;
      ++c;
    } while (Sides[n] == 0 && c < ring);
    const double w = a + c;
    for (int k = 0; k < g.RowCount; ++k) {
      if (model.Locked[j][k] != 0) continue;
      const TDbl3D& vp = model.Vertices[p][k];
      const TDbl3D& vn = model.Vertices[n][k];
      const double rho = (c * LatheRadius(vp) + a * LatheRadius(vn)) / w;
      const double alphaP = std::atan2(vp.Y, vp.X);
      double alphaN = std::atan2(vn.Y, vn.X);
      if (alphaP > alphaN) alphaN += 2.0 * std::numbers::pi;
      const double alpha = (c * alphaP + a * alphaN) / w;
      model.Vertices[j][k] = TDbl3D{rho * std::cos(alpha), rho * std::sin(alpha), (c * vp.Z + a * vn.Z) / w};
    }
  }
  return true;
}

}  // namespace orvane
