#include "drawing/view_lines.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {

namespace {

// The image's pixels, looked up once per line: scanLine() checks for sharing at every call,
// which cost more than the plotting itself on long slanted lines.
struct TPixels {
  uchar* Bits;
  qsizetype Stride;
  int Width, Height;

  explicit TPixels(QImage& image)
      : Bits(image.bits()), Stride(image.bytesPerLine()), Width(image.width()), Height(image.height()) {}
  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(Bits + y * Stride); }

  // Pixels x0 .. x1-1 of row y, clipped.
  void Span(int y, int x0, int x1, QRgb colour) const {
    if (y < 0 || y >= Height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, Width);
    if (x0 >= x1) return;
    std::fill(Row(y) + x0, Row(y) + x1, colour);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  void Pixel(int x, int y, QRgb colour) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    Row(y)[x] = colour;
  }
};

}  // namespace

void PlotViewLine(QImage& image, int x1, int y1, int x2, int y2, QRgb colour) {
  if (x1 == x2 && y1 == y2) return;
  if (image.isNull()) return;
  colour |= 0xFF000000u;
  const TPixels pixels(image);
  // Straight lines leave out the pixel at the larger coordinate, as QPainter's do.
  if (y1 == y2) {
    if (x2 > x1) pixels.Span(y1, x1, x2, colour);
    else pixels.Span(y1, x2 + 1, x1 + 1, colour);
    return;
  }
  if (x1 == x2) {
    const int top = y2 > y1 ? y1 : y2 + 1, bottom = y2 > y1 ? y2 : y1 + 1;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) pixels.Pixel(x1, y, colour);
    return;
  }
  // Slanted lines: Bresenham's pixels from the start, the end pixel left out.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  if (pixels.Inside(x1, y1) && pixels.Inside(x2, y2)) {
    // The whole line is in the image: walk a pixel pointer, no clipping per pixel. Along the
    // longer direction every step moves, so only the other direction needs the test.
    QRgb* at = pixels.Row(y1) + x1;
    const qsizetype down = stepY * (pixels.Stride / qsizetype(sizeof(QRgb)));
    if (dx >= -dy) {
      for (int n = 0; n < dx; ++n) {
        *at = colour;
        const int twice = 2 * error;
        error += dy;
        at += stepX;
        if (twice <= dx) {
          error += dx;
          at += down;
        }
      }
    } else {
      for (int n = 0; n < -dy; ++n) {
        *at = colour;
        const int twice = 2 * error;
        if (twice >= dy) {
          error += dy;
          at += stepX;
        }
        error += dx;
        at += down;
      }
    }
    return;
  }
  for (int x = x1, y = y1; x != x2 || y != y2;) {
    pixels.Pixel(x, y, colour);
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
