/*
 * Decides whether each named command is visible and enabled in the active tab. A fixed table pairs
 * action names with rules. CommandState finds a name's rule and StateOf evaluates it against the
 * mode's traits, offers and capabilities and the command context. FindOffer locates the tab's
 * offer for an operation and is used by both StateOf and OperationOwner. RuledCommands exposes the
 * table's names in table order so the window can update just those actions.
 */
#include "app/command_rules.h"

#include <algorithm>
#include <array>

#include "modes/contract/capabilities.h"

namespace orvane {

namespace {

// A missing poll passes, so rules and offers only store the conditions that can turn a command
// off.
bool Poll(TPoll poll, const TCommandContext& c) { return !poll || poll(c); }

bool Never(const TCommandContext&) { return false; }
// Passes at three or more selected items; with SelectedCount 2 it is false.
bool ThreeSelected(const TCommandContext& c) { return c.SelectedCount > 2; }

struct TNamedRule {
  std::string_view Name;
  TCommandRule Rule;
};

// Takes the enabled poll before the shown poll, the reverse of the field order in TCommandRule, so
// a single extra argument is the enabled condition.
constexpr TCommandRule Offered(TModeOp op, TPoll enabled = nullptr, TPoll shown = nullptr) {
  return {TScope::Offered, op, shown, enabled};
}
// Leaves both polls null, so the offer alone, with its own Enabled poll if it has one, decides
// enablement.
constexpr TCommandRule OfferedEnables(TModeOp op) { return {TScope::OfferedEnables, op}; }
constexpr TCommandRule Editing{TScope::Editing};

// Looked up by a linear scan on Name, so the first row with a given name wins.
constexpr std::array kRules = {
    TNamedRule{"EditRotate0", Offered(TModeOp::Rotate, AnySelected)},
    TNamedRule{"EditRotate1", Offered(TModeOp::Rotate, AnySelected)},
    TNamedRule{"EditHorizontal", Offered(TModeOp::Align, AnySelected)},
    TNamedRule{"EditVertical", Offered(TModeOp::Align, AnySelected)},
    TNamedRule{"EditEqual", Offered(TModeOp::EqualIntervals, ThreeSelected)},
    TNamedRule{"EditEQCurves", Offered(TModeOp::EqualCurves, ThreeSelected)},
    // Each mode that twists says when.
    TNamedRule{"EditTWist0", Offered(TModeOp::Twist, Never)},
    TNamedRule{"EditTwist1", Offered(TModeOp::Twist, Never)},
    TNamedRule{"EditSameWidth", Offered(TModeOp::SameWidth, AnySelected)},
    TNamedRule{"EditOptimize", Offered(TModeOp::Optimize)},
    TNamedRule{"EditFlipHorizontal", Editing},
    TNamedRule{"EditFlipVertical", Editing},
    TNamedRule{"EditMaximize", Editing},
    TNamedRule{"EditHorizontalMirror", Editing},
    TNamedRule{"EditVerticalMirror", Editing},
    TNamedRule{"EditInsideOut", Editing},
    TNamedRule{"EditOffset", Editing},
    TNamedRule{"EditMagnet", Offered(TModeOp::Magnet)},
    TNamedRule{"EditSmooth", Offered(TModeOp::Smooth)},
    TNamedRule{"ShapeCylinder", OfferedEnables(TModeOp::Pillar)},
    TNamedRule{"ShapePrism", OfferedEnables(TModeOp::Pillar)},
    TNamedRule{"ShapePillar", OfferedEnables(TModeOp::Pillar)},
    TNamedRule{"ShapePentagon", OfferedEnables(TModeOp::Pillar)},
    TNamedRule{"ShapeHexagon", OfferedEnables(TModeOp::Pillar)},
    TNamedRule{"ShapeHeptagon", OfferedEnables(TModeOp::Pillar)},
    TNamedRule{"ShapeOctagon", OfferedEnables(TModeOp::Pillar)},
    TNamedRule{"ShapeBall", Offered(TModeOp::Ball)},
    TNamedRule{"ShapeCap", Offered(TModeOp::Ball)},
    TNamedRule{"ShapeCone", Offered(TModeOp::Ball)},
    TNamedRule{"ShapeBevel", Offered(TModeOp::Bevel)},
    // Fill Pillar fills a SPHERE's poles.
    TNamedRule{"ShapeFillPillar", Offered(TModeOp::FillPillar, nullptr, OnSphere)},
    TNamedRule{"ShapeCushion", Offered(TModeOp::Cushion)},
    TNamedRule{"Zoom02", {TScope::Zoom}},
    TNamedRule{"Zoom03", {TScope::Zoom}},
    TNamedRule{"Zoom04", {TScope::Zoom}},
    TNamedRule{"Zoom05", {TScope::Zoom}},
    TNamedRule{"Zoom06", {TScope::Zoom}},
    TNamedRule{"Zoom07", {TScope::Zoom}},
    TNamedRule{"Zoom08", {TScope::Zoom}},
    TNamedRule{"ViewSymmetry", Offered(TModeOp::Symmetry)},
    TNamedRule{"ViewEditLine", {TScope::LineChoice}},
    TNamedRule{"ViewDispBkground", {TScope::Background}},
    TNamedRule{"ViewLoadBkground", {TScope::Background}},
    TNamedRule{"MenuSides", {TScope::SectionCursor}},
    TNamedRule{"Bend_Type", OfferedEnables(TModeOp::Section)},
    TNamedRule{"BendSection0", OfferedEnables(TModeOp::Section)},
    TNamedRule{"BendSection1", OfferedEnables(TModeOp::Section)},
    TNamedRule{"BendSection2", OfferedEnables(TModeOp::Section)},
    TNamedRule{"BendSection3", OfferedEnables(TModeOp::Section)},
    TNamedRule{"BendSection4", OfferedEnables(TModeOp::Section)},
    TNamedRule{"BendSection5", OfferedEnables(TModeOp::Section)},
    TNamedRule{"BendSection6", OfferedEnables(TModeOp::Section)},
};

// Built at compile time from kRules in the same order, so RuledCommands can hand out a span over
// static storage.
constexpr auto kRuleNames = [] {
  std::array<std::string_view, kRules.size()> names{};
  for (std::size_t k = 0; k < kRules.size(); ++k) names[k] = kRules[k].Name;
  return names;
}();

}  // namespace

// Scans the mode's declared offers in order and returns the first one with the operation; null
// when the tab declares none.
const TOffer* FindOffer(const TMode& mode, TModeOp op) {
  for (const TOffer& offer : mode.Traits().Offers)
    if (offer.Op == op) return &offer;
  return nullptr;
}

TCommandState StateOf(const TCommandRule& rule, const TMode& mode, const TCommandContext& c) {
  const TModeTraits& traits = mode.Traits();
  switch (rule.Scope) {
    case TScope::Window: return {Poll(rule.Shown, c), Poll(rule.Enabled, c)};
    case TScope::Editing: return {traits.EditsModel && Poll(rule.Shown, c), Poll(rule.Enabled, c)};
    case TScope::Offered: {
      // Where the tab makes no offer the command is hidden, and its own rule still says
      // whether it could run.
      const TOffer* offer = FindOffer(mode, rule.Op);
      const bool shown = offer && Poll(offer->Shown, c) && Poll(rule.Shown, c);
      // Example: EditEqual in a tab whose EqualIntervals offer has no Enabled poll is enabled with
      // three selected and disabled with two. An offer's Enabled poll replaces ThreeSelected
      // entirely rather than adding to it.
      return {shown, offer && offer->Enabled ? offer->Enabled(c) : Poll(rule.Enabled, c)};
    }
    // Visible unless the rule's own Shown poll fails. Without an offer the command is always
    // disabled; with one, the offer's Enabled poll takes precedence over the rule's.
    case TScope::OfferedEnables: {
      const TOffer* offer = FindOffer(mode, rule.Op);
      return {Poll(rule.Shown, c), offer && Poll(offer->Enabled ? offer->Enabled : rule.Enabled, c)};
    }
    // The presence of the view's zoom setting is the only test; the rule's polls are not consulted
    // here or in the scopes below.
    case TScope::Zoom: return {true, traits.ZoomSetting != nullptr};
    case TScope::LineChoice: return {Capability<TLineChoice>(mode) != nullptr, true};
    case TScope::Background:
      return {Capability<TBackgroundView>(mode) != nullptr && !traits.BackgroundTitle.empty(), true};
    case TScope::SectionCursor: return {true, Capability<TSectionCursor>(mode) != nullptr};
  }
  // Reached only for a scope value outside the enumerators, which then counts as visible and
  // enabled.
  return {};
}

TCommandState CommandState(std::string_view action, const TMode& mode, const TCommandContext& context) {
  for (const TNamedRule& rule : kRules)
    if (rule.Name == action) return StateOf(rule.Rule, mode, context);
  return {};
}

std::span<const std::string_view> RuledCommands() { return kRuleNames; }

TEditMode OperationOwner(const TModeSet& modes, TModeOp op, TEditMode tab) {
  // Out-of-range or empty tabs are returned unchanged, as are tabs with no offer or an offer with
  // an empty From key.
  if (tab < 0 || tab >= kEditModeCount || !modes[tab]) return tab;
  const TOffer* offer = FindOffer(*modes[tab], op);
  if (!offer || offer->From.empty()) return tab;
  const TEditMode owner = ModeByKey(modes, offer->From);
  // When the From key names no registered mode, ModeByKey gives emNone and the tab keeps the
  // operation itself.
  return owner == emNone ? tab : owner;
}

}  // namespace orvane
