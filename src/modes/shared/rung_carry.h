// The similarity that carries a committed cross-section along with its rung, shared by the
// bending modes (BEND rows, BendTorus columns).
#pragma once

#include "grid/types.h"

namespace orvane {

// The rung runs from the rail A point to the rail B point. The section's committed points are
// moved with the rung's middle, turned in the view plane by the rung's turn and scaled by the
// rung's change of length in all three coordinates. The view plane is X and the axis
// planeAxis (Z for BEND, Y for BendTorus); the remaining axis is the plane's normal.
class TRungCarry {
 public:
  TRungCarry(const TDbl3D& a, const TDbl3D& b, const TDbl3D& baseA, const TDbl3D& baseB, int planeAxis);

  // False when the committed rung has no length: it has no shape to carry (use Circle).
  bool HasBase() const { return BaseHalf > 0; }
  // Where a committed point goes.
  TDbl3D Carry(const TDbl3D& base) const;
  // The point at angle theta on the circle of the current half rung about its middle, in the
  // plane of the rung and the normal: rail A's side at 0, towards the normal at a quarter.
  TDbl3D Circle(double theta) const;

 private:
  // The point `along` the rung's direction, `across` it in the view plane and `normal` off it.
  TDbl3D Place(double along, double across, double normal) const;

  int W = 2;  // the second view plane axis
  int N = 1;  // the normal axis
  TDbl3D Mid, BaseMid;
  double Half = 0.0, BaseHalf = 0.0;
  double Scale = 0.0;
  double CosA = 1.0, SinA = 0.0;  // the current rung's direction
  double CosB = 1.0, SinB = 0.0;  // the turn that lays the committed rung along X
};

}  // namespace orvane
