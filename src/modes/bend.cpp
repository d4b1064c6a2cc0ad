// BEND mode state and read-out.
#include "modes/bend.h"

#include "modes/section_cursor.h"

namespace orvane {

namespace {
// The traits give BEND a frame press, view zoom and a read-out coloured red, red, blue; the
// constructor only hands them to TBlankMode.
constexpr TModeTraits kTraits{
    .Id = emBend,
    .Caption = "BEND",
    .Press = TPressKind::Frame,
    .Zoom = TZoomKind::View,
    .Controls = mcReadout,
    .ReadoutColours = {kRed, kRed, kBlue},
    .BackgroundTitle = "Load BEND Background Picture",
};
}  // namespace

TBendMode::TBendMode(TModeContext context) : TBlankMode(context, kTraits) {}

// The model is ignored; the read-out comes from the settings and the pixel through
// MirroredReadout.
TReadout TBendMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

}  // namespace orvane
