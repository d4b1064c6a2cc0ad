// A model test world for one mode: the model and its geometry, the settings, the view
// choices and the mode built on them. Each mode's world adds its own helpers.
#pragma once

#include "grid/settings.h"
#include "modes/contract/mode_handlers.h"
#include "support/test_world.h"

namespace orvane {

template <class TModeType>
struct TModeWorld {
  TTestWorld world;
  TAppSettings settings;
  TViewState view;
  TModeType mode{TModeContext{world.grid, settings, &view}};

  explicit TModeWorld(int type = stSphere, int aspect = ar32x32) : world(type, aspect) {}

  TSculptData& m() { return world.m(); }
  TGridGeometry& grid() { return world.grid; }
  // Commits the grid as a finished edit does.
  void Commit() { CommitBase(m(), grid()); }
  void Select(int column, int row) {
    m().Selected[column][row] = 1;
    UpdateSelection(m(), grid());
  }
};

}  // namespace orvane
