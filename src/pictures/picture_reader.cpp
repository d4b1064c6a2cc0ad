// Picture decoding: our TGA codec, Qt's readers for BMP/JPEG/PNG/GIF, stb_image for PSD.
#include "pictures/picture_reader.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "files/failure.h"
#include "pictures/pixels_qimage.h"
#include "pictures/tga_codec.h"

// Only the PSD decoder of stb_image, private to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PSD
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// stb's removal of a PSD's white matte converts a float that a file can push below zero
// to an unsigned char; the byte it gives is harmless, so clang's check of that cast
// (part of its undefined-behaviour sanitizer, not of GCC's) is off for stb's code only.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("float-cast-overflow"))), apply_to = function)
#endif
#include <stb/stb_image.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

namespace orvane {

namespace {

bool WithinLimits(qint64 w, qint64 h, const TImageLimits& limits, QString* reason) {
  return CheckPictureSize(w, h, limits, reason);
}

QImage::Format NativeFormat(const QImage& image) {
  return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

std::uint32_t Le32(const QByteArray& b, qsizetype at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}
std::uint32_t Be32(const QByteArray& b, qsizetype at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}
int Be16(const QByteArray& b, qsizetype at) {
  return (static_cast<std::uint8_t>(b[at]) << 8) | static_cast<std::uint8_t>(b[at + 1]);
}
int Le16(const QByteArray& b, qsizetype at) {
  return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Qt's and stb's decoders fill a truncated file's missing pixels silently; these checks
// find the end of the pixel data from the file's structure so that truncation is an error.

// Uncompressed BMP: the rows must all be present. RLE-coded BMPs are left to Qt.
bool BmpComplete(const QByteArray& b) {
  if (b.size() < 26) return false;
  const std::uint32_t offset = Le32(b, 10);
  const std::uint32_t dib = Le32(b, 14);
  qint64 w = 0, h = 0, bits = 0, compression = 0;
  if (dib == 12) {
    w = Le16(b, 18);
    h = Le16(b, 20);
    bits = Le16(b, 24);
  } else {
    if (b.size() < 34) return false;
    w = static_cast<std::int32_t>(Le32(b, 18));
    h = static_cast<std::int32_t>(Le32(b, 22));
    bits = Le16(b, 28);
    compression = Le32(b, 30);
  }
  if (compression != 0 && compression != 3 && compression != 6) return true;
  const qint64 stride = (std::abs(w) * bits + 31) / 32 * 4;
  return qint64(offset) + stride * std::abs(h) <= b.size();
}

// JPEG: walk the marker segments to the first scan; its data must end with EOI
// (FF D9 cannot occur inside entropy-coded data).
bool JpegComplete(const QByteArray& b) {
  qsizetype pos = 2;
  while (pos + 4 <= b.size()) {
    if (static_cast<std::uint8_t>(b[pos]) != 0xFF) return false;
    const int marker = static_cast<std::uint8_t>(b[pos + 1]);
    if (marker == 0xFF) {
      ++pos;  // fill byte
      continue;
    }
    if (marker == 0xDA) {
      // Some coded data must lie between the scan header and the end marker: without it
      // the decoder would make up a grey picture.
      const qsizetype scan = pos + 2 + Be16(b, pos + 2);
      return b.lastIndexOf(QByteArrayView("\xFF\xD9", 2)) > scan;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;
      continue;
    }
    pos += 2 + Be16(b, pos + 2);
  }
  return false;
}

// GIF: the first image's data sub-blocks must all be present.
bool GifComplete(const QByteArray& b) {
  if (b.size() < 13) return false;
  qsizetype pos = 13;
  const int flags = static_cast<std::uint8_t>(b[10]);
  if (flags & 0x80) pos += 3 * (qsizetype(1) << ((flags & 7) + 1));
  auto skipSubBlocks = [&b](qsizetype& at) {
    while (at < b.size()) {
      const int n = static_cast<std::uint8_t>(b[at]);
      at += 1 + n;
      if (n == 0) return at <= b.size();
    }
    return false;
  };
  while (pos < b.size()) {
    const int block = static_cast<std::uint8_t>(b[pos]);
    if (block == 0x21) {
      pos += 2;
      if (!skipSubBlocks(pos)) return false;
    } else if (block == 0x2C) {
      if (pos + 10 > b.size()) return false;
      const int local = static_cast<std::uint8_t>(b[pos + 9]);
      pos += 10;
      if (local & 0x80) pos += 3 * (qsizetype(1) << ((local & 7) + 1));
      pos += 1;  // LZW minimum code size
      return pos <= b.size() && skipSubBlocks(pos);
    } else {
      return false;  // trailer or garbage before any image
    }
  }
  return false;
}

// PSD: the sections and the merged image data must fit in the file.
bool PsdComplete(const QByteArray& b, QString* reason) {
  if (b.size() < 26) return Fail(reason, QStringLiteral("PSD header truncated"));
  const qint64 channels = Be16(b, 12);
  const qint64 h = Be32(b, 14), w = Be32(b, 18);
  const int depth = Be16(b, 22);
  if (depth != 8 && depth != 16) return Fail(reason, QStringLiteral("PSD of %1 bits per channel is not supported").arg(depth));
  qint64 pos = 26;
  for (int section = 0; section < 3; ++section) {
    if (pos + 4 > b.size()) return Fail(reason, QStringLiteral("PSD sections truncated"));
    pos += 4 + qint64(Be32(b, pos));
  }
  if (pos + 2 > b.size()) return Fail(reason, QStringLiteral("PSD image data missing"));
  const int compression = Be16(b, pos);
  pos += 2;
  const qint64 rows = channels * h;
  qint64 needed = 0;
  if (compression == 0) {
    needed = rows * w * (depth / 8);
  } else if (compression == 1) {
    if (pos + rows * 2 > b.size()) return Fail(reason, QStringLiteral("PSD row table truncated"));
    for (qint64 r = 0; r < rows; ++r) needed += Be16(b, pos + 2 * r);
    needed += rows * 2;
  } else {
    return Fail(reason, QStringLiteral("PSD compression %1 is not supported").arg(compression));
  }
  if (pos + needed > b.size()) return Fail(reason, QStringLiteral("PSD image data truncated"));
  return true;
}

bool QtFormatComplete(const QByteArray& bytes, const QByteArray& format) {
  if (format == "bmp") return BmpComplete(bytes);
  if (format == "jpeg") return JpegComplete(bytes);
  if (format == "gif") return GifComplete(bytes);
  return true;  // libpng reports truncation itself
}

bool DecodeWithQt(const QByteArray& bytes, const QByteArray& format, const TImageLimits& limits, TPicture& out,
                  QString* reason) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  if (!size.isValid())
    return Fail(reason, QStringLiteral("cannot read the %1 header: %2").arg(QString::fromLatin1(format), reader.errorString()));
  if (!WithinLimits(size.width(), size.height(), limits, reason)) return false;
  // Qt refuses images above its own allocation limit (in MiB); keep it above ours.
  const qint64 neededMiB = (qint64(size.width()) * size.height() * 4 >> 20) + 1;
  if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < neededMiB)
    QImageReader::setAllocationLimit(static_cast<int>(neededMiB));
  if (!QtFormatComplete(bytes, format))
    return Fail(reason, QStringLiteral("the %1 picture is truncated").arg(QString::fromLatin1(format)));
  QImage image;
  if (!reader.read(&image))
    return Fail(reason, QStringLiteral("cannot decode the %1 picture: %2").arg(QString::fromLatin1(format), reader.errorString()));
  if (!WithinLimits(image.width(), image.height(), limits, reason)) return false;
  image = image.convertToFormat(NativeFormat(image));
  if (image.isNull()) return Fail(reason, QStringLiteral("not enough memory for the picture"));
  out = TPicture{std::move(image), false, {}};
  return true;
}

bool DecodePsd(const QByteArray& bytes, const TImageLimits& limits, TPicture& out, QString* reason) {
  if (bytes.size() > INT_MAX) return Fail(reason, QStringLiteral("PSD file too large"));
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.constData());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels))
    return Fail(reason, QStringLiteral("cannot read the PSD header: %1").arg(QString::fromLatin1(stbi_failure_reason())));
  if (!WithinLimits(w, h, limits, reason)) return false;
  if (!PsdComplete(bytes, reason)) return false;
  int rw = 0, rh = 0;
  stbi_uc* rgba = stbi_load_from_memory(data, length, &rw, &rh, &channels, 4);
  if (rgba == nullptr)
    return Fail(reason, QStringLiteral("cannot decode the PSD picture: %1").arg(QString::fromLatin1(stbi_failure_reason())));
  if (rw != w || rh != h) {
    stbi_image_free(rgba);
    return Fail(reason, QStringLiteral("PSD picture changed size while decoding"));
  }
  // stb reports every PSD as four channels; the header's own count says whether alpha is stored.
  const int stored = bytes.size() >= 14 ? (static_cast<std::uint8_t>(bytes[12]) << 8) | static_cast<std::uint8_t>(bytes[13]) : 3;
  const bool alpha = stored >= 4;
  QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) {
    stbi_image_free(rgba);
    return Fail(reason, QStringLiteral("not enough memory for a %1 x %2 picture").arg(w).arg(h));
  }
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    const stbi_uc* s = rgba + std::size_t(y) * std::size_t(w) * 4;
    for (int x = 0; x < w; ++x, s += 4)
      row[x] = (std::uint32_t(alpha ? s[3] : 255) << 24) | (std::uint32_t(s[0]) << 16) | (std::uint32_t(s[1]) << 8) | s[2];
  }
  stbi_image_free(rgba);
  out = TPicture{std::move(image), false, {}};
  return true;
}

}  // namespace

bool DecodePicture(const QByteArray& bytes, const QString& path, const TImageLimits& limits, TPicture& out,
                   QString* reason) {
  if (bytes.isEmpty()) return Fail(reason, QStringLiteral("\"%1\" is empty").arg(path));
  switch (PictureKindOf(bytes)) {
    case TPictureKind::Psd:
      return DecodePsd(bytes, limits, out, reason);
    case TPictureKind::Bmp:
      return DecodeWithQt(bytes, "bmp", limits, out, reason);
    case TPictureKind::Jpeg:
      return DecodeWithQt(bytes, "jpeg", limits, out, reason);
    case TPictureKind::Gif:
      return DecodeWithQt(bytes, "gif", limits, out, reason);
    case TPictureKind::Png:
    case TPictureKind::Tga:
      break;
  }
  TDecodedPicture picture;
  if (!DecodeCorePicture(bytes, path, limits, picture, reason)) return false;
  const QImage::Format format = picture.IsTga || picture.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  out = TPicture{ToQImage(std::move(picture.Pixels), format), picture.IsTga, picture.TgaAuthorName};
  return true;
}

bool DecodeAnyPicture(const QByteArray& bytes, const QString& path, const TImageLimits& limits, TDecodedPicture& out,
                      QString* reason) {
  const TPictureKind kind = PictureKindOf(bytes);
  if (kind == TPictureKind::Png || kind == TPictureKind::Tga) return DecodeCorePicture(bytes, path, limits, out, reason);
  TPicture picture;
  if (!DecodePicture(bytes, path, limits, picture, reason)) return false;
  const QImage argb = picture.Image.convertToFormat(QImage::Format_ARGB32);
  TDecodedPicture decoded;
  try {
    decoded.Pixels.Argb.resize(std::size_t(argb.width()) * std::size_t(argb.height()));
  } catch (const std::bad_alloc&) {
    return Fail(reason, QStringLiteral("not enough memory for the picture"));
  }
  decoded.Pixels.Width = argb.width();
  decoded.Pixels.Height = argb.height();
  for (int y = 0; y < argb.height(); ++y)
    std::memcpy(decoded.Pixels.Row(y), argb.constScanLine(y), std::size_t(argb.width()) * 4);
  decoded.HasAlpha = picture.Image.hasAlphaChannel();
  out = std::move(decoded);
  return true;
}

bool ReadPicture(const QString& path, const TImageLimits& limits, TPicture& out, QString* reason) {
  QByteArray bytes;
  return ReadPictureBytes(path, limits, bytes, reason) && DecodePicture(bytes, path, limits, out, reason);
}

}  // namespace orvane
