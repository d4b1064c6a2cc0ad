// BEND editing: picking and selecting rail points, moving and transforming them, the frame.
#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"
#include "modes/bend/bend.h"
#include "modes/shared/drag_steps.h"

namespace orvane {



bool TBendMode::Press(TSculptData& model, int x, int y, bool add) {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  int hitColumn = -1, hitRow = -1;
  // From the top row down, rail A first: the higher row wins where markers overlap.
  for (int k = g.RowCount - 1; k >= 0 && hitRow < 0; --k)
    for (int c : Rails()) {
      const TDbl3D& v = model.Vertices[c][k];
      if (InSquare(x, y, ViewX(v.X), ViewY(v.Z), h)) {
        hitColumn = c;
        hitRow = k;
        break;
      }
    }
  if (hitRow >= 0) {
    // A press on a selected point keeps the selection so that all of it can be dragged.
    if (model.Selected[hitColumn][hitRow] == 0 && !add) FillFlags(model.Selected, 0, g);
    model.Selected[hitColumn][hitRow] = 1;
  }
  UpdateSelection(model, g);
  return hitRow >= 0;
}

void TBendMode::SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) {
  const TGridGeometry& g = Context.Grid;
  if (!add) FillFlags(model.Selected, 0, g);
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  for (int k = 0; k < g.RowCount; ++k)
    for (int c : Rails()) {
      const TDbl3D& v = model.Vertices[c][k];
      const int x = ViewX(v.X), y = ViewY(v.Z);
      if (left <= x && x <= right && top <= y && y <= bottom) model.Selected[c][k] = 1;
    }
  UpdateSelection(model, g);
}

void TBendMode::DragMove(TSculptData& model, double dx, double dy) {
  const TGridGeometry& g = Context.Grid;
  // The view mirrors X: dragging right lowers X; dragging down raises Z.
  const double dX = -FiniteOr0(dx) / 127.0;
  const double dZ = -FiniteOr0(dy) / 127.0;
  // Every step starts from the committed grid, so rows whose rails come back are whole again.
  RestoreBase(model, Context.Grid);
  for (int k = 0; k < g.RowCount; ++k)
    for (int c : Rails()) {
      if (model.Selected[c][k] == 0 || model.Locked[c][k] != 0) continue;
      model.Vertices[c][k].X = model.BaseVertices[c][k].X + dX;
      model.Vertices[c][k].Z = model.BaseVertices[c][k].Z + dZ;
    }
  SnapIfGrid(model, Context);
  Rebuild(model);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

void TBendMode::UpdateFrame(TSculptData& model, bool recentre) {
  // Corner 0 is the top left on the screen: the largest X (mirrored), the smallest Z.
  FitFrame(model, Context.Grid, [](const TDbl3D& v) { return TDPoint{v.X, v.Z}; },
           {.MaxX = true, .MaxY = false}, recentre);
}

TFramePixels TBendMode::FramePixels(const TSelectionFrame& frame) const {
  return FramePixelsOf(frame, [this](double v) { return ViewX(v); }, [this](double v) { return ViewY(v); });
}

int TBendMode::HitTest(TSculptData& model, int x, int y) {
  if (model.SelectedCount < 2) return fhNone;
  return FrameHitTest(Context.Settings, FramePixels(model.Frame), x, y);
}

void TBendMode::DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) {
  const std::optional<TFrameDrag> drag = FrameDrag(model, code, XAt(x0), ZAt(y0), XAt(x), ZAt(y));
  if (!drag) return;
  const TGridGeometry& g = Context.Grid;

  RestoreBase(model, Context.Grid);
  for (int k = 0; k < g.RowCount; ++k)
    for (int c : Rails()) {
      if (model.Selected[c][k] != 1 || model.Locked[c][k] != 0) continue;
      const TDbl3D& b = model.BaseVertices[c][k];
      const TDPoint p = ApplyFrameDrag(*drag, b.X, b.Z);
      model.Vertices[c][k].X = p.X;
      model.Vertices[c][k].Z = p.Y;
    }
  model.Frame = TransformFrame(model.BaseFrame, *drag);

  // Here the rows are rebuilt before the snap.
  Rebuild(model);
  SnapIfGrid(model, Context);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

void TBendMode::DragFollow(TSculptData& model, double dx, double dy) {
  // The view mirrors X: dragging right lowers X; dragging down raises Z.
  FollowPivot(model, Context.Settings, -FiniteOr0(dx) / 127.0, -FiniteOr0(dy) / 127.0);
}

}  // namespace orvane
