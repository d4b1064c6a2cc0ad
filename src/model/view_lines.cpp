#include "model/view_lines.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {

namespace {

// Pixels x0 .. x1-1 of row y, clipped.
void Span(QImage& image, int y, int x0, int x1, QRgb colour) {
  if (y < 0 || y >= image.height()) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, image.width());
  if (x0 >= x1) return;
  QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
  std::fill(row + x0, row + x1, colour);
}

void Pixel(QImage& image, int x, int y, QRgb colour) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
  reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}

}  // namespace

void PlotViewLine(QImage& image, int x1, int y1, int x2, int y2, QRgb colour) {
  if (x1 == x2 && y1 == y2) return;
  colour |= 0xFF000000u;
  // Straight lines leave out the pixel at the larger coordinate, as QPainter's do.
  if (y1 == y2) {
    if (x2 > x1) Span(image, y1, x1, x2, colour);
    else Span(image, y1, x2 + 1, x1 + 1, colour);
    return;
  }
  if (x1 == x2) {
    const int top = y2 > y1 ? y1 : y2 + 1, bottom = y2 > y1 ? y2 : y1 + 1;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) Pixel(image, x1, y, colour);
    return;
  }
  // Slanted lines: Bresenham's pixels from the start, the end pixel left out.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (int x = x1, y = y1; x != x2 || y != y2;) {
    Pixel(image, x, y, colour);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

}  // namespace orvane
