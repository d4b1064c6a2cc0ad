// A BendTorus test world: a TORUS model, its geometry, settings and the mode on them.
#pragma once

#include "modes/bend_torus/bend_torus.h"
#include "support/test_world.h"

namespace orvane {

struct TBendTorusWorld {
  TTestWorld world;
  TAppSettings settings;
  TViewState view;
  TBendTorusMode mode{TModeContext{world.grid, settings, &view}};

  explicit TBendTorusWorld(int aspect = ar32x32) : world(stTorus, aspect) { Commit(); }

  TSculptData& m() { return world.m(); }
  TGridGeometry& grid() { return world.grid; }
  int A() const { return world.grid.RowCount - 1; }
  int B() const { return world.grid.MidRow; }
  int Ring() const { return world.grid.ColumnCount - 1; }
  // Commits the grid as a finished edit does.
  void Commit() { CommitBase(m(), grid()); }
  int PX(int column, int row) { return mode.ViewX(m().Vertices[column][row].X); }
  int PY(int column, int row) { return mode.ViewY(m().Vertices[column][row].Y); }
  void Select(int column, int row) {
    m().Selected[column][row] = 1;
    UpdateSelection(m(), grid());
  }
  // Puts column i's rail points at (xa, ya) and (xb, yb), Z 0, committed or not.
  void SetRails(int i, double xa, double ya, double xb, double yb) {
    m().Vertices[i][A()] = {xa, ya, 0};
    m().Vertices[i][B()] = {xb, yb, 0};
    UpdateSelection(m(), grid());
  }
};

inline TDbl3D MidPoint(const TDbl3D& a, const TDbl3D& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }

}  // namespace orvane
