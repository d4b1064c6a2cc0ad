// libFuzzer target: any bytes as a texture or a background picture file are used or
// refused with a reason, never a fault; what is used has the size asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include "fuzz_input_file.h"
#include "grid/grid_geometry.h"
#include "pictures/image_files.h"
#include "preview/preview_texture.h"

using namespace orvane;

namespace {

struct TFuzzWorld {
  TGridGeometry Grid;
  TTextureSet Textures;
  // The loaders read files, so every input goes through one scratch file per process.
  QString Path = FuzzScratchPath("orvane_picture_files_fuzz", "img");
  TFuzzWorld() {
    ApplyAspect(Grid, ar64x16);
    ResizeTextures(Textures, Grid);  // blank pictures of the texture size; no labels, so no fonts
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TFuzzWorld w;
  WriteFuzzInput(w.Path, data, size);
  QString reason;
  if (LoadTexture(w.Textures, w.Grid, w.Path, &reason)) {
    const QSize expected(w.Grid.TextureWidth, w.Grid.TextureHeight);
    if (w.Textures.PaintedColour.size() != expected || w.Textures.PaintedAlpha.size() != expected) std::abort();
  } else if (reason.isEmpty()) {
    std::abort();  // a refusal always says why
  }
  // The background's two factors from the input's length: wide, square and narrow views.
  static constexpr double kFactors[][2] = {{1.0, 1.0}, {1.5, 1.0}, {2.0, 0.5}};
  const auto& f = kFactors[size % 3];
  QImage a, b;
  reason.clear();
  if (LoadBackground(w.Path, a, b, f[0], f[1], &reason)) {
    if (a.height() != 513 || b.size() != a.size()) std::abort();
  } else if (reason.isEmpty()) {
    std::abort();
  }
  return 0;
}
