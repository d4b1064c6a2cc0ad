// OpenGL for the render job on a machine with no display server.
#pragma once

namespace orvane {

// When no display is named (DISPLAY, WAYLAND_DISPLAY) and no platform is chosen
// (QT_QPA_PLATFORM), picks one that renders without a display: Mesa's surfaceless EGL
// through Qt's eglfs platform when it works here, else offscreen (which then reports that
// no OpenGL context is available). Call before the application object exists.
void ChooseHeadlessPlatform();

}  // namespace orvane
