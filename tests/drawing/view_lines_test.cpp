// Lines written into the pixels match the lines QPainter paints with the view pen.
#include <gtest/gtest.h>

#include <QPainter>
#include <random>

#include "drawing/draw_helpers.h"
#include "drawing/view_lines.h"

namespace orvane {
namespace {

// Every line written by PlotViewLine must give exactly the pixels that DrawViewLine gives with the
// view pen.
TEST(PlotViewLine, SamePixelsAsPaintedLines) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-20, 80);
  // Fixed cases: horizontal and vertical lines in both directions, a single point, lines crossing
  // the image edges, and a full diagonal.
  std::vector<std::array<int, 4>> lines = {
      {5, 5, 30, 5}, {30, 6, 5, 6}, {7, 2, 7, 40}, {8, 40, 8, 2}, {3, 3, 3, 3},
      {-10, 10, 70, 10}, {10, -10, 10, 70}, {-5, -5, 90, 60}, {60, 2, 2, 50}, {0, 0, 59, 59},
  };
  // Coordinates from -20 to 80 on a 60 x 60 image put many end points outside, which exercises
  // clipping.
  for (int n = 0; n < 300; ++n) lines.push_back({coordinate(random), coordinate(random), coordinate(random), coordinate(random)});
  // Lines wholly inside the image take their own, unclipped path.
  std::uniform_int_distribution<int> inside(0, 59);
  for (int n = 0; n < 300; ++n) lines.push_back({inside(random), inside(random), inside(random), inside(random)});
  const QRgb colour = qRgb(200, 30, 90);
  for (const auto& l : lines) {
    QImage painted(60, 60, QImage::Format_RGB32);
    painted.fill(Qt::white);
    // Both images begin from the same white fill, so any differing pixel comes from the line
    // alone.
    QImage plotted = painted.copy();
    {
      QPainter painter(&painted);
      // With antialiasing off, QPainter sets whole pixels, so the two images can be compared
      // exactly.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(ViewPen(QColor(colour)));
      DrawViewLine(painter, l[0], l[1], l[2], l[3]);
    }
    PlotViewLine(plotted, l[0], l[1], l[2], l[3], colour);
    // ASSERT stops at the first mismatching line and prints its end points.
    ASSERT_EQ(plotted, painted) << l[0] << "," << l[1] << " - " << l[2] << "," << l[3];
  }
}

// Long lines as a zoomed view has them: every slope, both directions, inside the image.
TEST(PlotViewLine, LongLinesSamePixelsAsPaintedLines) {
  std::mt19937 random(13);
  // A 700 x 700 image gives lines hundreds of steps long, where errors that accumulate along the
  // line would show.
  std::uniform_int_distribution<int> inside(0, 699);
  const QRgb colour = qRgb(10, 200, 40);
  QImage painted(700, 700, QImage::Format_RGB32), plotted(700, 700, QImage::Format_RGB32);
  for (int n = 0; n < 60; ++n) {
    const int x1 = inside(random), y1 = inside(random), x2 = inside(random), y2 = inside(random);
    // Both images are reused between lines, so each round must refill them.
    painted.fill(Qt::white);
    plotted.fill(Qt::white);
    {
      QPainter painter(&painted);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(ViewPen(QColor(colour)));
      DrawViewLine(painter, x1, y1, x2, y2);
    }
    PlotViewLine(plotted, x1, y1, x2, y2, colour);
    ASSERT_EQ(plotted, painted) << x1 << "," << y1 << " - " << x2 << "," << y2;
  }
}

}  // namespace
}  // namespace orvane
