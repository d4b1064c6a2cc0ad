// The 2D view's zoom and scroll: a zoom keeps one image point in place, a stepped section is brought into view.
#include <QScrollArea>
#include <QScrollBar>

#include "app/edit_image.h"
#include "app/main_window.h"
#include "drawing/view_transform.h"
#include "grid/rounding.h"

namespace orvane {

void TMainFrm::ZoomBy(double d, std::optional<QPoint> anchor) {
  double* factor = ZoomFactorOfMode();
  if (!factor) return;
  SetZoomKeeping(std::min(d > 0 ? *factor + d : -d, 8.0), anchor);
}

void TMainFrm::ZoomOutBy(double d, std::optional<QPoint> anchor) {
  double* factor = ZoomFactorOfMode();
  if (!factor) return;
  SetZoomKeeping(std::max(*factor - d, 2.0), anchor);
}

// Every view draws at Margin + model pixels x zoom, so the image point under the
// anchor moves away from the margin by the ratio of the two zooms.
void TMainFrm::SetZoomKeeping(double factor, std::optional<QPoint> anchor) {
  QWidget* viewport = ScrollBox1->viewport();
  const QPoint at = anchor.value_or(QPoint(viewport->width() / 2, viewport->height() / 2));
  const QPoint before = at - Image->pos();
  const int oldZoom = DrawZoom();
  *ZoomFactorOfMode() = factor;
  *ZoomSettingOfMode() = RoundToInt(factor, 2, 8);
  TabControlChange();
  const int newZoom = DrawZoom();
  if (newZoom == oldZoom) return;
  const double margin = ViewMetrics(FSettings).Margin;
  const double ratio = double(newZoom) / oldZoom;
  const double x = margin + (before.x() - margin) * ratio, y = margin + (before.y() - margin) * ratio;
  ScrollBox1->horizontalScrollBar()->setValue(RoundToInt(x - at.x(), -(1 << 24), 1 << 24));
  ScrollBox1->verticalScrollBar()->setValue(RoundToInt(y - at.y(), -(1 << 24), 1 << 24));
}

// Scrolls as little as needed to show the area, or its top-left part when it is larger
// than the viewport; an area already wholly in view stays where it is.
void TMainFrm::ScrollIntoView(const QRect& area) {
  if (area.isEmpty()) return;
  const QRect visible(-Image->pos(), ScrollBox1->viewport()->size());
  if (visible.contains(area)) return;
  QScrollBar* bars[] = {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()};
  const int lows[] = {area.left(), area.top()}, highs[] = {area.right(), area.bottom()};
  const int starts[] = {visible.left(), visible.top()}, sizes[] = {visible.width(), visible.height()};
  constexpr int kRoom = 8;  // pixels left around the area where there is room
  for (int k = 0; k < 2; ++k) {
    int start = starts[k];
    if (highs[k] + kRoom >= start + sizes[k]) start = highs[k] + kRoom - sizes[k] + 1;
    if (lows[k] - kRoom < start) start = lows[k] - kRoom;
    bars[k]->setValue(start);
  }
}

}  // namespace orvane
