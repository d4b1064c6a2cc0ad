// BendTorus mode state: the view mapping, the read-out and the background picture.
#include "modes/bend_torus/bend_torus.h"


#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "modes/shared/section_cursor.h"

namespace orvane {

namespace {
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

TBendTorusMode::TBendTorusMode(TModeContext context) : Context(context) {}

const TModeTraits& TBendTorusMode::Traits() const { return kTraits; }

TReadout TBendTorusMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

int TBendTorusMode::ViewX(double x) const { return ToViewFalling(Context.Settings, x); }
int TBendTorusMode::ViewY(double y) const { return ToViewFalling(Context.Settings, y); }
double TBendTorusMode::XAt(double px) const { return FromViewFalling(Context.Settings, px); }
double TBendTorusMode::YAt(double py) const { return FromViewFalling(Context.Settings, py); }

}  // namespace orvane
