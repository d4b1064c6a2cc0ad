// Between QImage and the codecs' pictures in memory: views of a QImage's bits, and a
// QImage that takes over a picture's pixels without copying them.
#pragma once

#include <QImage>

#include "files/pixels.h"

namespace orvane {

// A view of an image of Format_RGB32 or Format_ARGB32 (anything else gives a null view).
TPixelView PixelsOf(const QImage& image);
// A view of an image of Format_Grayscale8 (anything else gives a null view: opaque).
TAlphaView AlphaOf(const QImage& image);
// The picture as an image of format (Format_RGB32 or Format_ARGB32); a null picture
// gives a null image.
QImage ToQImage(TPixels&& pixels, QImage::Format format);

}  // namespace orvane
