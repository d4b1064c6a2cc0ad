// Rendering with no X server: Mesa's surfaceless EGL platform needs no window system, and
// Qt's eglfs platform drives it once told there is no framebuffer device to measure.
#include "app/render/headless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <QByteArray>
#include <QSurfaceFormat>

namespace orvane {

namespace {

// Whether Mesa's surfaceless platform gives an EGL display here.
bool SurfacelessEglWorks() {
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) return false;
  const EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) return false;
  // The preview's shaders are desktop OpenGL, not OpenGL ES.
  const bool desktop = eglBindAPI(EGL_OPENGL_API) == EGL_TRUE;
  eglTerminate(display);
  return desktop;
}

void SetIfUnset(const char* name, const QByteArray& value) {
  if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}

}  // namespace

void ChooseHeadlessPlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return;
  if (!SurfacelessEglWorks()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return;
  }
  qputenv("QT_QPA_PLATFORM", "eglfs");
  SetIfUnset("EGL_PLATFORM", "surfaceless");
  // No KMS device and no framebuffer: eglfs takes the screen's size from these instead.
  SetIfUnset("QT_QPA_EGLFS_INTEGRATION", "none");
  SetIfUnset("QT_QPA_EGLFS_FB", "/dev/null");
  SetIfUnset("QT_QPA_EGLFS_WIDTH", "1024");
  SetIfUnset("QT_QPA_EGLFS_HEIGHT", "768");
  SetIfUnset("QT_QPA_EGLFS_PHYSICAL_WIDTH", "270");
  SetIfUnset("QT_QPA_EGLFS_PHYSICAL_HEIGHT", "203");
  SetIfUnset("QT_QPA_EGLFS_DEPTH", "32");
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setRenderableType(QSurfaceFormat::OpenGL);
  QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace orvane
