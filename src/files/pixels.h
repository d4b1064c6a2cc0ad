// Pictures in memory as the file codecs see them, without the GUI library: rows of 32-bit
// 0xAARRGGBB pixels (a QImage of Format_RGB32 or Format_ARGB32 has the same layout) and
// planes of 8-bit alpha. The command line's lean executable reads and writes maps with these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QString>

namespace orvane {

// Size limits checked against a file's header before any pixel is decoded.
// Why a picture of this size is of no use to the reader, or an empty string when it is.
using TSizeCheck = QString (*)(int width, int height);
struct TImageLimits {
  int MaxSide = 16384;
  qint64 MaxPixels = 64LL * 1024 * 1024;
  TSizeCheck Allowed = nullptr;  // a further check of the declared size, when given
};

inline constexpr TImageLimits kSculptMapLimits{4096, 4096LL * 4096};
inline constexpr TImageLimits kPictureLimits{16384, 64LL * 1024 * 1024};

// The reason a width and height are not a sculpt map's, or empty (see SculptMapShape).
QString SculptMapSizeProblem(int width, int height);
// What a sculpt map is read with: a picture of any other size is refused from its
// header, so that a small file declaring a huge picture is never decoded.
inline constexpr TImageLimits kSculptMapReadLimits{4096, 4096LL * 4096, SculptMapSizeProblem};

// Whether a picture of w x h may be decoded under limits; false with the reason otherwise.
bool CheckPictureSize(qint64 w, qint64 h, const TImageLimits& limits, QString* reason);

// A picture that owns its pixels.
struct TPixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Argb;  // Height rows of Width pixels

  bool IsNull() const { return Width <= 0 || Height <= 0; }
  std::uint32_t* Row(int y) { return Argb.data() + std::size_t(y) * std::size_t(Width); }
  const std::uint32_t* Row(int y) const { return Argb.data() + std::size_t(y) * std::size_t(Width); }
};

// Reads pixels owned by someone else: a TPixels or a QImage's bits.
struct TPixelView {
  const std::uint32_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;  // pixels from one row to the next

  bool IsNull() const { return Bits == nullptr || Width <= 0 || Height <= 0; }
  const std::uint32_t* Row(int y) const { return Bits + Stride * y; }
};

inline TPixelView ViewOf(const TPixels& p) { return {p.Argb.data(), p.Width, p.Height, p.Width}; }

// An alpha plane: one byte a pixel. A null plane means opaque; a smaller one is padded
// opaque.
struct TAlphaView {
  const std::uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;  // bytes from one row to the next

  bool IsNull() const { return Bits == nullptr || Width <= 0 || Height <= 0; }
  // The alpha of (x, y): 255 outside the plane.
  std::uint32_t At(int x, int y) const {
    return (Bits != nullptr && x < Width && y < Height) ? Bits[Stride * y + x] : 255u;
  }
};

}  // namespace orvane
