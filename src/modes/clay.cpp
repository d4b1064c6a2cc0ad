// CLAY mode state.
#include "modes/clay.h"

namespace orvane {

namespace {
// A press starts a frame, zoom follows the view, and the controls are the read-out and the plane
// choice.
constexpr TModeTraits kClayTraits{
    .Id = emClay,
    .Caption = "CLAY",
    .Press = TPressKind::Frame,
    .Zoom = TZoomKind::View,
    .Controls = mcReadout | mcClayPlanes,
    .ReadoutColours = {kRed, kRed, kBlue},
    .BackgroundTitle = "Load CLAY Background Picture",
};
}  // namespace

TClayMode::TClayMode(TModeContext context) : TBlankMode(context, kClayTraits) {}

// Runs on each activation, using the current grid from the context.
void TClayMode::Activated(TSculptData& model) { CommitBase(model, Context.Grid); }

}  // namespace orvane
