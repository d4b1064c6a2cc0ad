// BendTorus mode state and read-out.
#include "modes/bend_torus.h"

#include "modes/section_cursor.h"

namespace orvane {

namespace {
// Frame presses, the view zoom and a three-value read-out in red, red and lime.
constexpr TModeTraits kTraits{
    .Id = emBendTorus,
    .Caption = "BEND",
    .Press = TPressKind::Frame,
    .Zoom = TZoomKind::View,
    .Controls = mcReadout,
    .ReadoutColours = {kRed, kRed, kLime},
    .BackgroundTitle = "Load BEND Background Picture",
};
}  // namespace

TBendTorusMode::TBendTorusMode(TModeContext context) : TBlankMode(context, kTraits) {}

// The model is not read: the read-out depends only on the settings and the pixel.
TReadout TBendTorusMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

}  // namespace orvane
