// Sculpt map pictures on disk with the codecs that need no GUI library (PNG and TGA):
// naming under the "Auto Rename" rule, saving atomically, reading by signature. The
// editor's readers add the other formats through a decoder of the same shape.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "files/pixels.h"
#include "grid/settings.h"

namespace orvane {

class TDeferredSave;

// The author marks a saved TGA carries; a map marked "PELORIN WORKS" is read with the
// program's axes whatever the settings say.
inline constexpr char kAuthorMark[] = "PELORIN WORKS";
inline constexpr char kAuthorMarkSecondLife[] = "PELORIN WORKS Ver.2.0";

// Shows the "Auto Rename" warning; the application passes a message box, tests a recorder.
using TWarnFunction = std::function<void(const QString& text)>;

// The "Auto Rename" rule: base + ext, or a numbered name when the file exists and
// "File OverWrite" is off; warn is called with the rename text when the name changed.
QString UniqueFileName(const QString& base, const QString& ext, const TAppSettings& settings,
                       const TWarnFunction& warn);

// The numbering of that rule: base + ext, or base_001 + ext, base_002 + ext, ... (a base
// that already ends in _NNN counts on from it) until taken says no.
QString NumberedFileName(const QString& base, const QString& ext, const std::function<bool(const QString&)>& taken);

// Writes PNG when name ends in ".png" (any case), else TGA; the write is atomic (held in
// *deferred when given). name comes back as written. Returns false with the reason in
// *reason; name and any existing file are then left as they were.
bool SavePicture(QString& name, TPixelView colour, TAlphaView alpha, const TAppSettings& settings,
                 const TWarnFunction& warn, QString* reason = nullptr, TDeferredSave* deferred = nullptr);

// What a picture file is by its first bytes; TGA, which has no signature, when nothing else matches.
enum class TPictureKind { Tga, Png, Psd, Bmp, Jpeg, Gif };
TPictureKind PictureKindOf(const QByteArray& head);

struct TDecodedPicture {
  TPixels Pixels;  // 0xAARRGGBB, not premultiplied
  bool HasAlpha = false;
  bool IsTga = false;
  QString TgaAuthorName;  // the Extension Area's Author Name; empty for other formats
};

// Decodes a picture held in memory; path only names it in reasons and gives its extension.
using TPictureDecoder = bool (*)(const QByteArray& bytes, const QString& path, const TImageLimits& limits,
                                 TDecodedPicture& out, QString* reason);

// PNG and TGA; any other kind is refused with a reason that names it.
bool DecodeCorePicture(const QByteArray& bytes, const QString& path, const TImageLimits& limits, TDecodedPicture& out,
                       QString* reason);

// The largest file worth reading under limits: uncompressed 16-bit RGBA at the pixel
// limit, plus room for headers, colour maps and metadata.
qint64 MaxPictureFileBytes(const TImageLimits& limits);

// Reads the whole of a picture file: a regular file, never more than MaxPictureFileBytes.
// Returns false with the reason in *reason.
bool ReadPictureBytes(const QString& path, const TImageLimits& limits, QByteArray& bytes, QString* reason);

// Reads a whole picture file as ReadPictureBytes does and decodes it with decode. Returns
// false with the reason in *reason.
bool ReadPictureWith(TPictureDecoder decode, const QString& path, const TImageLimits& limits, TDecodedPicture& out,
                     QString* reason);

}  // namespace orvane
