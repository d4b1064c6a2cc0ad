// The registered modes: the one place a mode is named, in tab order.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "modes/contract/mode_handlers.h"

namespace orvane {

// The registered modes by their place in the registry, which is their tab order.
enum TEditMode : int {
  emNone = -1,
  emLathe,
  emExtrude,
  emBend,
  emBendTorus,
  emHoop,
  emClay,
  emBitmap,
  emTexture,
  kEditModeCount
};

using TModeSet = std::array<std::unique_ptr<TMode>, kEditModeCount>;

// Every registered mode, each sharing the context's geometry, settings, view choices and
// textures.
TModeSet CreateModes(const TModeContext& context);

// The tabs of a sculpt type: the modes that declare it, in registry order.
std::vector<TEditMode> TabsForSculptType(const TModeSet& modes, int type);

// The registered mode whose key is given; emNone when there is none.
TEditMode ModeByKey(const TModeSet& modes, std::string_view key);

// The registered mode that carries out the operation in the given tab: the mode it borrows
// it from, or the tab's own mode.
TEditMode OperationOwner(const TModeSet& modes, TModeOp op, TEditMode tab);

}  // namespace orvane
