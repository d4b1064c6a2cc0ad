// EXTRUDE view drawing on real pixels: the cap web or the section line, markers by state,
// the background picture, the frame and the overlay marks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QImage>
#include <QTemporaryDir>

#include "extrude_world.h"
#include "grid/marks.h"

namespace orvane {
namespace {

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }
const QRgb kWhite = Rgb(255, 255, 255);
const QRgb kOutlineGrey = Rgb(204, 204, 204);
const QRgb kBlue = Rgb(0, 0, 255), kMagenta = Rgb(255, 0, 255), kGrey = Rgb(128, 128, 128);

QImage Drawn(TExtrudeWorld& w) {
  QImage image;
  w.mode.Draw(w.m(), image);
  return image;
}

// Whether the colour is within one pixel of (x, y).
bool Near(const QImage& image, int x, int y, QRgb colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixel(x + dx, y + dy) == colour) return true;
  return false;
}

TEST(ExtrudeDraw, ASphereShowsTheCapAsAWebOtherTypesTheSectionLine) {
  struct Case {
    int Type;
    QRgb Spoke;  // half way between rows 5 and 6 of the spoke of column 4
  };
  for (const Case& c : {Case{stSphere, kBlue}, Case{stCylinder, kOutlineGrey}}) {
    TExtrudeWorld w(c.Type);
    const QImage image = Drawn(w);
    ASSERT_EQ(image.size(), QSize(531, 531));
    // Column 4 lies at 45 degrees, so its spoke is a diagonal of the view.
    const int a = w.mode.ViewX(5.0 / 8 * 96.0 / 127.0 * std::cos(std::numbers::pi / 4));
    const int b = w.mode.ViewX(6.0 / 8 * 96.0 / 127.0 * std::cos(std::numbers::pi / 4));
    EXPECT_EQ(image.pixel((a + b) / 2, (a + b) / 2), c.Spoke) << c.Type;
    // The section row's line, in the pen of the cap row.
    const int x = (w.PX(2, 8) + w.PX(3, 8)) / 2, y = (w.PY(2, 8) + w.PY(3, 8)) / 2;
    EXPECT_TRUE(Near(image, x, y, kMagenta)) << c.Type;
  }
}

TEST(ExtrudeDraw, MarkersAreSquaresOnlyWhereColumnAndRowAreEven) {
  struct Case {
    int Row, Column;
    QRgb Pen;  // the outline, by the column
    bool Square;
  };
  const Case cases[] = {{8, 4, kBlue, true}, {8, 5, kGrey, false}, {9, 4, kBlue, false}};
  for (const Case& c : cases) {
    // A CYLINDER shows one row and no spokes, so the marker corners are clear of lines.
    TExtrudeWorld w(stCylinder);
    w.grid().ExtrudeRow = c.Row;
    const QImage image = Drawn(w);
    const int x = w.PX(c.Column, c.Row), y = w.PY(c.Column, c.Row);
    // Pointer Size 3: the square covers x-3 .. x+2 and its corner is outline; the circle
    // fits in x-3 .. x+1 and leaves the corner.
    EXPECT_EQ(image.pixel(x - 3, y - 3) == c.Pen, c.Square) << c.Row << " " << c.Column;
    EXPECT_TRUE(Near(image, x - 2, y - 1, c.Pen)) << c.Row << " " << c.Column;
  }
}

TEST(ExtrudeDraw, MarkersAreFilledByTheirState) {
  struct Case {
    int Column, Row;
    bool Selected, Locked;
    QRgb Fill;
  };
  const QRgb cyan = Rgb(0, 255, 255), yellow = Rgb(255, 255, 0);
  const Case cases[] = {
      {4, 3, true, false, kBlue},  // selected: the pen colour of the column
      {12, 6, true, false, kBlue},
      {5, 6, true, false, kGrey},
      {12, 6, false, true, cyan},
      {12, 6, true, true, yellow},
  };
  for (const Case& c : cases) {
    TExtrudeWorld w(stSphere);
    w.m().Selected[c.Column][c.Row] = c.Selected;
    w.m().Locked[c.Column][c.Row] = c.Locked;
    UpdateSelection(w.m(), w.grid());
    const QImage image = Drawn(w);
    EXPECT_EQ(image.pixel(w.PX(c.Column, c.Row) - 1, w.PY(c.Column, c.Row) - 1), c.Fill) << c.Column << " " << c.Row;
  }
}

TEST(ExtrudeDraw, OnlyTheSectionRowsHaveMarkers) {
  TExtrudeWorld w(stCylinder);
  // Row 3 moved clear of row 8: on a CYLINDER it is not shown.
  for (int i = 0; i < 33; ++i) w.m().Vertices[i][3].X *= 0.5;
  const QImage image = Drawn(w);
  EXPECT_NE(image.pixel(w.PX(4, 3) - 3, w.PY(4, 3)), kBlue);
  EXPECT_EQ(image.pixel(w.PX(4, 8) - 3, w.PY(4, 8)), kBlue);
}

TEST(ExtrudeDraw, BackgroundIsCompositedOnlyOnceLoaded) {
  TExtrudeWorld w(stCylinder);
  const int insideX = w.mode.ViewX(0.3), insideY = w.mode.ViewY(0.2);
  const int outsideX = w.mode.ViewX(0.95), outsideY = w.mode.ViewY(0.95);
  w.mode.SetShowBackground(true);
  QImage image = Drawn(w);
  EXPECT_EQ(image.pixel(outsideX, outsideY), kWhite);
  EXPECT_EQ(image.pixel(insideX, insideY), kOutlineGrey);

  QTemporaryDir dir;
  QString reason;
  EXPECT_FALSE(w.mode.LoadBackgroundPicture(dir.filePath("missing.png"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_FALSE(w.mode.HasBackground());
  QImage red(64, 64, QImage::Format_RGB32);
  red.fill(Rgb(255, 0, 0));
  ASSERT_TRUE(red.save(dir.filePath("red.png")));
  ASSERT_TRUE(w.mode.LoadBackgroundPicture(dir.filePath("red.png"), &reason)) << reason.toStdString();
  EXPECT_TRUE(w.mode.HasBackground());
  EXPECT_TRUE(w.mode.ShowBackground());
  image = Drawn(w);
  EXPECT_EQ(image.pixel(outsideX, outsideY), Rgb(255, 204, 204));  // lightened
  EXPECT_EQ(image.pixel(insideX, insideY), Rgb(204, 153, 153));    // and dimmed inside the section

  w.mode.SetShowBackground(false);
  image = Drawn(w);
  EXPECT_EQ(image.pixel(outsideX, outsideY), kWhite);
}

TEST(ExtrudeDraw, FrameIsDrawnFromTwoSelectedPoints) {
  for (int selected : {1, 2}) {
    TExtrudeWorld w(stCylinder);
    w.Select(16, 8);  // (-R, 0)
    if (selected == 2) w.Select(8, 8);  // (0, R)
    w.mode.UpdateFrame(w.m(), true);
    const QImage image = Drawn(w);
    // The box's top edge at Y = R, a quarter of the way from its left corner.
    const int x = w.mode.ViewX(-0.25 * 96.0 / 127.0), y = w.mode.ViewY(96.0 / 127.0);
    EXPECT_EQ(image.pixel(x, y) == kGrey, selected == 2) << selected;
  }
}

TEST(ExtrudeDraw, OverlayMarksShowTheSidesAndTheSectionRow) {
  TExtrudeWorld w(stCylinder);
  w.grid().ExtrudeRow = 20;
  w.mode.ExtrudeSides()[5] = 0;
  FillMarks(w.m().ColumnMarks, 0);
  Drawn(w);
  EXPECT_EQ(CountMarks(w.m().ColumnMarks), kGridCapacity);
  for (int k = 0; k < 33; ++k) EXPECT_EQ(w.m().RowMarks[k], k == 20 ? 2 : (k == 5 ? 0 : 1)) << k;
}

}  // namespace
}  // namespace orvane
