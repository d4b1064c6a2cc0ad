// PNG with libpng, on pictures in memory (no GUI library).
#pragma once

#include <QByteArray>
#include <QString>

#include "files/pixels.h"

namespace orvane {

// RGBA, not interlaced, zlib level 9: the colour's red, green and blue with the alpha
// plane's value as alpha, followed by tEXt chunks "Author" = "PELORIN WORKS" and
// "ImageName" = imageName (Latin-1; other characters become '?'). Returns an empty array
// with the reason in *reason on failure.
QByteArray EncodePngPixels(TPixelView colour, TAlphaView alpha, const QString& imageName, QString* reason = nullptr);

// Decodes a whole PNG file held in memory into 0xAARRGGBB pixels (not premultiplied; opaque
// when the file has no alpha or transparency): any bit depth and colour type, interlaced or
// not, 16-bit samples rounded to 8, no gamma applied. The size in the header is checked
// against limits, and every chunk against the bytes present, before any pixel is decoded.
// hasAlpha says whether the file carries alpha or a transparent colour. On failure returns
// false with the reason in *reason and leaves out untouched.
bool DecodePngPixels(const QByteArray& bytes, const TImageLimits& limits, TPixels& out, bool* hasAlpha = nullptr,
                     QString* reason = nullptr);

}  // namespace orvane
