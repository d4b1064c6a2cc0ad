// LATHE menu commands: which operation runs, and the revolve, clamp and recount that end it.
#include <cmath>

#include "grid/grid_ops.h"
#include "modes/lathe/lathe.h"
#include "modes/shared/row_twist.h"

namespace orvane {

void TLatheMode::FinishRevolved(TSculptData& model) const {
  RevolveProfile(model);
  // The axis rule may mirror a profile point that sat on the map's far edge just outside it.
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
}

bool TLatheMode::Rotate(TSculptData& model, double degrees) {
  if (model.SelectedCount == 0 || !std::isfinite(degrees)) return false;
  LatheRotate(model, degrees);
  FinishRevolved(model);
  return true;
}

bool TLatheMode::Align(TSculptData& model, bool vertical) {
  if (model.SelectedCount == 0) return false;
  LatheAlign(model, vertical);
  FinishRevolved(model);
  return true;
}

bool TLatheMode::EqualIntervals(TSculptData& model) {
  if (!LatheEqualIntervals(model)) return false;
  FinishRevolved(model);
  return true;
}

bool TLatheMode::Twist(TSculptData& model, int tag, double degrees) {
  const TGridGeometry& g = Context.Grid;
  if (tag == 0) return false;
  if (model.SculptType == stTorus) {
    LatheTorusTwist(model, tag > 0 ? 1 : -1);
  } else if (model.SculptType == stSphere || model.SculptType == stCylinder) {
    // Between the lowest and the highest selected row of the profile; one row has nothing
    // to turn against.
    const int column = ProfileColumn();
    int first = -1, last = -1;
    for (int k = 0; k < g.RowCount; ++k) {
      if (model.Selected[column][k] == 0) continue;
      if (first < 0) first = k;
      last = k;
    }
    if (first < 0 || first == last || !std::isfinite(degrees)) return false;
    RowTwist(model, g, first, last, degrees);
  } else {
    return false;
  }
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TLatheMode::Magnet(TSculptData& model) {
  if (model.SelectedCount == 0) return false;
  orvane::Magnet(model, Context.Grid);
  FinishRevolved(model);
  return true;
}

bool TLatheMode::Smooth(TSculptData& model, double radius) {
  if (model.SelectedCount == 0 || !(radius > 0)) return false;
  // Along the profile only: neighbouring columns may be shaped on their own.
  GaussSmooth(model, Context.Grid, 0.0, radius);
  FinishRevolved(model);
  return true;
}

bool TLatheMode::Pillar(TSculptData& model, int corners) {
  const TGridGeometry& g = Context.Grid;
  if (model.SculptType == stTorus) {
    // Every column is written, so nothing is revolved: spreading the profile's change would
    // rescale each linked column's old ring and undo the preset wherever the columns differ
    // (a twisted tube, for one).
    if (!LatheTorusPillar(model, corners)) return false;
  } else if (model.SculptType != stSphere || !LathePillar(model, corners)) {
    return false;
  }
  // A row wider than the map's square would leave its corners outside the map.
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
  return true;
}

bool TLatheMode::Ball(TSculptData& model, int kind) {
  if (!LatheBall(model, kind)) return false;
  FinishRevolved(model);
  return true;
}

bool TLatheMode::Bevel(TSculptData& model, int) {
  LatheBevel(model);
  FinishRevolved(model);
  return true;
}

bool TLatheMode::Cushion(TSculptData& model) {
  if (!LatheCushion(model)) return false;
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
  return true;
}

bool TLatheMode::SideSmooth(TSculptData& model) {
  if (!LatheSideSmooth(model)) return false;
  FinishRevolved(model);
  return true;
}

}  // namespace orvane
