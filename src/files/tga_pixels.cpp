// Truevision TGA 2.0: the RLE writer used for sculpt maps and textures, and a bounds-checked reader.
#include "files/tga_pixels.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

#include "files/failure.h"

namespace orvane {

namespace {

// These are fixed sizes from the TGA layout. The header is 18 bytes, and the 26-byte footer holds
// the Extension Area offset, the Developer Directory offset and the signature.
constexpr int kHeaderSize = 18;
constexpr int kFooterSize = 26;
constexpr char kSignature[18] = "TRUEVISION-XFILE.";  // 17 characters and the NUL: all 18 are stored
// A packet header stores count - 1 in seven bits, so one packet covers 1 to 128 pixels.
constexpr int kMaxPacket = 128;

// Extension Area field offsets (from its start).
constexpr int kExtAuthor = 2;
constexpr int kExtJobName = 379;
constexpr int kExtAttributesType = 494;

// Types 1 to 3 are stored plain and types 9 to 11 are run-length encoded. After refusing other
// types, DecodeTgaPixels treats any type from 9 up as RLE.
enum TImageType : std::uint8_t {
  ttMapped = 1, ttTrueColour = 2, ttGrey = 3, ttRleMapped = 9, ttRleTrueColour = 10, ttRleGrey = 11
};

// Multi-byte TGA fields are little-endian: PutU16(b, 12, 300) stores 0x2C and then 0x01.
void PutU16(QByteArray& b, int at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PutU32(QByteArray& b, int at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
int GetU16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t GetU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

// One scanline of BGRA pixels as run and raw packets; packets never cross rows.
void EncodeRow(const std::uint32_t* px, int w, QByteArray& out) {
  // Writes one ARGB value in the file's B, G, R, A byte order.
  auto putPixel = [&out](std::uint32_t argb) {
    const char bgra[4] = {static_cast<char>(argb & 0xFF), static_cast<char>((argb >> 8) & 0xFF),
                          static_cast<char>((argb >> 16) & 0xFF), static_cast<char>(argb >> 24)};
    out.append(bgra, 4);
  };
  int i = 0;
  // Each pass emits one packet: a run when at least two equal pixels start at i, otherwise a raw
  // packet.
  while (i < w) {
    int run = 1;
    while (i + run < w && run < kMaxPacket && px[i + run] == px[i]) ++run;
    if (run >= 2) {
      // The high bit marks a run. A run of 3 gives header 0x82, followed by one pixel.
      out.append(static_cast<char>(0x80 | (run - 1)));
      putPixel(px[i]);
      i += run;
      continue;
    }
    // A raw packet up to the next pair of equal pixels (which starts a run).
    const int start = i;
    int n = 0;
    while (i < w && n < kMaxPacket) {
      // A raw packet always takes its first pixel, then stops before any pixel equal to its
      // successor, so that pair can open the next run. For A B C C, the raw packet holds A B
      // (header 1), followed by a run of two C (header 0x81).
      if (n > 0 && i + 1 < w && px[i + 1] == px[i]) break;
      ++i;
      ++n;
    }
    out.append(static_cast<char>(n - 1));
    for (int k = start; k < start + n; ++k) putPixel(px[k]);
  }
}

// Turns the stored bytes of one pixel (or colour-map entry) into ARGB.
struct TPixelFormat {
  // Depth is the number of bits per stored pixel or map entry. Any value not listed reads as
  // 32-bit BGRA.
  int Depth = 32;       // 8 (grey), 15, 16, 24, 32
  bool UseAlpha = false;

  std::uint32_t Convert(const std::uint8_t* s) const {
    switch (Depth) {
      case 8:
        // Grey is copied to all three channels: 0x80 gives 0xFF808080.
        return 0xFF000000u | (std::uint32_t(s[0]) * 0x010101u);
      case 15:
      case 16: {
        const int v = s[0] | (s[1] << 8);
        // Five-bit channels widen to eight bits by repeating their top bits: 31 becomes 255, 16
        // becomes 132 and 0 stays 0.
        auto expand = [](int c) { return std::uint32_t((c << 3) | (c >> 2)); };
        // Only 16-bit data with useful alpha takes alpha from the top bit, as 0 or 255; 15-bit
        // data is always opaque.
        const std::uint32_t a = (Depth == 16 && UseAlpha) ? ((v & 0x8000) ? 255u : 0u) : 255u;
        return (a << 24) | (expand((v >> 10) & 31) << 16) | (expand((v >> 5) & 31) << 8) | expand(v & 31);
      }
      case 24:
        // The stored order is blue, green, red.
        return 0xFF000000u | (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[1]) << 8) | s[0];
      default: {
        const std::uint32_t a = UseAlpha ? s[3] : 255u;
        return (a << 24) | (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[1]) << 8) | s[0];
      }
    }
  }
};

// Rounds bits up to whole bytes: 15 and 16 give 2, and 24 gives 3.
int BytesPerPixel(int depth) { return (depth + 7) / 8; }

// Reads at most kTgaTextFieldSize bytes, stopping at the first NUL. A field that fills its whole
// space with no terminator is therefore still bounded.
QString FieldText(const std::uint8_t* field) {
  int n = 0;
  while (n < kTgaTextFieldSize && field[n] != 0) ++n;
  return QString::fromLatin1(reinterpret_cast<const char*>(field), n);
}

// Places pixels in file order into the image according to the origin bits.
class TPixelSink {
 public:
  // Pixels arrive in file order. With the top-origin bit clear, the first file row becomes the
  // image's bottom row; with the right-origin bit set, each row fills from right to left. The
  // caller must Put exactly Width x Height pixels.
  TPixelSink(TPixels& image, bool topOrigin, bool rightOrigin)
      : image_(image), w_(image.Width), h_(image.Height), top_(topOrigin), right_(rightOrigin) {
    StartRow();
  }
  void Put(std::uint32_t argb) {
    row_[right_ ? w_ - 1 - x_ : x_] = argb;
    if (++x_ == w_) {
      x_ = 0;
      // After the last pixel no further row is fetched, so the row index never goes past the
      // image.
      if (++y_ < h_) StartRow();
    }
  }

 private:
  void StartRow() { row_ = image_.Row(top_ ? y_ : h_ - 1 - y_); }
  TPixels& image_;
  int w_, h_;
  bool top_, right_;
  int x_ = 0, y_ = 0;
  std::uint32_t* row_ = nullptr;
};

}  // namespace

// Keeps ASCII 1..127 and turns every other character, NUL included, into '?'. At most
// kTgaTextFieldSize - 1 bytes are kept, so the zero-filled field keeps a terminating NUL.
QByteArray TgaTextField(const QString& text) {
  QByteArray out;
  for (const char32_t c : text.toUcs4()) {
    if (out.size() == kTgaTextFieldSize - 1) break;
    out.append((c >= 1 && c < 128) ? static_cast<char>(c) : '?');
  }
  return out;
}

QByteArray EncodeTgaPixels(TPixelView colour, TAlphaView alpha, const TTgaFields& fields, QString* reason) {
  if (colour.IsNull()) {
    Fail(reason, QStringLiteral("the image is empty"));
    return {};
  }
  const int w = colour.Width;
  const int h = colour.Height;
  // The header stores each side in 16 bits.
  if (w > 65535 || h > 65535) {
    Fail(reason, QStringLiteral("a TGA holds at most 65535 pixels a side, the image is %1 x %2").arg(w).arg(h));
    return {};
  }

  QByteArray out(kHeaderSize, '\0');
  // The image is always written as run-length encoded 32-bit true colour with an alpha plane.
  out[2] = static_cast<char>(ttRleTrueColour);
  PutU16(out, 12, w);
  PutU16(out, 14, h);
  out[16] = 32;
  out[17] = 0x08;  // 8 alpha bits; bit 5 clear: bottom-left origin, rows stored bottom-up
  // This is only a capacity hint; the buffer still grows as rows are appended.
  out.reserve(kHeaderSize + w * 5 + kTgaExtensionSize + kFooterSize);

  std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
  for (int fy = 0; fy < h; ++fy) {
    // Rows are written bottom row first, to match the bottom-left origin declared in byte 17.
    const int y = h - 1 - fy;
    const std::uint32_t* src = colour.Row(y);
    // The colour's own alpha byte is replaced by the alpha plane's value at the same position.
    for (int x = 0; x < w; ++x) row[x] = (src[x] & 0x00FFFFFFu) | (alpha.At(x, y) << 24);
    EncodeRow(row.data(), w, out);
  }

  const auto extOffset = static_cast<std::uint32_t>(out.size());
  QByteArray ext(kTgaExtensionSize, '\0');
  // The Extension Area begins with its own size. Its offset is recorded in the footer so a reader
  // can find it.
  PutU16(ext, 0, kTgaExtensionSize);
  const QByteArray author = TgaTextField(fields.AuthorName);
  const QByteArray job = TgaTextField(fields.JobName);
  std::memcpy(ext.data() + kExtAuthor, author.constData(), author.size());
  std::memcpy(ext.data() + kExtJobName, job.constData(), job.size());
  ext[kExtAttributesType] = 3;  // the alpha plane carries useful data
  out.append(ext);

  QByteArray footer(kFooterSize, '\0');
  // Bytes 4-7, the Developer Directory offset, stay zero.
  PutU32(footer, 0, extOffset);
  // The signature's trailing NUL is part of the 18 bytes compared when reading.
  std::memcpy(footer.data() + 8, kSignature, sizeof kSignature);
  out.append(footer);
  return out;
}

bool DecodeTgaPixels(const std::uint8_t* data, std::size_t size, const TImageLimits& limits, TTgaPicture& out,
               QString* reason) {
  // Header fields are read only after this length check guarantees that all 18 bytes exist.
  if (data == nullptr || size < static_cast<std::size_t>(kHeaderSize))
    return Fail(reason, QStringLiteral("file too short for a TGA header (%1 bytes)").arg(size));

  const int idLength = data[0];
  const int mapType = data[1];
  const int type = data[2];
  const int mapFirst = GetU16(data + 3);
  const int mapLength = GetU16(data + 5);
  const int mapDepth = data[7];
  const int w = GetU16(data + 12);
  const int h = GetU16(data + 14);
  const int depth = data[16];
  const int descriptor = data[17];
  // The low four descriptor bits give the alpha bits per pixel. Bits 4 and 5 give the origin, and
  // bits 6 and 7 the interleaving.
  const int alphaBits = descriptor & 0x0F;

  if (mapType > 1) return Fail(reason, QStringLiteral("unknown TGA colour map type %1").arg(mapType));
  const bool mapped = type == ttMapped || type == ttRleMapped;
  const bool grey = type == ttGrey || type == ttRleGrey;
  const bool trueColour = type == ttTrueColour || type == ttRleTrueColour;
  if (!mapped && !grey && !trueColour) return Fail(reason, QStringLiteral("unsupported TGA image type %1").arg(type));
  const bool rle = type >= ttRleMapped;
  if (descriptor & 0xC0) return Fail(reason, QStringLiteral("interleaved TGA rows are not supported"));
  if (w < 1 || h < 1) return Fail(reason, QStringLiteral("TGA image has no pixels (%1 x %2)").arg(w).arg(h));
  // The pixel count is computed in 64 bits, because 65535 x 65535 would overflow int.
  const qint64 total = qint64(w) * h;
  // Size limits are checked from the header alone, before any colour map or pixel is read and
  // before any memory is allocated.
  if (w > limits.MaxSide || h > limits.MaxSide || total > limits.MaxPixels)
    return Fail(reason, QStringLiteral("image is %1 x %2 pixels, more than the limit of %3 a side and %4 pixels")
                            .arg(w).arg(h).arg(limits.MaxSide).arg(limits.MaxPixels));
  // An optional caller check may refuse further sizes with its own reason.
  if (limits.Allowed)
    if (const QString problem = limits.Allowed(w, h); !problem.isEmpty()) return Fail(reason, problem);

  const bool goodMapDepth = mapDepth == 15 || mapDepth == 16 || mapDepth == 24 || mapDepth == 32;
  if (mapped) {
    if (mapType != 1) return Fail(reason, QStringLiteral("colour-mapped TGA without a colour map"));
    if (depth != 8) return Fail(reason, QStringLiteral("unsupported colour index size of %1 bits").arg(depth));
    if (mapLength < 1) return Fail(reason, QStringLiteral("colour map is empty"));
  } else if (grey) {
    if (depth != 8) return Fail(reason, QStringLiteral("unsupported grey pixel size of %1 bits").arg(depth));
  } else if (depth != 15 && depth != 16 && depth != 24 && depth != 32) {
    return Fail(reason, QStringLiteral("unsupported true-colour pixel size of %1 bits").arg(depth));
  }
  // A colour map on a grey or true-colour image is not used, but it must still have a known entry
  // size, because its length is skipped below.
  if (mapType == 1 && mapLength > 0 && !goodMapDepth)
    return Fail(reason, QStringLiteral("unsupported colour map entry size of %1 bits").arg(mapDepth));

  // The footer, when present, ends the data; the Extension Area must lie before it.
  std::size_t end = size;
  bool hasFooter = false;
  // Alpha counts only when the descriptor declares alpha bits and the pixel or map entry has room
  // for it, which means 16 or 32 bits.
  bool alphaUseful = alphaBits > 0 && (mapped ? (mapDepth == 16 || mapDepth == 32) : (depth == 16 || depth == 32));
  QString author, job;
  // The signature is looked for in the last 18 bytes. A file without it has no footer, and all its
  // bytes count as data.
  if (size >= static_cast<std::size_t>(kHeaderSize + kFooterSize) &&
      std::memcmp(data + size - 18, kSignature, sizeof kSignature) == 0) {
    hasFooter = true;
    // From here on, end excludes the footer, so neither the Extension Area nor any pixel packet
    // can read into it.
    end = size - kFooterSize;
    const std::uint32_t extOffset = GetU32(data + end);
    if (extOffset != 0) {
      // The offset must leave room before end for the area's two-byte size field.
      if (extOffset < static_cast<std::uint32_t>(kHeaderSize) || std::size_t(extOffset) + 2 > end)
        return Fail(reason, QStringLiteral("extension area offset %1 lies outside the file").arg(extOffset));
      const int extSize = GetU16(data + extOffset);
      // The area must be large enough to hold at least the author field. The job field is read
      // only when it fits as well.
      if (extSize < kExtAuthor + kTgaTextFieldSize)
        return Fail(reason, QStringLiteral("extension area too small (%1 bytes)").arg(extSize));
      if (std::size_t(extOffset) + std::size_t(extSize) > end)
        return Fail(reason, QStringLiteral("extension area runs past the end of the file"));
      const std::uint8_t* ext = data + extOffset;
      author = FieldText(ext + kExtAuthor);
      if (extSize >= kExtJobName + kTgaTextFieldSize) job = FieldText(ext + kExtJobName);
      // Attribute types 0..2 say the alpha bits hold nothing useful.
      if (extSize > kExtAttributesType && ext[kExtAttributesType] < 3) alphaUseful = false;
    }
  }

  // The image ID is skipped unread.
  std::size_t pos = kHeaderSize + std::size_t(idLength);
  if (pos > end) return Fail(reason, QStringLiteral("TGA image ID runs past the end of the file"));

  std::vector<std::uint32_t> palette;
  // The map's bytes are skipped even when the image is not colour-mapped, and the map's length is
  // checked against the data either way.
  if (mapType == 1 && mapLength > 0) {
    const std::size_t entryBytes = BytesPerPixel(mapDepth);
    const std::size_t mapBytes = std::size_t(mapLength) * entryBytes;
    if (mapBytes > end - pos) return Fail(reason, QStringLiteral("colour map runs past the end of the file"));
    if (mapped) {
      const TPixelFormat entry{mapDepth, alphaUseful};
      palette.resize(std::size_t(mapLength));
      for (int i = 0; i < mapLength; ++i) palette[i] = entry.Convert(data + pos + std::size_t(i) * entryBytes);
    }
    pos += mapBytes;
  }

  // Refuse data too short for the pixel count before allocating the image.
  const std::size_t bpp = BytesPerPixel(depth);
  const std::size_t available = end - pos;
  // This is a lower bound on the bytes needed. Uncompressed data needs exactly total x bpp. With
  // RLE, each packet covers at most 128 pixels and costs its header plus at least one pixel, so
  // 65536 pixels of 4 bytes need at least 512 x 5 = 2560 bytes. A truncated file is therefore
  // refused before the image is allocated.
  const std::size_t needed = rle ? std::size_t((total + kMaxPacket - 1) / kMaxPacket) * (1 + bpp)
                                 : std::size_t(total) * bpp;
  if (needed > available)
    return Fail(reason, QStringLiteral("pixel data truncated: %1 pixels need %2%3 bytes, %4 present")
                            .arg(total).arg(rle ? QStringLiteral("at least ") : QString()).arg(needed).arg(available));

  TPixels image;
  // A failed allocation becomes an ordinary failure instead of an exception.
  try {
    image.Argb.resize(std::size_t(w) * std::size_t(h));
  } catch (const std::bad_alloc&) {
    return Fail(reason, QStringLiteral("not enough memory for a %1 x %2 image").arg(w).arg(h));
  }
  image.Width = w;
  image.Height = h;

  // Grey images use the 8-bit path; their header depth was already checked to be 8.
  const TPixelFormat format{grey ? 8 : depth, alphaUseful};
  const int mapCount = mapLength;
  auto convert = [&](const std::uint8_t* s, std::uint32_t& argb) {
    if (!mapped) {
      argb = format.Convert(s);
      return true;
    }
    // Index bytes count from mapFirst. With mapFirst 16 and 240 entries, a byte of 10 gives -6 and
    // is refused, while 255 gives 239, the last entry.
    const int index = s[0] - mapFirst;
    if (index < 0 || index >= mapCount) return false;
    argb = palette[index];
    return true;
  };
  auto badIndex = [&](const std::uint8_t* s) {
    return Fail(reason, QStringLiteral("colour index %1 lies outside the colour map (%2 .. %3)")
                            .arg(s[0]).arg(mapFirst).arg(mapFirst + mapCount - 1));
  };

  TPixelSink sink(image, (descriptor & 0x20) != 0, (descriptor & 0x10) != 0);
  if (!rle) {
    for (qint64 k = 0; k < total; ++k, pos += bpp) {
      std::uint32_t argb;
      if (!convert(data + pos, argb)) return badIndex(data + pos);
      sink.Put(argb);
    }
  } else {
    qint64 k = 0;
    while (k < total) {
      // Each packet is checked against end before its header byte is read.
      if (pos >= end)
        return Fail(reason, QStringLiteral("RLE data ends after %1 of %2 pixels").arg(k).arg(total));
      const int head = data[pos++];
      const int count = (head & 0x7F) + 1;
      // A packet that would give more pixels than the image holds is refused, so the sink never
      // receives more than Width x Height pixels.
      if (k + count > total) return Fail(reason, QStringLiteral("RLE packet runs past the last pixel"));
      // A run packet stores one pixel and a raw packet stores count pixels; either must fit before
      // end.
      const std::size_t bytes = (head & 0x80) ? bpp : bpp * std::size_t(count);
      if (bytes > end - pos)
        return Fail(reason, QStringLiteral("RLE packet runs past the end of the file after %1 of %2 pixels")
                                .arg(k).arg(total));
      if (head & 0x80) {
        std::uint32_t argb;
        if (!convert(data + pos, argb)) return badIndex(data + pos);
        for (int i = 0; i < count; ++i) sink.Put(argb);
        pos += bpp;
      } else {
        for (int i = 0; i < count; ++i, pos += bpp) {
          std::uint32_t argb;
          if (!convert(data + pos, argb)) return badIndex(data + pos);
          sink.Put(argb);
        }
      }
      k += count;
    }
  }

  // out is written only here, so any failure above leaves it as the caller passed it.
  out.Pixels = std::move(image);
  out.HasAlpha = alphaUseful;
  out.HasFooter = hasFooter;
  out.AuthorName = author;
  out.JobName = job;
  return true;
}

}  // namespace orvane
