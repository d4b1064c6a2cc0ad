// The mode registry: one line per mode, in tab order.
#include "modes/mode_registry.h"

#include "modes/bend/bend.h"
#include "modes/bend_torus/bend_torus.h"
#include "modes/bitmap/bitmap.h"
#include "modes/clay/clay.h"
#include "modes/extrude/extrude.h"
#include "modes/hoop/hoop.h"
#include "modes/lathe/lathe.h"
#include "modes/texture/texture_mode.h"

namespace orvane {

namespace {

using TFactory = std::unique_ptr<TMode> (*)(const TModeContext&);

// One factory per mode type, so the registry can be a constexpr array of plain function pointers
// that each build their mode from the shared context.
template <class T>
std::unique_ptr<TMode> Make(const TModeContext& context) {
  return std::make_unique<T>(context);
}

// Entry k must build the mode whose TEditMode value is k, because CreateModes stores it in slot k;
// the static_assert checks only the count, not that the order matches the enum.
constexpr TFactory kRegistry[] = {
    Make<TLatheMode>,
    Make<TExtrudeMode>,
    Make<TBendMode>,
    Make<TBendTorusMode>,
    Make<THoopMode>,
    Make<TClayMode>,
    Make<TBitmapMode>,
    Make<TTextureMode>,
};
static_assert(std::size(kRegistry) == kEditModeCount, "every registered mode has its TEditMode");

}  // namespace

TModeSet CreateModes(const TModeContext& context) {
  TModeSet modes;
  for (int k = 0; k < kEditModeCount; ++k) modes[k] = kRegistry[k](context);
  return modes;
}

std::vector<TEditMode> TabsForSculptType(const TModeSet& modes, int type) {
  std::vector<TEditMode> tabs;
  // A type outside 0 .. 31 gets an empty list before any SculptTypeBit test is made.
  if (type < 0 || type >= 32) return tabs;
  for (int k = 0; k < kEditModeCount; ++k)
    if (modes[k] && (modes[k]->Traits().SculptTypes & SculptTypeBit(type))) tabs.push_back(TEditMode(k));
  return tabs;
}

TEditMode OperationOwner(const TModeSet& modes, TModeOp op, TEditMode tab) {
  // An out-of-range tab, or a tab whose slot is empty, is returned as its own owner.
  if (tab < 0 || tab >= kEditModeCount || !modes[tab]) return tab;
  const TOffer* offer = FindOffer(modes[tab]->Traits(), op);
  // With no offer for op, or an offer that names no source, the tab keeps the operation; otherwise
  // the From key is looked up, and an unknown key also falls back to the tab.
  if (!offer || offer->From.empty()) return tab;
  const TEditMode owner = ModeByKey(modes, offer->From);
  return owner == emNone ? tab : owner;
}

TEditMode ModeByKey(const TModeSet& modes, std::string_view key) {
  // The search runs in registry order and skips empty slots, so the first mode with a matching key
  // wins.
  for (int k = 0; k < kEditModeCount; ++k)
    if (modes[k] && modes[k]->Traits().Key == key) return TEditMode(k);
  return emNone;
}

}  // namespace orvane
