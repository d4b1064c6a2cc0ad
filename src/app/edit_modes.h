// Which tabs each sculpt type offers.
#pragma once

#include <span>

#include "modes/contract/edit_mode.h"

namespace orvane {

// The tabs of a sculpt type, in tab order.
std::span<const TEditMode> TabsForSculptType(int type);

}  // namespace orvane
