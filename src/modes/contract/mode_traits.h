// What a mode declares about itself, so the window asks the mode instead of switching on it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "grid/settings.h"
#include "grid/types.h"
#include "modes/contract/mode_offers.h"

namespace orvane {

// What a left press on the 2D view starts.
enum class TPressKind : std::uint8_t {
  None,      // nothing reacts to the mouse
  Frame,     // hit test, then select and move, rubber band, or a frame handle (drawing modes)
  CellBand,  // the mode's own press, then a rubber band of cells
  Paint,     // a pen stroke on the texture
};

// Read-out label colours as 0xRRGGBB.
inline constexpr std::uint32_t kRed = 0xFF0000, kLime = 0x00FF00, kBlue = 0x0000FF;

// The sculpt types whose tab strip shows a mode, as bits (1 << type).
inline constexpr unsigned SculptTypeBit(int type) { return 1u << type; }
inline constexpr unsigned kSphereAndCylinder = SculptTypeBit(stSphere) | SculptTypeBit(stCylinder);
inline constexpr unsigned kAllSculptTypes =
    SculptTypeBit(stSphere) | SculptTypeBit(stTorus) | SculptTypeBit(stPlane) | SculptTypeBit(stCylinder);

struct TModeTraits {
  // The mode's name among the registered modes; other modes borrow its operations by it.
  std::string_view Key;
  std::string_view Caption;  // the tab's caption
  unsigned SculptTypes = 0;  // the sculpt types whose tab strip shows the mode
  TPressKind Press = TPressKind::None;
  // The zoom setting the view is drawn with; null when the view has no zoom.
  int TAppSettings::*ZoomSetting = nullptr;
  bool ShowsReadout = false;  // the LBY and LBZ read-out labels
  // The colours of LBX, LBY and LBZ (CLAY overrides them by its view plane).
  std::array<std::uint32_t, 3> ReadoutColours{kRed, kRed, kBlue};
  // The title of the background picture's open dialog; empty when the view takes none.
  std::string_view BackgroundTitle;
  bool KeepsScroll = true;   // the scroll position is remembered when the tab is left
  bool EditsModel = true;    // edits are recorded; false where the view paints the texture
  bool ShowsTexture = false; // the view is the texture picture itself
  // The commands its tab offers, and those it borrows from another mode.
  std::span<const TOffer> Offers;
};

// The offer of the operation in a mode's tab, if it makes one.
inline const TOffer* FindOffer(const TModeTraits& traits, TModeOp op) {
  for (const TOffer& offer : traits.Offers)
    if (offer.Op == op) return &offer;
  return nullptr;
}

// The read-out values under the mouse: two for LBY and LBZ, or three for LBX, LBY, LBZ.
struct TReadout {
  int Count = 0;
  std::array<int, 3> Values{};
};

}  // namespace orvane
