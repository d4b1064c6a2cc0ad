// The Texture tab: the view is the painted texture itself, 1:1.
#pragma once

#include "modes/mode_handlers.h"

namespace orvane {

class TTextureMode : public TBlankMode {
 public:
  explicit TTextureMode(TModeContext context);

  // Shows the painted colour bitmap at the texture's size.
  void Draw(TSculptData& model, QImage& image) override;
};

}  // namespace orvane
