// The Bitmap mode: the grid as a table of cells, edited level by level.
#pragma once

#include "modes/mode_handlers.h"

namespace orvane {

class TBitmapMode : public TBlankMode {
 public:
  explicit TBitmapMode(TModeContext context);

  // The whole-grid magnet pulls the selection (the Bitmap and CLAY tabs).
  bool Magnet(TSculptData& model) override;
  bool Nudge(TSculptData& model, int dx, int dy, int dz) override;
  bool SetLevels(TSculptData& model, int x, int y, int z) override;
};

}  // namespace orvane
