// The 2D edit view widget.
#include "app/edit_view/edit_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvane {

namespace {
QPoint Pixel(const QMouseEvent* e) { return e->position().toPoint(); }
}  // namespace

TEditImage::TEditImage(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);  // the read-out and the cursor follow the mouse without a button
  SetPictureSize(535, 535);
}

void TEditImage::SetPictureSize(int width, int height) {
  // A picture of the same size is kept with its contents; only a new size makes a fresh white one.
  // In both cases the widget then follows the picture.
  if (picture_.width() != width || picture_.height() != height) {
    picture_ = QImage(width, height, QImage::Format_RGB32);
    picture_.fill(Qt::white);
  }
  PictureChanged();
}

void TEditImage::PictureChanged() {
  // The widget is fixed to the picture's size, so no layout can stretch or shrink it away from the
  // drawn pixels.
  if (size() != picture_.size()) setFixedSize(picture_.size());
  update();
}

void TEditImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void TEditImage::mousePressEvent(QMouseEvent* e) {
  emit MousePressed(e->button(), e->modifiers(), Pixel(e).x(), Pixel(e).y());
}

// A move reports every held button, while a press or release reports only the button that changed.
void TEditImage::mouseMoveEvent(QMouseEvent* e) {
  emit MouseMoved(e->buttons(), e->modifiers(), Pixel(e).x(), Pixel(e).y());
}

void TEditImage::mouseReleaseEvent(QMouseEvent* e) {
  emit MouseReleased(e->button(), e->modifiers(), Pixel(e).x(), Pixel(e).y());
}

}  // namespace orvane
