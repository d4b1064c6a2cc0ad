/*
 * Connects QImage with the codecs' pixel buffers: the two views borrow an image's bits without
 * copying, and ToQImage moves a buffer onto the heap so that a QImage can own it.
 */
#include "pictures/pixels_qimage.h"

#include <utility>

namespace orvane {

TPixelView PixelsOf(const QImage& image) {
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) return {};
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

TAlphaView AlphaOf(const QImage& image) {
  if (image.format() != QImage::Format_Grayscale8) return {};
  return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

QImage ToQImage(TPixels&& pixels, QImage::Format format) {
  if (pixels.IsNull()) return {};
  // The heap copy outlives this call; the cleanup lambda deletes it when the QImage's last shared
  // copy is released.
  auto* owned = new TPixels(std::move(pixels));
  return QImage(reinterpret_cast<uchar*>(owned->Argb.data()), owned->Width, owned->Height, owned->Width * 4, format,
                [](void* p) { delete static_cast<TPixels*>(p); }, owned);
}

}  // namespace orvane
