// Offscreen OpenGL: a context on an offscreen surface drawing into a framebuffer object.
#include "app/render/offscreen_render.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "app/render/preview_renderer.h"
#include "grid/sculpt_data.h"

namespace orvane {

// Owns the context, its surface and the renderer for as long as the TOffscreenRenderer lives;
// Ready records a renderer that initialized.
struct TOffscreenRenderer::TState {
  QOpenGLContext Context;
  QOffscreenSurface Surface;
  TPreviewRenderer Renderer;
  bool Ready = false;

  ~TState() {
    // Release needs its context current; if makeCurrent fails, nothing is released here. The
    // destructor body runs before the members are destroyed, so the context still exists.
    if (Ready && Context.makeCurrent(&Surface)) {
      Renderer.Release();
      Context.doneCurrent();
    }
  }
};

TOffscreenRenderer::TOffscreenRenderer() = default;
TOffscreenRenderer::~TOffscreenRenderer() = default;

bool TOffscreenRenderer::Render(const TSculptData& model, const TGridGeometry& grid, const TTextureSet& textures,
                                const TPreviewLook& look, const TCamera& camera, QSize size, QImage& out,
                                QString* reason) {
  auto fail = [&](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  if (size.width() < 1 || size.height() < 1 || size.width() > 8192 || size.height() > 8192)
    return fail("the picture size must be between 1x1 and 8192x8192");
  if (!FState) {
    FState = std::make_unique<TState>();
    if (!FState->Context.create()) {
      // Dropping the state lets the next Render try to create a context again.
      FState.reset();
      return fail("no OpenGL context is available");
    }
    FState->Surface.setFormat(FState->Context.format());
    FState->Surface.create();
  }
  TState& s = *FState;
  if (!s.Surface.isValid() || !s.Context.makeCurrent(&s.Surface)) return fail("no offscreen OpenGL surface is available");

  bool done = false;
  {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject target(size, format);
    // Shaders and buffers are made once, at the first call that gets this far with the context
    // current; later pictures reuse them.
    if (!s.Ready) s.Ready = s.Renderer.Initialize();
    if (target.isValid() && target.bind() && s.Ready) {
      TPreviewMesh mesh;
      BuildPreviewMesh(model, grid, look.ViewLevel, mesh);
      // Mesh and texture are set anew for every picture, so the renderer uploads both on each
      // call.
      s.Renderer.SetMesh(mesh);
      s.Renderer.SetTexture(
          BuildUploadImage(textures.PreviewColour, textures.PreviewAlpha, grid.TextureWidth, grid.TextureHeight));
      s.Renderer.SetShaded(look.Shaded);
      s.Renderer.Render(camera, size.width(), size.height());
      out = target.toImage().convertToFormat(QImage::Format_RGB32);
      done = true;
    }
  }
  // The renderer is kept, not released, so its buffers and shaders serve the next picture;
  // TState's destructor frees them.
  s.Context.doneCurrent();
  return done ? true : fail("the OpenGL framebuffer or shaders could not be set up");
}

bool RenderPreviewOffscreen(const TSculptData& model, const TGridGeometry& grid, const TTextureSet& textures,
                            const TPreviewLook& look, const TCamera& camera, QSize size, QImage& out, QString* reason) {
  // The renderer is destroyed at return, and its TState destructor frees the OpenGL objects.
  TOffscreenRenderer renderer;
  return renderer.Render(model, grid, textures, look, camera, size, out, reason);
}

}  // namespace orvane
