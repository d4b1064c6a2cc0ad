// PNG writing for QImage: the pixels go through the encoder in png_pixels.cpp.
#include "pictures/png_writer.h"

#include "files/png_pixels.h"
#include "pictures/pixels_qimage.h"

namespace orvane {

QByteArray EncodePng(const QImage& colour, const QImage& alpha, const QString& imageName, QString* reason) {
  if (colour.isNull()) return EncodePngPixels({}, {}, imageName, reason);
  // RGB32 drops any alpha in the colour image, so alpha comes only from the separate grey plane.
  const QImage rgb = colour.convertToFormat(QImage::Format_RGB32);
  const QImage grey = alpha.isNull() ? QImage() : alpha.convertToFormat(QImage::Format_Grayscale8);
  // A failed conversion gives a null image. It is reported as lack of memory here instead of
  // reaching the encoder as a null view.
  if (rgb.isNull() || (!alpha.isNull() && grey.isNull())) {
    if (reason) *reason = QStringLiteral("not enough memory to convert the image");
    return {};
  }
  return EncodePngPixels(PixelsOf(rgb), AlphaOf(grey), imageName, reason);
}

}  // namespace orvane
