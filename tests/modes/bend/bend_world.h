// A BEND test world: the model, its geometry, settings, view choices and the mode on them.
#pragma once

#include "modes/bend/bend.h"
#include "support/test_world.h"

namespace orvane {

struct TBendWorld {
  TTestWorld world;
  TAppSettings settings;
  TViewState view;
  TBendMode mode{TModeContext{world.grid, settings, &view}};

  explicit TBendWorld(int type = stSphere, int aspect = ar32x32) : world(type, aspect) { Commit(); }

  TSculptData& m() { return world.m(); }
  TGridGeometry& grid() { return world.grid; }
  int M() const { return world.grid.MidColumn; }
  // Commits the grid as a finished edit does.
  void Commit() { CommitBase(m(), grid()); }
  // Screen position of a point.
  int PX(int column, int k) { return mode.ViewX(m().Vertices[column][k].X); }
  int PY(int column, int k) { return mode.ViewY(m().Vertices[column][k].Z); }
  // Puts the rail points of row k at (xa, za) and (xb, zb), height 0.
  void SetRails(int k, double xa, double za, double xb, double zb) {
    m().Vertices[0][k] = {xa, 0, za};
    m().Vertices[M()][k] = {xb, 0, zb};
  }
  void Select(int column, int k) {
    m().Selected[column][k] = 1;
    UpdateSelection(m(), grid());
  }
};

}  // namespace orvane
