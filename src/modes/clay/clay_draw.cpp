// CLAY view drawing: the background of the plane, the axes, the wire frame and the point
// markers painted from the farthest vertex to the nearest, and the selection frame.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <QPainter>

#include "drawing/draw_helpers.h"
#include "drawing/marker_stamps.h"
#include "drawing/view_lines.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "modes/clay/clay.h"

namespace orvane {

namespace {

const QColor kLockedSelected(255, 255, 0);
const QColor kLocked(0, 255, 255);

}  // namespace

void TClayMode::SortByDepth(const TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const std::size_t count = std::size_t(g.ColumnCount) * g.RowCount;
  Depth.clear();
  Depth.reserve(count);
  Pos.resize(count);
  Near.resize(count);
  for (int k = 0; k < g.RowCount; ++k)
    for (int i = 0; i < g.ColumnCount; ++i) {
      const std::size_t n = std::size_t(k) * g.ColumnCount + i;
      Pos[n] = ScreenPos(model, i, k);
      Near[n] = Nearness(model, i, k);
      Depth.push_back({i, k, Near[n]});
    }
  std::sort(Depth.begin(), Depth.end(),
            [](const TDepthEntry& a, const TDepthEntry& b) { return a.Nearness < b.Nearness; });
  ColumnColours.resize(g.ColumnCount);
  RowColours.resize(g.RowCount);
  for (int i = 0; i < g.ColumnCount; ++i) ColumnColours[i] = GridColour(i, glColumns, g).rgb();
  for (int k = 0; k < g.RowCount; ++k) RowColours[k] = GridColour(k, glRows, g).rgb();
}

// Each lattice edge is drawn from its nearer end once the farther parts are painted, so
// the near side of the frame covers the far side.
void TClayMode::DrawWire(QImage& image, const TSculptData& model) const {
  const TGridGeometry& g = Context.Grid;
  const int vl = ClampViewLevel(Context.Settings.ViewLevel);
  const int h = MarkerSize(Context.Settings);
  const TMarkerStamp& squareStamp = MarkerStamp(TMarkerShape::Square, h);
  const TMarkerStamp& circleStamp = MarkerStamp(TMarkerShape::Circle, h);
  const auto index = [&](int i, int k) { return std::size_t(k) * g.ColumnCount + i; };
  std::array<TDepthEntry, 4> near{};
  for (const TDepthEntry& e : Depth) {
    const QPoint at = Pos[index(e.I, e.K)];
    if (e.I % vl == 0 && e.K % vl == 0) {
      int n = 0;
      const auto consider = [&](int i, int k) {
        if (i < 0 || i >= g.ColumnCount || k < 0 || k >= g.RowCount) return;
        const double d = Near[index(i, k)];
        if (d <= e.Nearness) near[n++] = {i, k, d};
      };
      consider(e.I - vl, e.K);
      consider(e.I + vl, e.K);
      consider(e.I, e.K - vl);
      consider(e.I, e.K + vl);
      // At most four: an insertion sort, farthest first.
      for (int a = 1; a < n; ++a)
        for (int b = a; b > 0 && near[b].Nearness < near[b - 1].Nearness; --b) std::swap(near[b], near[b - 1]);
      for (int m = 0; m < n; ++m) {
        const QRgb colour = near[m].I == e.I ? ColumnColours[e.I] : RowColours[e.K];
        const QPoint to = Pos[index(near[m].I, near[m].K)];
        PlotViewLine(image, at.x(), at.y(), to.x(), to.y(), colour);
      }
    }
    // A hidden line's vertex leaves no marker.
    if (!Visible(e.I, e.K)) continue;
    const QColor colour = GridPointColour(e.I, e.K, g);
    const bool selected = model.Selected[e.I][e.K] != 0;
    std::optional<QColor> brush;
    if (model.Locked[e.I][e.K] != 0) brush = selected ? kLockedSelected : kLocked;
    else if (selected) brush = colour;
    const bool square = e.I % 2 == 0 && e.K % 2 == 0;
    DrawMarker(image, square ? squareStamp : circleStamp, at.x(), at.y(), colour.rgb(),
               brush ? std::optional<QRgb>(brush->rgb()) : std::nullopt);
  }
}

TFramePixels TClayMode::FramePixels(const TSelectionFrame& frame) const {
  return FramePixelsOf(frame, [this](double v) { return ClayToViewH(v); },
                       [this](double v) { return ClayToViewV(v); });
}

void TClayMode::Draw(TSculptData& model, QImage& image) {
  const QImage& picture = Backs[Plane].Picture;
  TViewBackground background;
  background.Show = Backs[Plane].Visible();
  // No outlines: the picture shows everywhere, so it serves as its own dimmed copy.
  background.A = &picture;
  background.B = &picture;
  background.WidthFactor = 1.0;
  background.FlagX = ClayView.HDir < 0;
  background.FlagY = ClayView.VDir < 0;
  DrawViewBackground(image, Context.Settings, background);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawAxes(painter, Context.Settings, ClayView.HAxis, ClayView.VAxis, ClayView.HDir, ClayView.VDir);
  }
  SortByDepth(model);
  // The wire and the markers write the pixels themselves: no painter is open meanwhile.
  DrawWire(image, model);

  FillMarks(model.ColumnMarks, 1);
  FillMarks(model.RowMarks, 1);
  if (model.SelectedCount >= 2) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawFrame(painter, Context.Settings, FramePixels(model.Frame));
  }
}

}  // namespace orvane
