// BEND Edit, Shape and Section commands on the rail points; each rebuilds the rows whose
// rail points it moved.
#include <array>
#include <cmath>
#include <numbers>

#include "grid/grid_ops.h"
#include "grid/shape_presets.h"
#include "modes/bend/bend.h"

namespace orvane {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool Movable(const TSculptData& m, int c, int k) { return m.Selected[c][k] != 0 && m.Locked[c][k] == 0; }

// Row k turned about the horizontal line through the rung's middle that is perpendicular
// to the rung, by phi radians.
void TwistBendRow(TSculptData& model, const TGridGeometry& g, int k, double phi) {
  const TDbl3D a = model.Vertices[0][k];
  const TDbl3D b = model.Vertices[g.MidColumn][k];
  const TDbl3D mc{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
  const double angle = std::atan2(a.Z - mc.Z, a.X - mc.X);
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double cf = std::cos(phi), sf = std::sin(phi);
  for (int i = 0; i <= g.ColumnCount - 2; ++i) {
    if (model.Locked[i][k] != 0) continue;
    TDbl3D& v = model.Vertices[i][k];
    const double dx = v.X - mc.X, dy = v.Y - mc.Y, dz = v.Z - mc.Z;
    // The rung along X, the turn in the X-Y plane, and back.
    const double px = ca * dx + sa * dz, pz = -sa * dx + ca * dz;
    const double qx = cf * px - sf * dy, qy = sf * px + cf * dy;
    v = {mc.X + ca * qx - sa * pz, mc.Y + qy, mc.Z + sa * qx + ca * pz};
  }
}

}  // namespace

bool TBendMode::Rotate(TSculptData& model, double degrees) {
  const TGridGeometry& g = Context.Grid;
  const double theta = degrees * kDegree;
  const double c = std::cos(theta), s = std::sin(theta);
  const double cx = model.SelectionCentre.X, cz = model.SelectionCentre.Z;
  for (int k = 0; k < g.RowCount; ++k)
    for (int rail : Rails()) {
      if (!Movable(model, rail, k)) continue;
      TDbl3D& v = model.Vertices[rail][k];
      const double x = v.X - cx, z = v.Z - cz;
      v.X = cx + c * x - s * z;
      v.Z = cz + s * x + c * z;
    }
  Rebuild(model);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TBendMode::Align(TSculptData& model, bool vertical) {
  const TGridGeometry& g = Context.Grid;
  // Vertical lines up X (a column on the screen), horizontal lines up Z.
  const int axis = vertical ? 0 : 2;
  std::array<int, 2> count{}, onlyRow{-1, -1};
  for (int r = 0; r < 2; ++r) {
    const int rail = Rails()[r];
    double sum = 0.0;
    for (int k = 0; k < g.RowCount; ++k)
      if (model.Selected[rail][k] != 0) {
        sum += model.Vertices[rail][k][axis];
        ++count[r];
        onlyRow[r] = k;
      }
    if (count[r] < 2) continue;
    const double mean = sum / count[r];
    for (int k = 0; k < g.RowCount; ++k)
      if (Movable(model, rail, k)) model.Vertices[rail][k][axis] = mean;
  }
  // One facing point on each rail in the same row: the two are brought level.
  if (count[0] == 1 && count[1] == 1 && onlyRow[0] == onlyRow[1]) {
    const int k = onlyRow[0];
    const double mean = (model.Vertices[0][k][axis] + model.Vertices[g.MidColumn][k][axis]) / 2;
    for (int rail : Rails())
      if (model.Locked[rail][k] == 0) model.Vertices[rail][k][axis] = mean;
  }
  Rebuild(model);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TBendMode::EqualIntervals(TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  for (int rail : Rails()) {
    int n = 0, first = -1, last = -1;
    for (int k = 0; k < g.RowCount; ++k)
      if (model.Selected[rail][k] != 0) {
        if (first < 0) first = k;
        last = k;
        ++n;
      }
    if (n <= 2) continue;
    const TDbl3D from = model.Vertices[rail][first], to = model.Vertices[rail][last];
    int j = 0;
    for (int k = first; k <= last; ++k) {
      if (model.Selected[rail][k] == 0) continue;
      if (model.Locked[rail][k] == 0) {
        TDbl3D& v = model.Vertices[rail][k];
        v.X = ((n - 1 - j) * from.X + j * to.X) / (n - 1);
        v.Z = ((n - 1 - j) * from.Z + j * to.Z) / (n - 1);
      }
      ++j;
    }
  }
  Rebuild(model);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TBendMode::SameWidth(TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int m = g.MidColumn;
  const auto both = [&](int k) { return model.Selected[0][k] != 0 && model.Selected[m][k] != 0; };
  const auto width = [&](int k) {
    const TDbl3D &a = model.Vertices[0][k], &b = model.Vertices[m][k];
    return std::hypot(a.X - b.X, a.Z - b.Z);
  };
  int n = 0;
  double sum = 0.0;
  for (int k = 1; k <= g.RowCount - 2; ++k)
    if (both(k)) {
      sum += width(k);
      ++n;
    }
  if (n > 1) {
    const double w = sum / n;
    for (int k = 1; k <= g.RowCount - 2; ++k) {
      const double d = width(k);
      if (!both(k) || !(d > 0)) continue;
      const double mx = (model.Vertices[0][k].X + model.Vertices[m][k].X) / 2;
      const double mz = (model.Vertices[0][k].Z + model.Vertices[m][k].Z) / 2;
      for (int rail : Rails()) {
        if (model.Locked[rail][k] != 0) continue;
        TDbl3D& v = model.Vertices[rail][k];
        v.X = mx + (v.X - mx) / d * w;
        v.Z = mz + (v.Z - mz) / d * w;
      }
    }
  }
  Rebuild(model);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TBendMode::Magnet(TSculptData& model) {
  orvane::Magnet(model, Context.Grid);
  Rebuild(model);
  // A rebuilt section grows with its rung and may leave the map's range.
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
  return true;
}

bool TBendMode::Smooth(TSculptData& model, double radius) {
  // Each rail point is smoothed only with its neighbours along its rail.
  GaussSmooth(model, Context.Grid, 0.0, radius);
  Rebuild(model);
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
  return true;
}

bool TBendMode::Twist(TSculptData& model, int, double degrees) {
  const TGridGeometry& g = Context.Grid;
  if (model.SculptType != stSphere) return false;
  const int m = g.MidColumn;
  const auto counted = [&](int k) { return model.Selected[0][k] != 0 || model.Selected[m][k] != 0; };
  int n = 0;
  for (int k = 1; k <= g.RowCount - 2; ++k) n += counted(k) ? 1 : 0;
  UpdateSelection(model, g);
  if (n == 0) return false;  // no selected row: nothing turns
  // Rows before the first selected one stay, the selected rows turn by growing angles and
  // every row after the last one by the full angle.
  int j = 0;
  for (int k = 1; k <= g.RowCount - 2; ++k) {
    if (counted(k)) ++j;
    TwistBendRow(model, g, k, j * degrees / n * kDegree);
  }
  // A turned section may stand out of the map's range.
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TBendMode::Pillar(TSculptData& model, int corners) { return BendShapePreset(model, Context.Grid, corners); }

bool TBendMode::ApplySectionToAll(TSculptData& model) {
  const int type = SectionType();
  if (type == 0) return false;  // Normal keeps the rows as they are
  const auto [first, last] = BendRowRange(model, Context.Grid);
  const TBendSection section = Section();
  for (int k = first; k <= last; ++k) ApplyBendSection(model, section, k);
  UpdateSelection(model, Context.Grid);
  return true;
}

}  // namespace orvane
