// When each command is shown and offered: pure rules over the active mode's declaration (its
// offers, traits and capabilities), the model's sculpt type and aspect, and the selection,
// so they can be checked as tables without a window.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "modes/contract/mode_handlers.h"
#include "modes/mode_registry.h"

namespace orvane {

struct TCommandState {
  bool Visible = true;
  bool Enabled = true;
};

// Where a command belongs, which decides the rule its Shown and Enabled refine.
enum class TScope : std::uint8_t {
  Window,          // any tab: Shown and Enabled alone
  Editing,         // shown in a tab that edits the model
  Offered,         // shown where the tab offers the operation; the offer may refine both
  OfferedEnables,  // always shown; enabled where the tab offers the operation
  Zoom,            // always shown; enabled where the view has a zoom
  LineChoice,      // shown where the mode has line choices
  Background,      // shown where the view takes a background picture
  SectionCursor,   // always shown; enabled where the mode has a section cursor with marks
};

struct TCommandRule {
  TScope Scope = TScope::Window;
  TModeOp Op = TModeOp::Rotate;  // for the Offered scopes
  TPoll Shown = nullptr;         // null: shown
  TPoll Enabled = nullptr;       // null: enabled
};

// The offer of the operation in the mode's tab, if it makes one.
const TOffer* FindOffer(const TMode& mode, TModeOp op);

TCommandState StateOf(const TCommandRule& rule, const TMode& mode, const TCommandContext& context);

// The state of the named action (or submenu); commands without a rule are always available.
TCommandState CommandState(std::string_view action, const TMode& mode, const TCommandContext& context);

// The names of the actions that have a rule, for the window's update pass.
std::span<const std::string_view> RuledCommands();

// The registered mode that carries out the operation in the given tab: the mode it borrows
// it from, or the tab's own mode.
TEditMode OperationOwner(const TModeSet& modes, TModeOp op, TEditMode tab);

}  // namespace orvane
