// Sculpt maps as QImage, for the editor's views and tests (sculpt_map.h works on pixels).
#pragma once

#include <QImage>

#include "files/sculpt_map.h"
#include "pictures/image_files.h"

namespace orvane {

// Conversions between the packed colour and a QImage pixel (alpha dropped).
QRgb PackedToRgb(TPackedColour colour);
TPackedColour RgbToPacked(QRgb rgb);

// The colour image of RenderSculptMapPixels as an image of Format_RGB32.
QImage RenderSculptMap(const TSculptData& model, const TGridGeometry& grid, const TAppSettings& settings);

// SampleSculptMap and DecodeSculptMap of an image of any format.
void SampleSculptMap(const QImage& image, const TSculptMapShape& shape, const TGridGeometry& grid,
                     TAxisConvention convention, TVertexGrid& vertices);

TSculptMapLoad DecodeSculptMap(const QImage& image, bool marked, int requestedType, const TAppSettings& settings,
                               TSculptData& model, TGridGeometry& grid);

// Reads a sculpt map file (header size-checked before decoding) and decodes it
// as DecodeSculptMap does, with every reader the program has; an unreadable file is a
// failure with the reader's reason.
TSculptMapLoad LoadSculptMap(const QString& name, int requestedType, const TAppSettings& settings,
                             TSculptData& model, TGridGeometry& grid);

}  // namespace orvane
