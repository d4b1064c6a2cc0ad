// Sculpt maps, textures and background pictures on disk: naming, saving, loading, lightening.
#include "files/file_names.h"
#include "pictures/image_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include <QFileInfo>

#include "files/atomic_file.h"
#include "grid/rounding.h"
#include "pictures/lanczos.h"
#include "pictures/picture_reader.h"
#include "pictures/pixels_qimage.h"

namespace orvane {

namespace {

// Every background is made this many pixels high.
constexpr int kBackgroundHeight = 513;
constexpr int kDarkenStep = 51;  // a brightness step of -20 % of 255

// The reason is optional, and a null pointer just drops the text.
void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

// RGB32 copy of a picture; the colour is kept even where the alpha is 0.
QImage DropAlpha(const QImage& image) {
  // The alpha byte of each pixel is set to FF while the colour bytes are left as stored, so the
  // RGB32 result keeps the colour of transparent pixels.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  if (out.isNull()) return out;
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) row[x] |= 0xFF000000u;
  }
  return out.convertToFormat(QImage::Format_RGB32);
}

// Copies source into target at (x0, 0), clipped; both are 32-bit.
void Blit(const QImage& source, QImage& target, int x0) {
  // Clipping example: with x0 = -10, source width 100 and target width 80, source columns 10 .. 89
  // land on target columns 0 .. 79.
  const int from = std::max(0, -x0);
  const int to = std::min(source.width(), target.width() - x0);
  const int rows = std::min(source.height(), target.height());
  for (int y = 0; y < rows; ++y) {
    const auto* s = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y));
    auto* t = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    for (int x = from; x < to; ++x) t[x0 + x] = s[x];
  }
}

// Each colour byte drops by 51 and stops at 0, while alpha is kept: 204 becomes 153.
void Darken(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      std::uint32_t p = row[x] & 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8)
        p |= std::uint32_t(std::max(0, int((row[x] >> shift) & 0xFF) - kDarkenStep)) << shift;
      row[x] = p;
    }
  }
}

}  // namespace

// A null colour or alpha picture stays null and is passed on as empty pixels.
int SaveImage(QString& name, const QImage& colour, const QImage& alpha, const TAppSettings& settings,
              const TWarnFunction& warn, QString* reason, TDeferredSave* deferred) {
  const QImage rgb = colour.isNull() ? QImage() : colour.convertToFormat(QImage::Format_RGB32);
  const QImage grey = alpha.isNull() ? QImage() : alpha.convertToFormat(QImage::Format_Grayscale8);
  // Only a conversion that returns null from a non-null source is treated as out of memory.
  if ((!colour.isNull() && rgb.isNull()) || (!alpha.isNull() && grey.isNull())) {
    SetReason(reason, QStringLiteral("not enough memory to convert the image"));
    return -1;
  }
  return SavePicture(name, PixelsOf(rgb), AlphaOf(grey), settings, warn, reason, deferred) ? 0 : -1;
}

int LoadImage(const QString& name, QImage& bitmap, const TImageLimits& limits, QString* reason) {
  TPicture picture;
  if (!ReadPicture(name, limits, picture, reason)) return -1;
  QImage rgb = DropAlpha(picture.Image);
  if (rgb.isNull()) {
    SetReason(reason, QStringLiteral("not enough memory for the picture"));
    return -1;
  }
  bitmap = std::move(rgb);
  // Returns 1 only for a TGA whose author name equals kAuthorMark.
  return picture.IsTga && picture.TgaAuthorName == QLatin1String(kAuthorMark) ? 1 : 0;
}

bool LoadBackground(const QString& name, QImage& a, QImage& b, double p, double q, QString* reason) {
  // Round(513 P) and Round(513 Q) with the program's rounding (float, halves to even).
  const double wide = RoundHalfEven(kBackgroundHeight * p);
  const double picture = RoundHalfEven(kBackgroundHeight * q);
  // Both sizes are checked before the file is read, so bad factors fail without touching the disk.
  if (!(wide >= 1 && wide <= kPictureLimits.MaxSide) || !(picture >= 1 && picture <= kPictureLimits.MaxSide)) {
    SetReason(reason, QStringLiteral("background factors %1 and %2 give no usable size").arg(p).arg(q));
    return false;
  }
  const int w = static_cast<int>(wide);
  const int i = static_cast<int>(picture);
  // This centres the picture: with w = 600 and i = 500, x0 = 50. A picture wider than w gets a
  // negative x0, and Blit clips it on both sides.
  const int x0 = p == 1.0 ? 0 : (w - i) / 2;  // integer division truncates toward zero

  TPicture source;
  if (!ReadPicture(name, kPictureLimits, source, reason)) return false;
  QImage light = ResampleLanczos3(DropAlpha(source.Image), QSize(i, kBackgroundHeight));
  QImage newA(w, kBackgroundHeight, QImage::Format_RGB32);
  QImage newB(w, kBackgroundHeight, QImage::Format_RGB32);
  if (light.isNull() || newA.isNull() || newB.isNull()) {
    SetReason(reason, QStringLiteral("not enough memory for the background"));
    return false;
  }
  // The picture is lightened into 204 .. 255 and drawn on white for a. That same lightened picture
  // is then darkened into 153 .. 204 and drawn on grey 204 for b, so the order of these steps
  // matters.
  Lighten(light);
  newA.fill(QColor(255, 255, 255));
  Blit(light, newA, x0);
  Darken(light);
  newB.fill(QColor(204, 204, 204));
  Blit(light, newB, x0);
  // a and b are only replaced once everything has succeeded, so any failure leaves them as they
  // were.
  a = std::move(newA);
  b = std::move(newB);
  return true;
}

void Lighten(QImage& image) {
  // The table is built once: 0 maps to 204, 255 to 255, and 100 to 224.
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>(RoundToInt(0.2 * v + 204, 0, 255));
    return t;
  }();
  if (image.isNull()) return;
  // Other formats are converted first so that each row can be read as 32-bit pixels.
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t p = row[x];
      // The alpha byte passes through unchanged.
      row[x] = (p & 0xFF000000u) | (std::uint32_t(table[(p >> 16) & 0xFF]) << 16) |
               (std::uint32_t(table[(p >> 8) & 0xFF]) << 8) | table[p & 0xFF];
    }
  }
}

}  // namespace orvane
