// Mode identifiers of the tab strip.
#pragma once

namespace orvane {

enum TEditMode : int {
  emNone = -1,
  emLathe = 0,
  emExtrude = 1,
  emBitmap = 2,
  emBend = 3,
  emHoop = 4,
  emClay = 5,
  emTexture = 6,
  emBendTorus = 7,
};

inline constexpr int kEditModeCount = 8;

}  // namespace orvane
