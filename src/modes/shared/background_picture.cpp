/*
 * Loading or taking a picture marks it loaded and shown; a failed load returns before either flag
 * changes.
 */
#include "modes/shared/background_picture.h"

#include <utility>

#include "drawing/draw_helpers.h"

namespace orvane {

bool TBackgroundPicture::Load(const QString& name, double p, double q, QString* reason) {
  if (!LoadViewBackground(name, Picture, Dim, p, q, reason)) return false;
  Loaded = true;
  Shown = true;
  return true;
}

// Dim is left as it was.
void TBackgroundPicture::Take(QImage picture) {
  Picture = std::move(picture);
  Loaded = true;
  Shown = true;
}

}  // namespace orvane
