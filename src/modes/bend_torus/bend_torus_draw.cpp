// BendTorus view drawing: the band between the rails behind them, the rails and rungs, the
// point markers, the preview overlay marks and the selection frame.
#include <optional>

#include <QPainter>

#include "drawing/draw_helpers.h"
#include "drawing/marker_stamps.h"
#include "drawing/view_lines.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "modes/bend_torus/bend_torus.h"

namespace orvane {

namespace {

const QColor kLocked(0, 255, 255);

}  // namespace

void TBendTorusMode::BuildOutline(const TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  const int n = (g.ColumnCount - 1) / vl;
  const auto [a, b] = Rails();
  const auto level = [&](int column, int row) {
    const TDbl3D& v = model.Vertices[column][row];
    return TDPoint{128.0 - 127.0 * v.X, 128.0 - 127.0 * v.Y};
  };
  // Rail A once round and closed, then rail B the other way round: the band between them
  // is one polygon.
  Outline.clear();
  for (int m = 0; m < n; ++m) Outline.push_back(level(m * vl, a));
  Outline.push_back(level(0, a));
  Outline.push_back(level(0, b));
  for (int m = n - 1; m >= 1; --m) Outline.push_back(level(m * vl, b));
  Outline.push_back(level(0, b));
}

void TBendTorusMode::DrawLines(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  const int n = (g.ColumnCount - 1) / vl;
  DrawAxes(image, Context.Settings, 0, 1, -1.0, -1.0);
  // Written as pixels, the same pixels the view pen paints: hundreds of lines per drag step.
  const auto at = [&](int column, int row) {
    const TDbl3D& v = model.Vertices[column][row];
    return QPoint(ViewX(v.X), ViewY(v.Y));
  };
  const QRgb black = qRgb(0, 0, 0);
  const auto line = [&](QPoint from, QPoint to) { PlotViewLine(image, from.x(), from.y(), to.x(), to.y(), black); };
  const auto [a, b] = Rails();
  for (int rail : {a, b})
    for (int m = 1; m <= n; ++m) line(at((m - 1) * vl, rail), at(m * vl, rail));
  for (int m = 0; m < n; ++m) line(at(m * vl, a), at(m * vl, b));
}

void TBendTorusMode::DrawMarkers(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  const TMarkerStamp& squareStamp = MarkerStamp(TMarkerShape::Square, h);
  const TMarkerStamp& circleStamp = MarkerStamp(TMarkerShape::Circle, h);
  for (int i = 0; i < g.ColumnCount; ++i) {
    const QColor colour = GridColour(i, glColumns, g);
    const bool square = i % 2 == 0;
    for (int rail : Rails()) {
      const TDbl3D& v = model.Vertices[i][rail];
      const int x = ViewX(v.X), y = ViewY(v.Y);
      std::optional<QColor> brush;
      if (model.Locked[i][rail] != 0) brush = kLocked;
      else if (model.Selected[i][rail] != 0) brush = colour;
      // Stamps are QPainter's own pixels measured once: far cheaper than painting each.
      DrawMarker(image, square ? squareStamp : circleStamp, x, y, colour.rgb(),
                 brush ? std::optional<QRgb>(brush->rgb()) : std::nullopt);
    }
  }
}

void TBendTorusMode::Draw(TSculptData& model, QImage& image) {
  BuildOutline(model);
  TViewBackground background;
  background.Show = Back.Visible();
  background.A = &Back.Picture;
  background.B = &Back.Dim;
  background.WidthFactor = 1.0;
  background.FlagX = true;  // both axes fall
  background.FlagY = true;
  background.Outline1 = Outline;
  DrawViewBackground(image, Context.Settings, background);
  DrawLines(image, model);
  // The markers write the pixels themselves, so no painter is open on the image meanwhile.
  DrawMarkers(image, model);

  const TGridGeometry& g = Context.Grid;
  FillMarks(model.ColumnMarks, 1);
  FillMarks(model.RowMarks, 1);
  model.RowMarks[0] = 2;
  model.RowMarks[g.RowCount - 1] = 2;
  model.RowMarks[g.MidRow] = 2;

  if (model.SelectedCount >= 2) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawFrame(painter, Context.Settings, FramePixels(model.Frame));
  }
}

}  // namespace orvane
