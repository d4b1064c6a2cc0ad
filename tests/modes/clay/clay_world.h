// A CLAY test world: the model, its geometry, settings and the mode on them, in one plane.
#pragma once

#include "modes/clay/clay.h"
#include "support/test_world.h"

namespace orvane {

struct TClayWorld {
  TTestWorld world;
  TAppSettings settings;
  TViewState view;
  TClayMode mode{TModeContext{world.grid, settings, &view}};

  explicit TClayWorld(int type = stPlane, int aspect = ar32x32, int plane = 0) : world(type, aspect) {
    SetPlane(plane);
    Commit();
  }

  TSculptData& m() { return world.m(); }
  TGridGeometry& grid() { return world.grid; }
  int C() const { return world.grid.ColumnCount; }
  int R() const { return world.grid.RowCount; }
  void SetPlane(int plane) {
    settings.ClayMode = plane;
    mode.SetupClayView();
  }
  // Commits the grid as a finished edit does.
  void Commit() { CommitBase(m(), grid()); }
  QPoint At(int i, int k) { return mode.ScreenPos(m(), i, k); }
  void Select(std::initializer_list<std::pair<int, int>> points) {
    FillFlags(m().Selected, 0, grid());
    for (auto [i, k] : points) m().Selected[i][k] = 1;
    UpdateSelection(m(), grid());
  }
};

}  // namespace orvane
