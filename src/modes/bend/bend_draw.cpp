// BEND view drawing: the outline behind the rails, the rails and rungs, the point markers,
// the preview overlay marks and the selection frame.
#include <optional>

#include <QPainter>

#include "drawing/draw_helpers.h"
#include "drawing/marker_stamps.h"
#include "drawing/view_lines.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "modes/bend/bend.h"

namespace orvane {

namespace {

const QColor kLockedSelected(255, 255, 0);
const QColor kLocked(0, 255, 255);

// The rows shown at View Level vl: 0, vl, ... up to the last multiple not past last.
int ShownRows(int last, int vl) { return last / vl; }

}  // namespace

void TBendMode::BuildOutline(const TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  const int R = g.RowCount, M = g.MidColumn;
  const auto level = [&](int column, int row) {
    const TDbl3D& v = model.Vertices[column][row];
    return TDPoint{128.0 - 127.0 * v.X, 127.0 * v.Z + 127.0};
  };
  Outline.clear();
  if (model.SculptType == stSphere) {
    const int nA = ShownRows(R - 2, vl);
    for (int m = 0; m <= nA; ++m) Outline.push_back(level(0, m * vl));
    Outline.push_back(level(0, R - 1));
    for (int m = nA; m >= 1; --m) Outline.push_back(level(M, m * vl));
  } else {
    const int nB = ShownRows(R - 1, vl);
    for (int m = 0; m <= nB; ++m) Outline.push_back(level(0, m * vl));
    for (int m = nB; m >= 0; --m) Outline.push_back(level(M, m * vl));
  }
}

void TBendMode::DrawLines(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  const int R = g.RowCount, M = g.MidColumn;
  DrawAxes(image, Context.Settings, 0, 2, -1.0, 1.0);
  // Up to hundreds of rungs and rail segments per drag step: written as pixels, the same
  // pixels the view pen paints.
  const auto at = [&](int column, int row) {
    const TDbl3D& v = model.Vertices[column][row];
    return QPoint(ViewX(v.X), ViewY(v.Z));
  };
  const QRgb black = qRgb(0, 0, 0);
  const auto line = [&](QPoint from, QPoint to, QRgb colour) {
    PlotViewLine(image, from.x(), from.y(), to.x(), to.y(), colour);
  };
  const auto rung = [&](int k) { line(at(0, k), at(M, k), GridColour(k, glRows, g).rgb()); };
  if (model.SculptType == stSphere) {
    // One closed line: up rail A to the far pole, back down rail B to the first pole.
    const int nA = ShownRows(R - 2, vl);
    QPoint from = at(0, 0);
    const auto lineTo = [&](QPoint to) {
      line(from, to, black);
      from = to;
    };
    for (int m = 1; m <= nA; ++m) lineTo(at(0, m * vl));
    lineTo(at(0, R - 1));
    for (int m = nA; m >= 1; --m) lineTo(at(M, m * vl));
    lineTo(at(0, 0));
    for (int m = 1; m <= nA; ++m) rung(m * vl);
  } else {
    const int nB = ShownRows(R - 1, vl);
    for (int c : Rails())
      for (int m = 1; m <= nB; ++m) line(at(c, (m - 1) * vl), at(c, m * vl), black);
    for (int m = 0; m <= nB; ++m) rung(m * vl);
  }
}

void TBendMode::DrawMarkers(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  const TMarkerStamp& squareStamp = MarkerStamp(TMarkerShape::Square, h);
  const TMarkerStamp& circleStamp = MarkerStamp(TMarkerShape::Circle, h);
  for (int k = 0; k < g.RowCount; ++k) {
    const QColor colour = GridColour(k, glRows, g);
    const bool square = k % 2 == 0;
    for (int c : Rails()) {
      const TDbl3D& v = model.Vertices[c][k];
      const int x = ViewX(v.X), y = ViewY(v.Z);
      const bool selected = model.Selected[c][k] != 0;
      std::optional<QColor> brush;
      if (model.Locked[c][k] != 0) brush = selected ? kLockedSelected : kLocked;
      else if (selected) brush = colour;
      // Stamps are QPainter's own pixels measured once: far cheaper than painting each.
      DrawMarker(image, square ? squareStamp : circleStamp, x, y, colour.rgb(),
                 brush ? std::optional<QRgb>(brush->rgb()) : std::nullopt);
    }
  }
}

void TBendMode::Draw(TSculptData& model, QImage& image) {
  BuildOutline(model);
  TViewBackground background;
  background.Show = Back.Visible();
  background.A = &Back.Picture;
  background.B = &Back.Dim;
  background.WidthFactor = 1.0;
  background.FlagX = true;  // the horizontal axis falls
  background.FlagY = false;
  background.Outline1 = Outline;
  DrawViewBackground(image, Context.Settings, background);
  DrawLines(image, model);
  // The markers write the pixels themselves, so no painter is open on the image meanwhile.
  DrawMarkers(image, model);

  const TGridGeometry& g = Context.Grid;
  FillMarks(model.RowMarks, 1);
  FillMarks(model.ColumnMarks, 1);
  model.ColumnMarks[0] = 2;
  model.ColumnMarks[g.ColumnCount - 1] = 2;
  model.ColumnMarks[g.MidColumn] = 2;

  if (model.SelectedCount >= 2) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawFrame(painter, Context.Settings, FramePixels(model.Frame));
  }
}

}  // namespace orvane
