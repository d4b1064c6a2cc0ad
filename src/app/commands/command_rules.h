// When each command is shown and offered: pure rules over the active mode's declaration (its
// offers, traits and capabilities), the model's sculpt type and aspect, and the selection,
// so they can be checked as tables without a window.
#pragma once

#include <string_view>
#include <vector>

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

constexpr TCommandRule Offered(TModeOp op, TPoll enabled = nullptr, TPoll shown = nullptr) {
  return {TScope::Offered, op, shown, enabled};
}
constexpr TCommandRule OfferedEnables(TModeOp op) { return {TScope::OfferedEnables, op}; }
constexpr TCommandRule ScopeRule(TScope scope) { return {scope}; }

inline bool Never(const TCommandContext&) { return false; }
inline bool ThreeSelected(const TCommandContext& c) { return c.SelectedCount > 2; }

TCommandState StateOf(const TCommandRule& rule, const TMode& mode, const TCommandContext& context);

// The state of the named action (or submenu) of the command table; commands without a rule
// are always available.
TCommandState CommandState(std::string_view action, const TMode& mode, const TCommandContext& context);

// The names of the table's rows whose rule depends on the tab.
std::vector<std::string_view> RuledCommands();

}  // namespace orvane
