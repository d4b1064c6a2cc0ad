// BendTorus mode state: the view mapping, the read-out and the background picture.
#include "modes/bend_torus/bend_torus.h"


#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "modes/shared/section_cursor.h"

namespace orvane {

namespace {
// The seven commands before Fill Pillar are the ones the class overrides; Fill Pillar alone
// carries the string EXTRUDE.
constexpr TOffer kOffers[] = {
    {TModeOp::Rotate},     {TModeOp::Align},  {TModeOp::EqualIntervals},
    {TModeOp::SameWidth},  {TModeOp::Magnet}, {TModeOp::Smooth},
    {TModeOp::Pillar},     {TModeOp::FillPillar, "EXTRUDE"},
};

// Only a TORUS may enter this mode, and its zoom is read from the Zoom setting.
constexpr TModeTraits kTraits{
    .Key = "BendTorus",
    .Caption = "BEND",
    .SculptTypes = SculptTypeBit(stTorus),
    .Press = TPressKind::Frame,
    .ZoomSetting = &TAppSettings::Zoom,
    .ShowsReadout = true,
    .ReadoutColours = {kRed, kRed, kLime},
    .BackgroundTitle = "Load BEND Background Picture",
    .Offers = kOffers,
};
}  // namespace

TBendTorusMode::TBendTorusMode(TModeContext context) : Context(context) {}

const TModeTraits& TBendTorusMode::Traits() const { return kTraits; }

// The model is not read: the read-out comes from the settings and the pixel alone.
TReadout TBendTorusMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

// Both axes fall, so X and Y use the same mapping; XAt and YAt turn a pixel back into a model
// value.
int TBendTorusMode::ViewX(double x) const { return ToViewFalling(Context.Settings, x); }
int TBendTorusMode::ViewY(double y) const { return ToViewFalling(Context.Settings, y); }
double TBendTorusMode::XAt(double px) const { return FromViewFalling(Context.Settings, px); }
double TBendTorusMode::YAt(double py) const { return FromViewFalling(Context.Settings, py); }

}  // namespace orvane
