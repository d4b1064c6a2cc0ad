// Sculpt map files: the map written and read back through the PNG and TGA codecs.
#include "files/picture_io.h"
#include "files/sculpt_map.h"

namespace orvane {

bool SaveSculptMap(const TSculptData& model, const TGridGeometry& grid, QString& name,
                   const TAppSettings& settings, const TWarnFunction& warn, QString* reason,
                   TDeferredSave* deferred) {
  const TPixels colour = RenderSculptMapPixels(model, grid, settings);
  if (colour.IsNull()) {
    if (reason)
      *reason = QStringLiteral("TGA save size %1 is not 64, 128, 256 or 512").arg(settings.TgaSize);
    return false;
  }
  // "Copy protection by transparency": a fully transparent map still carries its colours.
  const std::vector<std::uint8_t> alpha(std::size_t(colour.Width), settings.SculptTransparent ? 0 : 255);
  const TAlphaView plane{alpha.data(), colour.Width, colour.Height, 0};  // one row, repeated
  return SavePicture(name, ViewOf(colour), plane, settings, warn, reason, deferred);
}

TSculptMapLoad LoadSculptMapWith(TPictureDecoder decode, const QString& name, int requestedType,
                                 const TAppSettings& settings, TSculptData& model, TGridGeometry& grid) {
  TDecodedPicture picture;
  QString reason;
  if (!ReadPictureWith(decode, name, kSculptMapReadLimits, picture, &reason)) {
    TSculptMapLoad result;
    result.Reason = reason.isEmpty() ? QStringLiteral("the file cannot be read as an image") : reason;
    return result;
  }
  const bool marked = picture.IsTga && picture.TgaAuthorName == QLatin1String(kAuthorMark);
  return DecodeSculptMap(ViewOf(picture.Pixels), marked, requestedType, settings, model, grid);
}

}  // namespace orvane
