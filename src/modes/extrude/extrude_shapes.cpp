// EXTRUDE shape commands: the section pillars, Fill Pillar and the cap optimisation.
#include "modes/extrude/extrude_shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "grid/side_split.h"
#include "modes/extrude/extrude.h"

namespace orvane {

namespace {

// Linear blend from a toward b: t 0 gives a, t 1 gives b, and t 0.5 gives the midpoint.
TDPoint Mix(const TDPoint& a, const TDPoint& b, double t) { return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}; }

// The Z of the cross product (a - o) × (b - o). Its sign tells which side of the line from o
// through a the point b lies on, and it is 0 when b is on that line.
double Cross(const TDPoint& o, const TDPoint& a, const TDPoint& b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// Each segment's ends lie strictly on opposite sides of the other's line.
bool ProperlyCross(const TDPoint& p1, const TDPoint& p2, const TDPoint& q1, const TDPoint& q2) {
  // An end that lies on the other line gives 0, so touching or shared ends never count as
  // crossing.
  const double d1 = Cross(p1, p2, q1), d2 = Cross(p1, p2, q2);
  const double d3 = Cross(q1, q2, p1), d4 = Cross(q1, q2, p2);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The cap in X-Y while OptimizeCap rebuilds it: [column][ring] with a fixed flag each.
struct TCapWork {
  // Points and flags are stored column by column. With Rings 5, At(2, 3) reads index 2 * 5 + 3 =
  // 13.
  int Columns = 0;
  std::vector<TDPoint> Points;
  std::vector<char> Fixed;
  int Rings = 0;
  TDPoint& At(int c, int r) { return Points[std::size_t(c * Rings + r)]; }
  char& IsFixed(int c, int r) { return Fixed[std::size_t(c * Rings + r)]; }
};

}  // namespace

// Rebuilds each row at the distance of its column 0 point from the axis and keeps that point's Z.
// Sides 0 gives a round pillar with one corner per ring column. Otherwise SideSplit says how many
// columns each side gets. An empty split returns false before anything changes.
bool TExtrudeMode::SectionPillar(TSculptData& model, int sides) const {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, ring = C - 1;
  std::span<const int> split;
  if (sides != 0) {
    split = SideSplit(SideSplitLevel(C), sides);
    if (split.empty()) return false;
  }
  // A SPHERE reshapes only its bottom cap rows. Other types reshape every row.
  const int last = model.SculptType == stSphere ? g.CapRows : g.RowCount - 1;
  for (int k = 0; k <= last; ++k) {
    const TDbl3D p = model.Vertices[0][k];
    const double r = std::hypot(p.X, p.Y), z0 = p.Z;
    const auto corner = [&](int s) {
      // With sides 4, corner(1) is at 90 degrees, and corner(4) comes back to corner(0).
      const double a = 2.0 * std::numbers::pi * s / (sides == 0 ? ring : sides);
      return TDPoint{r * std::cos(a), r * std::sin(a)};
    };
    const auto place = [&](int i, const TDPoint& q) {
      if (model.Locked[i][k] == 0) model.Vertices[i][k] = {q.X, q.Y, z0};
    };
    if (sides == 0) {
      for (int i = 0; i < C; ++i) place(i, corner(i));
      continue;
    }
    int i = 0;
    for (int s = 0; s < sides; ++s) {
      const int n = split[std::size_t(s)];
      // Side s covers columns from corner s up to just short of corner s+1. The i < ring check
      // stops the fill if the split counts sum past the ring.
      for (int t = 0; t < n && i < ring; ++t, ++i) place(i, Mix(corner(s), corner(s + 1), double(t) / n));
    }
    // The last column closes the ring, as the round pillar's does.
    place(ring, corner(0));
  }
  return true;
}

bool FillPillarShape(TSculptData& model, const TGridGeometry& grid) {
  if (model.SculptType != stSphere) return false;
  const int C = grid.ColumnCount, R = grid.RowCount, B = grid.CapRows;
  // Each square side gets q columns. C 33 gives q 8, which covers columns 0 to 31.
  const int q = (C - 1) / 4;
  const auto place = [&](int i, int k, double x, double y, double z) {
    if (model.Locked[i][k] == 0) model.Vertices[i][k] = {x, y, z};
  };
  if (q >= 1) {
    for (int k = 0; k <= B; ++k) {
      // The half-width g grows from 0 at the pole to 127/128 at ring B.
      const double g = double(k) / B * 127.0 / 128.0;
      for (int t = 0; t < q; ++t) {
        // u runs from 0 to just under 2. Each side goes from one corner of the square toward the
        // next, ending one step short of it.
        const double u = 2.0 * t / q;
        place(t, k, g, (u - 1) * g, -1.0);
        place(q + t, k, (1 - u) * g, g, -1.0);
        place(2 * q + t, k, -g, (1 - u) * g, -1.0);
        place(3 * q + t, k, (u - 1) * g, -g, -1.0);
      }
    }
  }
  // Z climbs linearly from -1 at row B to 1 at row R-B-1.
  for (int k = B + 1; k <= R - B - 1; ++k)
    for (int i = 0; i < C - 1; ++i)
      place(i, k, model.Vertices[i][B].X, model.Vertices[i][B].Y, double(k - B) / (R - 2 * B - 1) * 2 - 1);
  // Row k copies the X-Y of row R-1-k, so row R-1 repeats the pole.
  for (int k = R - B; k <= R - 1; ++k)
    for (int i = 0; i < C - 1; ++i) place(i, k, model.Vertices[i][R - 1 - k].X, model.Vertices[i][R - 1 - k].Y, 1.0);
  return true;
}

// Only the pole (ring 0) and the outline (ring B) start fixed. The rings between are settled from
// the outline inward.
void TExtrudeMode::OptimizeCap(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, B = g.CapRows, ring = C - 1;
  TCapWork w;
  w.Columns = C;
  w.Rings = B + 1;
  w.Points.resize(std::size_t(C * w.Rings));
  w.Fixed.assign(std::size_t(C * w.Rings), 0);
  for (int c = 0; c < C; ++c)
    for (int r = 0; r <= B; ++r) {
      w.At(c, r) = {model.Vertices[c][r].X, model.Vertices[c][r].Y};
      w.IsFixed(c, r) = r == 0 || r == B;
    }
  const TDPoint centre = w.At(0, 0);
  const auto crossesRing = [&](const TDPoint& p, int r) {
    for (int c = 0; c < ring; ++c)
      if (ProperlyCross(centre, p, w.At(c, r), w.At((c + 1) % ring, r))) return true;
    return false;
  };
  for (int r = B; r >= 1; --r) {
    for (int c = 0; c < ring; ++c) {
      if (!w.IsFixed(c, r)) {
        // Each neighbour on this ring when it is settled there, else on the ring outside.
        const int prev = (c - 1 + ring) % ring, next = (c + 1) % ring;
        // A point not yet fixed moves to the midpoint of its neighbours.
        const TDPoint a = w.IsFixed(prev, r) ? w.At(prev, r) : w.At(prev, r + 1);
        const TDPoint b = w.IsFixed(next, r) ? w.At(next, r) : w.At(next, r + 1);
        w.At(c, r) = Mix(a, b, 0.5);
        w.IsFixed(c, r) = 1;
      }
      // If the spoke from the pole to this point crosses no segment of its own ring, the inner
      // points are spaced evenly along it. For r 4 they sit at 1/4, 1/2 and 3/4. The two segments
      // that end at the point give 0 and do not count.
      if (w.IsFixed(c, r - 1) || crossesRing(w.At(c, r), r)) continue;
      // A spoke inside the outline: the inner rings evenly spaced along it.
      for (int j = 1; j < r; ++j) {
        w.At(c, j) = Mix(w.At(c, 0), w.At(c, r), double(j) / r);
        w.IsFixed(c, j) = 1;
      }
    }
    // The seam column repeats column 0.
    w.At(ring, r) = w.At(0, r);
  }
  for (int r = 0; r <= B; ++r) {
    for (int c = 0; c < ring; ++c) {
      if (model.Locked[c][r] != 0) continue;
      model.Vertices[c][r].X = w.At(c, r).X;
      model.Vertices[c][r].Y = w.At(c, r).Y;
    }
    // The seam is written even when it is locked, so it always matches column 0.
    model.Vertices[ring][r].X = w.At(0, r).X;
    model.Vertices[ring][r].Y = w.At(0, r).Y;
  }
}

}  // namespace orvane
