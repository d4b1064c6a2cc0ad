// An EXTRUDE test world: the model, its geometry, settings, view choices and the mode on them.
#pragma once

#include <cmath>

#include "modes/extrude/extrude.h"
#include "support/mode_world.h"

namespace orvane {

struct TExtrudeWorld : TModeWorld<TExtrudeMode> {
  explicit TExtrudeWorld(int type = stSphere, int aspect = ar32x32) : TModeWorld(type, aspect) { Commit(); }

  int Row() const { return world.grid.ExtrudeRow; }
  // Commits the grid as a finished edit does, and activates the mode as the tab change does.
  void Commit() {
    TModeWorld::Commit();
    mode.Activate(m());
  }
  // Screen position of a point.
  int PX(int column, int row) { return mode.ViewX(m().Vertices[column][row].X); }
  int PY(int column, int row) { return mode.ViewY(m().Vertices[column][row].Y); }
  // Every column of a row selected, as a rubber band round the ring leaves it.
  void SelectRow(int row) {
    for (int i = 0; i < grid().ColumnCount; ++i) m().Selected[i][row] = 1;
    UpdateSelection(m(), grid());
  }
  // Row k as a circle of radius r about (cx, cy), column i at angle 2 pi i / (C-1).
  void Circle(int k, double r, double cx = 0.0, double cy = 0.0) {
    const int n = grid().ColumnCount - 1;
    for (int i = 0; i <= n; ++i) {
      const double a = 2.0 * 3.14159265358979323846 * i / n;
      m().Vertices[i][k].X = cx + r * std::cos(a);
      m().Vertices[i][k].Y = cy + r * std::sin(a);
    }
  }
};

// The X-Y angle and distance of a point about the origin.
inline double Angle(const TDbl3D& v) { return std::atan2(v.Y, v.X); }
inline double Radius(const TDbl3D& v) { return std::hypot(v.X, v.Y); }

}  // namespace orvane
