// The CLAY mode: free editing of the grid points in three orthographic views.
#pragma once

#include "modes/mode_handlers.h"

namespace orvane {

class TClayMode : public TBlankMode {
 public:
  explicit TClayMode(TModeContext context);

  // The drag base is committed on every activation.
  void Activated(TSculptData& model) override;
};

}  // namespace orvane
