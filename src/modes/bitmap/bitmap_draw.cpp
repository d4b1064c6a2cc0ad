// The Bitmap view: one square per vertex in the colour of its levels, framed when it is
// selected or locked, labelled with its grid name in black or white by its brightness.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "drawing/draw_helpers.h"
#include "drawing/grid_labels.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "grid/rounding.h"
#include "modes/bitmap/bitmap.h"

namespace orvane {

namespace {

// The button face the table stands on.
const QColor kFace(240, 240, 240);
const QColor kLockedSelected(255, 255, 0);
const QColor kLocked(0, 255, 255);
const QColor kSelected(255, 0, 0);

}  // namespace

void TBitmapMode::Draw(TSculptData& model, QImage& image) {
  const TGridGeometry& g = Context.Grid;
  const int C = g.ColumnCount, R = g.RowCount;
  const int size = CellSize(), pitch = size + 2;
  if (image.width() != pitch * C || image.height() != pitch * R || image.format() != QImage::Format_RGB32)
    image = QImage(pitch * C, pitch * R, QImage::Format_RGB32);
  image.fill(kFace);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font = painter.font();
  const int fontHeight = RoundToInt(0.7 * size, 1, 1000);
  font.setPixelSize(fontHeight);
  font.setStyleStrategy(QFont::NoAntialias);  // labels in exactly black or white
  painter.setFont(font);
  const QFontMetrics metrics(font);
  painter.setBrush(Qt::NoBrush);
  for (int q = 0; q < R; ++q) {
    const std::string rowLabel = RowLabel(g, q);
    for (int p = 0; p < C; ++p) {
      const int i = C - 1 - p;
      const int x0 = pitch * p, y0 = pitch * q;
      const bool selected = model.Selected[i][q] != 0;
      if (model.Locked[i][q] != 0 || selected) {
        painter.setPen(ViewPen(model.Locked[i][q] != 0 ? (selected ? kLockedSelected : kLocked) : kSelected));
        DrawViewRect(painter, x0, y0, x0 + pitch, y0 + pitch);
      }
      const auto [lx, ly, lz] = VertexLevels(model.Vertices, i, q);
      painter.fillRect(QRect(x0 + 1, y0 + 1, size, size), QColor(lx, ly, lz));
      const QString label = QString::fromStdString(ColumnLabel(g, p) + rowLabel);
      const bool light = RoundHalfEven(0.299 * lx + 0.587 * ly + 0.114 * lz) > 127;
      painter.setPen(light ? Qt::black : Qt::white);
      const int tx = x0 + RoundToInt((size - metrics.horizontalAdvance(label)) / 2.0, -pitch, pitch);
      const int ty = y0 + RoundToInt((size - fontHeight) / 2.0, -pitch, pitch);
      painter.drawText(tx, ty + metrics.ascent(), label);
    }
  }
  painter.end();
  FillMarks(model.ColumnMarks, 1);
  FillMarks(model.RowMarks, 1);
}

}  // namespace orvane
