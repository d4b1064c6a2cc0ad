/*
 * Builds the full job kit from Qt's picture decoding, a PNG grid texture for meshes, the check job
 * and an application factory. The factory makes at most one Qt application object per process, and
 * it picks the offscreen platform when no display is set.
 */
#include "jobs/full_kit.h"

#include <QGuiApplication>

#include "pictures/picture_reader.h"
#include "pictures/png_writer.h"
#include "preview/preview_texture.h"

namespace orvane {

namespace {

// Resets a fresh texture set to the grid's default and encodes its painted colour and alpha. On
// failure the result is empty and the reason is in *reason.
QByteArray DefaultTexturePng(const TGridGeometry& grid, const QString& imageName, QString* reason) {
  TTextureSet textures;
  ResetTexture(textures, grid);
  return EncodePng(textures.PaintedColour, textures.PaintedAlpha, imageName, reason);
}

}  // namespace

TJobKit FullJobKit() { return TJobKit{DecodeAnyPicture, DefaultTexturePng, RunCheck, JobApplication}; }

std::unique_ptr<QCoreApplication> JobApplication(bool gui, int& appArgc, char** argv) {
  // This is set before the early return, so the count is 1 even when no object is made, and Qt
  // sees only argv[0].
  appArgc = 1;
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (!gui) return std::make_unique<QCoreApplication>(appArgc, argv);
  // Without a display the xcb platform would abort; offscreen fails cleanly instead.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(appArgc, argv);
}

}  // namespace orvane
