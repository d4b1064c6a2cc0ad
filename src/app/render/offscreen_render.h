// Renders the 3D preview into an image without a window, for thumbnails and checks.
#pragma once

#include <memory>

#include <QImage>
#include <QSize>
#include <QString>

#include "grid/grid_geometry.h"
#include "preview/camera.h"
#include "preview/preview_texture.h"

namespace orvane {

struct TSculptData;

// How the mesh is drawn: the grid step ("View Level" 1, 2 or 4) and the headlight.
// A plain view level converts to an unshaded look.
struct TPreviewLook {
  TPreviewLook(int viewLevel = 1, bool shaded = false) : ViewLevel(viewLevel), Shaded(shaded) {}  // NOLINT
  int ViewLevel;
  bool Shaded;
};

// Draws previews one after another with one OpenGL context and one set of shaders, made
// at the first picture: a run of thumbnails pays for them once. Needs a QGuiApplication.
class TOffscreenRenderer {
 public:
  TOffscreenRenderer();
  ~TOffscreenRenderer();
  TOffscreenRenderer(const TOffscreenRenderer&) = delete;
  TOffscreenRenderer& operator=(const TOffscreenRenderer&) = delete;

  // Returns false with the reason when no OpenGL context can be had; out is an opaque
  // RGB32 picture of size.
  bool Render(const TSculptData& model, const TGridGeometry& grid, const TTextureSet& textures,
              const TPreviewLook& look, const TCamera& camera, QSize size, QImage& out, QString* reason = nullptr);

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};

// One picture with a renderer of its own. Needs a QGuiApplication. Returns false with the
// reason when no OpenGL context can be had; out is an opaque RGB32 picture of size.
bool RenderPreviewOffscreen(const TSculptData& model, const TGridGeometry& grid, const TTextureSet& textures,
                            const TPreviewLook& look, const TCamera& camera, QSize size, QImage& out,
                            QString* reason = nullptr);

}  // namespace orvane
