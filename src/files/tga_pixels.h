// Our own Truevision TGA 2.0 reader and writer, on pictures in memory (no GUI library).
#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "files/pixels.h"

namespace orvane {

// What the writer puts into the Extension Area besides the pixels.
struct TTgaFields {
  QString AuthorName;
  QString JobName;
};

// Size of the Extension Area written and the length of its text fields (with the NUL).
inline constexpr int kTgaExtensionSize = 495;
inline constexpr int kTgaTextFieldSize = 41;

// A text field as stored: ASCII only (anything else becomes '?'), at most 40 bytes.
QByteArray TgaTextField(const QString& text);

// Run-length-encoded 32-bit true colour, 8 alpha bits, bottom-left origin, Extension
// Area and TGA 2.0 footer. The colour's red, green and blue, the alpha plane's value as
// alpha. Returns an empty array with the reason in *reason when the picture cannot be
// stored.
QByteArray EncodeTgaPixels(TPixelView colour, TAlphaView alpha, const TTgaFields& fields, QString* reason = nullptr);

struct TTgaPicture {
  TPixels Pixels;          // not premultiplied; opaque when the file has no alpha
  bool HasAlpha = false;   // the file declares attribute (alpha) bits
  bool HasFooter = false;  // a TGA 2.0 footer was found
  QString AuthorName;      // from the Extension Area; empty without one
  QString JobName;
};

// Decodes a whole TGA file held in memory. Everything is checked against the bytes
// present and against limits before the picture is allocated; on failure returns false
// with the reason in *reason and leaves out untouched.
bool DecodeTgaPixels(const std::uint8_t* data, std::size_t size, const TImageLimits& limits, TTgaPicture& out,
                     QString* reason = nullptr);

}  // namespace orvane
