/*
 * TRungCarry maps points from a base rung (baseA to baseB) onto a current rung (a to b). The
 * constructor records both middles and half-lengths, their ratio, and each rung's direction in the
 * plane of X and axis W. Carry takes a base point relative to the base middle, turns it back by
 * the base angle, scales it, and passes it to Place. Place turns it by the current angle and adds
 * the current middle. Circle uses Place to trace the circle spanned by the rung and axis N.
 */
#include "modes/rung_carry.h"

#include <cmath>

namespace orvane {

namespace {

TDbl3D MidOf(const TDbl3D& a, const TDbl3D& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }
double Distance(const TDbl3D& a, const TDbl3D& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

}  // namespace

// planeAxis 1 makes Y the in-plane axis W and Z the normal N; any other value swaps them.
TRungCarry::TRungCarry(const TDbl3D& a, const TDbl3D& b, const TDbl3D& baseA, const TDbl3D& baseB, int planeAxis)
    : W(planeAxis == 1 ? 1 : 2), N(planeAxis == 1 ? 2 : 1), Mid(MidOf(a, b)), BaseMid(MidOf(baseA, baseB)) {
  Half = Distance(a, Mid);
  BaseHalf = Distance(baseA, BaseMid);
  // A zero-length base rung gives a scale of 0, so Carry then puts every point on the current
  // middle.
  Scale = BaseHalf > 0 ? Half / BaseHalf : 0.0;
  const double angle = std::atan2(a[W] - Mid[W], a.X - Mid.X);
  const double baseAngle = std::atan2(baseA[W] - BaseMid[W], baseA.X - BaseMid.X);
  CosA = std::cos(angle);
  SinA = std::sin(angle);
  // The negated base angle lets Carry first turn base offsets back onto the X direction.
  CosB = std::cos(-baseAngle);
  SinB = std::sin(-baseAngle);
}

TDbl3D TRungCarry::Place(double along, double across, double normal) const {
  TDbl3D p;
  p.X = Mid.X + CosA * along - SinA * across;
  p[W] = Mid[W] + SinA * along + CosA * across;
  p[N] = Mid[N] + normal;
  return p;
}

TDbl3D TRungCarry::Carry(const TDbl3D& base) const {
  const double dx = base.X - BaseMid.X, dw = base[W] - BaseMid[W], dn = base[N] - BaseMid[N];
  return Place((CosB * dx - SinB * dw) * Scale, (SinB * dx + CosB * dw) * Scale, dn * Scale);
}

// theta 0 gives Half along the rung direction from Mid; pi/2 gives Half along N.
TDbl3D TRungCarry::Circle(double theta) const { return Place(Half * std::cos(theta), 0.0, Half * std::sin(theta)); }

}  // namespace orvane
