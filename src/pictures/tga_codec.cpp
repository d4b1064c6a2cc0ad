// The TGA codec for QImage: the pixels go through the codec in tga_pixels.cpp.
#include "pictures/tga_codec.h"

#include "pictures/pixels_qimage.h"

namespace orvane {

// Colour is forced to RGB32 and alpha to a grey plane, and a failed conversion is reported as lack
// of memory before any encoding starts.
QByteArray EncodeTga(const QImage& colour, const QImage& alpha, const TTgaFields& fields, QString* reason) {
  if (colour.isNull()) return EncodeTgaPixels({}, {}, fields, reason);
  const QImage rgb = colour.convertToFormat(QImage::Format_RGB32);
  const QImage grey = alpha.isNull() ? QImage() : alpha.convertToFormat(QImage::Format_Grayscale8);
  if (rgb.isNull() || (!alpha.isNull() && grey.isNull())) {
    if (reason) *reason = QStringLiteral("not enough memory to convert the image");
    return {};
  }
  return EncodeTgaPixels(PixelsOf(rgb), AlphaOf(grey), fields, reason);
}

bool DecodeTga(const std::uint8_t* data, std::size_t size, const TImageLimits& limits, TTgaImage& out,
               QString* reason) {
  TTgaPicture picture;
  if (!DecodeTgaPixels(data, size, limits, picture, reason)) return false;
  // The decoded buffer becomes the QImage without a copy, always as ARGB32. HasAlpha is copied out
  // separately because the format alone does not tell whether the file stored alpha.
  out.Image = ToQImage(std::move(picture.Pixels), QImage::Format_ARGB32);
  out.HasAlpha = picture.HasAlpha;
  out.HasFooter = picture.HasFooter;
  out.AuthorName = picture.AuthorName;
  out.JobName = picture.JobName;
  return true;
}

}  // namespace orvane
