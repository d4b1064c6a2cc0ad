// CLAY editing: picking the nearest vertex, rubber bands, moving within the plane, the
// frame and its handles, and the lattice refill after every edit.
#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"
#include "modes/clay/clay.h"
#include "modes/shared/drag_steps.h"

namespace orvane {

namespace {

// a + (b - a) t / n, coordinate by coordinate, as ((n - t) a + t b) / n.
TDbl3D Between(const TDbl3D& a, const TDbl3D& b, int t, int n) {
  // Interpolates t of n steps from a to b by multiplying before dividing; for example, a = 0, b =
  // 10, t = 1, n = 4 gives (3·0 + 1·10) / 4 = 2.5.
  return {((n - t) * a.X + t * b.X) / n, ((n - t) * a.Y + t * b.Y) / n, ((n - t) * a.Z + t * b.Z) / n};
}

}  // namespace



// Every edit ends with the same steps in this order: refill the lattice, clamp the result into the
// grid, then refresh the selection.
void TClayMode::Finish(TSculptData& model) const {
  RebuildClay(model);
  ClampVertices(model.Vertices, Context.Grid);
  UpdateSelection(model, Context.Grid);
}

// Vertices are clamped even when the refill is off, which happens when the view level is 1 or less
// or RearrangeType is not 1.
void TClayMode::RebuildClay(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  ClampVertices(model.Vertices, g);
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  if (vl <= 1 || Context.Settings.RearrangeType != 1) return;
  auto& v = model.Vertices;
  // Locked vertices keep their positions through the refill.
  const auto set = [&](int i, int k, const TDbl3D& value) {
    if (model.Locked[i][k] == 0) v[i][k] = value;
  };
  // Cells are vl by vl and must fit entirely. With RowCount 30 and vl 8, k0 takes 0, 8 and 16, so
  // rows 25 to 29 are never refilled.
  for (int k0 = 0; k0 + vl <= g.RowCount - 1; k0 += vl)
    for (int i0 = 0; i0 + vl <= g.ColumnCount - 1; i0 += vl) {
      const int k1 = k0 + vl, i1 = i0 + vl;
      // A cell is refilled only if at least one of its four corners moved.
      if (!VertexMoved(model, i0, k0) && !VertexMoved(model, i0, k1) && !VertexMoved(model, i1, k0) &&
          !VertexMoved(model, i1, k1))
        continue;
      // The side columns i0 and i1 are filled first, because the row pass below interpolates
      // between them.
      for (int t = 1; t < vl; ++t) {
        set(i0, k0 + t, Between(v[i0][k0], v[i0][k1], t, vl));
        set(i1, k0 + t, Between(v[i1][k0], v[i1][k1], t, vl));
      }
      for (int k = k0; k <= k1; ++k)
        for (int t = 1; t < vl; ++t) set(i0 + t, k, Between(v[i0][k], v[i1][k], t, vl));
    }
}

// Press finds the nearest visible vertex whose marker square holds the point.
bool TClayMode::Press(TSculptData& model, int x, int y, bool add) {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  double best = -2.0;
  int hitI = -1, hitK = -1;
  // The vertex nearest to the viewer wins; among equally near ones the first scanned.
  for (int k = 0; k < g.RowCount; ++k)
    for (int i = 0; i < g.ColumnCount; ++i) {
      if (!Visible(i, k)) continue;
      const QPoint p = ScreenPos(model, i, k);
      if (!InSquare(x, y, p.x(), p.y(), h)) continue;
      const double d = Nearness(model, i, k);
      // The strict comparison keeps the first vertex scanned when two are equally near.
      if (d > best) {
        best = d;
        hitI = i;
        hitK = k;
      }
    }
  if (hitI >= 0) {
    // Pressing a vertex that is already selected keeps the rest of the selection, so the whole
    // group can then be dragged.
    if (model.Selected[hitI][hitK] == 0 && !add) FillFlags(model.Selected, 0, g);
    model.Selected[hitI][hitK] = 1;
    // The seam twin, which stitching would otherwise overwrite or leave unselected.
    if (model.SculptType == stTorus && hitK == 0) model.Selected[hitI][g.RowCount - 1] = 1;
    if (model.SculptType == stCylinder && hitI == 0) model.Selected[g.ColumnCount - 1][hitK] = 1;
  }
  // The selection is refreshed even when nothing was hit.
  UpdateSelection(model, g);
  return hitI >= 0;
}

void TClayMode::SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) {
  const TGridGeometry& g = Context.Grid;
  if (!add) FillFlags(model.Selected, 0, g);
  // The corners are put in order, and vertices on the edges count as inside. Without add, the
  // selection is cleared first; otherwise it only grows.
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  for (int k = 0; k < g.RowCount; ++k)
    for (int i = 0; i < g.ColumnCount; ++i) {
      if (!Visible(i, k)) continue;
      const QPoint p = ScreenPos(model, i, k);
      if (left <= p.x() && p.x() <= right && top <= p.y() && p.y() <= bottom) model.Selected[i][k] = 1;
    }
  UpdateSelection(model, g);
}

void TClayMode::DragMove(TSculptData& model, double dx, double dy) {
  const TGridGeometry& g = Context.Grid;
  // Displacements are scaled by 1/127 and signed by the view directions; dx = 127 moves by one
  // HDir. dy is negated first.
  const double dh = FiniteOr0(dx) / 127.0 * ClayView.HDir;
  const double dv = -FiniteOr0(dy) / 127.0 * ClayView.VDir;
  // Every step starts from the committed grid, so the refilled cells follow the lattice back.
  RestoreBase(model, Context.Grid);
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k) {
      if (model.Selected[i][k] == 0 || model.Locked[i][k] != 0) continue;
      // Positions are set from the base rather than added to, so calls carrying the total
      // displacement never pile up.
      model.Vertices[i][k][ClayView.HAxis] = model.BaseVertices[i][k][ClayView.HAxis] + dh;
      model.Vertices[i][k][ClayView.VAxis] = model.BaseVertices[i][k][ClayView.VAxis] + dv;
    }
  SnapIfGrid(model, Context);
  Finish(model);
}

void TClayMode::UpdateFrame(TSculptData& model, bool recentre) {
  // With fewer than two selected vertices, the frame is left as it was.
  if (model.SelectedCount < 2) return;
  const int ha = ClayView.HAxis, va = ClayView.VAxis;
  const auto box = SelectedBox(model, Context.Grid, [&](const TDbl3D& v) { return TDPoint{v[ha], v[va]}; });
  if (!box) return;
  TSelectionFrame& f = model.Frame;
  f.X[0] = box->MinX;
  f.X[3] = box->MaxX;
  f.Y[0] = box->MinY;
  f.Y[3] = box->MaxY;
  // Corner 0 is the top left on the screen.
  if (ClayToViewH(f.X[3]) < ClayToViewH(f.X[0])) std::swap(f.X[0], f.X[3]);
  if (ClayToViewV(f.Y[3]) < ClayToViewV(f.Y[0])) std::swap(f.Y[0], f.Y[3]);
  NormaliseFrame(f, recentre);
}

int TClayMode::HitTest(TSculptData& model, int x, int y) {
  if (model.SelectedCount < 2) return fhNone;
  return FrameHitTest(Context.Settings, FramePixels(model.Frame), x, y);
}

void TClayMode::DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) {
  const std::optional<TFrameDrag> drag =
      FrameDrag(model, code, ClayFromViewH(x0), ClayFromViewV(y0), ClayFromViewH(x), ClayFromViewV(y));
  // With no drag, the model is left as it was, and RestoreBase is not run.
  if (!drag) return;
  const TGridGeometry& g = Context.Grid;
  const int ha = ClayView.HAxis, va = ClayView.VAxis;
  RestoreBase(model, Context.Grid);
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k) {
      // Only flag value 1 is moved here, while DragMove accepts any nonzero flag.
      if (model.Selected[i][k] != 1 || model.Locked[i][k] != 0) continue;
      const TDbl3D& b = model.BaseVertices[i][k];
      const TDPoint p = ApplyFrameDrag(*drag, b[ha], b[va]);
      model.Vertices[i][k][ha] = p.X;
      model.Vertices[i][k][va] = p.Y;
    }
  // The frame is rebuilt from BaseFrame, so it does not drift during a drag.
  model.Frame = TransformFrame(model.BaseFrame, *drag);
  SnapIfGrid(model, Context);
  Finish(model);
}

void TClayMode::DragFollow(TSculptData& model, double dx, double dy) {
  // The pivot displacement uses the same scaling and signs as DragMove.
  FollowPivot(model, Context.Settings, FiniteOr0(dx) / 127.0 * ClayView.HDir, -FiniteOr0(dy) / 127.0 * ClayView.VDir);
}

}  // namespace orvane
