/*
 * Evaluates the rules stored on command-table rows. CommandState finds a row by name and StateOf
 * applies its scope to the active mode, while RuledCommands lists the rows whose state can change.
 */
#include "app/commands/command_rules.h"

#include "app/commands/command_table.h"

#include "modes/contract/capabilities.h"

namespace orvane {

namespace {

bool Poll(TPoll poll, const TCommandContext& c) { return !poll || poll(c); }

}  // namespace

TCommandState StateOf(const TCommandRule& rule, const TMode& mode, const TCommandContext& c) {
  const TModeTraits& traits = mode.Traits();
  switch (rule.Scope) {
    case TScope::Window: return {Poll(rule.Shown, c), Poll(rule.Enabled, c)};
    case TScope::Editing: return {traits.EditsModel && Poll(rule.Shown, c), Poll(rule.Enabled, c)};
    case TScope::Offered: {
      // Where the tab makes no offer the command is hidden, and its own rule still says
      // whether it could run.
      const TOffer* offer = FindOffer(traits, rule.Op);
      const bool shown = offer && Poll(offer->Shown, c) && Poll(rule.Shown, c);
      // An offer's Enabled poll replaces the rule's rather than combining with it, and with no
      // offer the rule's poll alone decides.
      return {shown, offer && offer->Enabled ? offer->Enabled(c) : Poll(rule.Enabled, c)};
    }
    case TScope::OfferedEnables: {
      const TOffer* offer = FindOffer(traits, rule.Op);
      return {Poll(rule.Shown, c), offer && Poll(offer->Enabled ? offer->Enabled : rule.Enabled, c)};
    }
    case TScope::Zoom: return {true, traits.ZoomSetting != nullptr};
    case TScope::LineChoice: return {Capability<TLineChoice>(mode) != nullptr, true};
    case TScope::Background:
      return {Capability<TBackgroundView>(mode) != nullptr && !traits.BackgroundTitle.empty(), true};
    case TScope::SectionCursor: return {true, Capability<TSectionCursor>(mode) != nullptr};
  }
  return {};
}

TCommandState CommandState(std::string_view action, const TMode& mode, const TCommandContext& context) {
  const TCommandRow* row = FindCommand(action);
  // A name with no row gives the default state, visible and enabled.
  return row ? StateOf(row->Rule, mode, context) : TCommandState{};
}

std::vector<std::string_view> RuledCommands() {
  std::vector<std::string_view> names;
  for (const TCommandRow& row : CommandTable())
    if (!row.Name.empty() && (row.Rule.Scope != TScope::Window || row.Rule.Shown || row.Rule.Enabled))
      names.push_back(row.Name);
  return names;
}

}  // namespace orvane
