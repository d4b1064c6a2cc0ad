#include "modes/shared/rung_carry.h"

#include <cmath>

namespace orvane {

namespace {

TDbl3D MidOf(const TDbl3D& a, const TDbl3D& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }
double Distance(const TDbl3D& a, const TDbl3D& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// The unit vector of (x, y); along +X for a zero vector, as atan2(0, 0) = 0 gives.
TDPoint Direction(double x, double y) {
  const double length = std::sqrt(x * x + y * y);
  if (!(length > 0)) return {1.0, 0.0};
  return {x / length, y / length};
}

}  // namespace

TRungCarry::TRungCarry(const TDbl3D& a, const TDbl3D& b, const TDbl3D& baseA, const TDbl3D& baseB, int planeAxis)
    : W(planeAxis == 1 ? 1 : 2), N(planeAxis == 1 ? 2 : 1), Mid(MidOf(a, b)), BaseMid(MidOf(baseA, baseB)) {
  Half = Distance(a, Mid);
  BaseHalf = Distance(baseA, BaseMid);
  Scale = BaseHalf > 0 ? Half / BaseHalf : 0.0;
  // The directions of rail A from the middles, as unit vectors in the view plane: the same
  // turn as through their angles, without the trigonometry (a drag rebuilds every column).
  const TDPoint along = Direction(a.X - Mid.X, a[W] - Mid[W]);
  const TDPoint baseAlong = Direction(baseA.X - BaseMid.X, baseA[W] - BaseMid[W]);
  CosA = along.X;
  SinA = along.Y;
  CosB = baseAlong.X;
  SinB = -baseAlong.Y;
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

TDbl3D TRungCarry::Circle(double theta) const { return Place(Half * std::cos(theta), 0.0, Half * std::sin(theta)); }

}  // namespace orvane
