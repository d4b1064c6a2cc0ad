// Cursor pictures drawn at start, and the hit-code to cursor table.
#include "app/edit_view/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "drawing/selection_frame.h"

namespace orvane {

namespace {

// Draws a filled triangle at tip, pointing away from from: 6 pixels back along the line and 4 to
// each side. Equal points give no direction, so nothing is drawn.
void Arrowhead(QPainter& p, QPointF tip, QPointF from) {
  const QPointF d = tip - from;
  const double len = std::hypot(d.x(), d.y());
  if (len == 0) return;
  const QPointF u = d / len, n(-u.y(), u.x());
  QPolygonF head;
  head << tip << tip - 6 * u + 4 * n << tip - 6 * u - 4 * n;
  p.drawPolygon(head);
}

// Black strokes with a white outline, so the cursor shows on any background.
QPixmap Picture(TCustomCursor which) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The first pass strokes 4 pixels wide in white and the second strokes 2 pixels wide in black
  // over it, which leaves a white rim around every black stroke.
  for (int pass = 0; pass < 2; ++pass) {
    const QColor colour = pass == 0 ? Qt::white : Qt::black;
    p.setPen(QPen(colour, pass == 0 ? 4 : 2));
    p.setBrush(colour);
    if (which == TCustomCursor::RoTurn) {
      QPainterPath arc;
      // A 270-degree arc of the 20-pixel circle starting at 60 degrees; the arrowhead at its end
      // points along the path's last 7 percent.
      arc.arcMoveTo(6, 6, 20, 20, 60);
      arc.arcTo(6, 6, 20, 20, 60, 270);
      p.setBrush(Qt::NoBrush);
      p.drawPath(arc);
      p.setBrush(colour);
      Arrowhead(p, arc.pointAtPercent(1.0), arc.pointAtPercent(0.93));
    } else {
      // Each corner cursor is one diagonal with a head at both ends: RoNwSe runs from (6,6) to
      // (26,26), the other from (26,6) to (6,26).
      const bool nwse = which == TCustomCursor::RoNwSe;
      const QPointF a = nwse ? QPointF(6, 6) : QPointF(26, 6);
      const QPointF b = nwse ? QPointF(26, 26) : QPointF(6, 26);
      p.drawLine(a, b);
      Arrowhead(p, a, b);
      Arrowhead(p, b, a);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(16, 16), 5, 5);  // the ring marks a turn
      p.setBrush(colour);
    }
  }
  return pixmap;
}

}  // namespace

TCursorSet TCursorSet::Create() {
  return {QCursor(Picture(TCustomCursor::RoTurn), 16, 16), QCursor(Picture(TCustomCursor::RoNwSe), 16, 16),
          QCursor(Picture(TCustomCursor::RoNeSw), 16, 16)};
}

QCursor CursorForHit(const TCursorSet& cursors, int code, bool shift, bool alt, bool ctrl) {
  // Shift and Alt win over the hit code, giving the arrow and the move cursor anywhere. Ctrl
  // changes only the corner cursors, swapping in the drawn corner turns.
  if (shift) return Qt::ArrowCursor;
  if (alt) return Qt::SizeAllCursor;
  switch (code) {
    case fhInside: return Qt::SizeAllCursor;
    case fhCorner0:
    case fhCorner3: return ctrl ? cursors.RoNwSe : QCursor(Qt::SizeFDiagCursor);
    case fhCorner1:
    case fhCorner2: return ctrl ? cursors.RoNeSw : QCursor(Qt::SizeBDiagCursor);
    case fhEdgeTop:
    case fhEdgeBottom: return Qt::SizeVerCursor;
    case fhEdgeLeft:
    case fhEdgeRight: return Qt::SizeHorCursor;
    case fhRotate: return cursors.RoTurn;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace orvane
