// The mode registry.
#include "modes/mode_registry.h"

#include <utility>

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

template <class T>
std::unique_ptr<TMode> Make(const TModeContext& context) {
  return std::make_unique<T>(context);
}

constexpr std::pair<TEditMode, TFactory> kRegistry[] = {
    {emLathe, Make<TLatheMode>},
    {emExtrude, Make<TExtrudeMode>},
    {emBitmap, Make<TBitmapMode>},
    {emBend, Make<TBendMode>},
    {emHoop, Make<THoopMode>},
    {emClay, Make<TClayMode>},
    {emTexture, Make<TTextureMode>},
    {emBendTorus, Make<TBendTorusMode>},
};

}  // namespace

TModeSet CreateModes(const TModeContext& context) {
  TModeSet modes;
  for (const auto& [id, make] : kRegistry) modes[id] = make(context);
  return modes;
}

}  // namespace orvane
