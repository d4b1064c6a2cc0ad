// libpng encoder and decoder in memory; files are read and written whole by the callers.
#include "files/png_pixels.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace orvane {

namespace {

// Everything libpng's callbacks touch; plain data so that a longjmp skips no destructor.
struct TPngSink {
  // Where WriteData appends the encoded bytes; the caller owns the array.
  QByteArray* Out = nullptr;
  // Zero-filled, and the error handler copies at most 199 bytes, so the last byte stays zero and
  // the text is always terminated.
  char Message[200] = {};
};

void WriteData(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
  // A C++ exception must not unwind through libpng's C frames. A failed append is therefore turned
  // into png_error, which reaches OnError and longjmps back to WriteRgba's setjmp.
  try {
    sink->Out->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

// Nothing to flush, because the output goes to a QByteArray in memory.
void FlushData(png_structp) {}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<TPngSink*>(png_get_error_ptr(png));
  std::strncpy(sink->Message, message ? message : "libpng error", sizeof sink->Message - 1);
  // Never returns. Control resumes at the setjmp in WriteRgba, which then frees the libpng
  // structs.
  png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop an encode or a decode.
void OnWarning(png_structp, png_const_charp) {}

// The libpng calls alone: no C++ object lives in this frame across setjmp.
bool WriteRgba(TPngSink* sink, png_uint_32 w, png_uint_32 h, png_bytepp rows, png_textp text, int textCount) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, OnError, OnWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Any png_error after this point returns here with a nonzero value. The structs are freed and
  // false is returned, and EncodePngPixels discards the partial output.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, sink, WriteData, FlushData);
  // Level 9 makes the smallest files at the cost of encoding time.
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_text(png, info, text, textCount);  // written before the image data, in this order
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

QByteArray Latin1Text(const QString& text) {
  QByteArray out;
  // Characters outside 1..255 become '?'. Code 0 is replaced too, because key and text are handed
  // over as C strings. Example: "café" stays as it is, and "ball→2" becomes "ball?2".
  for (const QChar c : text) out.append((c.unicode() >= 1 && c.unicode() <= 255) ? static_cast<char>(c.unicode()) : '?');
  return out;
}

// The file being read; plain data, like the sink, for the same reason.
struct TPngSource {
  const png_byte* Data = nullptr;
  std::size_t Size = 0;
  // ReadData keeps Pos <= Size, so Size - Pos never wraps.
  std::size_t Pos = 0;
  char Message[200] = {};
};

void ReadData(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<TPngSource*>(png_get_io_ptr(png));
  // Refuses a read past the end of the buffer; png_error then longjmps to ReadPng's setjmp.
  if (length > source->Size - source->Pos) png_error(png, "the PNG picture is truncated");
  std::memcpy(out, source->Data + source->Pos, length);
  source->Pos += length;
}

[[noreturn]] void OnReadError(png_structp png, png_const_charp message) {
  auto* source = static_cast<TPngSource*>(png_get_error_ptr(png));
  std::strncpy(source->Message, message ? message : "libpng error", sizeof source->Message - 1);
  png_longjmp(png, 1);
}

struct TPngHeader {
  png_uint_32 Width = 0;
  png_uint_32 Height = 0;
  bool HasAlpha = false;  // an alpha channel or a transparent colour
};

// Without rows: reads up to the first image data, for the size and whether there is
// transparency. With rows (allocated by the caller for that size): decodes every pixel as
// B, G, R, A bytes, 0xAARRGGBB on this little-endian machine.
bool ReadPng(TPngSource* source, TPngHeader* header, png_bytepp rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, source, OnReadError, OnWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns nonzero when a later libpng error longjmps here. Either way, whatever was
  // created is freed.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  // ReadPng runs twice on the same source, so the second pass must start again at the signature.
  source->Pos = 0;
  png_set_read_fn(png, source, ReadData);
  // The decode pass accepts no picture larger than the header pass measured. The rows the caller
  // allocated for that size are therefore never overrun.
  if (rows != nullptr) png_set_user_limits(png, header->Width, header->Height);
  png_read_info(png, info);
  if (rows == nullptr) {
    header->Width = png_get_image_width(png, info);
    header->Height = png_get_image_height(png, info);
    // A tRNS chunk counts as alpha because png_set_expand turns it into an alpha channel during
    // the decode pass.
    header->HasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                       png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  } else {
    png_set_expand(png);    // palette to RGB, grey below 8 bits to 8, a transparent colour to alpha
    png_set_scale_16(png);  // rounded: (v * 255 + 32895) >> 16
    png_set_gray_to_rgb(png);
    // BGR order plus a fourth byte gives B, G, R, A in memory, which a little-endian uint32 reads
    // as 0xAARRGGBB.
    png_set_bgr(png);
    // Without alpha, a 0xFF filler byte follows each pixel so that every layout ends at 4 bytes a
    // pixel. With alpha, the expanded data already has the fourth byte.
    if (!header->HasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Each caller row holds exactly Width * 4 bytes, so any other transformed layout is refused
    // rather than written past a row.
    if (png_get_rowbytes(png, info) != png_size_t(header->Width) * 4) png_error(png, "unexpected PNG row layout");
    png_read_image(png, rows);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

std::uint32_t Be32(const QByteArray& b, qsizetype at) {
  std::uint32_t v = 0;
  // Big-endian, as PNG stores lengths: bytes 00 00 00 0D give 13. The caller checks that all four
  // bytes exist.
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// Every chunk must fit in the file, up to the end chunk. libpng takes a chunk's length on
// trust and may allocate it before finding the file too short.
QString PngChunksProblem(const QByteArray& b) {
  qint64 pos = 8;  // after the signature
  while (pos + 8 <= b.size()) {
    // A chunk is a 4-byte length, a 4-byte type, length bytes of data and a 4-byte CRC, 12 +
    // length bytes in all. Example: an IHDR at 8 with length 13 ends at 33, where the next chunk
    // starts.
    const qint64 length = Be32(b, pos);
    // Lengths above 2^31 - 1 are refused, since PNG allows none larger. The sum is taken in 64
    // bits, so it cannot wrap.
    if (length > 0x7FFFFFFF || pos + 12 + length > b.size())
      return QStringLiteral("PNG chunk \"%1\" runs past the end of the file").arg(QString::fromLatin1(b.mid(pos + 4, 4)));
    if (b.mid(pos + 4, 4) == "IEND") return {};
    pos += 12 + length;
  }
  // Fewer than 8 bytes remain and no IEND chunk was seen.
  return QStringLiteral("the PNG picture is truncated");
}

}  // namespace

QByteArray EncodePngPixels(TPixelView colour, TAlphaView alpha, const QString& imageName, QString* reason) {
  auto fail = [reason](const QString& text) {
    if (reason) *reason = text;
    return QByteArray();
  };
  // A null view, meaning no bits or a side below 1, is refused before anything is allocated.
  if (colour.IsNull()) return fail(QStringLiteral("the image is empty"));
  const int w = colour.Width, h = colour.Height;

  std::vector<png_byte> pixels;
  std::vector<png_bytep> rows;
  try {
    pixels.resize(std::size_t(w) * std::size_t(h) * 4);
    rows.resize(std::size_t(h));
  } catch (const std::bad_alloc&) {
    return fail(QStringLiteral("not enough memory for a %1 x %2 PNG").arg(w).arg(h));
  }
  for (int y = 0; y < h; ++y) {
    png_bytep out = pixels.data() + std::size_t(y) * std::size_t(w) * 4;
    rows[std::size_t(y)] = out;
    const std::uint32_t* src = colour.Row(y);
    for (int x = 0; x < w; ++x, out += 4) {
      // 0xAARRGGBB is split into R, G and B bytes by shifts of 16, 8 and 0, and the casts keep the
      // low byte. Alpha comes from the plane: 255 where the plane is null or smaller than the
      // picture. The colour's own top byte is ignored.
      out[0] = static_cast<png_byte>(src[x] >> 16);
      out[1] = static_cast<png_byte>(src[x] >> 8);
      out[2] = static_cast<png_byte>(src[x]);
      out[3] = static_cast<png_byte>(alpha.At(x, y));
    }
  }

  // These arrays own the strings the png_text entries point into, and they outlive the WriteRgba
  // call that reads them.
  QByteArray author("Author"), authorText("PELORIN WORKS"), nameKey("ImageName"), nameText = Latin1Text(imageName);
  png_text text[2] = {};
  text[0].compression = PNG_TEXT_COMPRESSION_NONE;
  text[0].key = author.data();
  text[0].text = authorText.data();
  text[0].text_length = static_cast<std::size_t>(authorText.size());
  text[1].compression = PNG_TEXT_COMPRESSION_NONE;
  text[1].key = nameKey.data();
  text[1].text = nameText.data();
  text[1].text_length = static_cast<std::size_t>(nameText.size());

  QByteArray out;
  TPngSink sink;
  sink.Out = &out;
  // sink.Message stays empty when libpng's struct creation failed rather than an error callback,
  // hence the fallback text.
  if (!WriteRgba(&sink, png_uint_32(w), png_uint_32(h), rows.data(), text, 2))
    return fail(QStringLiteral("cannot encode the PNG: %1").arg(QString::fromLatin1(sink.Message[0] ? sink.Message : "libpng failed")));
  return out;
}


bool DecodePngPixels(const QByteArray& bytes, const TImageLimits& limits, TPixels& out, bool* hasAlpha,
                     QString* reason) {
  auto fail = [reason](const QString& text) {
    if (reason) *reason = text;
    return false;
  };
  // The signature is checked here so that other files get a short reason instead of a libpng
  // message.
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) != 0)
    return fail(QStringLiteral("not a PNG picture"));
  // The chunk walk runs before libpng sees the data. A chunk declaring more bytes than the file
  // holds is refused before libpng could allocate for it.
  if (const QString problem = PngChunksProblem(bytes); !problem.isEmpty()) return fail(problem);
  TPngSource source;
  source.Data = reinterpret_cast<const png_byte*>(bytes.constData());
  source.Size = std::size_t(bytes.size());
  TPngHeader header;
  // First pass: header only, so the size is checked before the pixels are allocated.
  if (!ReadPng(&source, &header, nullptr))
    return fail(QStringLiteral("cannot read the png header: %1").arg(QString::fromLatin1(source.Message)));
  const qint64 w = header.Width, h = header.Height;
  // CheckPictureSize writes its own reason. Under kSculptMapReadLimits, a picture whose size is
  // not a sculpt map's is refused here from its header alone.
  if (!CheckPictureSize(w, h, limits, reason)) return false;

  TPixels pixels;
  std::vector<png_bytep> rows;
  try {
    pixels.Argb.resize(std::size_t(w) * std::size_t(h));
    rows.resize(std::size_t(h));
  } catch (const std::bad_alloc&) {
    return fail(QStringLiteral("not enough memory for a %1 x %2 picture").arg(w).arg(h));
  }
  pixels.Width = int(w);
  pixels.Height = int(h);
  // Each row pointer aims into the TPixels buffer, so libpng decodes straight into the 32-bit
  // pixels with no copy.
  for (int y = 0; y < pixels.Height; ++y) rows[std::size_t(y)] = reinterpret_cast<png_bytep>(pixels.Row(y));
  if (!ReadPng(&source, &header, rows.data()))
    return fail(QStringLiteral("cannot decode the png picture: %1").arg(QString::fromLatin1(source.Message)));
  // out is replaced only after a full decode; on any failure it keeps its old contents.
  out = std::move(pixels);
  if (hasAlpha) *hasAlpha = header.HasAlpha;
  return true;
}

}  // namespace orvane
