// Bitmap mode: the point controls and the commands it shares with CLAY.
#include "modes/bitmap.h"

#include "model/grid_ops.h"
#include "modes/bitmap_points.h"

namespace orvane {

namespace {
// Point entry and the read-out are both enabled; the background title is left empty.
constexpr TModeTraits kBitmapTraits{
    .Id = emBitmap,
    .Caption = "Bitmap",
    .Press = TPressKind::CellBand,
    .Zoom = TZoomKind::Bitmap,
    .Controls = mcPointEntry | mcReadout,
    .ReadoutColours = {kRed, kLime, kBlue},
    .BackgroundTitle = "",
};
}  // namespace

TBitmapMode::TBitmapMode(TModeContext context) : TBlankMode(context, kBitmapTraits) {}

// Returns true even when nothing is selected.
bool TBitmapMode::Magnet(TSculptData& model) {
  orvane::Magnet(model, Context.Grid);
  return true;
}

// The nudge and the level setting are done by the bitmap point helpers; both report true whatever
// they changed.
bool TBitmapMode::Nudge(TSculptData& model, int dx, int dy, int dz) {
  BitmapNudge(model, Context.Grid, dx, dy, dz);
  return true;
}

bool TBitmapMode::SetLevels(TSculptData& model, int x, int y, int z) {
  BitmapSetLevels(model, Context.Grid, x, y, z);
  return true;
}

}  // namespace orvane
