// Texture tab: showing the painted texture.
#include "modes/texture_mode.h"

namespace orvane {

namespace {
// Presses paint, there is no zoom, the pen controls are offered, and the model is never edited.
constexpr TModeTraits kTextureTraits{
    .Id = emTexture,
    .Caption = "Texture",
    .Press = TPressKind::Paint,
    .Zoom = TZoomKind::None,
    .Controls = mcPens,
    .ReadoutColours = {kRed, kRed, kBlue},
    .BackgroundTitle = "",
    .KeepsScroll = false,
    .EditsModel = false,
    .ShowsTexture = true,
};
}  // namespace

TTextureMode::TTextureMode(TModeContext context) : TBlankMode(context, kTextureTraits) {}

void TTextureMode::Draw(TSculptData&, QImage& image) {
  // Each Draw replaces the image with a full copy. Without textures the image is left as it was.
  if (Context.Textures) image = Context.Textures->PaintedColour.copy();
}

}  // namespace orvane
