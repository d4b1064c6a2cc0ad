// Nearest-neighbour picture scaling that gives QPainter::drawImage's exact pixels, faster.
#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QRect>

namespace orvane {

// Which source pixel a non-smooth, unrotated drawImage(target, picture, source) puts at
// each device pixel. It is measured by letting QPainter draw a picture of coordinate codes
// once per geometry, so it is exactly QPainter's choice whatever its rounding rules.
struct TScaleMap {
  bool Valid = false;         // the drawing was a plain separable copy into one rectangle
  QRect Covered;              // the device pixels drawImage writes
  std::vector<int> SourceX;   // source column of each covered column, left to right
  std::vector<int> SourceY;   // source row of each covered row, top to bottom
  int SourceLeft = 0;         // the least and the greatest of SourceX
  int SourceRight = -1;
  // Where SourceX steps by one column at a time, long enough to be copied as a block:
  // (first covered column, its source column, length); empty when scaling up.
  struct TRun {
    int Column, Source, Length;
  };
  std::vector<TRun> Runs;
};

// The map for a device (an RGB32 image) of the given size; the last few are kept, so
// only a new zoom, width factor or picture size measures again.
const TScaleMap& ScaleMapFor(QSize device, const QRect& target, QSize picture, const QRect& source);

// Picture row source, its columns SourceLeft .. SourceRight (indexed as in the picture),
// scaled into out: the Covered.width() device pixels the map puts on one covered row.
void ScaleRow(const QRgb* source, const TScaleMap& map, QRgb* out);

// Gives picture row y already scaled by ScaleRow; the pointer must stay valid until the next
// call.
using TScaledRow = std::function<const QRgb*(int y)>;

// What painter.drawImage(target, picture, source) on an image filled with fill gives, for an
// RGB32 image of the map's device size: the covered pixels from the picture's scaled rows, the
// rest fill. Each scaled row is asked for once per run of covered rows that repeat it.
void DrawScaled(QImage& image, const TScaledRow& scaledRow, const TScaleMap& map, QRgb fill);

}  // namespace orvane
