// The pen button pictures.
#include "app/controls/pen_glyphs.h"

#include <cmath>

#include <QPainter>
#include <QPolygonF>

namespace orvane {

namespace {

constexpr int kSide = 16;
constexpr double kCentre = 7.5;  // the ball fills pixels 2 .. 13 each way
constexpr double kRadius = 6.0;

QRgb Scaled(QRgb c, int percent) {
  return qRgb(qRed(c) * percent / 100, qGreen(c) * percent / 100, qBlue(c) * percent / 100);
}

// How dark a pixel of the ball is: the rim away from the light darkens in steps of five
// percent, down to 80.
int ShadePercent(double dx, double dy) {
  const double r = std::hypot(dx, dy);
  if (r < kRadius - 2.0) return 100;
  const double away = (dx + dy) / (r * std::sqrt(2.0));  // 1 at the lower right, -1 at the upper left
  if (away > 0.75) return 80;
  if (away > 0.35) return 85;
  if (away > 0.0) return 90;
  return 95;
}

}  // namespace

QImage PenGlyph(QRgb colour) {
  QImage glyph(kSide, kSide, QImage::Format_ARGB32);
  glyph.fill(Qt::transparent);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const double dx = x - kCentre, dy = y - kCentre, r = std::hypot(dx, dy);
      if (r <= kRadius) glyph.setPixel(x, y, Scaled(colour, ShadePercent(dx, dy)));
      // A darker edge, so that a white or pale pen shows on a pale button.
      else if (r <= kRadius + 0.8) glyph.setPixel(x, y, Scaled(colour, 60));
    }
  return glyph;
}

QImage EraserGlyph() {
  QImage glyph(kSide, kSide, QImage::Format_ARGB32);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing);
  // A block lying at 45 degrees: a pink rubber end and a blue sleeve.
  const QPolygonF rubber({{1.5, 10.5}, {6.5, 5.5}, {10.5, 9.5}, {5.5, 14.5}});
  const QPolygonF sleeve({{6.5, 5.5}, {10.5, 1.5}, {14.5, 5.5}, {10.5, 9.5}});
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(QColor(240, 150, 170));
  p.drawPolygon(rubber);
  p.setBrush(QColor(90, 130, 210));
  p.drawPolygon(sleeve);
  return glyph;
}

}  // namespace orvane
