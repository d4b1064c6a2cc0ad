// What a mode's tab offers in the menus: the operations it carries out or borrows, and its
// own rules for when they are available, like an operator's poll in a large modelling program.
#pragma once

#include <cstdint>
#include <string_view>

#include "grid/types.h"

namespace orvane {

// The operations of TModeCommands that menu commands run, and the View menu's symmetry.
enum class TModeOp : std::uint8_t {
  Rotate,
  Align,
  EqualIntervals,
  EqualCurves,
  Twist,
  SameWidth,
  Optimize,
  Magnet,
  Smooth,
  Pillar,
  Ball,  // ball, cap and cone
  Bevel,
  FillPillar,
  Cushion,
  SideSmooth,
  Section,
  Symmetry,
};

// What the window knows of the model and the selection when it asks about a command.
struct TCommandContext {
  int SculptType = 0;
  int Aspect = 0;
  int SelectedCount = 0;
  // The mode's Equal Intervals has a straight run of at least three selected vertices.
  bool EqualAvailable = false;
};

using TPoll = bool (*)(const TCommandContext&);

// Rules several modes give their offers.
inline bool OnSphere(const TCommandContext& c) { return c.SculptType == stSphere; }
inline bool AnySelected(const TCommandContext& c) { return c.SelectedCount > 0; }
inline bool EqualRunSelected(const TCommandContext& c) { return c.EqualAvailable; }

// An operation a mode's tab offers: carried out by the mode itself, or by the registered
// mode named From. Shown and Enabled, when given, replace the command's own rules there.
struct TOffer {
  TModeOp Op;
  std::string_view From = {};
  TPoll Shown = nullptr;
  TPoll Enabled = nullptr;
};

}  // namespace orvane
