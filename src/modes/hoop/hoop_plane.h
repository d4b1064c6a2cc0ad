// The HOOP view plane: the vertical plane through one row's rung, seen face on.
#pragma once

#include "grid/types.h"

namespace orvane {

// Direction of (dx, dz) in the X-Z plane, 0 .. 2 pi for the axis cases; a zero vector gives 0.
double RungAngle(double dx, double dz);

// u runs along the rung from column 0 towards the middle column, w is the height (Y).
// The plane is fitted once per activation and stays while the rung moves.
struct THoopPlane {
  double Angle = 0.0;    // direction of the rung in the X-Z plane
  double Cos = 1.0;      // its cosine and sine, worked out once per fit
  double Sin = 0.0;
  double CentreX = 0.0;  // the rung's midpoint
  double CentreZ = 0.0;
  double Width = 255.0 / 127.0;  // the view's width in model units
  double Shift = 0.0;            // added to every u, so the view starts at u = -1

  // (u, w) of a model point; its offset across the plane is dropped.
  TDPoint To(const TDbl3D& p) const;
  // The model point of (u, w), lying in the plane.
  TDbl3D From(double u, double w) const;
  TDbl3D From(const TDPoint& p) const { return From(p.X, p.Y); }
  // The view's width in whole map levels.
  int WidthLevels() const;
};

// The plane through the rung from a (column 0) to b (the middle column), wide enough for
// the model cube seen along it, its midpoint in the middle of the view.
THoopPlane FitHoopPlane(const TDbl3D& a, const TDbl3D& b);

}  // namespace orvane
