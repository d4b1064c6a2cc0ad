// The HOOP view plane.
#include "modes/hoop/hoop_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "grid/rounding.h"

namespace orvane {

double RungAngle(double dx, double dz) {
  // With dx non-zero, atan2 can return a negative angle, e.g. (1, -1) gives -pi/4.
  if (dx != 0.0) return std::atan2(dz, dx);
  if (dz > 0.0) return std::numbers::pi / 2;
  if (dz < 0.0) return 3 * std::numbers::pi / 2;
  return 0.0;
}

TDPoint THoopPlane::To(const TDbl3D& p) const {
  // The offset from the rung's midpoint is projected onto the rung direction for u, and the height
  // passes unchanged.
  return {Cos * (p.X - CentreX) + Sin * (p.Z - CentreZ) + Shift, p.Y};
}

TDbl3D THoopPlane::From(double u, double w) const {
  // This inverts To only for points in the plane, since the offset across it is set to zero.
  return {Cos * (u - Shift) + CentreX, w, Sin * (u - Shift) + CentreZ};
}

// The level count is clamped to 0..1020.
int THoopPlane::WidthLevels() const { return RoundToInt(Width * 127.0, 0, 4 * 255); }

THoopPlane FitHoopPlane(const TDbl3D& a, const TDbl3D& b) {
  THoopPlane plane;
  const double ax = std::isfinite(a.X) ? a.X : 0.0, az = std::isfinite(a.Z) ? a.Z : 0.0;
  const double bx = std::isfinite(b.X) ? b.X : 0.0, bz = std::isfinite(b.Z) ? b.Z : 0.0;
  plane.Angle = RungAngle(bx - ax, bz - az);
  plane.Cos = std::cos(plane.Angle);
  plane.Sin = std::sin(plane.Angle);
  plane.CentreX = (ax + bx) / 2;
  plane.CentreZ = (az + bz) / 2;
  plane.Shift = 0.0;
  // The bounds are seeded outside any result; Shift is still 0, so the four corners of the model's
  // X-Z square give the raw u extent.
  double lo = 2.0, hi = -2.0;
  for (double x : {kMinCoord, kMaxCoord})
    for (double z : {kMinCoord, kMaxCoord}) {
      const double u = plane.To({x, 0.0, z}).X;
      lo = std::min(lo, u);
      hi = std::max(hi, u);
    }
  plane.Width = hi - lo;
  // Shift is half the excess over the default width 255/127, which is zero when both are equal and
  // grows as a diagonal rung widens the view.
  plane.Shift = (plane.Width - 255.0 / 127.0) / 2;
  return plane;
}

}  // namespace orvane
