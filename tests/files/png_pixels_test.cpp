// Our libpng reader gives the pixels Qt's PNG reader gives, for every kind of PNG Qt writes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include "files/png_pixels.h"

namespace orvane {
namespace {

// Saves the image as PNG into a byte array in memory. A failed save counts as a test failure, but
// the bytes are still returned so the caller's assertions name the case.
QByteArray Encode(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "png"));
  return bytes;
}

// Qt's decoder is the reference. The "png" hint means the reader does not have to guess the format
// from the bytes.
QImage QtRead(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  return reader.read();
}

// Colours, greys and every alpha level, so that each conversion has something to get wrong.
QImage Source() {
  // Rows 0 to 15 are opaque and rows 16 to 31 take alpha (x * 4 + y) & 0xFF. For example x = 0, y
  // = 16 gives 16, and x = 63, y = 31 gives 283 & 0xFF = 27.
  QImage image(64, 32, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgba((x * 37 + y * 11) & 0xFF, (x * 5 + y * 90) & 0xFF, (x * y * 3) & 0xFF,
                                 (y < 16 ? 255 : (x * 4 + y) & 0xFF)));
  return image;
}

TEST(PngPixels, DecodesEveryKindQtWritesAsQtDoes) {
  const QImage source = Source();
  // Converting straight from the source, which has alpha, gives the transparent palette case.
  // Going through RGB32 first, below, drops alpha and gives the opaque palette.
  QImage palette = source.convertToFormat(QImage::Format_Indexed8);
  QImage deep(256, 256, QImage::Format_Grayscale16);  // every 16-bit level once: the rounding to 8
  // Pixel (x, y) holds y * 256 + x, so the 65536 pixels take each 16-bit value exactly once; y =
  // 1, x = 2 gives 258.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) reinterpret_cast<quint16*>(deep.scanLine(y))[x] = quint16(y * 256 + x);
  // The QImage format of each case decides which kind of PNG Encode writes. The name tags every
  // failure message.
  const struct {
    const char* Name;
    QImage Image;
  } cases[] = {
      {"1-bit", source.convertToFormat(QImage::Format_Mono)},
      {"palette with transparency", palette},
      {"opaque palette", source.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8)},
      {"grey", source.convertToFormat(QImage::Format_Grayscale8)},
      {"16-bit grey", deep},
      {"RGB", source.convertToFormat(QImage::Format_RGB32)},
      {"RGB888", source.convertToFormat(QImage::Format_RGB888)},
      {"RGBA", source},
      {"16-bit RGBA", source.convertToFormat(QImage::Format_RGBA64)},
      {"16-bit RGB", source.convertToFormat(QImage::Format_RGBX64)},
  };
  for (const auto& c : cases) {
    const QByteArray bytes = Encode(c.Image);
    const QImage read = QtRead(bytes);
    // Qt's result is converted to ARGB32 so that pixel() gives the value our rows are compared
    // with, whatever format Qt decoded into.
    const QImage expected = read.convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << c.Name;
    TPixels pixels;
    bool hasAlpha = false;
    QString reason;
    ASSERT_TRUE(DecodePngPixels(bytes, TImageLimits{}, pixels, &hasAlpha, &reason)) << c.Name << ": "
                                                                                      << reason.toStdString();
    ASSERT_EQ(pixels.Width, expected.width()) << c.Name;
    ASSERT_EQ(pixels.Height, expected.height()) << c.Name;
    // Alpha is judged by what Qt reports for the decoded image, not by the source format.
    EXPECT_EQ(hasAlpha, read.hasAlphaChannel()) << c.Name;
    int wrong = 0;
    // The short-circuit counts every mismatching pixel but reports only the first one.
    for (int y = 0; y < pixels.Height; ++y)
      for (int x = 0; x < pixels.Width; ++x)
        if (pixels.Row(y)[x] != expected.pixel(x, y) && wrong++ == 0)
          ADD_FAILURE() << c.Name << ": pixel " << x << "," << y << " is " << std::hex << pixels.Row(y)[x]
                        << ", Qt reads " << expected.pixel(x, y);
    EXPECT_EQ(wrong, 0) << c.Name;
  }
}

// The hand-made PNG seeds of the fuzzers: interlaced, 2-bit grey, grey with alpha, 16-bit RGB and a
// palette with a transparent entry, none of which Qt writes.
TEST(PngPixels, DecodesTheHandMadeSeedsAsQtDoes) {
  const QDir seeds(QStringLiteral(ORVANE_FUZZ_CORPUS "/sculpt_map"));
  const QStringList names = seeds.entryList({QStringLiteral("plane_32x32_*.png")}, QDir::Files);
  // The glob takes only the plane_32x32 PNG seeds, and at least five are wanted, one per kind
  // listed above.
  ASSERT_GE(names.size(), 5);
  for (const QString& name : names) {
    QFile file(seeds.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QImage expected = QtRead(bytes).convertToFormat(QImage::Format_ARGB32);
    TPixels pixels;
    QString reason;
    ASSERT_TRUE(DecodePngPixels(bytes, TImageLimits{}, pixels, nullptr, &reason)) << name.toStdString();
    ASSERT_EQ(QSize(pixels.Width, pixels.Height), expected.size()) << name.toStdString();
    int wrong = 0;
    for (int y = 0; y < pixels.Height; ++y)
      for (int x = 0; x < pixels.Width; ++x) wrong += pixels.Row(y)[x] != expected.pixel(x, y);
    EXPECT_EQ(wrong, 0) << name.toStdString();
  }
}

TEST(PngPixels, SizeIsCheckedFromTheHeaderAndBrokenFilesGiveReasons) {
  const QByteArray good = Encode(Source());
  TPixels pixels;
  QString reason;
  // The 64 x 32 picture does not fit these limits, so decoding must fail. The reason must quote
  // the size read from the header.
  EXPECT_FALSE(DecodePngPixels(good, TImageLimits{32, 32 * 32}, pixels, nullptr, &reason));
  EXPECT_TRUE(reason.contains(QStringLiteral("64 x 32"))) << reason.toStdString();
  EXPECT_TRUE(pixels.IsNull()) << "a refused picture leaves the output untouched";

  QByteArray badCrc = good;
  // indexOf finds the first IDAT tag. The byte six past it is the third data byte of that chunk,
  // and XOR with 0x55 changes it so the stored CRC no longer matches.
  badCrc[good.indexOf("IDAT") + 6] = char(badCrc[good.indexOf("IDAT") + 6] ^ 0x55);
  // The broken inputs are half the file, its first 20 bytes, the corrupted chunk, and the bare
  // eight-byte signature. The same pixels object is reused, so each failure must leave it null.
  for (const QByteArray& broken : {good.left(good.size() / 2), good.left(20), badCrc, QByteArray("\x89PNG\r\n\x1a\n")}) {
    // Cleared so a reason left by the previous input cannot pass the check.
    reason.clear();
    EXPECT_FALSE(DecodePngPixels(broken, TImageLimits{}, pixels, nullptr, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(pixels.IsNull());
  }
}

}  // namespace
}  // namespace orvane
