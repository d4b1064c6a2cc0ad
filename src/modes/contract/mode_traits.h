// What a mode declares about itself, so the window asks the mode instead of switching on it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "modes/contract/edit_mode.h"

namespace orvane {

// What a left press on the 2D view starts.
enum class TPressKind : std::uint8_t {
  None,      // nothing reacts to the mouse
  Frame,     // hit test, then select and move, rubber band, or a frame handle (drawing modes)
  CellBand,  // the mode's own press, then a rubber band of cells (Bitmap)
  Paint,     // a pen stroke on the texture (Texture)
};

// Which zoom setting the view is drawn with.
enum class TZoomKind : std::uint8_t { None, View, Bitmap };

// The bottom controls a mode shows (bit flags).
enum TModeControl : unsigned {
  mcPointEntry = 1,     // the Bitmap nudge buttons, step and level fields
  mcReadout = 2,        // the LBY and LBZ read-out labels
  mcSectionCursor = 4,  // "<", ">" and the section line button; the Sides menu
  mcClayPlanes = 8,     // the XZ, YZ and XY view buttons
  mcPens = 16,          // the texture pens, the eraser and the width list
};

// Read-out label colours as 0xRRGGBB.
inline constexpr std::uint32_t kRed = 0xFF0000, kLime = 0x00FF00, kBlue = 0x0000FF;

struct TModeTraits {
  TEditMode Id = emNone;
  std::string_view Caption;  // the tab's caption
  TPressKind Press = TPressKind::None;
  TZoomKind Zoom = TZoomKind::None;
  unsigned Controls = 0;
  // The colours of LBX, LBY and LBZ (CLAY overrides them by its view plane).
  std::array<std::uint32_t, 3> ReadoutColours{kRed, kRed, kBlue};
  // The title of the background picture's open dialog; empty when the view takes none.
  std::string_view BackgroundTitle;
  bool KeepsScroll = true;   // the scroll position is remembered when the tab is left
  bool EditsModel = true;    // edits are recorded; false in the Texture tab
  bool ShowsTexture = false; // the view is the texture picture itself
};

// The read-out values under the mouse: two for LBY and LBZ, or three for LBX, LBY, LBZ.
struct TReadout {
  int Count = 0;
  std::array<int, 3> Values{};
};

}  // namespace orvane
