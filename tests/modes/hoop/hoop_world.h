// A HOOP test world: the model, its geometry, settings, view choices and the mode on them.
#pragma once

#include <cmath>
#include <numbers>

#include "modes/hoop/hoop.h"
#include "support/mode_world.h"

namespace orvane {

struct THoopWorld : TModeWorld<THoopMode> {
  explicit THoopWorld(int type = stSphere, int aspect = ar32x32) : TModeWorld(type, aspect) { Commit(); }

  int C() const { return world.grid.ColumnCount; }
  int M() const { return world.grid.MidColumn; }
  int N() const { return world.grid.ColumnCount - 1; }
  int Row() const { return world.grid.HoopRow; }
  // Row k as a circle of radius r about (cx, y, cz): column 0 in direction psi from the
  // centre in the X-Z plane, column i at the angle 2 pi i / N upwards from it.
  void SetRing(int k, double cx, double y, double cz, double r, double psi) {
    for (int i = 0; i < C(); ++i) {
      const double t = 2 * std::numbers::pi * i / N();
      m().Vertices[i][k] = {cx + r * std::cos(psi) * std::cos(t), y + r * std::sin(t),
                            cz + r * std::sin(psi) * std::cos(t)};
    }
  }
  // Sets row k's rung and fits the view to the edited row, committing the grid.
  void Activate() {
    UpdateSelection(m(), grid());
    Commit();
    mode.Activate(m());
  }
  TDPoint Plane(int column, int k) { return mode.Plane().To(m().Vertices[column][k]); }
  int PX(int column) { return mode.ViewX(Plane(column, Row()).X); }
  int PY(int column) { return mode.ViewY(Plane(column, Row()).Y); }
};

}  // namespace orvane
