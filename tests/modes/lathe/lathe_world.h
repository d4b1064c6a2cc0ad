// A LATHE test world: the model, its geometry, settings and the mode built on them.
#pragma once

#include <cmath>

#include "modes/lathe/lathe.h"
#include "support/mode_world.h"

namespace orvane {

struct TLatheWorld : TModeWorld<TLatheMode> {
  explicit TLatheWorld(int type = stSphere, int aspect = ar32x32) : TModeWorld(type, aspect) { Commit(); }

  int Column() const { return world.grid.LatheColumn; }
  // Commits the grid as a finished edit does, and fits the view as activation does.
  void Commit() {
    TModeWorld::Commit();
    mode.Activate(m());
  }
  // Screen position of profile row k.
  int PX(int k) { return mode.ViewX(LatheRadius(m().Vertices[Column()][k])); }
  int PY(int k) { return mode.ViewY(m().Vertices[Column()][k].Z); }
  // Puts profile row k at radius r (on the profile column's own side) and height z.
  void SetProfile(int k, double r, double z) {
    const double angle = LatheColumnAngle(Column(), grid());
    m().Vertices[Column()][k] = TDbl3D{r * std::cos(angle), r * std::sin(angle), z};
  }
  void SetPoint(int column, int k, double r, double z) {
    const double angle = LatheColumnAngle(column, grid());
    m().Vertices[column][k] = TDbl3D{r * std::cos(angle), r * std::sin(angle), z};
  }
};

}  // namespace orvane
