// Pen strokes on the painted texture.
#include "preview/texture_paint.h"

#include <algorithm>
#include <cstring>

#include <QPainter>

namespace orvane {

namespace {

constexpr QRgb kOpaque = 0xFFFFFFFFu;  // 255 in the alpha picture

// The pixels a line of this width between a and b can touch.
QRect LineBounds(QPoint a, QPoint b, int width) {
  const int pad = width / 2 + 2;
  return QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
}

// A line in one colour: round ends and joins for wide pens, so a free-hand stroke made of
// short segments stays closed; a one-pixel line leaves out its end pixel (the next segment
// starts there), and a line of no length draws nothing. With xorMode the line is XORed,
// so drawing it twice restores every pixel.
QRect Line(QImage& image, QRgb colour, int width, QPoint a, QPoint b, bool xorMode = false) {
  if (a == b || image.isNull()) return {};
  width = std::max(width, 1);
  QPainter p(&image);
  if (xorMode) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(QColor::fromRgb(colour), width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap,
                Qt::RoundJoin));
  p.drawLine(a, b);
  return LineBounds(a, b, width) & image.rect();
}

// The straight line's grey preview on the painted colour (the view copies it from there).
QRect PreviewLine(TTextureSet& t, const TPenState& pen, const TPenStyle& style) {
  return Line(t.PaintedColour, kLinePreviewColour, style.Width, pen.LineStart, pen.LineEnd, true);
}

// The same line in the pen's colour and, opaque, in the alpha.
QRect PaintLine(TTextureSet& t, const TPenStyle& style, QPoint a, QPoint b) {
  const QRect changed = Line(t.PaintedColour, style.Colour, style.Width, a, b);
  Line(t.PaintedAlpha, kOpaque, style.Width, a, b);
  return changed;
}

}  // namespace

void CopyPixels(const QImage& from, QImage& to, const QRect& rect) {
  const QRect r = rect & from.rect() & to.rect();
  if (r.isEmpty()) return;
  if (from.format() != to.format()) {
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), from, r);
    return;
  }
  const int bytesPerPixel = from.depth() / 8;
  const auto bytes = std::size_t(r.width() * bytesPerPixel);
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memcpy(to.scanLine(y) + r.left() * bytesPerPixel, from.constScanLine(y) + r.left() * bytesPerPixel, bytes);
}

QRect EraseAt(TTextureSet& t, int x, int y, int e) {
  const QRect square = QRect(x - e, y - e, 2 * e, 2 * e) & t.BaseColour.rect() & t.PaintedColour.rect();
  CopyPixels(t.BaseColour, t.PaintedColour, square);
  CopyPixels(t.BaseAlpha, t.PaintedAlpha, square);
  return square;
}

QRect PenDown(TTextureSet& t, TPenState& pen, const TPenStyle& style, int x, int y, bool shift) {
  switch (pen.Tool) {
    case ptPen:
      if (!shift) {
        pen.Pos = {x, y};
        return {};
      }
      pen.Tool = ptLine;
      pen.LineStart = pen.LineEnd = {x, y};
      return PreviewLine(t, pen, style);
    case ptEraser: return EraseAt(t, x, y, style.EraseWidth);
    default: return {};
  }
}

QRect PenMove(TTextureSet& t, TPenState& pen, const TPenStyle& style, int x, int y) {
  switch (pen.Tool) {
    case ptPen: {
      const QRect changed = PaintLine(t, style, pen.Pos, {x, y});
      pen.Pos = {x, y};
      return changed;
    }
    case ptLine: {
      const QRect erased = PreviewLine(t, pen, style);
      pen.LineEnd = {x, y};
      return erased | PreviewLine(t, pen, style);
    }
    case ptEraser: return EraseAt(t, x, y, style.EraseWidth);
  }
  return {};
}

QRect PenUp(TTextureSet& t, TPenState& pen, const TPenStyle& style, int x, int y) {
  if (pen.Tool != ptLine) return {};
  const QRect erased = PreviewLine(t, pen, style);
  pen.LineEnd = {x, y};
  pen.Tool = ptPen;  // a straight line always hands back the free-hand pen
  return erased | PaintLine(t, style, pen.LineStart, pen.LineEnd);
}

}  // namespace orvane
