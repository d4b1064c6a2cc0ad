// EXTRUDE view drawing: the section behind the lines, the axes, the section line or the cap
// web, the point markers, the preview overlay marks and the selection frame.
#include <optional>

#include <QPainter>

#include "drawing/draw_helpers.h"
#include "drawing/marker_stamps.h"
#include "drawing/view_lines.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "modes/extrude/extrude.h"

namespace orvane {

namespace {

const QColor kLockedSelected(255, 255, 0);
const QColor kLocked(0, 255, 255);

// The last of the shown lines 0, vl, 2 vl, ... that is not past last.
int LastShown(int last, int vl) { return (last / vl) * vl; }

}  // namespace

void TExtrudeMode::BuildOutline(const TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  const int row = SectionRow();
  Outline.clear();
  for (int c = 0; c <= LastShown(g.ColumnCount - 1, vl); c += vl) {
    const TDbl3D& v = model.Vertices[c][row];
    Outline.push_back({128.0 - 127.0 * v.X, 128.0 - 127.0 * v.Y});
  }
}

void TExtrudeMode::DrawLines(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  DrawAxes(image, Context.Settings, 0, 1, -1.0, -1.0);
  // Up to hundreds of segments per drag step: written as pixels, the same pixels the view
  // pen paints.
  const auto at = [&](int column, int row) {
    const TDbl3D& v = model.Vertices[column][row];
    return QPoint(ViewX(v.X), ViewY(v.Y));
  };
  const int lastColumn = LastShown(g.ColumnCount - 1, vl);
  const auto ring = [&](int row) {
    const QRgb colour = GridColour(row, glRows, g).rgb();
    QPoint from = at(0, row);
    for (int c = vl; c <= lastColumn; c += vl) {
      const QPoint to = at(c, row);
      PlotViewLine(image, from.x(), from.y(), to.x(), to.y(), colour);
      from = to;
    }
  };
  const auto [first, last] = SectionRows(model);
  if (first == last) {
    ring(last);
    return;
  }
  // The whole bottom cap as a web: its rings and the spokes from the pole.
  const int lastRow = LastShown(last, vl);
  for (int r = 0; r <= lastRow; r += vl) ring(r);
  for (int c = 0; c <= lastColumn; c += vl) {
    const QRgb colour = GridColour(c, glColumns, g).rgb();
    QPoint from = at(c, 0);
    for (int r = vl; r <= lastRow; r += vl) {
      const QPoint to = at(c, r);
      PlotViewLine(image, from.x(), from.y(), to.x(), to.y(), colour);
      from = to;
    }
  }
}

void TExtrudeMode::DrawMarkers(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int h = MarkerSize(Context.Settings);
  const TMarkerStamp& squareStamp = MarkerStamp(TMarkerShape::Square, h);
  const TMarkerStamp& circleStamp = MarkerStamp(TMarkerShape::Circle, h);
  const auto [first, last] = SectionRows(model);
  for (int r = first; r <= last; ++r)
    for (int i = 0; i < g.ColumnCount; ++i) {
      const TDbl3D& v = model.Vertices[i][r];
      const int x = ViewX(v.X), y = ViewY(v.Y);
      // Coloured by the column, with the emphasis of the row kind (the cap row's index too).
      const QColor colour = GridColour(i, glRows, g);
      const bool selected = model.Selected[i][r] != 0;
      std::optional<QColor> brush;
      if (model.Locked[i][r] != 0) brush = selected ? kLockedSelected : kLocked;
      else if (selected) brush = colour;
      const bool square = i % 2 == 0 && r % 2 == 0;
      // Stamps are QPainter's own pixels measured once: far cheaper than painting each.
      DrawMarker(image, square ? squareStamp : circleStamp, x, y, colour.rgb(),
                 brush ? std::optional<QRgb>(brush->rgb()) : std::nullopt);
    }
}

void TExtrudeMode::SetOverlayMarks(TSculptData& model) const {
  FillMarks(model.ColumnMarks, 1);
  CopyMarks(Sides, model.RowMarks);
  model.RowMarks[SectionRow()] = 2;
}

TFramePixels TExtrudeMode::FramePixels(const TSelectionFrame& frame) const {
  return FramePixelsOf(frame, [this](double v) { return ViewX(v); }, [this](double v) { return ViewY(v); });
}

void TExtrudeMode::Draw(TSculptData& model, QImage& image) {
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
  SetOverlayMarks(model);
  if (model.SelectedCount >= 2) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawFrame(painter, Context.Settings, FramePixels(model.Frame));
  }
}

}  // namespace orvane
