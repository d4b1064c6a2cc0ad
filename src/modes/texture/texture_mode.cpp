// Texture tab: showing the painted texture and painting on it.
#include "modes/texture/texture_mode.h"

#include "pictures/sculpt_map_qimage.h"

namespace orvane {

namespace {
// Presses paint on the texture instead of editing the model. The view shows the texture and holds
// no scroll position.
constexpr TModeTraits kTextureTraits{
    .Key = "Texture",
    .Caption = "Texture",
    .SculptTypes = kAllSculptTypes,
    .Press = TPressKind::Paint,
    .ReadoutColours = {kRed, kRed, kBlue},
    .BackgroundTitle = "",
    .KeepsScroll = false,
    .EditsModel = false,
    .ShowsTexture = true,
    .Offers = {},
};
}  // namespace

TTextureMode::TTextureMode(TModeContext context) : Context(context) {}

const TModeTraits& TTextureMode::Traits() const { return kTextureTraits; }

// Three paths: copy only the changed pixels when this image is the same buffer drawn into last
// time, copy everything into a buffer of matching size and format, or replace the image with a
// fresh copy.
void TTextureMode::Draw(TSculptData&, QImage& image) {
  if (!Context.Textures) return;
  const QImage& painted = Context.Textures->PaintedColour;
  // The buffer comparison goes by pixel address, so a detached or reallocated image forces a full
  // copy.
  const bool inStep = FStrokeStep && FViewInStep && image.constBits() == FViewBits && image.size() == painted.size() &&
                      image.format() == painted.format();
  if (inStep) {
    CopyPixels(painted, image, FChanged);
  } else if (image.size() == painted.size() && image.format() == painted.format() && !image.isNull()) {
    CopyPixels(painted, image, painted.rect());  // into the picture's own buffer
  } else {
    image = painted.copy();
  }
  // After any path the view matches the painted colour. The dirty area is cleared and the buffer
  // address is kept for the next comparison.
  FChanged = {};
  FStrokeStep = false;
  FViewInStep = true;
  FViewBits = image.constBits();
}

TPenStyle TTextureMode::Style() const {
  const TAppSettings& s = Context.Settings;
  return TPenStyle{PackedToRgb(TPackedColour(s.PenColor)), s.PenWidth, s.EraseWidth};
}

void TTextureMode::Changed(const QRect& rect) {
  // Rectangles from several stroke steps add up by union until the next Draw.
  FChanged |= rect;
  FStrokeStep = true;
}

void TTextureMode::StrokeBegin(int x, int y, bool shift) {
  // Without textures the stroke steps do nothing and mark nothing as changed.
  if (Context.Textures) Changed(PenDown(*Context.Textures, FPen, Style(), x, y, shift));
}

void TTextureMode::StrokeMove(int x, int y) {
  if (Context.Textures) Changed(PenMove(*Context.Textures, FPen, Style(), x, y));
}

void TTextureMode::StrokeEnd(int x, int y) {
  if (Context.Textures) Changed(PenUp(*Context.Textures, FPen, Style(), x, y));
}

void TTextureMode::ChoosePenTool(TPenTool tool) {
  // A straight line exists only between a Shift-press and its release; its preview
  // must be taken off by that release.
  if (tool != ptLine && FPen.Tool != ptLine) FPen.Tool = tool;
}

}  // namespace orvane
