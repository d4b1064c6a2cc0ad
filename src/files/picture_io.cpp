/*
 * Names, writes and reads sculpt map pictures using only the in-memory PNG and TGA codecs.
 * SavePicture encodes the whole file first, then picks a name through UniqueFileName and
 * NumberedFileName, and writes it atomically, so a failed encode leaves no file and raises no
 * rename warning. Reading goes from ReadPictureWith to ReadPictureBytes, a size-capped whole read,
 * and then to a decoder. DecodeCorePicture is the decoder here: it dispatches on PictureKindOf and
 * treats anything without a known signature as TGA.
 */
#include "files/picture_io.h"

#include <cstring>

#include <QFileInfo>

#include "files/atomic_file.h"
#include "files/failure.h"
#include "files/file_names.h"
#include "files/file_reading.h"
#include "files/png_pixels.h"
#include "files/tga_pixels.h"

namespace orvane {

namespace {

// A dangling symbolic link counts as taken too. exists() follows the link and reports false, but
// isSymLink still sees it, so the name is not reused.
bool NameTaken(const QString& name) {
  const QFileInfo info(name);
  return info.exists() || info.isSymLink();
}

// The last three characters of a numbered base as a number; -1 unless they are three digits.
int TrailingNumber(const QString& base) {
  // Needs at least three characters; NumberedFileName only calls it on bases of five or more.
  // Example: "ball_007" gives 7, and "ball_0a7" gives -1.
  int n = 0;
  for (qsizetype i = base.size() - 3; i < base.size(); ++i) {
    const QChar c = base.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    n = n * 10 + (c.unicode() - '0');
  }
  return n;
}

// False when bytes is shorter than the signature, so a very short head falls through every test
// and ends up as TGA.
bool StartsWith(const QByteArray& bytes, const char* magic, int n) {
  return bytes.size() >= n && std::memcmp(bytes.constData(), magic, static_cast<std::size_t>(n)) == 0;
}

}  // namespace

QString NumberedFileName(const QString& base, const QString& ext, const std::function<bool(const QString&)>& taken) {
  QString name = base + ext;
  QString stem = base;
  bool numbered = stem.size() >= 5 && stem.at(stem.size() - 4) == QLatin1Char('_');
  int counter = 0;
  if (numbered) {
    const int n = TrailingNumber(stem);
    // Only a base ending in '_' plus three digits worth 1 or more continues its own count.
    // "ball_000" has n = 0, so it is numbered as "ball_000_001".
    numbered = n >= 1;
    if (numbered) counter = n;
  }
  while (taken(name)) {
    if (numbered) stem.chop(4);  // "ball_007" continues as "ball_008", not "ball_007_001"
    ++counter;
    name = stem + QLatin1Char('_') + QStringLiteral("%1").arg(counter, 3, 10, QLatin1Char('0')) + ext;
    // Only the first rename chops the base's own number; later passes reuse the chopped stem.
    // Trace: with "ball_007" and "ball_008" taken, "ball_008" is tried, then "ball_009".
    numbered = false;
  }
  return name;
}

QString UniqueFileName(const QString& base, const QString& ext, const TAppSettings& settings,
                       const TWarnFunction& warn) {
  // With overwrite on, the name is returned as it is and no warning is given, even when the file
  // exists.
  if (settings.FileOverWrite) return base + ext;
  const QString name = NumberedFileName(base, ext, NameTaken);
  if (name != base + ext && warn) warn(QStringLiteral("FileName is Renamed to \"") + name + QStringLiteral("\"."));
  return name;
}

bool SavePicture(QString& name, TPixelView colour, TAlphaView alpha, const TAppSettings& settings,
                 const TWarnFunction& warn, QString* reason, TDeferredSave* deferred) {
  const qsizetype dot = ExtensionStart(name);
  // Case-insensitive, so "MAP.Png" is saved as PNG. Any other extension gives TGA, and the written
  // name then ends in ".tga".
  const bool isPng = name.mid(dot).toUpper() == QStringLiteral(".PNG");
  const QString base = name.left(dot);
  // The file name without directory or extension is embedded in the picture's metadata by both
  // encoders.
  const QString imageName = QFileInfo(base).fileName();

  QString why;
  QByteArray bytes;
  if (isPng) {
    bytes = EncodePngPixels(colour, alpha, imageName, &why);
  } else {
    const TTgaFields fields{QString::fromLatin1(settings.SecondLifeCoordinateSystem ? kAuthorMarkSecondLife : kAuthorMark),
                            imageName};
    bytes = EncodeTgaPixels(colour, alpha, fields, &why);
  }
  // An encode failure returns before any name is chosen, so nothing is written and name stays as
  // it was.
  if (bytes.isEmpty()) return Fail(reason, why);
  const QString target = UniqueFileName(base, isPng ? QStringLiteral(".png") : QStringLiteral(".tga"), settings, warn);
  if (!WriteFileAtomically(target, bytes, &why, deferred)) return Fail(reason, why);
  // name changes only after the write succeeded. It may differ from the request in extension case
  // and numbering.
  name = target;
  return true;
}

// Every format but TGA has a signature; a TGA's second byte (colour map type 0 or 1)
// never matches any of them, so the choice is unambiguous.
TPictureKind PictureKindOf(const QByteArray& head) {
  if (StartsWith(head, "8BPS", 4)) return TPictureKind::Psd;
  if (StartsWith(head, "\x89PNG\r\n\x1a\n", 8)) return TPictureKind::Png;
  if (StartsWith(head, "\xFF\xD8\xFF", 3)) return TPictureKind::Jpeg;
  if (StartsWith(head, "GIF87a", 6) || StartsWith(head, "GIF89a", 6)) return TPictureKind::Gif;
  if (StartsWith(head, "BM", 2)) return TPictureKind::Bmp;
  return TPictureKind::Tga;
}

bool DecodeCorePicture(const QByteArray& bytes, const QString& path, const TImageLimits& limits, TDecodedPicture& out,
                       QString* reason) {
  if (bytes.isEmpty()) return Fail(reason, QStringLiteral("\"%1\" is empty").arg(path));
  switch (PictureKindOf(bytes)) {
    case TPictureKind::Png: {
      TDecodedPicture png;
      if (!DecodePngPixels(bytes, limits, png.Pixels, &png.HasAlpha, reason)) return false;
      // Decoded into a temporary first, so out is left untouched when PNG decoding fails.
      out = std::move(png);
      return true;
    }
    case TPictureKind::Tga:
      break;
    default:
      return Fail(reason, QStringLiteral("only PNG and TGA pictures are read here"));
  }
  TTgaPicture tga;
  QString why;
  if (!DecodeTgaPixels(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()), limits,
                       tga, &why)) {
    // A file not named .tga that also fails as TGA is reported as an unknown format, with the TGA
    // reason in brackets, because the TGA attempt was only the fallback.
    const bool namedTga = QFileInfo(path).suffix().compare(QStringLiteral("tga"), Qt::CaseInsensitive) == 0;
    return Fail(reason, namedTga ? why
                                 : QStringLiteral("not a BMP, JPEG, PNG, GIF or PSD picture, and not a TGA (%1)").arg(why));
  }
  // The third field marks the picture as TGA, and the Extension Area's author name is passed on to
  // the caller.
  out = TDecodedPicture{std::move(tga.Pixels), tga.HasAlpha, true, tga.AuthorName};
  return true;
}

// Example: kSculptMapLimits allow 4096 x 4096 = 16,777,216 pixels. At 8 bytes each that is 128
// MiB, and adding 16 MiB gives 144 MiB.
qint64 MaxPictureFileBytes(const TImageLimits& limits) { return limits.MaxPixels * 8 + (16LL << 20); }

bool ReadPictureBytes(const QString& path, const TImageLimits& limits, QByteArray& bytes, QString* reason) {
  // The existence test comes first so a missing file gets its own reason; the size cap itself is
  // enforced by ReadWholeFile.
  if (!QFileInfo::exists(path)) return Fail(reason, QStringLiteral("\"%1\" does not exist").arg(path));
  QString why;
  if (!ReadWholeFile(path, MaxPictureFileBytes(limits), bytes, &why))
    return Fail(reason, QStringLiteral("\"%1\": %2").arg(path, why));
  return true;
}

bool ReadPictureWith(TPictureDecoder decode, const QString& path, const TImageLimits& limits, TDecodedPicture& out,
                     QString* reason) {
  QByteArray bytes;
  // Short-circuits: decode never runs when the read fails.
  return ReadPictureBytes(path, limits, bytes, reason) && decode(bytes, path, limits, out, reason);
}

}  // namespace orvane
