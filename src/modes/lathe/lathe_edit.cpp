// LATHE editing: picking and selecting profile points, moving and transforming them, and revolving the profile.
#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h"
#include "grid/grid_ops.h"
#include "modes/lathe/lathe.h"
#include "modes/shared/drag_steps.h"

namespace orvane {



bool TLatheMode::Press(TSculptData& model, int x, int y, bool add) {
  const TGridGeometry& g = Context.Grid;
  const int column = ProfileColumn();
  const int h = MarkerSize(Context.Settings);
  int hit = -1;
  // From the top row down, so the higher row wins where markers overlap.
  for (int k = g.RowCount - 1; k >= 0 && hit < 0; --k) {
    const TDbl3D& v = model.Vertices[column][k];
    if (InSquare(x, y, ViewX(LatheRadius(v)), ViewY(v.Z), h)) hit = k;
  }
  if (hit >= 0) {
    // A press on a selected point keeps the selection so that all of it can be dragged.
    if (model.Selected[column][hit] == 0 && !add) FillFlags(model.Selected, 0, g);
    model.Selected[column][hit] = 1;
  }
  ApplyAxisRules(model);
  UpdateSelection(model, g);
  return hit >= 0;
}

void TLatheMode::SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) {
  const TGridGeometry& g = Context.Grid;
  if (!add) FillFlags(model.Selected, 0, g);
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  const int column = ProfileColumn();
  for (int k = 0; k < g.RowCount; ++k) {
    const TDbl3D& v = model.Vertices[column][k];
    const int x = ViewX(LatheRadius(v));
    const int y = ViewY(v.Z);
    if (left <= x && x <= right && top <= y && y <= bottom) model.Selected[column][k] = 1;
  }
  ApplyAxisRules(model);
  UpdateSelection(model, g);
}

void TLatheMode::DragMove(TSculptData& model, double dx, double dy) {
  const TGridGeometry& g = Context.Grid;
  const double grow = FiniteOr0(dx) / 127.0;
  const double rise = FiniteOr0(dy) / 127.0;
  RestoreBase(model, Context.Grid);
  for (int i = 0; i < g.ColumnCount; ++i) {
    const double angle = LatheColumnAngle(i, g);
    for (int k = 0; k < g.RowCount; ++k) {
      if (model.Selected[i][k] == 0 || model.Locked[i][k] != 0) continue;
      const TDbl3D& b = model.BaseVertices[i][k];
      TDbl3D& v = model.Vertices[i][k];
      const double radius = LatheRadius(b);
      if (radius > 0) {
        v.X = (b.X / radius) * (radius + grow);
        v.Y = (b.Y / radius) * (radius + grow);
      } else {
        // A point on the axis leaves it along its own column's direction.
        v.X = grow * std::cos(angle);
        v.Y = grow * std::sin(angle);
      }
      v.Z = b.Z - rise;
    }
  }
  SnapIfGrid(model, Context);
  RevolveProfile(model);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

void TLatheMode::UpdateFrame(TSculptData& model, bool recentre) {
  FitFrame(model, Context.Grid, [](const TDbl3D& v) { return TDPoint{LatheRadius(v), v.Z}; },
           {.MaxX = false, .MaxY = false}, recentre);
}

int TLatheMode::HitTest(TSculptData& model, int x, int y) {
  if (model.SelectedCount < 2) return fhNone;
  return FrameHitTest(Context.Settings, FramePixels(model.Frame), x, y);
}

void TLatheMode::DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) {
  const std::optional<TFrameDrag> drag = FrameDrag(model, code, RadiusAt(x0), HeightAt(y0), RadiusAt(x), HeightAt(y));
  if (!drag) return;
  const TGridGeometry& g = Context.Grid;

  RestoreBase(model, Context.Grid);
  // Only the profile column is transformed here; the linked columns follow through the revolve.
  const int column = ProfileColumn();
  for (int k = 0; k < g.RowCount; ++k) {
    if (model.Selected[column][k] != 1 || model.Locked[column][k] != 0) continue;
    const TDbl3D& b = model.BaseVertices[column][k];
    const TDPoint p = ApplyFrameDrag(*drag, LatheRadius(b), b.Z);
    TDbl3D& v = model.Vertices[column][k];
    SetRadius(v, b, p.X);
    v.Z = p.Y;
  }
  model.Frame = TransformFrame(model.BaseFrame, *drag);

  RevolveProfile(model);
  SnapIfGrid(model, Context);
  ClampVertices(model.Vertices, g);
  UpdateSelection(model, g);
}

void TLatheMode::DragFollow(TSculptData& model, double dx, double dy) {
  FollowPivot(model, Context.Settings, FiniteOr0(dx) / 127.0, -FiniteOr0(dy) / 127.0);
}

void TLatheMode::ApplyAxisRules(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int column = ProfileColumn();
  const int last = g.RowCount - 1;
  if (model.SculptType == stSphere) {
    // Column 0 holds the poles' master cells: the profile's pole flags go there.
    for (int row : {0, last}) {
      model.Selected[0][row] = model.Selected[column][row];
      model.Locked[0][row] = model.Locked[column][row];
    }
    if (Context.Settings.FixedToAxis) {
      for (int row : {0, last})
        if (model.Selected[0][row] != 0 && model.Locked[0][row] == 0)
          model.Vertices[0][row] = TDbl3D{0.0, 0.0, model.Vertices[column][row].Z};
    }
  }
  for (int k = 0; k <= last; ++k) {
    TDbl3D& v = model.Vertices[column][k];
    if (model.Selected[column][k] != 0 && model.Locked[column][k] == 0 && v.X > 0) v.X = -v.X;
  }
}

void TLatheMode::RevolveProfile(TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int column = ProfileColumn();
  ClampVertices(model.Vertices, g);
  ApplyAxisRules(model);

  if (Context.Settings.RearrangeType == 1) {
    // Rows between the shown rows are kept evenly spaced on the segment they belong to.
    const int vl = ClampViewLevel(Context.Settings.ViewLevel);
    for (int m = 0; m < (g.RowCount - 1) / vl; ++m) {
      const int a = m * vl, b = (m + 1) * vl;
      if (model.Selected[column][a] == 0 && model.Selected[column][b] == 0) continue;
      const TDbl3D pa = model.Vertices[column][a];
      const TDbl3D pb = model.Vertices[column][b];
      for (int t = 1; t < vl; ++t) {
        if (model.Locked[column][a + t] != 0) continue;
        TDbl3D& v = model.Vertices[column][a + t];
        for (int axis = 0; axis < 3; ++axis) v[axis] = ((vl - t) * pa[axis] + t * pb[axis]) / vl;
      }
    }
  }

  // Only rows that moved are spread, so a column shaped on its own keeps its other rows.
  for (int k = 0; k < g.RowCount; ++k) {
    if (!VertexMoved(model, column, k) || model.Locked[column][k] != 0) continue;
    const double baseRadius = LatheRadius(model.BaseVertices[column][k]);
    const double radius = LatheRadius(model.Vertices[column][k]);
    const double z = model.Vertices[column][k].Z;
    for (int j = 0; j < g.ColumnCount; ++j) {
      if (j == column || Sides[j] != 1 || model.Locked[j][k] != 0) continue;
      const TDbl3D& b = model.BaseVertices[j][k];
      TDbl3D& v = model.Vertices[j][k];
      const double ratio = baseRadius > 0 ? radius / baseRadius : 0.0;
      if (baseRadius > 0 && std::isfinite(ratio)) {
        // Each linked column scales radially by the profile's ratio, keeping its own shape.
        v.X = b.X * ratio;
        v.Y = b.Y * ratio;
      } else {
        // No base radius to scale by (or one too small to divide by): the column's own angle.
        const double angle = LatheColumnAngle(j, g);
        v.X = radius * std::cos(angle);
        v.Y = radius * std::sin(angle);
      }
      v.Z = z;
    }
  }
  ApplyAxisRules(model);
}

}  // namespace orvane
