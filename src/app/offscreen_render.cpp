// Offscreen OpenGL: a context on an offscreen surface drawing into a framebuffer object.
#include "app/offscreen_render.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "app/preview_renderer.h"
#include "model/sculpt_data.h"

namespace orvane {

// Writes the reason only when the caller asked for one, and always yields false, so each failure
// path is a single return.
bool RenderPreviewOffscreen(const TSculptData& model, const TGridGeometry& grid, const TTextureSet& textures,
                            const TPreviewLook& look, const TCamera& camera, QSize size, QImage& out, QString* reason) {
  auto fail = [&](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  // Both sides must lie in 1..8192: 0x100 or 8193x10 is refused before any OpenGL work, while
  // 8192x8192 passes.
  if (size.width() < 1 || size.height() < 1 || size.width() > 8192 || size.height() > 8192)
    return fail("the picture size must be between 1x1 and 8192x8192");
  QOpenGLContext context;
  if (!context.create()) return fail("no OpenGL context is available");
  QOffscreenSurface surface;
  // The surface takes the context's format so that makeCurrent can pair the two.
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return fail("no offscreen OpenGL surface is available");

  bool done = false;
  {
    // The framebuffer and renderer live in this inner block so they are destroyed while the
    // context is still current, before doneCurrent.
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject target(size, format);
    TPreviewRenderer renderer;
    if (target.isValid() && target.bind() && renderer.Initialize()) {
      TPreviewMesh mesh;
      BuildPreviewMesh(model, grid, look.ViewLevel, mesh);
      renderer.SetMesh(mesh);
      renderer.SetTexture(
          BuildUploadImage(textures.PreviewColour, textures.PreviewAlpha, grid.TextureWidth, grid.TextureHeight));
      renderer.SetShaded(look.Shaded);
      renderer.Render(camera, size.width(), size.height());
      // Converting to RGB32 drops the alpha channel, so the returned picture is opaque.
      out = target.toImage().convertToFormat(QImage::Format_RGB32);
      renderer.Release();
      done = true;
    }
  }
  context.doneCurrent();
  return done ? true : fail("the OpenGL framebuffer or shaders could not be set up");
}

}  // namespace orvane
