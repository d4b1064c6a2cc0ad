// Sculpt maps as QImage, for the editor's views and tests: the work is done on pixels.
#include "pictures/picture_reader.h"
#include "pictures/pixels_qimage.h"
#include "pictures/sculpt_map_qimage.h"

namespace orvane {

namespace {

// Both 32-bit formats pass through unchanged because PixelsOf accepts them; any other format is
// converted to RGB32, so a format mismatch never makes the view null.
QImage Rgb32(const QImage& image) {
  if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32) return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QRgb PackedToRgb(TPackedColour colour) { return PackedToArgb(colour); }

TPackedColour RgbToPacked(QRgb rgb) { return ArgbToPacked(rgb); }

QImage RenderSculptMap(const TSculptData& model, const TGridGeometry& grid, const TAppSettings& settings) {
  // ToQImage takes over the rendered buffer, so its pixels are not copied.
  return ToQImage(RenderSculptMapPixels(model, grid, settings), QImage::Format_RGB32);
}

void SampleSculptMap(const QImage& image, const TSculptMapShape& shape, const TGridGeometry& grid,
                     TAxisConvention convention, TVertexGrid& vertices) {
  SampleSculptMap(PixelsOf(Rgb32(image)), shape, grid, convention, vertices);
}

TSculptMapLoad DecodeSculptMap(const QImage& image, bool marked, int requestedType, const TAppSettings& settings,
                               TSculptData& model, TGridGeometry& grid) {
  // The converted image is held in a named local so the view from PixelsOf stays valid while
  // DecodeSculptMap reads it.
  const QImage rgb = Rgb32(image);
  return DecodeSculptMap(PixelsOf(rgb), marked, requestedType, settings, model, grid);
}

TSculptMapLoad LoadSculptMap(const QString& name, int requestedType, const TAppSettings& settings,
                             TSculptData& model, TGridGeometry& grid) {
  // Passing DecodeAnyPicture as the decoder lets PNG and TGA use their own codecs, while other
  // kinds go through Qt or stb.
  return LoadSculptMapWith(DecodeAnyPicture, name, requestedType, settings, model, grid);
}

}  // namespace orvane

