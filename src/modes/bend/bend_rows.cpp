/*
 * Rebuilds BEND cross-section rows from their two rail points. RebuildBend clamps the grid and may
 * first respace the rows hidden by the view level. It then reapplies the chosen section to each
 * row whose unlocked rail point moved. ApplyBendSection picks ReshapeBendRow for Normal,
 * ChamferBendRow for Chamfer, or ProfileBendRow for the fixed outlines. Each rebuilder skips
 * locked points.
 */
#include "modes/bend/bend_rows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "grid/rounding.h"
#include "modes/shared/rung_carry.h"

namespace orvane {

namespace {

// Gives log2 of the segment count. For example, 33 columns give level 5 and 257 give level 8; one
// column or fewer gives 0.
int SectionLevel(int columns) { return columns > 1 ? RoundToInt(std::log2(double(columns - 1)), 0, 31) : 0; }

struct TChamferPiece {
  double W0, Y0, W1, Y1;
  int TChamferCount::*Count;
};

}  // namespace

// Levels outside 4 .. 8 give all-zero counts, and ChamferBendRow then leaves the row untouched.
TChamferCount ChamferCounts(int level) {
  switch (level) {
    case 4: return {1, 2, 2};
    case 5: return {3, 6, 2};
    case 6: return {7, 14, 2};
    case 7: return {15, 30, 2};
    case 8: return {31, 62, 2};
    default: return {};
  }
}

void ReshapeBendRow(TSculptData& model, const TGridGeometry& g, int k) {
  const int m = g.MidColumn;
  const TRungCarry carry(model.Vertices[0][k], model.Vertices[m][k], model.BaseVertices[0][k],
                         model.BaseVertices[m][k], 2);
  // The loop stops at column C-2, so the closing column is not written here.
  for (int i = 0; i <= g.ColumnCount - 2; ++i) {
    // The rail points are where the user put them; only the section between follows.
    if (i == 0 || i == m || model.Locked[i][k] != 0) continue;
    // A committed rung of length 0 has no shape to carry: a circle of the new size.
    model.Vertices[i][k] = carry.HasBase() ? carry.Carry(model.BaseVertices[i][k])
                                           : carry.Circle(2 * std::numbers::pi * i / (g.ColumnCount - 1));
  }
}

// The nine pieces walk the weight of rail A, w, and the height, y. The walk goes up rail A's side,
// bevels onto the top, crosses it, runs down rail B's side and bottom, and comes back to the
// start. Together the pieces fill columns 0 to C-2.
void ChamferBendRow(TSculptData& model, const TGridGeometry& g, int k) {
  const TChamferCount counts = ChamferCounts(SectionLevel(g.ColumnCount));
  if (counts.Edge == 0) return;
  const TDbl3D a = model.Vertices[0][k];
  const TDbl3D b = model.Vertices[g.MidColumn][k];
  constexpr double f = kChamferPercent / 100.0;
  const TChamferPiece pieces[] = {
      {1, 0, 1, 1 - f, &TChamferCount::HalfSide},        {1, 1 - f, 1 - f / 2, 1, &TChamferCount::Bevel},
      {1 - f / 2, 1, f / 2, 1, &TChamferCount::Edge},    {f / 2, 1, 0, 1 - f, &TChamferCount::Bevel},
      {0, 1 - f, 0, f - 1, &TChamferCount::Edge},        {0, f - 1, f / 2, -1, &TChamferCount::Bevel},
      {f / 2, -1, 1 - f / 2, -1, &TChamferCount::Edge},  {1 - f / 2, -1, 1, f - 1, &TChamferCount::Bevel},
      {1, f - 1, 1, 0, &TChamferCount::HalfSide},
  };
  int i = 0;
  for (const TChamferPiece& piece : pieces) {
    const int n = counts.*piece.Count;
    for (int j = 0; j < n; ++j, ++i) {
      if (model.Locked[i][k] != 0) continue;
      // At j = 0 each piece starts at its own W0 and Y0. A piece's end point is the next piece's
      // start, so each corner is written once.
      const double w = ((n - j) * piece.W0 + j * piece.W1) / n;  // the weight of rail A
      const double y = ((n - j) * piece.Y0 + j * piece.Y1) / n;
      model.Vertices[i][k] = {w * a.X + (1 - w) * b.X, y, w * a.Z + (1 - w) * b.Z};
    }
  }
  // The closing column copies column 0 so that the ring meets itself.
  model.Vertices[g.ColumnCount - 1][k] = model.Vertices[0][k];
}

void ProfileBendRow(TSculptData& model, const TGridGeometry& g, const TDPoints& profile, int k) {
  // A profile whose size differs from the column count (another aspect's) leaves the row
  // unchanged.
  if (int(profile.size()) != g.ColumnCount) return;
  const TDbl3D a = model.Vertices[0][k];
  const TDbl3D b = model.Vertices[g.MidColumn][k];
  for (int i = 0; i < g.ColumnCount; ++i) {
    if (model.Locked[i][k] != 0) continue;
    const double t = profile[i].X;
    // The value t blends the rails in X and Z, while h is written straight into Y. For example, t
    // = 0.5 and h = 1 puts the point at the rung's midpoint with Y = 1. The rail entries, with t =
    // 0 or 1 and h = 0, keep their X and Z but get Y set to 0.
    model.Vertices[i][k] = {(1 - t) * a.X + t * b.X, profile[i].Y, (1 - t) * a.Z + t * b.Z};
  }
}

void ApplyBendSection(TSculptData& model, const TBendSection& s, int k) {
  // Chamfer needs no profile table. The outline types are applied only when the model's aspect
  // indexes the table; otherwise the row stays as it is.
  if (s.Type == 0) ReshapeBendRow(model, s.Grid, k);
  else if (s.Type == 1) ChamferBendRow(model, s.Grid, k);
  else if (s.Type >= 2 && s.Type < kBendSectionCount && model.Aspect >= 0 && model.Aspect < kAspectCount)
    ProfileBendRow(model, s.Grid, s.Profiles.Profile(s.Type, model.Aspect), k);
}

std::array<int, 2> BendRowRange(const TSculptData& model, const TGridGeometry& g) {
  // A SPHERE's first and last rows are poles and are never rebuilt.
  if (model.SculptType == stSphere) return {1, g.RowCount - 2};
  return {0, g.RowCount - 1};
}

void RebuildBend(TSculptData& model, const TBendSection& s, const TAppSettings& settings) {
  const TGridGeometry& g = s.Grid;
  // Clamping first means every section is built from rail points already inside the map's range.
  ClampVertices(model.Vertices, g);
  const int vl = ClampViewLevel(settings.ViewLevel);
  const std::array<int, 2> rails{0, g.MidColumn};
  // The respacing runs only with view level > 1 and RearrangeType 1. For each shown pair a, a+vl
  // where either end is selected, the hidden rows are spaced linearly between them. For example,
  // with vl = 4, row a+1 becomes 3/4 pa + 1/4 pb. The bound (R-1)/vl keeps b within the last row.
  if (vl > 1 && settings.RearrangeType == 1) {
    // The rows between the shown rows stay evenly spaced on the rail segment they belong to.
    for (int c : rails)
      for (int m = 0; m < (g.RowCount - 1) / vl; ++m) {
        const int a = m * vl, b = a + vl;
        if (model.Selected[c][a] == 0 && model.Selected[c][b] == 0) continue;
        const TDbl3D pa = model.Vertices[c][a], pb = model.Vertices[c][b];
        for (int t = 1; t < vl; ++t) {
          if (model.Locked[c][a + t] != 0) continue;
          TDbl3D& v = model.Vertices[c][a + t];
          for (int axis = 0; axis < 3; ++axis) v[axis] = ((vl - t) * pa[axis] + t * pb[axis]) / vl;
        }
      }
  }
  const auto [first, last] = BendRowRange(model, g);
  for (int k = first; k <= last; ++k) {
    // A row is rebuilt once if either unlocked rail point differs from its committed position.
    // Locked rail points never trigger a rebuild.
    const bool moved = std::any_of(rails.begin(), rails.end(), [&](int c) {
      return model.Locked[c][k] == 0 && VertexMoved(model, c, k);
    });
    if (moved) ApplyBendSection(model, s, k);
  }
}

}  // namespace orvane
