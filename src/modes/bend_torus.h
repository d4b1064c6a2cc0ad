// The BendTorus mode: a TORUS bent along two rails, its columns rebuilt as the rails move.
#pragma once

#include "modes/mode_handlers.h"

namespace orvane {

class TBendTorusMode : public TBlankMode {
 public:
  explicit TBendTorusMode(TModeContext context);

  TReadout Readout(const TSculptData&, int x, int y) override;
};

}  // namespace orvane
