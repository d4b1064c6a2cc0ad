// A CLAY test world: the model, its geometry, settings and the mode on them, in one plane.
#pragma once

#include <initializer_list>
#include <utility>

#include "modes/clay/clay.h"
#include "support/mode_world.h"

namespace orvane {

struct TClayWorld : TModeWorld<TClayMode> {
  explicit TClayWorld(int type = stPlane, int aspect = ar32x32, int plane = 0) : TModeWorld(type, aspect) {
    SetPlane(plane);
    Commit();
  }

  int C() const { return world.grid.ColumnCount; }
  int R() const { return world.grid.RowCount; }
  void SetPlane(int plane) {
    settings.ClayMode = plane;
    mode.SetupClayView();
  }
  QPoint At(int i, int k) { return mode.ScreenPos(m(), i, k); }
  void Select(std::initializer_list<std::pair<int, int>> points) {
    FillFlags(m().Selected, 0, grid());
    for (auto [i, k] : points) m().Selected[i][k] = 1;
    UpdateSelection(m(), grid());
  }
};

}  // namespace orvane
