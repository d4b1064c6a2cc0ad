// BEND mode state: the view mapping, the read-out and the background picture.
#include "modes/bend/bend.h"


#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "modes/shared/section_cursor.h"

namespace orvane {

namespace {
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

TBendMode::TBendMode(TModeContext context) : Context(context), Profiles(BuildBendProfiles()) {}

const TModeTraits& TBendMode::Traits() const { return kTraits; }

TReadout TBendMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

int TBendMode::SectionType() const {
  const int type = Context.View ? Context.View->BendSectionType : 0;
  return type >= 0 && type < kBendSectionCount ? type : 0;
}

void TBendMode::Rebuild(TSculptData& model) const { RebuildBend(model, Section(), Context.Settings); }

int TBendMode::ViewX(double x) const { return ToViewFalling(Context.Settings, x); }
int TBendMode::ViewY(double z) const { return ToViewRising(Context.Settings, z); }
double TBendMode::XAt(double px) const { return FromViewFalling(Context.Settings, px); }
double TBendMode::ZAt(double py) const { return FromViewRising(Context.Settings, py); }

}  // namespace orvane
