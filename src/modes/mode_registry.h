// The one place where the modes are made: one line per mode.
#pragma once

#include <array>
#include <memory>

#include "modes/contract/mode_handlers.h"

namespace orvane {

using TModeSet = std::array<std::unique_ptr<TMode>, kEditModeCount>;

// Every mode, indexed by its TEditMode, each sharing the context's geometry, settings,
// view choices and textures.
TModeSet CreateModes(const TModeContext& context);

}  // namespace orvane
