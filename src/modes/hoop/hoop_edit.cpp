// HOOP editing: picking and selecting the points of the edited row, moving and transforming
// them in the view plane, the selection frame.
#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"
#include "modes/hoop/hoop.h"
#include "modes/shared/drag_steps.h"

namespace orvane {

bool THoopMode::Press(TSculptData& model, int x, int y, bool add) {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  const int row = Row();
  int hit = -1;
  for (int i = 0; i < g.ColumnCount && hit < 0; ++i) {
    const TDPoint p = View.To(model.Vertices[i][row]);
    if (InSquare(x, y, ViewX(p.X), ViewY(p.Y), h)) hit = i;
  }
  if (hit >= 0) {
    // A press on a selected point keeps the selection so that all of it can be dragged.
    if (model.Selected[hit][row] == 0 && !add) FillFlags(model.Selected, 0, g);
    model.Selected[hit][row] = 1;
  }
  UpdateSelection(model, g);
  return hit >= 0;
}

void THoopMode::SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) {
  const TGridGeometry& g = Context.Grid;
  if (!add) FillFlags(model.Selected, 0, g);
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  const int row = Row();
  for (int i = 0; i < g.ColumnCount; ++i) {
    const TDPoint p = View.To(model.Vertices[i][row]);
    const int x = ViewX(p.X), y = ViewY(p.Y);
    if (left <= x && x <= right && top <= y && y <= bottom) model.Selected[i][row] = 1;
  }
  UpdateSelection(model, g);
}

void THoopMode::DragMove(TSculptData& model, double dx, double dy) {
  const TGridGeometry& g = Context.Grid;
  const double du = FiniteOr0(dx) / 127.0, dw = FiniteOr0(dy) / 127.0;
  const int row = Row();
  RestoreBase(model, Context.Grid);
  for (int a = 0; a < g.ColumnCount; ++a) {
    if (!Movable(model, a)) continue;
    const TDPoint p = View.To(model.BaseVertices[a][row]);
    MovePoint(model, a, {p.X + du, p.Y + dw});
  }
  const int levels = ViewMetrics(Context.Settings).Grid;
  if (levels > 0) SnapToGrid(model, g, levels);
  SpreadHoopRow(model);
}

void THoopMode::UpdateFrame(TSculptData& model, bool recentre) {
  // Corner 0 is the top left on the screen: the smallest u, the largest height.
  FitFrame(model, Context.Grid, [this](const TDbl3D& v) { return View.To(v); },
           {.MaxX = false, .MaxY = true}, recentre);
}

TFramePixels THoopMode::FramePixels(const TSelectionFrame& frame) const {
  return FramePixelsOf(frame, [this](double v) { return ViewX(v); }, [this](double v) { return ViewY(v); });
}

int THoopMode::HitTest(TSculptData& model, int x, int y) {
  if (model.SelectedCount < 2) return fhNone;
  return FrameHitTest(Context.Settings, FramePixels(model.Frame), x, y);
}

void THoopMode::DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) {
  const std::optional<TFrameDrag> drag = FrameDrag(model, code, UAt(x0), WAt(y0), UAt(x), WAt(y));
  if (!drag) return;
  const TGridGeometry& g = Context.Grid;

  const int row = Row();
  RestoreBase(model, Context.Grid);
  for (int a = 0; a < g.ColumnCount; ++a) {
    if (model.Selected[a][row] != 1 || model.Locked[a][row] != 0) continue;
    const TDPoint p = View.To(model.BaseVertices[a][row]);
    MovePoint(model, a, ApplyFrameDrag(*drag, p.X, p.Y));
  }
  model.Frame = TransformFrame(model.BaseFrame, *drag);

  // Here the snap comes after the spread; the clamp follows it, so a snapped point can
  // never end outside the map.
  SpreadHoopRow(model);
  const int levels = ViewMetrics(Context.Settings).Grid;
  if (levels > 0) {
    SnapToGrid(model, g, levels);
    ClampVertices(model.Vertices, g);
    UpdateSelection(model, g);
  }
}

void THoopMode::DragFollow(TSculptData& model, double dx, double dy) {
  FollowPivot(model, Context.Settings, FiniteOr0(dx) / 127.0, FiniteOr0(dy) / 127.0);
}

}  // namespace orvane
