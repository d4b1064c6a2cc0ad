// The TGA codec: writer layout, reading every stored format, author fields and malformed files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/tga_codec.h"

namespace orvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Header fields in file order, filled positionally by the test cases (for example {3, 0, 0, 0, 0,
// 2, 2, 8, 0} is an 8-bit grey 2 x 2 image). The defaults describe an uncompressed 24-bit 2 x 2
// true-colour image with no colour map and a bottom-left origin, which needs 12 payload bytes.
struct THeader {
  int Type = 2;
  int MapType = 0;
  int MapFirst = 0;
  int MapLength = 0;
  int MapDepth = 0;
  int Width = 2;
  int Height = 2;
  int Depth = 24;
  int Descriptor = 0;
};

// Writes v little-endian, low byte first, keeping only 16 bits: 4097 becomes 01 10 and 65535
// becomes FF FF.
void Put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// A TGA file assembled byte by byte: header, image ID, colour map, then the payload.
Bytes MakeTga(const THeader& h, const Bytes& id, const Bytes& map, const Bytes& payload) {
  // The first three header bytes are the image ID length, the colour map type and the image type.
  // The ID length comes from id.size(), so a test that wants a length with no ID bytes behind it
  // patches byte 0 afterwards.
  Bytes b{static_cast<std::uint8_t>(id.size()), static_cast<std::uint8_t>(h.MapType), static_cast<std::uint8_t>(h.Type)};
  // Colour map spec: first entry index and entry count as 16-bit fields, then the entry size in
  // bits in one byte.
  Put16(b, h.MapFirst);
  Put16(b, h.MapLength);
  b.push_back(static_cast<std::uint8_t>(h.MapDepth));
  // X and Y origin, always zero here. Width and height follow at offsets 12 and 14, then depth at
  // 16 and the descriptor at 17, for an 18-byte header.
  Put16(b, 0);
  Put16(b, 0);
  Put16(b, h.Width);
  Put16(b, h.Height);
  b.push_back(static_cast<std::uint8_t>(h.Depth));
  b.push_back(static_cast<std::uint8_t>(h.Descriptor));
  // The image ID, then the colour map, then the pixels, so the payload starts at 18 + id.size() +
  // map.size().
  b.insert(b.end(), id.begin(), id.end());
  b.insert(b.end(), map.begin(), map.end());
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

// Footer with the given Extension Area offset.
void AppendFooter(Bytes& b, std::uint32_t extOffset) {
  // The Extension Area offset is little-endian. Four zero bytes follow for the developer directory
  // offset.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(extOffset >> (8 * i)));
  for (int i = 0; i < 4; ++i) b.push_back(0);
  const char sig[] = "TRUEVISION-XFILE.";
  // sizeof sig counts the terminating NUL, so the signature takes 18 bytes and the whole footer
  // 26, which is why the tests look back 26 bytes from the end.
  b.insert(b.end(), sig, sig + sizeof sig);
}

// Both overloads pass a byte buffer to DecodeTga as pointer and length. They read with
// kPictureLimits unless a case gives other limits.
bool Decode(const Bytes& b, TTgaImage& out, QString* reason, const TImageLimits& limits = kPictureLimits) {
  return DecodeTga(b.data(), b.size(), limits, out, reason);
}
bool Decode(const QByteArray& b, TTgaImage& out, QString* reason, const TImageLimits& limits = kPictureLimits) {
  return DecodeTga(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size()), limits, out, reason);
}

// Pixels of a decoded image, top row first.
std::vector<std::uint32_t> Pixels(const QImage& image) {
  // Row-major from the top row, so a 2 x 2 image gives top-left, top-right, bottom-left,
  // bottom-right, the order TFormatCase::expected uses.
  std::vector<std::uint32_t> p;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) p.push_back(image.pixel(x, y));
  return p;
}

// In the left half a pixel depends only on y, so each row has a long run of equal pixels. The
// right half is a multiplicative hash of x and y. For w = 1, w / 2 is 0 and every pixel is noise.
QImage TestColour(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Long runs on the left half, noise on the right: both packet kinds appear.
      const unsigned noise = unsigned(x * 7919 + y * 104729) * 2654435761u;
      // The hash's top two bytes become red and green, and blue is the low byte of x, so
      // neighbours on the right almost never match.
      img.setPixel(x, y, x < w / 2 ? qRgb(10 * y % 256, 20, 30) : qRgb(noise >> 24, (noise >> 16) & 0xFF, x & 0xFF));
    }
  return img;
}

// Since 3 * y is a multiple of 3, every third column (x % 3 == 0) is fully transparent. Other
// columns get 255 - x, which wraps modulo 256 past x = 255: x = 257 gives 254.
QImage TestAlpha(int w, int h) {
  QImage a(w, h, QImage::Format_Grayscale8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a.scanLine(y)[x] = static_cast<uchar>((x + 3 * y) % 3 == 0 ? 0 : 255 - x);
  return a;
}

// ---- the writer ------------------------------------------------------------------------

TEST(TgaWriter, RoundTripKeepsColourAndAlpha) {
  // Widths 130 and 300 exceed the 128-pixel packet limit, so rows must be split into several
  // packets. 1 x 1 checks the smallest image.
  const struct { int w, h; } sizes[] = {{1, 1}, {3, 2}, {130, 3}, {300, 5}, {64, 64}};
  for (const auto& s : sizes) {
    const QImage colour = TestColour(s.w, s.h);
    const QImage alpha = TestAlpha(s.w, s.h);
    // The braced pair is author name then job name, as the header test's field offsets show.
    const QByteArray file = EncodeTga(colour, alpha, {QStringLiteral("me"), QStringLiteral("job")});
    ASSERT_FALSE(file.isEmpty());
    TTgaImage out;
    QString reason;
    ASSERT_TRUE(Decode(file, out, &reason)) << reason.toStdString();
    ASSERT_EQ(out.Image.size(), colour.size());
    EXPECT_TRUE(out.HasAlpha);
    EXPECT_TRUE(out.HasFooter);
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const QRgb p = out.Image.pixel(x, y);
        // Only the low 24 bits (RGB) are compared, because the alpha comes from the separate alpha
        // image.
        ASSERT_EQ(p & 0xFFFFFF, colour.pixel(x, y) & 0xFFFFFF) << s.w << "x" << s.h << " at " << x << "," << y;
        ASSERT_EQ(qAlpha(p), alpha.scanLine(y)[x]) << s.w << "x" << s.h << " at " << x << "," << y;
      }
  }
}

TEST(TgaWriter, HeaderFooterAndBottomLeftOrigin) {
  // Top row red, bottom row blue: a bottom-left file stores blue first.
  QImage colour(4, 2, QImage::Format_RGB32);
  for (int x = 0; x < 4; ++x) {
    colour.setPixel(x, 0, qRgb(255, 0, 0));
    colour.setPixel(x, 1, qRgb(0, 0, 255));
  }
  const QByteArray f = EncodeTga(colour, QImage(), {QStringLiteral("A"), QStringLiteral("B")});
  // Casts each char to an unsigned byte so values above 127 compare as 128..255.
  auto u8 = [&](int i) { return static_cast<std::uint8_t>(f[i]); };
  EXPECT_EQ(u8(0), 0);   // no image ID
  EXPECT_EQ(u8(1), 0);   // no colour map
  EXPECT_EQ(u8(2), 10);  // RLE true colour
  // Width and height are read back little-endian from offsets 12-13 and 14-15.
  EXPECT_EQ(u8(12) | (u8(13) << 8), 4);
  EXPECT_EQ(u8(14) | (u8(15) << 8), 2);
  EXPECT_EQ(u8(16), 32);
  // The low nibble gives 8 alpha bits. Bit 0x10 (right-to-left) and bit 0x20 (top origin) are
  // clear.
  EXPECT_EQ(u8(17), 0x08);  // 8 alpha bits, origin bits clear = bottom-left
  // First packet: a run of four blue opaque pixels (B, G, R, A), then four red ones.
  const std::uint8_t expected[] = {0x83, 255, 0, 0, 255, 0x83, 0, 0, 255, 255};
  // 0x83 is the run flag 0x80 plus a count of 3 + 1 = 4 pixels, and each run stores one pixel as
  // B, G, R, A. The two packets take bytes 18..27, so the Extension Area starts at 28.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(u8(18 + i), expected[i]) << "byte " << 18 + i;

  const int n = static_cast<int>(f.size());
  EXPECT_EQ(f.mid(n - 18), QByteArray("TRUEVISION-XFILE.\0", 18));
  // The Extension Area offset is the first footer field, a little-endian 32-bit value 26 bytes
  // from the end.
  const int ext = u8(n - 26) | (u8(n - 25) << 8) | (u8(n - 24) << 16) | (u8(n - 23) << 24);
  EXPECT_EQ(ext, 28);  // straight after the two packets
  // The 495-byte area sits directly before the footer, and its first 16-bit field repeats its own
  // size.
  EXPECT_EQ(ext + kTgaExtensionSize, n - 26);
  EXPECT_EQ(u8(ext) | (u8(ext + 1) << 8), 495);
  // Author Name is at area offset 2 and Job Name at 379, and the attributes type byte is at 494.
  EXPECT_EQ(f.mid(ext + 2, 2), QByteArray("A\0", 2));     // Author Name
  EXPECT_EQ(f.mid(ext + 379, 2), QByteArray("B\0", 2));   // Job Name/ID
  EXPECT_EQ(u8(ext + 494), 3);                            // alpha is useful data
}

// Walks the RLE packets of a file from our writer and checks none crosses a scanline
// and none is longer than 128 pixels.
TEST(TgaWriter, PacketsStayWithinScanlines) {
  // At 300 pixels a row needs at least three packets of at most 128 pixels.
  const int w = 300, h = 4;
  const QImage colour = TestColour(w, h);
  const QByteArray f = EncodeTga(colour, QImage(), {});
  // Packets start at byte 18 because the writer stores no image ID or colour map.
  int pos = 18, pixel = 0, runs = 0, raws = 0;
  while (pixel < w * h) {
    const int head = static_cast<std::uint8_t>(f[pos++]);
    // The count is the low 7 bits plus one, so it is at most 128 by construction.
    const int count = (head & 0x7F) + 1;
    // The first and last pixel of a packet must share a row. With w = 300, a packet at pixel 290
    // of 20 pixels ends at 309, on row 1, and would fail.
    EXPECT_EQ(pixel / w, (pixel + count - 1) / w) << "packet at pixel " << pixel << " crosses a row";
    (head & 0x80) ? ++runs : ++raws;
    // At 32 bits a run packet holds one 4-byte pixel and a raw packet holds count of them.
    pos += (head & 0x80) ? 4 : 4 * count;
    pixel += count;
  }
  EXPECT_EQ(pixel, w * h);
  EXPECT_GT(runs, 0);
  EXPECT_GT(raws, 0);
  // After the packets come only the Extension Area and the 26-byte footer, so no stray bytes are
  // left in the file.
  EXPECT_EQ(pos + kTgaExtensionSize + 26, f.size());
}

// A null colour image is refused, and so is a width of 65536, one past the 16-bit header field,
// with a reason naming 65535.
TEST(TgaWriter, RefusesImagesItCannotStore) {
  QString reason;
  EXPECT_TRUE(EncodeTga(QImage(), QImage(), {}, &reason).isEmpty());
  EXPECT_FALSE(reason.isEmpty());
  reason.clear();
  EXPECT_TRUE(EncodeTga(QImage(65536, 1, QImage::Format_RGB32), QImage(), {}, &reason).isEmpty());
  EXPECT_NE(reason.indexOf(QStringLiteral("65535")), -1) << reason.toStdString();
}

// Only the 2 x 2 top-left area covered by the smaller alpha image gets alpha 7. Every other pixel,
// and every pixel when alpha is null, must be 255.
TEST(TgaWriter, SmallerOrMissingAlphaIsOpaque) {
  const QImage colour = TestColour(5, 4);
  QImage alpha(2, 2, QImage::Format_Grayscale8);
  alpha.fill(7);
  for (const QImage& a : {QImage(), alpha}) {
    TTgaImage out;
    ASSERT_TRUE(Decode(EncodeTga(colour, a, {}), out, nullptr));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        EXPECT_EQ(qAlpha(out.Image.pixel(x, y)), (!a.isNull() && x < 2 && y < 2) ? 7 : 255) << x << "," << y;
  }
}

// ---- the author fields ------------------------------------------------------------------

TEST(TgaAuthorFields, RoundTripTruncatedToFortyAsciiBytes) {
  // Fields hold at most 40 bytes. Each non-ASCII character becomes '?', and a character outside
  // the BMP (a surrogate pair) becomes a single '?'.
  const struct { QString in; std::string stored; } cases[] = {
      {QStringLiteral("PELORIN WORKS"), "PELORIN WORKS"},
      {QStringLiteral("PELORIN WORKS Ver.2.0"), "PELORIN WORKS Ver.2.0"},
      {QString(40, QLatin1Char('x')), std::string(40, 'x')},
      {QString(41, QLatin1Char('y')), std::string(40, 'y')},
      {QString(90, QLatin1Char('z')), std::string(40, 'z')},
      {QStringLiteral("K\u00e4se"), "K?se"},
      {QStringLiteral("\u540d\u524d"), "??"},
      {QString::fromUcs4(U"a\U0001F600b"), "a?b"},  // one code point outside the BMP: one '?'
      {QString(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TgaTextField(c.in).toStdString(), c.stored);
    // The job name is the input plus '!', so it differs from the author until truncation to 40
    // bytes cuts the '!' off.
    const QByteArray f = EncodeTga(TestColour(2, 2), QImage(), {c.in, c.in + QStringLiteral("!")});
    // The area's position is found from the end, since it sits just before the 26-byte footer.
    const int ext = static_cast<int>(f.size()) - 26 - kTgaExtensionSize;
    // Byte 40 of each field must be NUL, so 40 characters always leave room for the terminator.
    EXPECT_EQ(f[ext + 2 + 40], '\0') << "author field must end with a NUL";
    EXPECT_EQ(f[ext + 379 + 40], '\0') << "job field must end with a NUL";
    TTgaImage out;
    ASSERT_TRUE(Decode(f, out, nullptr));
    EXPECT_EQ(out.AuthorName.toStdString(), c.stored);
    const std::string job = (c.stored + "!").substr(0, 40);
    // With 41 'y' the author stores 40 'y'. The job, 41 'y' plus '!', is also cut to those 40, so
    // both match stored. Shorter inputs keep the '!'.
    EXPECT_EQ(out.JobName.toStdString(), c.stored.size() < 40 ? job : c.stored);
  }
}

// Default header, with 12 bytes for 2 x 2 pixels at 24 bits.
TEST(TgaAuthorFields, NoFooterMeansNoAuthor) {
  // A TGA 1.0 file: same pixels, no footer.
  const Bytes b = MakeTga({}, {}, {}, Bytes(12, 0x40));
  TTgaImage out;
  ASSERT_TRUE(Decode(b, out, nullptr));
  EXPECT_FALSE(out.HasFooter);
  EXPECT_TRUE(out.AuthorName.isEmpty());
}

// ---- reading every stored format ---------------------------------------------------------

constexpr std::uint32_t kOpaque = 0xFF000000u;
// Multiplying by 0x010101 copies v into R, G and B: Grey(30) is 0xFF1E1E1E.
constexpr std::uint32_t Grey(int v) { return kOpaque | (std::uint32_t(v) * 0x010101u); }
// Packs the same A, R, G, B layout as a QRgb, with alpha defaulting to opaque.
constexpr std::uint32_t Rgb(int r, int g, int b, int a = 255) {
  return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

struct TFormatCase {
  const char* name;
  THeader header;
  Bytes id, map, payload;
  // Expected pixels of the 2 x 2 image: top-left, top-right, bottom-left, bottom-right.
  std::uint32_t expected[4];
};

TEST(TgaReader, ReadsEveryStoredFormat) {
  // Descriptor 0x20 means top origin, 0x10 means right-to-left, and the low nibble is the alpha
  // bit count. Bottom-left grey 10, 20, 30, 40 is stored bottom row first, so the top row reads
  // 30, 40. In 16-bit 0x7C00 red is 31, widened to (31 << 3) | (31 >> 2) = 255, and 0x4210 gives
  // 16 per channel, widened to 132. The grey RLE case's run of three crosses a row, which the
  // reader accepts.
  const TFormatCase cases[] = {
      {"grey, bottom-left", {3, 0, 0, 0, 0, 2, 2, 8, 0}, {}, {}, {10, 20, 30, 40},
       {Grey(30), Grey(40), Grey(10), Grey(20)}},
      {"grey, top-left", {3, 0, 0, 0, 0, 2, 2, 8, 0x20}, {}, {}, {10, 20, 30, 40},
       {Grey(10), Grey(20), Grey(30), Grey(40)}},
      {"grey, top-right", {3, 0, 0, 0, 0, 2, 2, 8, 0x30}, {}, {}, {10, 20, 30, 40},
       {Grey(20), Grey(10), Grey(40), Grey(30)}},
      {"grey RLE, run crossing a row", {11, 0, 0, 0, 0, 2, 2, 8, 0x20}, {}, {}, {0x82, 99, 0x00, 7},
       {Grey(99), Grey(99), Grey(99), Grey(7)}},
      {"24-bit, bottom-left", {2, 0, 0, 0, 0, 2, 2, 24, 0}, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {Rgb(9, 8, 7), Rgb(12, 11, 10), Rgb(3, 2, 1), Rgb(6, 5, 4)}},
      {"24-bit, top-left, image ID skipped", {2, 0, 0, 0, 0, 2, 2, 24, 0x20}, {'I', 'D', '!'}, {},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {Rgb(3, 2, 1), Rgb(6, 5, 4), Rgb(9, 8, 7), Rgb(12, 11, 10)}},
      {"24-bit, bottom-right", {2, 0, 0, 0, 0, 2, 2, 24, 0x10}, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {Rgb(12, 11, 10), Rgb(9, 8, 7), Rgb(6, 5, 4), Rgb(3, 2, 1)}},
      {"24-bit with an unused colour map", {2, 1, 0, 2, 24, 2, 2, 24, 0x20}, {}, {50, 50, 50, 60, 60, 60},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {Rgb(3, 2, 1), Rgb(6, 5, 4), Rgb(9, 8, 7), Rgb(12, 11, 10)}},
      {"24-bit RLE, raw then run", {10, 0, 0, 0, 0, 2, 2, 24, 0x20}, {}, {}, {0x00, 1, 2, 3, 0x82, 4, 5, 6},
       {Rgb(3, 2, 1), Rgb(6, 5, 4), Rgb(6, 5, 4), Rgb(6, 5, 4)}},
      {"32-bit with alpha", {2, 0, 0, 0, 0, 2, 2, 32, 0x28}, {}, {},
       {1, 2, 3, 0, 4, 5, 6, 80, 7, 8, 9, 160, 10, 11, 12, 255},
       {Rgb(3, 2, 1, 0), Rgb(6, 5, 4, 80), Rgb(9, 8, 7, 160), Rgb(12, 11, 10, 255)}},
      {"32-bit without alpha bits is opaque", {2, 0, 0, 0, 0, 2, 2, 32, 0x20}, {}, {},
       {1, 2, 3, 0, 4, 5, 6, 80, 7, 8, 9, 160, 10, 11, 12, 255},
       {Rgb(3, 2, 1), Rgb(6, 5, 4), Rgb(9, 8, 7), Rgb(12, 11, 10)}},
      {"32-bit RLE, bottom-left", {10, 0, 0, 0, 0, 2, 2, 32, 0x08}, {}, {}, {0x81, 1, 2, 3, 4, 0x01, 5, 6, 7, 8, 9, 10, 11, 12},
       {Rgb(7, 6, 5, 8), Rgb(11, 10, 9, 12), Rgb(3, 2, 1, 4), Rgb(3, 2, 1, 4)}},
      // 16-bit: A RRRRR GGGGG BBBBB, little-endian; 5 bits widen as (v << 3) | (v >> 2).
      {"16-bit with an alpha bit", {2, 0, 0, 0, 0, 2, 2, 16, 0x21}, {}, {}, {0x00, 0x7C, 0x00, 0xFC, 0xE0, 0x83, 0x10, 0x42},
       {Rgb(255, 0, 0, 0), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(132, 132, 132, 0)}},
      {"15-bit ignores the top bit", {2, 0, 0, 0, 0, 2, 2, 15, 0x20}, {}, {}, {0x1F, 0x80, 0x00, 0x7C, 0xE0, 0x03, 0x10, 0x42},
       {Rgb(0, 0, 255), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(132, 132, 132)}},
      {"16-bit RLE", {10, 0, 0, 0, 0, 2, 2, 16, 0x20}, {}, {}, {0x83, 0x1F, 0x00},
       {Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(0, 0, 255)}},
      // Colour-mapped: the first entry index is 2, so stored index 2 is map entry 0.
      {"mapped, 24-bit entries", {1, 1, 2, 3, 24, 2, 2, 8, 0x20}, {}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {2, 3, 4, 2},
       {Rgb(30, 20, 10), Rgb(60, 50, 40), Rgb(90, 80, 70), Rgb(30, 20, 10)}},
      {"mapped, 32-bit entries with alpha", {1, 1, 0, 2, 32, 2, 2, 8, 0x28}, {}, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 1, 0},
       {Rgb(3, 2, 1, 4), Rgb(7, 6, 5, 8), Rgb(7, 6, 5, 8), Rgb(3, 2, 1, 4)}},
      {"mapped, 16-bit entries", {1, 1, 0, 2, 16, 2, 2, 8, 0x21}, {}, {0x00, 0xFC, 0x1F, 0x00}, {0, 1, 1, 1},
       {Rgb(255, 0, 0), Rgb(0, 0, 255, 0), Rgb(0, 0, 255, 0), Rgb(0, 0, 255, 0)}},
      {"mapped, 15-bit entries", {1, 1, 0, 2, 15, 2, 2, 8, 0x20}, {}, {0x00, 0x7C, 0x1F, 0x00}, {0, 1, 1, 1},
       {Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(0, 0, 255)}},
      {"mapped RLE, bottom-left", {9, 1, 0, 2, 24, 2, 2, 8, 0}, {}, {1, 2, 3, 4, 5, 6}, {0x81, 0, 0x01, 1, 0},
       {Rgb(6, 5, 4), Rgb(3, 2, 1), Rgb(3, 2, 1), Rgb(3, 2, 1)}},
  };
  for (const auto& c : cases) {
    TTgaImage out;
    QString reason;
    // The reason is printed so a failing case shows why it was refused.
    ASSERT_TRUE(Decode(MakeTga(c.header, c.id, c.map, c.payload), out, &reason)) << c.name << ": " << reason.toStdString();
    ASSERT_EQ(out.Image.size(), QSize(2, 2)) << c.name;
    const auto got = Pixels(out.Image);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(got[i], c.expected[i]) << c.name << ", pixel " << i << std::hex << " got " << got[i] << " want "
                                       << c.expected[i];
  }
}

// Descriptor 0x28 claims 8 alpha bits, but the all-zero area sets the attributes type byte to 0.
// The stored alpha 9 is then dropped, and the pixel reads opaque.
TEST(TgaReader, AttributesTypeWithoutAlphaMakesOpaque) {
  // A 32-bit file whose Extension Area says the alpha bits hold nothing (type 0).
  Bytes b = MakeTga({2, 0, 0, 0, 0, 1, 1, 32, 0x28}, {}, {}, {1, 2, 3, 9});
  // The area starts right after the pixel data, so its offset is the file size before it is
  // appended.
  const auto ext = static_cast<std::uint32_t>(b.size());
  Bytes area(495, 0);
  area[0] = 495 & 0xFF;
  area[1] = 495 >> 8;
  b.insert(b.end(), area.begin(), area.end());
  AppendFooter(b, ext);
  TTgaImage out;
  ASSERT_TRUE(Decode(b, out, nullptr));
  EXPECT_EQ(out.Image.pixel(0, 0), Rgb(3, 2, 1));
  EXPECT_FALSE(out.HasAlpha);
}

// ---- malformed files ----------------------------------------------------------------------

struct TBadCase {
  const char* name;
  Bytes file;
  // A substring the reason must contain, with limits set per case where the default picture limits
  // would not trigger the check.
  const char* reasonPart;
  TImageLimits limits = kPictureLimits;
};

Bytes WithFooter(Bytes b, std::uint32_t extOffset) {
  AppendFooter(b, extOffset);
  return b;
}

// Builds an area of presentBytes whose size field claims sizeField, placed just before the footer.
// presentBytes must be at least 2 for the size field. For example 495 claimed with 100 present
// runs past the footer, and 10 with 10 is too small.
Bytes WithExtension(int sizeField, int presentBytes) {
  Bytes b = MakeTga({}, {}, {}, Bytes(12, 1));
  const auto ext = static_cast<std::uint32_t>(b.size());
  Bytes area(static_cast<std::size_t>(presentBytes), 0);
  area[0] = static_cast<std::uint8_t>(sizeField & 0xFF);
  area[1] = static_cast<std::uint8_t>(sizeField >> 8);
  b.insert(b.end(), area.begin(), area.end());
  return WithFooter(b, ext);
}

TEST(TgaReader, RefusesMalformedFilesWithAReason) {
  const Bytes okPixels(12, 1);  // 2 x 2 at 24 bits
  // Some traced cases: 0x87 is a run of 8 into a 4-pixel image, and 0x81 covers 2 pixels and then
  // the data stops. An offset of 5 lies inside the 18-byte header, and ID length 200 has no ID
  // bytes. A run 0x83 of index 4 falls below first entry 5. 0xFF covers only 128 of 4096 x 4096
  // pixels.
  const TBadCase cases[] = {
      {"zero bytes", {}, "too short"},
      {"17 bytes", Bytes(17, 0), "too short"},
      {"65535 x 65535", MakeTga({2, 0, 0, 0, 0, 65535, 65535, 32, 8}, {}, {}, Bytes(64, 0)), "limit"},
      {"4097 wide sculpt map", MakeTga({2, 0, 0, 0, 0, 4097, 1, 24, 0}, {}, {}, Bytes(4097 * 3, 0)), "limit",
       kSculptMapLimits},
      {"4096 x 4096 RLE in a few bytes", MakeTga({10, 0, 0, 0, 0, 4096, 4096, 32, 8}, {}, {}, {0xFF, 1, 2, 3, 4}),
       "truncated", kSculptMapLimits},
      {"zero width", MakeTga({2, 0, 0, 0, 0, 0, 2, 24, 0}, {}, {}, okPixels), "no pixels"},
      {"image type 0", MakeTga({0, 0, 0, 0, 0, 2, 2, 24, 0}, {}, {}, okPixels), "image type"},
      {"image type 32", MakeTga({32, 0, 0, 0, 0, 2, 2, 24, 0}, {}, {}, okPixels), "image type"},
      {"colour map type 2", MakeTga({2, 2, 0, 0, 0, 2, 2, 24, 0}, {}, {}, okPixels), "colour map type"},
      {"true colour of 12 bits", MakeTga({2, 0, 0, 0, 0, 2, 2, 12, 0}, {}, {}, okPixels), "pixel size"},
      {"interleaved rows", MakeTga({2, 0, 0, 0, 0, 2, 2, 24, 0x40}, {}, {}, okPixels), "interleaved"},
      {"mapped without a map", MakeTga({1, 0, 0, 0, 0, 2, 2, 8, 0}, {}, {}, {0, 0, 0, 0}), "without a colour map"},
      {"map entries of 8 bits", MakeTga({1, 1, 0, 2, 8, 2, 2, 8, 0}, {}, {1, 2}, {0, 0, 0, 0}), "entry size"},
      {"colour map past the end", MakeTga({1, 1, 0, 256, 24, 2, 2, 8, 0}, {}, {1, 2, 3}, {0, 0, 0, 0}),
       "colour map runs past"},
      {"colour index outside the map", MakeTga({1, 1, 0, 2, 24, 2, 2, 8, 0}, {}, Bytes(6, 9), {0, 1, 2, 0}),
       "outside the colour map"},
      {"colour index below the first entry", MakeTga({9, 1, 5, 2, 24, 2, 2, 8, 0}, {}, Bytes(6, 9), {0x83, 4}),
       "outside the colour map"},
      {"image ID past the end", [] { Bytes b = MakeTga({}, {}, {}, {}); b[0] = 200; return b; }(), "image ID"},
      {"truncated pixel data", MakeTga({}, {}, {}, Bytes(11, 1)), "truncated"},
      {"RLE raw packet past the end", MakeTga({10, 0, 0, 0, 0, 2, 2, 24, 0}, {}, {}, {0x03, 1, 2, 3}),
       "past the end of the file"},
      {"RLE run past the last pixel", MakeTga({10, 0, 0, 0, 0, 2, 2, 24, 0}, {}, {}, {0x87, 1, 2, 3}), "last pixel"},
      {"RLE data ends early", MakeTga({10, 0, 0, 0, 0, 2, 2, 24, 0}, {}, {}, {0x81, 1, 2, 3}), "ends after 2 of 4"},
      {"extension offset past the end", WithFooter(MakeTga({}, {}, {}, okPixels), 100000), "extension area offset"},
      {"extension offset inside the header", WithFooter(MakeTga({}, {}, {}, okPixels), 5), "extension area offset"},
      {"extension area past the footer", WithExtension(495, 100), "runs past"},
      {"extension area too small", WithExtension(10, 10), "too small"},
  };
  for (const auto& c : cases) {
    TTgaImage out;
    // A preset author shows that a refused file leaves the output's fields as they were.
    out.AuthorName = QStringLiteral("untouched");
    QString reason;
    EXPECT_FALSE(Decode(c.file, out, &reason, c.limits)) << c.name;
    EXPECT_NE(reason.indexOf(QLatin1String(c.reasonPart)), -1) << c.name << ": " << reason.toStdString();
    EXPECT_TRUE(out.Image.isNull()) << c.name;
    EXPECT_EQ(out.AuthorName, QStringLiteral("untouched")) << c.name;
  }
}

// Every prefix of a valid file is refused cleanly (or, past the pixels, read without the footer).
TEST(TgaReader, EveryTruncationIsHandled) {
  const QByteArray f = EncodeTga(TestColour(20, 6), TestAlpha(20, 6), {QStringLiteral("a"), QStringLiteral("b")});
  // Byte where the Extension Area begins. Any prefix at least this long holds every pixel, but
  // never a whole footer, because n stays below f.size().
  const int extStart = static_cast<int>(f.size()) - 26 - kTgaExtensionSize;
  for (int n = 0; n < f.size(); ++n) {
    TTgaImage out;
    QString reason;
    const bool ok = Decode(f.left(n), out, &reason);
    // Shorter prefixes cut the header or the pixel data and must fail. Longer ones must decode
    // without a footer.
    EXPECT_EQ(ok, n >= extStart) << "prefix of " << n << " bytes: " << reason.toStdString();
    if (ok) {
      EXPECT_FALSE(out.HasFooter);
    } else {
      EXPECT_FALSE(reason.isEmpty());
    }
  }
}

}  // namespace
}  // namespace orvane
