// The 3D preview widget: the renderer in a QOpenGLWidget, turned by the mouse.
#include "app/render/preview_view.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace orvane {

TPreviewView::TPreviewView(QWidget* parent) : QOpenGLWidget(parent) { setMinimumSize(100, 100); }

// Release needs a current context, so ReleaseContext makes this widget's context current around it
// before the context itself goes away.
TPreviewView::~TPreviewView() { ReleaseContext(); }

void TPreviewView::ReleaseContext() {
  // Skips when the renderer has no GPU objects to free or the widget has no context, so a view
  // that was never shown, or is destroyed twice, does nothing here.
  if (!renderer_.Ready() || !context()) return;
  makeCurrent();
  renderer_.Release();
  doneCurrent();
}

void TPreviewView::SetMesh(const TPreviewMesh& mesh) {
  // A copy is kept here so Mesh() can return it; the renderer holds its own copy until the next
  // paint uploads it.
  mesh_ = mesh;
  renderer_.SetMesh(mesh);
  update();
}

void TPreviewView::SetTexture(const QImage& rgbaRowsUpsideDown) {
  renderer_.SetTexture(rgbaRowsUpsideDown);
  update();
}

TCamera TPreviewView::FittedCamera() const {
  // Fits to device pixels, the same size paintGL hands to Render, so the fit matches the drawn
  // viewport: a 400x300 widget at ratio 2 fits 800x600.
  const qreal ratio = devicePixelRatioF();
  TCamera fitted;
  FitCamera(fitted, bounds_, int(width() * ratio), int(height() * ratio));
  return fitted;
}

void TPreviewView::FitView() {
  camera_ = FittedCamera();
  update();
}

void TPreviewView::SetShaded(bool shaded) {
  renderer_.SetShaded(shaded);
  update();
}

void TPreviewView::initializeGL() { renderer_.Initialize(); }

void TPreviewView::resizeEvent(QResizeEvent* event) {
  // While held, the base class never sees the new size, so the framebuffer keeps its old size
  // until ReleaseResizes.
  if (!resizeHeld_) QOpenGLWidget::resizeEvent(event);
}

void TPreviewView::ReleaseResizes() {
  if (!resizeHeld_) return;
  resizeHeld_ = false;
  // Old and new size are both the current size; only the final size matters to the base class.
  QResizeEvent settled(size(), size());
  QOpenGLWidget::resizeEvent(&settled);
}

void TPreviewView::paintGL() {
  const qreal ratio = devicePixelRatioF();
  renderer_.Render(camera_, int(width() * ratio), int(height() * ratio));
}

void TPreviewView::mousePressEvent(QMouseEvent* event) {
  // A press only records where the drag starts; the turn happens in mouseMoveEvent.
  lastX_ = event->position().toPoint().x();
  lastY_ = event->position().toPoint().y();
}

void TPreviewView::mouseMoveEvent(QMouseEvent* event) {
  if (!inputEnabled_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint p = event->position().toPoint();
  // The vertical pixel offset goes in as the first angle and the horizontal one as the second,
  // with pixels passed as they are; a 5 pixel move right gives -5 for the second.
  TurnAroundTarget(camera_, lastY_ - p.y(), lastX_ - p.x());
  lastX_ = p.x();
  lastY_ = p.y();
  update();
}

}  // namespace orvane

namespace orvane {

void TPreviewView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Refits only while input is enabled, like the drag.
  if (inputEnabled_ && event->button() == Qt::LeftButton) FitView();
}

}  // namespace orvane
