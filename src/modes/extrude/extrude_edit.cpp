// EXTRUDE editing: picking and selecting section points, moving and transforming them, the frame.
#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"
#include "modes/extrude/extrude.h"
#include "modes/shared/drag_steps.h"

namespace orvane {



bool TExtrudeMode::Press(TSculptData& model, int x, int y, bool add) {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  const auto [first, last] = SectionRows(model);
  int hitColumn = -1, hitRow = -1;
  // Rows upwards and columns upwards: the first point under the mouse wins.
  for (int r = first; r <= last && hitRow < 0; ++r)
    for (int i = 0; i < g.ColumnCount; ++i) {
      const TDbl3D& v = model.Vertices[i][r];
      if (InSquare(x, y, ViewX(v.X), ViewY(v.Y), h)) {
        hitColumn = i;
        hitRow = r;
        break;
      }
    }
  if (hitRow >= 0) {
    // A press on a selected point keeps the selection so that all of it can be dragged.
    if (model.Selected[hitColumn][hitRow] == 0 && !add) FillFlags(model.Selected, 0, g);
    model.Selected[hitColumn][hitRow] = 1;
  }
  ExtrudeAxisRules(model);
  UpdateSelection(model, g);
  return hitRow >= 0;
}

void TExtrudeMode::SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) {
  const TGridGeometry& g = Context.Grid;
  if (!add) FillFlags(model.Selected, 0, g);
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  const auto [first, last] = SectionRows(model);
  for (int r = first; r <= last; ++r)
    for (int i = 0; i < g.ColumnCount; ++i) {
      const TDbl3D& v = model.Vertices[i][r];
      const int x = ViewX(v.X), y = ViewY(v.Y);
      if (left <= x && x <= right && top <= y && y <= bottom) model.Selected[i][r] = 1;
    }
  ExtrudeAxisRules(model);
  UpdateSelection(model, g);
}

void TExtrudeMode::DragMove(TSculptData& model, double dx, double dy) {
  const TGridGeometry& g = Context.Grid;
  // The view mirrors X, so dragging right lowers X; dragging up raises Y.
  const double dX = -FiniteOr0(dx) / 127.0;
  const double dY = FiniteOr0(dy) / 127.0;
  // Every step starts from the committed grid: partners and linked rows come back whole.
  RestoreBase(model, Context.Grid);
  for (int k = 0; k < g.RowCount; ++k)
    for (int i = 0; i < g.ColumnCount; ++i) {
      if (model.Selected[i][k] == 0 || model.Locked[i][k] != 0) continue;
      model.Vertices[i][k].X = model.BaseVertices[i][k].X + dX;
      model.Vertices[i][k].Y = model.BaseVertices[i][k].Y + dY;
      ApplySymmetry(model, i, k);
    }
  SnapIfGrid(model, Context);
  SpreadSection(model);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

void TExtrudeMode::UpdateFrame(TSculptData& model, bool recentre) {
  // Corner 0 is the top left on the mirrored screen: the largest X and the largest Y.
  FitFrame(model, Context.Grid, [](const TDbl3D& v) { return TDPoint{v.X, v.Y}; },
           {.MaxX = true, .MaxY = true}, recentre);
}

int TExtrudeMode::HitTest(TSculptData& model, int x, int y) {
  if (model.SelectedCount < 2) return fhNone;
  return FrameHitTest(Context.Settings, FramePixels(model.Frame), x, y);
}

void TExtrudeMode::DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) {
  const std::optional<TFrameDrag> drag = FrameDrag(model, code, XAt(x0), YAt(y0), XAt(x), YAt(y));
  if (!drag) return;
  const TGridGeometry& g = Context.Grid;

  RestoreBase(model, Context.Grid);
  const auto [first, last] = SectionRows(model);
  for (int r = first; r <= last; ++r)
    for (int i = 0; i < g.ColumnCount; ++i) {
      if (model.Selected[i][r] != 1 || model.Locked[i][r] != 0) continue;
      const TDbl3D& b = model.BaseVertices[i][r];
      const TDPoint p = ApplyFrameDrag(*drag, b.X, b.Y);
      model.Vertices[i][r].X = p.X;
      model.Vertices[i][r].Y = p.Y;
      ApplySymmetry(model, i, r);
    }
  model.Frame = TransformFrame(model.BaseFrame, *drag);

  // Here the linked rows follow before the snap.
  SpreadSection(model);
  SnapIfGrid(model, Context);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

void TExtrudeMode::DragFollow(TSculptData& model, double dx, double dy) {
  // The view mirrors X, so dragging right lowers X; dragging up raises Y.
  FollowPivot(model, Context.Settings, -FiniteOr0(dx) / 127.0, FiniteOr0(dy) / 127.0);
}

}  // namespace orvane
