// EXTRUDE Edit, Shape and Sides commands: which operation runs, and the spread, clamp and
// recount that end it.
#include <cmath>
#include <numbers>

#include "grid/grid_ops.h"
#include "modes/extrude/extrude.h"
#include "modes/extrude/extrude_shapes.h"
#include "modes/shared/row_twist.h"
#include "modes/shared/side_smooth.h"

namespace orvane {

namespace {

bool Movable(const TSculptData& m, int i, int k) { return m.Selected[i][k] != 0 && m.Locked[i][k] == 0; }

}  // namespace

void TExtrudeMode::FinishSpread(TSculptData& model) const {
  SpreadSection(model);
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
}

void TExtrudeMode::ExtrudeRotate(TSculptData& model, double degrees) const {
  const TGridGeometry& g = Context.Grid;
  const double a = degrees * std::numbers::pi / 180.0;
  const double ca = std::cos(a), sa = std::sin(a);
  const double cx = model.SelectionCentre.X, cy = model.SelectionCentre.Y;
  for (int k = 0; k < g.RowCount; ++k)
    for (int i = 0; i < g.ColumnCount; ++i) {
      if (!Movable(model, i, k)) continue;
      TDbl3D& v = model.Vertices[i][k];
      const double x = v.X - cx, y = v.Y - cy;
      v.X = ca * x - sa * y + cx;
      v.Y = sa * x + ca * y + cy;
      ApplySymmetry(model, i, k);
    }
}

void TExtrudeMode::ExtrudeAlign(TSculptData& model, bool vertical) const {
  const TGridGeometry& g = Context.Grid;
  // Vertical lines X up (a column on the screen), horizontal lines Y up; row by row.
  const int axis = vertical ? 0 : 1;
  for (int k = 0; k < g.RowCount; ++k) {
    double sum = 0.0;
    int n = 0;
    for (int i = 0; i < g.ColumnCount; ++i)
      if (model.Selected[i][k] != 0) {
        sum += model.Vertices[i][k][axis];
        ++n;
      }
    if (n == 0) continue;
    const double mean = sum / n;
    for (int i = 0; i < g.ColumnCount; ++i) {
      if (!Movable(model, i, k)) continue;
      model.Vertices[i][k][axis] = mean;
      ApplySymmetry(model, i, k);
    }
  }
}

bool TExtrudeMode::Rotate(TSculptData& model, double degrees) {
  if (model.SelectedCount == 0 || !std::isfinite(degrees)) return false;
  ExtrudeRotate(model, degrees);
  FinishSpread(model);
  return true;
}

bool TExtrudeMode::Align(TSculptData& model, bool vertical) {
  if (model.SelectedCount == 0) return false;
  ExtrudeAlign(model, vertical);
  FinishSpread(model);
  return true;
}

bool TExtrudeMode::EqualIntervals(TSculptData& model) {
  if (!ExtrudeEqualIntervals(model, false)) return false;
  FinishSpread(model);
  return true;
}

bool TExtrudeMode::EqualCurves(TSculptData& model) {
  if (!ExtrudeEqualIntervals(model, true)) return false;
  FinishSpread(model);
  return true;
}

bool TExtrudeMode::Twist(TSculptData& model, int, double degrees) {
  const TGridGeometry& g = Context.Grid;
  if (model.SculptType != stSphere || !std::isfinite(degrees)) return false;
  RowTwist(model, g, g.CapRows, g.RowCount - 1 - g.CapRows, degrees);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TExtrudeMode::Optimize(TSculptData& model) {
  OptimizeCap(model);
  FinishSpread(model);
  return true;
}

bool TExtrudeMode::Smooth(TSculptData& model, double radius) {
  if (model.SelectedCount == 0 || !(radius > 0)) return false;
  // Around the section only: the rows along the extrusion may be shaped on their own.
  GaussSmooth(model, Context.Grid, radius, 0.0);
  FinishSpread(model);
  return true;
}

bool TExtrudeMode::Pillar(TSculptData& model, int corners) {
  if (!SectionPillar(model, corners)) return false;
  // A pillar row is as wide as its column 0 point in every direction, so its corners (and
  // the rows that follow them) may leave the map: clamped like every other edit.
  FinishSpread(model);
  return true;
}

bool TExtrudeMode::FillPillar(TSculptData& model) {
  if (!FillPillarShape(model, Context.Grid)) return false;
  UpdateSelection(model, Context.Grid);
  return true;
}

bool TExtrudeMode::SideSmooth(TSculptData& model) {
  if (!ExtrudeSideSmooth(model, Context.Grid, Sides, SectionRow())) return false;
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
  return true;
}

}  // namespace orvane
