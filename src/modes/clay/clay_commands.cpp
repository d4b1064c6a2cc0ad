// CLAY Edit commands, all in the current view plane: rotate, align and equal intervals.
#include <cmath>
#include <numbers>

#include "modes/clay/clay.h"
#include "modes/shared/line_runs.h"

namespace orvane {

bool TClayMode::Rotate(TSculptData& model, double degrees) {
  if (model.SelectedCount == 0 || !std::isfinite(degrees)) return false;
  const TGridGeometry& g = Context.Grid;
  const double theta = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  const int ha = ClayView.HAxis, va = ClayView.VAxis;
  const double ch = model.SelectionCentre[ha], cv = model.SelectionCentre[va];
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k) {
      if (model.Selected[i][k] == 0 || model.Locked[i][k] != 0) continue;
      TDbl3D& v = model.Vertices[i][k];
      const double dh = v[ha] - ch, dv = v[va] - cv;
      v[ha] = ch + c * dh - s * dv;
      v[va] = cv + s * dh + c * dv;
    }
  Finish(model);
  return true;
}

// Vertical puts the selection on one vertical line of the view, so it sets the horizontal axis.
bool TClayMode::Align(TSculptData& model, bool vertical) {
  if (model.SelectedCount == 0) return false;
  const TGridGeometry& g = Context.Grid;
  const int a = vertical ? ClayView.HAxis : ClayView.VAxis;
  const double centre = model.SelectionCentre[a];
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k)
      if (model.Selected[i][k] != 0 && model.Locked[i][k] == 0) model.Vertices[i][k][a] = centre;
  Finish(model);
  return true;
}

bool TClayMode::EqualIntervals(TSculptData& model) {
  // Only the plane's two coordinates: the line is spaced evenly as this view shows it.
  if (!EqualiseRun(model, Context.Grid, {ClayView.HAxis, ClayView.VAxis})) return false;
  Finish(model);
  return true;
}

bool TClayMode::EqualAvailable(const TSculptData& model) const { return ClayEqualAvailable(model, Context.Grid); }

}  // namespace orvane
