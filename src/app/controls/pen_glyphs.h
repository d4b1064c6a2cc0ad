// The pictures on the texture pen buttons: a shaded ball in each pen's colour, and an eraser.
#pragma once

#include <QImage>
#include <QRgb>

namespace orvane {

// 16 x 16, transparent around a ball of the colour, lit from the upper left.
QImage PenGlyph(QRgb colour);
// 16 x 16, transparent around a slanted eraser.
QImage EraserGlyph();

}  // namespace orvane
