// The selection frame: hit test and drawing of its handles, and the transforms of a handle drag.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "grid/sculpt_data.h"
#include "grid/settings.h"
#include "grid/types.h"

class QPainter;

namespace orvane {

// Handle codes returned by FrameHitTest; a corner pressed with Ctrl held is dragged
// freely (FreeCorner).
enum TFrameHandle : int {
  fhNone = -1,
  fhInside = 0,
  fhCorner0 = 1, fhCorner1 = 2, fhCorner2 = 3, fhCorner3 = 4,
  fhEdgeTop = 5,     // middle of corner 0 - corner 2 (y = Y[0])
  fhEdgeBottom = 6,  // middle of corner 1 - corner 3 (y = Y[3])
  fhEdgeLeft = 7,    // middle of corner 0 - corner 1 (x = X[0])
  fhEdgeRight = 8,   // middle of corner 2 - corner 3 (x = X[3])
  fhRotate = 9,
  fhPivot = 10,
  fhFreeCorner0 = 101, fhFreeCorner1 = 102, fhFreeCorner2 = 103, fhFreeCorner3 = 104,
};

inline constexpr bool IsCorner(int code) { return code >= fhCorner0 && code <= fhCorner3; }
// The free drag of a corner handle, for a press with Ctrl held.
inline constexpr int FreeCorner(int corner) { return corner - fhCorner0 + fhFreeCorner0; }

// The frame's corners and pivot in view pixels, as a mode's view transform puts them.
struct TFramePixels {
  std::array<int, 4> X{};
  std::array<int, 4> Y{};
  int CX = 0;
  int CY = 0;
};

// The frame's corners and pivot through a mode's view transform: toX and toY map a model
// coordinate of the view plane to a pixel column and row.
template <typename ToX, typename ToY>
TFramePixels FramePixelsOf(const TSelectionFrame& frame, const ToX& toX, const ToY& toY) {
  TFramePixels p;
  for (int c = 0; c < 4; ++c) {
    p.X[c] = toX(frame.X[c]);
    p.Y[c] = toY(frame.Y[c]);
  }
  p.CX = toX(frame.CentreX);
  p.CY = toY(frame.CentreY);
  return p;
}

// Bounds in a mode's view plane, in model units.
struct TFrameBox {
  double MinX = 2.0;
  double MinY = 2.0;
  double MaxX = -2.0;
  double MaxY = -2.0;
};

// The bounds of the points whose selection mark is 1 (other marks give no box); toPlane
// maps a vertex to its two coordinates in the view plane. Nothing when no point counts.
template <typename ToPlane>
std::optional<TFrameBox> SelectedBox(const TSculptData& model, const TGridGeometry& grid, const ToPlane& toPlane) {
  TFrameBox box;
  bool any = false;
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int k = 0; k < grid.RowCount; ++k) {
      if (model.Selected[i][k] != 1) continue;
      const TDPoint p = toPlane(model.Vertices[i][k]);
      box.MinX = std::min(box.MinX, p.X);
      box.MaxX = std::max(box.MaxX, p.X);
      box.MinY = std::min(box.MinY, p.Y);
      box.MaxY = std::max(box.MaxY, p.Y);
      any = true;
    }
  if (!any) return std::nullopt;
  return box;
}

// Which corner of the selected box is the frame's corner 0, the top left on the screen:
// the box's largest or its smallest coordinate in each direction of the view plane.
struct TCornerOrder {
  bool MaxX = false;
  bool MaxY = false;
};

// Fits the frame to the box of the selected points in the view plane (toPlane as for
// SelectedBox), corner 0 as the view shows it; recentre puts the pivot back in the middle.
// The frame is left alone with fewer than two points selected.
template <typename ToPlane>
void FitFrame(TSculptData& model, const TGridGeometry& grid, const ToPlane& toPlane, TCornerOrder corner0,
              bool recentre) {
  if (model.SelectedCount < 2) return;
  const auto box = SelectedBox(model, grid, toPlane);
  if (!box) return;
  model.Frame.X[0] = corner0.MaxX ? box->MaxX : box->MinX;
  model.Frame.X[3] = corner0.MaxX ? box->MinX : box->MaxX;
  model.Frame.Y[0] = corner0.MaxY ? box->MaxY : box->MinY;
  model.Frame.Y[3] = corner0.MaxY ? box->MinY : box->MaxY;
  NormaliseFrame(model.Frame, recentre);
}

// An affine map about a pivot; the default leaves every point where it is.
struct TFrameMatrix {
  double M00 = 1.0;
  double M01 = 0.0;
  double M10 = 0.0;
  double M11 = 1.0;
  double PivotX = 0.0;
  double PivotY = 0.0;
};

// A bilinear map that keeps the pivot corner and its two neighbours and carries the
// far corner (pivot + edge) to pivot + move; the default leaves every point where it is.
struct TCornerDeform {
  double PivotX = 0.0;
  double PivotY = 0.0;
  double EdgeX = 1.0;
  double EdgeY = 1.0;
  double MoveX = 1.0;
  double MoveY = 1.0;
};

// The handle under the mouse (mx, my): -1 .. 10, handle squares of half size "Pointer Size".
int FrameHitTest(const TAppSettings& settings, const TFramePixels& frame, int mx, int my);

// The grey box, the hollow pivot marker and the white handle markers.
void DrawFrame(QPainter& painter, const TAppSettings& settings, const TFramePixels& frame);

// Angle of (px, py) seen from the pivot (cx, cy), in radians; straight above or below
// the pivot gives +-pi/2.
double FrameAngle(double px, double py, double cx, double cy);

// The scale (codes 1 .. 8) or rotation (9) of a handle drag from the start point
// (sx, sy) to (x, y), always from the model's BaseFrame. A base box thinner than 1e-12
// in a direction keeps that direction unscaled; other codes give the identity.
TFrameMatrix FrameHandleMatrix(const TSculptData& model, int code, double sx, double sy, double x, double y);

// The free drag of a corner (codes 101 .. 104) to (x, y) from the model's BaseFrame;
// other codes give the identity.
TCornerDeform FrameCornerDeform(const TSculptData& model, int code, double x, double y);

TDPoint ApplyFrameMatrix(const TFrameMatrix& matrix, double x, double y);
// A deform whose box has no area (|EdgeX EdgeY| below 1e-12) leaves points where they are.
TDPoint ApplyCornerDeform(const TCornerDeform& deform, double x, double y);

// One handle drag: the free drag of a corner (codes 101 .. 104) or the scale or rotation
// of the other handles (codes 1 .. 9).
struct TFrameDrag {
  bool Free = false;
  TFrameMatrix Matrix;
  TCornerDeform Deform;
};

// The drag of handle `code` from the start point (sx, sy) to (x, y), in the view plane's
// model units, from the model's BaseFrame; nothing for the codes that drag no handle
// (none, inside, pivot).
std::optional<TFrameDrag> FrameDrag(const TSculptData& model, int code, double sx, double sy, double x, double y);

TDPoint ApplyFrameDrag(const TFrameDrag& drag, double x, double y);

// The frame's corners and pivot carried by the drag.
TSelectionFrame TransformFrame(const TSelectionFrame& frame, const TFrameDrag& drag);

// A pivot drag: the pivot moves by (du, dv) model units from the base frame's, onto the
// nearest grid level when "Grid" is on. Nothing moves with fewer than two points selected.
void FollowPivot(TSculptData& model, const TAppSettings& settings, double du, double dv);

}  // namespace orvane
