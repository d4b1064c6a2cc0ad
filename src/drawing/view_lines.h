// View lines written straight into the image's pixels: the same pixels DrawViewLine paints
// with ViewPen, without QPainter's cost per line (hundreds of rungs and rail segments per
// drag step).
#pragma once

#include <QImage>

namespace orvane {

// The pixels of DrawViewLine(x1, y1, x2, y2) in colour, into an RGB32 or ARGB32 image;
// whatever falls outside the image is left out.
void PlotViewLine(QImage& image, int x1, int y1, int x2, int y2, QRgb colour);

}  // namespace orvane
