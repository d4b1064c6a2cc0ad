// The BEND mode: a tube between two rails, its rows rebuilt with the chosen section.
#pragma once

#include "modes/mode_handlers.h"

namespace orvane {

class TBendMode : public TBlankMode {
 public:
  explicit TBendMode(TModeContext context);

  TReadout Readout(const TSculptData&, int x, int y) override;
};

}  // namespace orvane
