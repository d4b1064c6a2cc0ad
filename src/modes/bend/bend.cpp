// BEND mode state: the view mapping, the read-out and the background picture.
#include "modes/bend/bend.h"


#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "modes/shared/section_cursor.h"

namespace orvane {

namespace {
// The twist turns the selected rows of a SPHERE.
bool TwistHasRows(const TCommandContext& c) { return c.SculptType == stSphere && c.SelectedCount > 0; }

// Each offer is one command the mode exposes. Twist also carries TwistHasRows, which needs a
// SPHERE and a non-zero selection count. FillPillar is shown under the label "EXTRUDE".
constexpr TOffer kOffers[] = {
    {TModeOp::Rotate},
    {TModeOp::Align},
    {TModeOp::EqualIntervals},
    {TModeOp::Twist, {}, OnSphere, TwistHasRows},
    {TModeOp::SameWidth},
    {TModeOp::Magnet},
    {TModeOp::Smooth},
    {TModeOp::Pillar},
    {TModeOp::FillPillar, "EXTRUDE"},
    {TModeOp::Section},
};

constexpr TModeTraits kTraits{
    .Key = "BEND",
    .Caption = "BEND",
    .SculptTypes = kSphereAndCylinder,
    .Press = TPressKind::Frame,
    .ZoomSetting = &TAppSettings::Zoom,
    .ShowsReadout = true,
    .ReadoutColours = {kRed, kRed, kBlue},
    .BackgroundTitle = "Load BEND Background Picture",
    .Offers = kOffers,
};
}  // namespace

// The section outlines are built once, when the mode is made, so rebuilding rows never recomputes
// them.
TBendMode::TBendMode(TModeContext context) : Context(context), Profiles(BuildBendProfiles()) {}

const TModeTraits& TBendMode::Traits() const { return kTraits; }

TReadout TBendMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

std::string_view TBendMode::SectionTypeName(int type) const {
  // A type outside 0 .. kBendSectionCount-1 gives an empty name instead of reading past the table.
  return type >= 0 && type < kBendSectionCount ? BendSectionNames[type] : std::string_view();
}

// The fixed outlines, as the 32x32 grid draws them; the first two types follow the rails.
TDPoints TBendMode::SectionTypeOutline(int type) const {
  // Types 0 and 1 and any type out of range give an empty outline. The preview always uses the
  // ar32x32 table, whatever aspect the model has.
  return type >= 2 && type < kBendSectionCount ? Profiles.Profile(type, ar32x32) : TDPoints();
}

// An out-of-range type falls back to 0, Normal, so the stored type always names a table entry.
void TBendMode::SetSectionType(int type) { FSectionType = type >= 0 && type < kBendSectionCount ? type : 0; }

void TBendMode::Rebuild(TSculptData& model) const { RebuildBend(model, Section(), Context.Settings); }

// X uses the falling mapping because the view mirrors X, and Z uses the rising one. XAt and ZAt
// invert them for frame drags.
int TBendMode::ViewX(double x) const { return ToViewFalling(Context.Settings, x); }
int TBendMode::ViewY(double z) const { return ToViewRising(Context.Settings, z); }
double TBendMode::XAt(double px) const { return FromViewFalling(Context.Settings, px); }
double TBendMode::ZAt(double py) const { return FromViewRising(Context.Settings, py); }

}  // namespace orvane
