// A BendTorus test world: a TORUS model, its geometry, settings and the mode on them.
#pragma once

#include "modes/bend_torus/bend_torus.h"
#include "support/mode_world.h"

namespace orvane {

struct TBendTorusWorld : TModeWorld<TBendTorusMode> {
  explicit TBendTorusWorld(int aspect = ar32x32) : TModeWorld(stTorus, aspect) { Commit(); }

  int A() const { return world.grid.RowCount - 1; }
  int B() const { return world.grid.MidRow; }
  int Ring() const { return world.grid.ColumnCount - 1; }
  int PX(int column, int row) { return mode.ViewX(m().Vertices[column][row].X); }
  int PY(int column, int row) { return mode.ViewY(m().Vertices[column][row].Y); }
  // Puts column i's rail points at (xa, ya) and (xb, yb), Z 0, committed or not.
  void SetRails(int i, double xa, double ya, double xb, double yb) {
    m().Vertices[i][A()] = {xa, ya, 0};
    m().Vertices[i][B()] = {xb, yb, 0};
    UpdateSelection(m(), grid());
  }
};

inline TDbl3D MidPoint(const TDbl3D& a, const TDbl3D& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }

}  // namespace orvane
