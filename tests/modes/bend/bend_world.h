// A BEND test world: the model, its geometry, settings, view choices and the mode on them.
#pragma once

#include "modes/bend/bend.h"
#include "support/mode_world.h"

namespace orvane {

struct TBendWorld : TModeWorld<TBendMode> {
  explicit TBendWorld(int type = stSphere, int aspect = ar32x32) : TModeWorld(type, aspect) { Commit(); }

  int M() const { return world.grid.MidColumn; }
  // Screen position of a point.
  int PX(int column, int k) { return mode.ViewX(m().Vertices[column][k].X); }
  int PY(int column, int k) { return mode.ViewY(m().Vertices[column][k].Z); }
  // Puts the rail points of row k at (xa, za) and (xb, zb), height 0.
  void SetRails(int k, double xa, double za, double xb, double zb) {
    m().Vertices[0][k] = {xa, 0, za};
    m().Vertices[M()][k] = {xb, 0, zb};
  }
};

}  // namespace orvane
