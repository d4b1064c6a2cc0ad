// BendTorus editing: picking and selecting rail points, moving and transforming them, the frame.
#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"
#include "modes/bend_torus/bend_torus.h"
#include "modes/shared/drag_steps.h"

namespace orvane {



void TBendTorusMode::Finish(TSculptData& model) const {
  Rebuild(model);
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
}

bool TBendTorusMode::Press(TSculptData& model, int x, int y, bool add) {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  int hitColumn = -1, hitRow = -1;
  // From the last distinct column down, rail A first: the higher column wins where markers
  // overlap (column C-1 repeats column 0 and is not looked at).
  for (int i = g.ColumnCount - 2; i >= 0 && hitColumn < 0; --i)
    for (int rail : Rails()) {
      const TDbl3D& v = model.Vertices[i][rail];
      if (InSquare(x, y, ViewX(v.X), ViewY(v.Y), h)) {
        hitColumn = i;
        hitRow = rail;
        break;
      }
    }
  if (hitColumn >= 0) {
    // A press on a selected point keeps the selection so that all of it can be dragged.
    if (model.Selected[hitColumn][hitRow] == 0 && !add) FillFlags(model.Selected, 0, g);
    model.Selected[hitColumn][hitRow] = 1;
  }
  UpdateSelection(model, g);
  return hitColumn >= 0;
}

void TBendTorusMode::SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) {
  const TGridGeometry& g = Context.Grid;
  if (!add) FillFlags(model.Selected, 0, g);
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int rail : Rails()) {
      const TDbl3D& v = model.Vertices[i][rail];
      const int x = ViewX(v.X), y = ViewY(v.Y);
      if (left <= x && x <= right && top <= y && y <= bottom) model.Selected[i][rail] = 1;
    }
  UpdateSelection(model, g);
}

void TBendTorusMode::DragMove(TSculptData& model, double dx, double dy) {
  const TGridGeometry& g = Context.Grid;
  // Both axes fall: dragging right lowers X, dragging up (dy > 0) raises Y.
  const double dX = -FiniteOr0(dx) / 127.0;
  const double dY = FiniteOr0(dy) / 127.0;
  // Every step starts from the committed grid, so columns whose rails come back are whole again.
  RestoreBase(model, Context.Grid);
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int rail : Rails()) {
      if (model.Selected[i][rail] == 0 || model.Locked[i][rail] != 0) continue;
      model.Vertices[i][rail].X = model.BaseVertices[i][rail].X + dX;
      model.Vertices[i][rail].Y = model.BaseVertices[i][rail].Y + dY;
    }
  SnapIfGrid(model, Context);
  Finish(model);
}

void TBendTorusMode::UpdateFrame(TSculptData& model, bool recentre) {
  // Corner 0 is the top left on the screen: the largest X and the largest Y.
  FitFrame(model, Context.Grid, [](const TDbl3D& v) { return TDPoint{v.X, v.Y}; },
           {.MaxX = true, .MaxY = true}, recentre);
}

TFramePixels TBendTorusMode::FramePixels(const TSelectionFrame& frame) const {
  return FramePixelsOf(frame, [this](double v) { return ViewX(v); }, [this](double v) { return ViewY(v); });
}

int TBendTorusMode::HitTest(TSculptData& model, int x, int y) {
  if (model.SelectedCount < 2) return fhNone;
  return FrameHitTest(Context.Settings, FramePixels(model.Frame), x, y);
}

void TBendTorusMode::DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) {
  const std::optional<TFrameDrag> drag = FrameDrag(model, code, XAt(x0), YAt(y0), XAt(x), YAt(y));
  if (!drag) return;
  const TGridGeometry& g = Context.Grid;

  RestoreBase(model, Context.Grid);
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int rail : Rails()) {
      if (model.Selected[i][rail] != 1 || model.Locked[i][rail] != 0) continue;
      const TDbl3D& b = model.BaseVertices[i][rail];
      const TDPoint p = ApplyFrameDrag(*drag, b.X, b.Y);
      model.Vertices[i][rail].X = p.X;
      model.Vertices[i][rail].Y = p.Y;
    }
  model.Frame = TransformFrame(model.BaseFrame, *drag);

  // Here the columns are rebuilt before the snap.
  Rebuild(model);
  SnapIfGrid(model, Context);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

void TBendTorusMode::DragFollow(TSculptData& model, double dx, double dy) {
  // Both axes fall: dragging right lowers X, dragging up (dy > 0) raises Y.
  FollowPivot(model, Context.Settings, -FiniteOr0(dx) / 127.0, FiniteOr0(dy) / 127.0);
}

}  // namespace orvane
