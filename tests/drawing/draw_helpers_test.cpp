// Pixel rules of the shared view drawing: colours, markers, XOR, axes, grid lines, background.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "drawing/draw_helpers.h"

namespace orvane {
namespace {

// Opaque colours with alpha FF, so they compare directly with pixel() of Format_RGB32 images.
// kSilver is the colour grid lines are expected to have, and kOutline the grey fill of outlines
// when no picture is shown.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kOutline = 0xFFCCCCCC;

// Builds view settings from zoom, margin, grid step and pointer size. Grid 0 gives no grid lines,
// as the grid0 case shows.
TAppSettings View(int zoom, int margin, int grid = 0, int pointer = 3) {
  TAppSettings s;
  s.Zoom = zoom;
  s.Margin = margin;
  s.Grid = grid;
  s.PointerSize = pointer;
  return s;
}

QImage Blank(int w, int h, QRgb colour = kWhite) {
  // Format_RGB32 keeps alpha at FF, so pixel() returns exactly the opaque QRgb values used in the
  // checks.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Counts exact matches, alpha included; near colours from antialiasing or blending are not
// counted.
int Count(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

// Whole-image comparison; on a mismatch the actual image and a diff (differing pixels
// red on grey) are written next to the test's temporary files and named in the failure.
::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected, const std::string& name) {
  // Sizes are checked first because the pixel loop reads both images at the same coordinates and
  // would go out of range on the smaller one.
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << name << ": size " << actual.width() << "x" << actual.height()
                                         << ", expected " << expected.width() << "x" << expected.height();
  // The grey background marks pixels that match; only differing ones turn red.
  QImage diff = Blank(actual.width(), actual.height(), qRgb(128, 128, 128));
  int differing = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        ++differing;
        diff.setPixel(x, y, qRgb(255, 0, 0));
      }
  if (differing == 0) return ::testing::AssertionSuccess();
  // The test name becomes a file name in the temporary directory, so names must be usable as file
  // names.
  const QString base = QDir(QString::fromStdString(::testing::TempDir())).filePath(QString::fromStdString(name));
  actual.save(base + ".out.png");
  diff.save(base + ".diff.png");
  return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ; see "
                                       << (base + ".out.png").toStdString() << " and .diff.png";
}

// ---- colour rules ----

TEST(GridColours, FirstMatchingRuleWins) {
  TGridGeometry g;  // CapRows 8
  struct Case {
    int n, kind;
    QColor colour;
  };
  // Per these cases, multiples of 8 (0 and 16 included) are red, other multiples of 4 blue, other
  // even values black and odd ones grey, with the sign ignored (-4 blue, -3 grey). The cap row on
  // rows turns magenta before the red rule is tried: 8 as glRows is magenta, 8 as glColumns is
  // red. glModeLines has its own colours for 6 and 7.
  const Case cases[] = {
      {8, glRows, QColor(255, 0, 255)},   {8, glColumns, QColor(255, 0, 0)}, {8, glModeLines, QColor(255, 0, 0)},
      {16, glRows, QColor(255, 0, 0)},    {0, glColumns, QColor(255, 0, 0)}, {4, glColumns, QColor(0, 0, 255)},
      {4, glModeLines, QColor(255, 0, 0)}, {12, glRows, QColor(0, 0, 255)}, {2, glColumns, QColor(0, 0, 0)},
      {6, glModeLines, QColor(0, 153, 0)}, {1, glRows, QColor(128, 128, 128)}, {7, glModeLines, QColor(0, 0, 153)},
      {-4, glColumns, QColor(0, 0, 255)},  {-3, glColumns, QColor(128, 128, 128)},
  };
  for (const Case& c : cases) {
    // The pen starts green and 5 wide, so the test sees whether the rule replaced the colour and
    // left the width alone.
    QPen pen(Qt::green, 5);
    GridPen(c.n, pen, c.kind, g);
    EXPECT_EQ(pen.color(), c.colour) << c.n << " kind " << c.kind;
    EXPECT_EQ(pen.width(), 5);  // only the colour is the rule's business
  }
  // With the cap row at 3, the cap rule still wins for rows over the grey of an odd value, while
  // columns ignore the cap.
  g.CapRows = 3;  // a cap row that is not a multiple of anything
  EXPECT_EQ(GridColour(3, glRows, g), QColor(255, 0, 255));
  EXPECT_EQ(GridColour(3, glColumns, g), QColor(128, 128, 128));
}

TEST(GridColours, GridPointsByBothIndices) {
  TGridGeometry g;  // CapRows 8
  struct Case {
    int i, j;
    QColor colour;
  };
  // Per these cases, a point takes the weaker of its two indices: both multiples of 8 give red,
  // both multiples of 4 blue, both even black, and any odd index grey. Magenta appears only when j
  // is the cap row and i is a multiple of 8; (4, 8) is blue.
  const Case cases[] = {
      {0, 8, QColor(255, 0, 255)},  {16, 8, QColor(255, 0, 255)}, {4, 8, QColor(0, 0, 255)},
      {8, 16, QColor(255, 0, 0)},   {0, 0, QColor(255, 0, 0)},    {8, 4, QColor(0, 0, 255)},
      {4, 12, QColor(0, 0, 255)},   {4, 2, QColor(0, 0, 0)},      {2, 6, QColor(0, 0, 0)},
      {1, 0, QColor(128, 128, 128)}, {0, 1, QColor(128, 128, 128)}, {3, 3, QColor(128, 128, 128)},
  };
  for (const Case& c : cases) {
    QPen pen;
    GridPointPen(c.i, c.j, pen, g);
    EXPECT_EQ(pen.color(), c.colour) << c.i << "," << c.j;
  }
}

TEST(GridColours, AxisHalvesBrightOrDarkBySign) {
  struct Case {
    int kind;
    double value;
    QColor colour;
  };
  // Kinds 0 and 2 are bright for positive values and dark otherwise, with zero and NaN also dark.
  // Kind 1 is reversed: dark green when positive, bright when negative. Any other kind, negative
  // ones included, is white.
  const Case cases[] = {
      {0, 1, QColor(255, 0, 0)}, {0, -1, QColor(153, 0, 0)}, {0, 0, QColor(153, 0, 0)},
      {1, 1, QColor(0, 153, 0)}, {1, -1, QColor(0, 255, 0)}, {2, 1, QColor(0, 0, 255)},
      {2, -1, QColor(0, 0, 153)}, {3, 1, QColor(255, 255, 255)}, {-1, -1, QColor(255, 255, 255)},
      {0, std::numeric_limits<double>::quiet_NaN(), QColor(153, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(AxisColour(c.kind, c.value), c.colour) << c.kind << " " << c.value;
}

// ---- primitive pixel rules ----

TEST(ViewPixels, LinesLeaveOutTheirEndPixel) {
  struct Case {
    int x1, y1, x2, y2;
    int count;  // pixels drawn
    QPoint last, end;
  };
  // The pixel count is the larger of |dx| and |dy|, since the end pixel is left out. For example,
  // (2,5)-(12,5) draws x 2..11, which is 10 pixels, and (1,1)-(9,5) steps 8 times along x.
  const Case cases[] = {
      {2, 5, 12, 5, 10, {11, 5}, {12, 5}}, {12, 6, 2, 6, 10, {3, 6}, {2, 6}},
      {4, 1, 4, 9, 8, {4, 8}, {4, 9}},     {7, 9, 7, 1, 8, {7, 2}, {7, 1}},
      {5, 5, 6, 5, 1, {5, 5}, {6, 5}},     {6, 5, 5, 5, 1, {6, 5}, {5, 5}},
      {1, 1, 9, 5, 8, {8, 5}, {9, 5}},     {9, 5, 1, 1, 8, {2, 1}, {1, 1}},
      {3, 9, 7, 1, 8, {7, 2}, {7, 1}},
  };
  for (const Case& c : cases) {
    QImage image = Blank(16, 12);
    QPainter p(&image);
    p.setPen(ViewPen(Qt::black));
    DrawViewLine(p, c.x1, c.y1, c.x2, c.y2);
    p.end();
    EXPECT_EQ(Count(image, qRgb(0, 0, 0)), c.count) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(image.pixel(c.x1, c.y1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(c.last), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(c.end), kWhite);
  }
  QImage image = Blank(8, 8);
  QPainter p(&image);
  p.setPen(ViewPen(Qt::black));
  DrawViewLine(p, 3, 3, 3, 3);  // an empty line draws nothing
  p.end();
  EXPECT_EQ(Count(image, kWhite), 64);
}

// A marker covers x - P .. x + P - 1: outline with the pen, inside with the brush.
TEST(ViewPixels, MarkerRectangleCoversTwicePointerSize) {
  // With pointer 3 the side is 6: 4·6-4 = 20 outline pixels and 4·4 = 16 red inside. With pointer
  // 1 the side is 2, all 4 pixels are outline and nothing is left for the brush.
  for (int pointer : {1, 2, 3, 7}) {
    QImage image = Blank(40, 40);
    QPainter p(&image);
    p.setPen(ViewPen(Qt::black));
    p.setBrush(QColor(255, 0, 0));
    MarkerRect(p, View(2, 10, 0, pointer), 20, 20);
    p.end();
    const int side = 2 * pointer;
    EXPECT_EQ(Count(image, qRgb(0, 0, 0)), side == 2 ? 4 : 4 * side - 4) << pointer;
    EXPECT_EQ(Count(image, qRgb(255, 0, 0)), side == 2 ? 0 : (side - 2) * (side - 2)) << pointer;
    EXPECT_EQ(image.pixel(20 - pointer, 20 - pointer), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20 + pointer - 1, 20 + pointer - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20 + pointer, 20), kWhite);
    EXPECT_EQ(image.pixel(20, 20 + pointer), kWhite);
    EXPECT_EQ(image.pixel(20 - pointer - 1, 20), kWhite);
  }
}

TEST(ViewPixels, XorRectangleTwiceRestoresTheImage) {
  // A gradient gives neighbouring pixels different values, so an inverted pixel always shows as a
  // change.
  QImage image(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
  const QImage original = image;
  QPainter p(&image);
  // The border covers x 5..49 and y 3..39. The far corner (50, 40) is left out as lines leave out
  // their end, which gives 2·45 + 2·37 - 4 = 160 border pixels.
  DrawXorRect(p, 50, 40, 5, 3);  // corners in either order
  p.end();
  const QImage once = image;
  int changed = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (once.pixel(x, y) == original.pixel(x, y)) continue;
      ++changed;
      const bool onBorder = (x == 5 || x == 49 || y == 3 || y == 39) && x >= 5 && x <= 49 && y >= 3 && y <= 39;
      EXPECT_TRUE(onBorder) << x << "," << y;
      // XOR with white inverts the RGB bits; alpha is masked out of the comparison.
      EXPECT_EQ(once.pixel(x, y) & 0xFFFFFF, ~original.pixel(x, y) & 0xFFFFFF) << x << "," << y;  // XOR white
    }
  EXPECT_GT(changed, 40);  // dotted: part of the 160 border pixels
  EXPECT_LT(changed, 160);
  // A second identical pass restores the image only if the dot pattern is the same both times,
  // since XOR undoes itself.
  QPainter again(&image);
  DrawXorRect(again, 50, 40, 5, 3);
  again.end();
  EXPECT_TRUE(SameImage(image, original, "xor_twice"));
  // The painter's own state survives: a later plain line still draws in copy mode.
  QImage plain = Blank(8, 8, qRgb(10, 20, 30));
  QPainter q(&plain);
  q.setPen(ViewPen(QColor(1, 2, 3)));
  DrawXorRect(q, 1, 1, 6, 6);
  DrawViewLine(q, 0, 7, 8, 7);
  q.end();
  EXPECT_EQ(plain.pixel(3, 7), qRgb(1, 2, 3));
}

// ---- axes ----

// The expected axes drawn pixel by pixel: column x split at height x, row y split at width y.
QImage ExpectedAxes(QSize size, QRgb background, int x, int y, int e, QRgb up, QRgb down, QRgb left, QRgb right) {
  QImage image = Blank(size.width(), size.height(), background);
  for (int v = 0; v < e; ++v) image.setPixel(x, v, v < x ? up : down);
  for (int u = 0; u < e; ++u) image.setPixel(u, y, u < y ? left : right);
  return image;
}

TEST(Axes, HalvesSplitAtTheirOwnCoordinate) {
  struct Case {
    int a, b;
    double p, q;
    QRgb up, down, left, right;
  };
  const QRgb red = qRgb(255, 0, 0), darkRed = qRgb(153, 0, 0), green = qRgb(0, 153, 0), lime = qRgb(0, 255, 0);
  const QRgb blue = qRgb(0, 0, 255), darkBlue = qRgb(0, 0, 153);
  const Case cases[] = {
      {0, 2, 1, 1, blue, darkBlue, red, darkRed},     // X right, Z up
      {0, 2, -1, 1, blue, darkBlue, darkRed, red},    // X left
      {1, 2, 1, -1, darkBlue, blue, green, lime},     // Y right, Z down
      {2, 1, -1, -1, lime, green, darkBlue, blue},    // Z left, Y down
  };
  // e = 256·2 + 1 + 2·3 = 519 pixels of axis. The image is 2 wider and taller so background beyond
  // e shows any overdraw.
  const int zoom = 2, margin = 3, e = 256 * zoom + 1 + 2 * margin;
  for (const Case& c : cases) {
    QImage image = Blank(e + 2, e + 2, qRgb(0, 0, 0));
    // The same axes are drawn once through a painter and once straight into the image, and both
    // must give the same pixels.
    QImage plotted = image.copy();
    QPainter p(&image);
    DrawAxes(p, View(zoom, margin), c.a, c.b, c.p, c.q);
    p.end();
    DrawAxes(plotted, View(zoom, margin), c.a, c.b, c.p, c.q);
    // For a positive p the vertical axis sits at level 127, otherwise at 128: 127·2+3 = 257 or
    // 128·2+3 = 259.
    const int x = (c.p > 0 ? 127 : 128) * zoom + margin;
    const int y = (c.q > 0 ? 127 : 128) * zoom + margin;
    const QImage expected = ExpectedAxes(image.size(), qRgb(0, 0, 0), x, y, e, c.up, c.down, c.left, c.right);
    const std::string name =
        "axes_" + std::to_string(c.a) + std::to_string(c.b) + (c.p > 0 ? "p" : "n") + (c.q > 0 ? "p" : "n");
    EXPECT_TRUE(SameImage(image, expected, name));
    EXPECT_TRUE(SameImage(plotted, expected, name + "_plotted"));
  }
}

// ---- grid lines ----

struct GridCase {
  const char* name;
  int grid, zoom, margin;
  bool fx, fy;
  // The width factor stretches columns only; rows stay at level times zoom.
  double r;
  // Without a flag, lines fall one level before each multiple of the step (7, 15, …). With the
  // flag they fall on the multiples (8, 16, …).
  std::set<int> levelsX, levelsY;  // levels carrying a line
};

// Both ends plus the run first, first+step, … up to last. For example, ({0,255}, 7, 8, 247) gives
// 7, 15, …, 247, which is 31 values, plus 0 and 255.
std::set<int> Levels(std::initializer_list<int> ends, int first, int step, int last) {
  std::set<int> s(ends);
  for (int v = first; v <= last; v += step) s.insert(v);
  return s;
}

// Lines by the pixel rules: a vertical line at Round(level Z r) + M from y = M down to
// level 255 inclusive, a horizontal one at level Z + M from x = M to the right edge.
QImage ExpectedGrid(QSize size, const GridCase& c) {
  QImage image = Blank(size.width(), size.height());
  // nearbyint rounds half to even under the default rounding mode, which is the rounding the
  // stretched columns are expected to follow.
  const int right = static_cast<int>(std::nearbyint(255.0 * c.zoom * c.r)) + c.margin;
  const int bottom = 255 * c.zoom + c.margin;
  for (int level : c.levelsX) {
    const int x = static_cast<int>(std::nearbyint(level * c.zoom * c.r)) + c.margin;
    for (int y = c.margin; y <= bottom; ++y) image.setPixel(x, y, kSilver);
  }
  for (int level : c.levelsY) {
    const int y = level * c.zoom + c.margin;
    for (int x = c.margin; x <= right; ++x) image.setPixel(x, y, kSilver);
  }
  return image;
}

TEST(GridLines, LinesFallOnTheFlaggedLevels) {
  // The step-1 grid puts a line on every level whether or not the flags are set. Steps 4 and 3
  // also use the early pattern: 3, 7, …, 251 and 2, 5, …, 254.
  const std::set<int> early8 = Levels({0, 255}, 7, 8, 247);
  const std::set<int> round8 = Levels({0, 255}, 8, 8, 248);
  const std::set<int> every = Levels({}, 0, 1, 255);
  const std::set<int> early4 = Levels({0, 255}, 3, 4, 251);
  const std::set<int> early3 = Levels({0, 255}, 2, 3, 254);
  ASSERT_EQ(early8.size(), 33u);  // 31 interior lines and the two borders
  const GridCase cases[] = {
      {"grid8_plain", 8, 2, 3, false, false, 1.0, early8, early8},
      {"grid8_fx", 8, 2, 3, true, false, 1.0, round8, early8},
      {"grid8_fy", 8, 3, 0, false, true, 1.0, early8, round8},
      {"grid1_flags", 1, 2, 5, false, true, 1.0, every, every},
      {"grid1_plain", 1, 2, 5, false, false, 1.0, every, every},
      {"grid4_wide", 4, 2, 4, false, false, 1.5, early4, early4},
      {"grid3_narrow", 3, 2, 4, false, false, 0.75, early3, early3},
      {"grid0", 0, 2, 4, true, true, 1.0, {}, {}},
  };
  for (const GridCase& c : cases) {
    // The "+ 3" leaves blank pixels past the far margin, so lines drawn too long would show up in
    // the comparison.
    const int w = static_cast<int>(std::nearbyint(255.0 * c.zoom * c.r)) + 2 * c.margin + 3;
    const int h = 255 * c.zoom + 2 * c.margin + 3;
    QImage image = Blank(w, h);
    QImage plotted = image.copy();
    QPainter p(&image);
    DrawGridLines(p, View(c.zoom, c.margin, c.grid), c.fx, c.fy, c.r);
    p.end();
    DrawGridLines(plotted, View(c.zoom, c.margin, c.grid), c.fx, c.fy, c.r);
    EXPECT_TRUE(SameImage(image, ExpectedGrid(image.size(), c), c.name));
    EXPECT_TRUE(SameImage(plotted, ExpectedGrid(image.size(), c), std::string(c.name) + "_plotted"));
  }
}

// Stretched columns round half to even: level 7 at zoom 2 and r = 0.75 is 10.5 pixels.
TEST(GridLines, StretchedColumnsRoundHalfToEven) {
  const int margin = 4;
  QImage image = Blank(400, 520);
  QPainter p(&image);
  DrawGridLines(p, View(2, margin, 8), false, false, 0.75);
  p.end();
  // Rows at levels 0 and 7 lie at y = M and M + 14, so M + 3 crosses only columns.
  const int y = margin + 3;  // between rows
  // Level 7 is 7·2·0.75 = 10.5, which rounds to the even 10, so 11 stays white.
  EXPECT_EQ(image.pixel(margin + 10, y), kSilver);
  EXPECT_EQ(image.pixel(margin + 11, y), kWhite);
  EXPECT_EQ(image.pixel(margin + 22, y), kSilver);  // level 15: 22.5
  EXPECT_EQ(image.pixel(margin + 382, y), kSilver);  // level 255: 382.5
  EXPECT_EQ(image.pixel(margin + 383, y), kWhite);
  // Columns run down to the level-255 row inclusive, M + 510, and stop there.
  EXPECT_EQ(image.pixel(margin + 382, margin + 255 * 2), kSilver);
  EXPECT_EQ(image.pixel(margin + 382, margin + 255 * 2 + 1), kWhite);
}

// ---- view background ----

const TDPoint kSquare[] = {{64, 64}, {192, 64}, {192, 192}, {64, 192}};
const TDPoint kSmallSquare[] = {{8, 200}, {24, 200}, {24, 216}, {8, 216}};

TEST(ViewBackground, SizedByZoomMarginAndWidthFactor) {
  struct Case {
    int zoom, margin;
    double r;
    int w, h;
  };
  // Width is Round(255·Z·r) + 2M + 1 and height is 255·Z + 2M + 1. For example, zoom 3 and r 1.5
  // give 1147.5, which rounds to 1148, and 1148 + 11 = 1159. Per these cases, a negative r sizes
  // like 0 and NaN like 1.
  const Case cases[] = {
      {2, 10, 1.0, 531, 531},  {4, 0, 0.5, 511, 1021}, {2, 10, 0.0, 21, 531}, {3, 5, 1.5, 1159, 776},
      {2, 10, -1.0, 21, 531},  {2, 10, std::numeric_limits<double>::quiet_NaN(), 531, 531},
      {2, 1, 1.0 / 3.0, 173, 513},  // Round(170 + epsilon)
  };
  for (const Case& c : cases) {
    // The odd 7×7 start image must be resized and painted white all over, so nothing of it may
    // survive.
    QImage image = Blank(7, 7, qRgb(1, 2, 3));
    TViewBackground bg;
    bg.WidthFactor = c.r;
    DrawViewBackground(image, View(c.zoom, c.margin), bg);
    EXPECT_EQ(image.size(), QSize(c.w, c.h)) << c.zoom << " " << c.margin << " " << c.r;
    EXPECT_EQ(Count(image, kWhite), c.w * c.h) << "white all over without outlines or grid";
  }
}

TEST(ViewBackground, OutlinesFilledGreyWithoutAPicture) {
  // A null image is passed; DrawViewBackground gives it its size.
  QImage image;
  TViewBackground bg;
  bg.Outline1 = kSquare;
  bg.Outline2 = kSmallSquare;
  const int zoom = 2, margin = 10;
  DrawViewBackground(image, View(zoom, margin), bg);
  // A filled polygon with its pen includes its vertices: (128 Z + 1)^2 and (16 Z + 1)^2.
  EXPECT_EQ(Count(image, kOutline), 257 * 257 + 33 * 33);
  EXPECT_EQ(image.pixel(64 * zoom + margin, 64 * zoom + margin), kOutline);
  EXPECT_EQ(image.pixel(192 * zoom + margin, 192 * zoom + margin), kOutline);
  // One pixel left of the square's left edge lies outside the fill.
  EXPECT_EQ(image.pixel(64 * zoom + margin - 1, 128 * zoom + margin), kWhite);
  EXPECT_EQ(image.pixel(16 * zoom + margin, 208 * zoom + margin), kOutline);
}

TEST(ViewBackground, GridDrawnOverTheOutline) {
  QImage image;
  TViewBackground bg;
  bg.Outline1 = kSquare;
  bg.FlagX = true;
  // Grid step 8 with FlagX: columns fall on multiples of 8, while rows keep the early levels 7 +
  // 8k, so 127 carries a line.
  DrawViewBackground(image, View(2, 10, 8), bg);
  EXPECT_EQ(image.pixel(10 + 2 * 128, 10 + 2 * 100), kSilver);  // flagged column at level 128
  EXPECT_EQ(image.pixel(10 + 2 * 100, 10 + 2 * 127), kSilver);  // unflagged row at level 127
  // Between grid lines the outline grey remains, so the grid is drawn after the fill.
  EXPECT_EQ(image.pixel(10 + 2 * 100, 10 + 2 * 100), kOutline);
}

struct PicturePair {
  QImage a, b;
};

// A uniform picture pair with marked pixels at the ends of the copied source rectangle.
PicturePair Pictures(int width, int height, int o) {
  PicturePair pp{Blank(width, height, qRgb(10, 200, 30)), Blank(width, height, qRgb(1, 2, 3))};
  // Only 513-high pictures get marks: the first copied pixel of row 0 and the last of row 512,
  // with o as the crop offset on each side.
  if (height == 513) {
    pp.a.setPixel(o, 0, qRgb(250, 0, 0));
    pp.a.setPixel(width - o - 1, 512, qRgb(0, 0, 250));
  }
  return pp;
}

TEST(ViewBackground, PictureOutsideDimmedPictureInside) {
  const PicturePair pp = Pictures(513, 513, 0);
  QImage image;
  TViewBackground bg;
  bg.Show = true;
  bg.A = &pp.a;
  bg.B = &pp.b;
  bg.Outline1 = kSquare;
  const int zoom = 2, margin = 10;
  DrawViewBackground(image, View(zoom, margin), bg);
  ASSERT_EQ(image.size(), QSize(531, 531));
  // The 513 source pixels span the 511 pixels of levels 0..255 at zoom 2, so source 512 lands at
  // margin + 510.
  EXPECT_EQ(image.pixel(margin, margin), qRgb(250, 0, 0));                   // source (0, 0)
  EXPECT_EQ(image.pixel(margin + 510, margin + 510), qRgb(0, 0, 250));       // source (512, 512)
  // Inside the outline B shows unchanged and outside A shows unchanged, with no blending of the
  // two.
  EXPECT_EQ(image.pixel(margin + 256, margin + 256), qRgb(1, 2, 3));         // inside: B exactly
  EXPECT_EQ(image.pixel(margin + 40, margin + 256), qRgb(10, 200, 30));      // outside: A exactly
  EXPECT_EQ(image.pixel(margin - 1, margin + 256), kWhite);                  // margin stays white
  EXPECT_EQ(image.pixel(margin + 511, margin + 256), kWhite);
  // The inside is the square's 128 levels (plus its outline pixel) at zoom 2, within a pixel.
  const int inside = Count(image, qRgb(1, 2, 3));
  EXPECT_NEAR(std::sqrt(static_cast<double>(inside)), 257.0, 2.0);
  // With a picture shown, the outline is not filled grey.
  EXPECT_EQ(Count(image, kOutline), 0);
}

TEST(ViewBackground, WidePictureCroppedToTheWidthFactor) {
  // 513·2 = 1026 of the 1030 source columns are used, leaving (1030 - 1026) div 2 = 2 on each
  // side.
  const int o = 2;  // Round(1030 - 513 * 2) div 2
  const PicturePair pp = Pictures(1030, 513, o);
  QImage image;
  TViewBackground bg;
  bg.Show = true;
  bg.A = &pp.a;
  bg.B = &pp.b;
  bg.WidthFactor = 2.0;
  bg.Outline1 = kSquare;
  const int zoom = 2, margin = 10;
  DrawViewBackground(image, View(zoom, margin), bg);
  // Round(255·2·2) + 2·10 + 1 = 1041.
  ASSERT_EQ(image.size(), QSize(1020 + 21, 531));
  EXPECT_EQ(image.pixel(margin, margin), qRgb(250, 0, 0));
  // Source column 1030 - 2 - 1 = 1027 is the last one copied and lands at margin + 1020.
  EXPECT_EQ(image.pixel(margin + 1020, margin + 510), qRgb(0, 0, 250));
  EXPECT_EQ(image.pixel(margin + 512, margin + 256), qRgb(1, 2, 3));  // level 128 stretched by 2
  EXPECT_EQ(image.pixel(margin + 100, margin + 256), qRgb(10, 200, 30));
}

// Pictures that cannot be composited are left out: the view looks as if none were loaded.
TEST(ViewBackground, UnusablePicturesFallBackToTheGreyOutline) {
  const PicturePair good = Pictures(513, 513, 0);
  // Each case is unusable on its own: pictures one row short, B a column narrower than A, null
  // images, or no B at all.
  const PicturePair low = Pictures(513, 512, 0);
  const QImage narrowB = Blank(512, 513);
  const QImage none;
  struct Case {
    const char* name;
    bool show;
    const QImage* a;
    const QImage* b;
  };
  const Case cases[] = {
      {"not shown", false, &good.a, &good.b}, {"512 high", true, &low.a, &low.b},
      {"B narrower", true, &good.a, &narrowB}, {"A empty", true, &none, &none},
      {"no B", true, &good.a, nullptr},
  };
  for (const Case& c : cases) {
    QImage image;
    TViewBackground bg;
    bg.Show = c.show;
    bg.A = c.a;
    bg.B = c.b;
    bg.Outline1 = kSquare;
    DrawViewBackground(image, View(2, 10), bg);
    EXPECT_EQ(Count(image, qRgb(10, 200, 30)), 0) << c.name;
    // Falling back still fills the square's outline grey: 257² pixels.
    EXPECT_EQ(Count(image, kOutline), 257 * 257) << c.name;
  }
}

TEST(ViewBackground, ExtremeWidthFactorsWithAWidePictureStayInBounds) {
  const PicturePair pp = Pictures(1030, 513, 0);
  for (double r : {0.0, 0.01, 8.0, 50.0}) {
    QImage image;
    TViewBackground bg;
    bg.Show = true;
    bg.A = &pp.a;
    bg.B = &pp.b;
    bg.WidthFactor = r;
    bg.Outline1 = kSquare;
    DrawViewBackground(image, View(2, 10), bg);
    EXPECT_EQ(image.height(), 531) << r;
    // Per this check, the stretch is capped at 8. For example, r 50 gives 510·8 + 21 = 4101, and r
    // 0.01 gives Round(5.1) + 21 = 26, while the height stays 531.
    EXPECT_EQ(image.width(), static_cast<int>(std::nearbyint(510.0 * std::min(r, 8.0))) + 21) << r;
  }
}

}  // namespace
}  // namespace orvane
