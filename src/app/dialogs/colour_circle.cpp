// The pen colour circle of the Setup dialog.
#include "app/dialogs/colour_circle.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvane {

// Unpacks a colour number with red in the low byte, green in the next and blue in the third, so
// 0x0000FF gives pure red; bits above the third byte are ignored.
QColor ColourFromNumber(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The reverse of ColourFromNumber, dropping alpha: red 255, green 0, blue 0 gives 0xFF.
int NumberFromColour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

TColourCircle::TColourCircle(QWidget* parent) : QWidget(parent) {
  setFixedSize(32, 32);
  setCursor(Qt::PointingHandCursor);
}

void TColourCircle::SetColour(int colour) {
  // Only the three colour bytes are kept, and update schedules a repaint with the new fill.
  colour_ = colour & 0xFFFFFF;
  update();
}

void TColourCircle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkGray, 1));
  p.setBrush(ColourFromNumber(colour_));
  p.drawEllipse(rect().adjusted(2, 2, -3, -3));
}

void TColourCircle::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts only when the left button is released inside the circle and the owner has given
  // a picker.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !picker_) return;
  // A cancelled picker returns nothing, so the colour stays as it was.
  if (const auto picked = picker_(ColourFromNumber(colour_), this)) SetColour(NumberFromColour(*picked));
}

}  // namespace orvane
