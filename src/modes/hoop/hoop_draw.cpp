// HOOP view drawing: the background with the hoop's outline, the axes seen in the plane, the
// hoop line, the point markers, the preview overlay marks and the selection frame.
#include <array>
#include <optional>

#include <QPainter>
#include <QRegion>

#include "drawing/draw_helpers.h"
#include "drawing/marker_stamps.h"
#include "drawing/view_lines.h"
#include "drawing/view_picture.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "grid/rounding.h"
#include "modes/hoop/hoop.h"

namespace orvane {

namespace {

const QRgb kCyan = qRgb(0, 255, 255);
const QColor kOutlineGrey(204, 204, 204);
const QRgb kSilver = qRgb(192, 192, 192);

int Pixel(double v) { return RoundToInt(v, -kViewPixelLimit, kViewPixelLimit); }

}  // namespace

void THoopMode::BuildOutline(const TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  const int row = Row();
  Outline.clear();
  for (int i = 0; i < g.ColumnCount - 1; i += vl) Outline.push_back(View.To(model.Vertices[i][row]));
  Outline.push_back(View.To(model.Vertices[g.ColumnCount - 1][row]));
}

void THoopMode::DrawBackground(QImage& image) {
  const TViewMetrics vm = ViewMetrics(Context.Settings);
  const int z = vm.Zoom, margin = vm.Margin;
  const int w = View.WidthLevels() * z + 2 * margin, h = 255 * z + 2 * margin;
  if (image.width() != w || image.height() != h || image.format() != QImage::Format_RGB32)
    image = QImage(w, h, QImage::Format_RGB32);

  QPolygon outline;
  for (const TDPoint& p : Outline) outline << QPoint(ViewX(p.X), ViewY(p.Y));
  QRect picture;
  if (Back.Shown && UsableBackground(&Back.Picture, &Back.Dim)) {
    // The mask holds the outline relative to the picture, whose middle is the rung's midpoint.
    const int P = Back.Picture.width(), Q = Back.Picture.height();
    // Two masks taken in turn: the compositing keeps the last one to compare with, so the
    // other can be refilled in place instead of being copied or allocated at every step.
    MaskTurn = 1 - MaskTurn;
    QImage& mask = Masks[MaskTurn];
    if (mask.size() != QSize(P, Q) || mask.format() != QImage::Format_RGB32) mask = QImage(P, Q, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
      QPolygon inPicture;
      for (const TDPoint& p : Outline)
        inPicture << QPoint(Pixel(P * (127 * (p.X - View.Shift) + 127) / 255),
                            Pixel(Q * (128 - 127 * p.Y) / 255));
      QPainter shapes(&mask);
      shapes.setRenderHint(QPainter::Antialiasing, false);
      shapes.setPen(ViewPen(Qt::black));
      shapes.setBrush(Qt::black);
      shapes.drawPolygon(inPicture);
    }
    picture = QRect(Pixel(P * 127 * View.Shift / 513.0 * z + margin), margin, Pixel(P * 255 / 513.0 * z),
                    Pixel(Q * 255 / 513.0 * z));
    DrawCompositePicture(image, picture, mask, Back.Picture, Back.Dim, QRect(0, 0, P, Q));
  } else {
    image.fill(Qt::white);
  }
  {
    // The grey outline shows wherever the picture does not reach.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!picture.isEmpty()) painter.setClipRegion(QRegion(image.rect()).subtracted(QRegion(picture)));
    painter.setPen(ViewPen(kOutlineGrey));
    painter.setBrush(kOutlineGrey);
    painter.drawPolygon(outline);
  }
  if (vm.Grid > 0) {
    // The vertical lines are spread over the view's width, like the horizontal ones over 255 levels.
    const double across = View.Width * 127.0;
    const int right = Pixel(across * z) + margin, bottom = Pixel(255.0 * z) + margin;
    for (int n = 0; n <= 255 / vm.Grid; ++n) {
      const int x = Pixel(across / 255 * n * vm.Grid * z) + margin, y = Pixel(double(n) * vm.Grid * z) + margin;
      PlotViewLine(image, x, margin, x, bottom, kSilver);
      PlotViewLine(image, margin, y, right, y, kSilver);
    }
  }
}

void THoopMode::DrawHoopAxes(QImage& image) const {
  const auto pixel = [&](const TDbl3D& p) {
    const TDPoint q = View.To(p);
    return std::array<double, 4>{double(ViewX(q.X)), double(ViewY(q.Y)), 127 * q.X + 127, 128 - 127 * q.Y};
  };
  const auto o = pixel({0, 0, 0});
  for (int k = 0; k < 3; ++k) {
    TDbl3D plus{}, minus{};
    plus[k] = 1.1;
    minus[k] = -1.1;
    const auto ends = {pixel(plus), pixel(minus)};
    if (pixel(plus)[0] == pixel(minus)[0] && pixel(plus)[1] == pixel(minus)[1]) continue;  // seen end on
    for (const auto& e : ends) {
      // The level that colours the half: across, or down for an axis upright in the view.
      const double level = e[0] == o[0] ? e[3] : e[2];
      PlotViewLine(image, int(e[0]), int(e[1]), int(o[0]), int(o[1]), AxisColour(k, level).rgb());
    }
  }
}

void THoopMode::DrawHoopLine(QImage& image) const {
  const QRgb colour = GridColour(Row(), glRows, Context.Grid).rgb();
  for (std::size_t n = 1; n < Outline.size(); ++n) {
    const TDPoint& a = Outline[n - 1];
    const TDPoint& b = Outline[n];
    PlotViewLine(image, ViewX(a.X), ViewY(a.Y), ViewX(b.X), ViewY(b.Y), colour);
  }
}

void THoopMode::DrawMarkers(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  const int row = Row();
  const TMarkerStamp& squareStamp = MarkerStamp(TMarkerShape::Square, h);
  const TMarkerStamp& circleStamp = MarkerStamp(TMarkerShape::Circle, h);
  for (int i = 0; i < g.ColumnCount; ++i) {
    const TDPoint p = View.To(model.Vertices[i][row]);
    const int x = ViewX(p.X), y = ViewY(p.Y);
    const QRgb colour = GridPointColour(i, row, g).rgb();
    const bool selected = model.Selected[i][row] != 0, locked = model.Locked[i][row] != 0;
    QRgb pen = colour;
    std::optional<QRgb> brush;
    if (locked && selected) {
      pen = kCyan;
      brush = colour;
    } else if (locked) {
      brush = kCyan;
    } else if (selected) {
      brush = colour;
    }
    const bool square = i % 2 == 0 && row % 2 == 0;
    DrawMarker(image, square ? squareStamp : circleStamp, x, y, pen, brush);
  }
}

void THoopMode::Draw(TSculptData& model, QImage& image) {
  BuildOutline(model);
  DrawBackground(image);
  DrawHoopAxes(image);
  DrawHoopLine(image);
  // The markers write the pixels themselves, so no painter is open on the image meanwhile.
  DrawMarkers(image, model);

  FillMarks(model.ColumnMarks, 1);
  CopyMarks(Sides, model.RowMarks);
  model.RowMarks[Row()] = 2;

  if (model.SelectedCount >= 2) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawFrame(painter, Context.Settings, FramePixels(model.Frame));
  }
}

}  // namespace orvane
