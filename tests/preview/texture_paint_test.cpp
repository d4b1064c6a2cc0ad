// Pen strokes on the painted texture: colour and alpha in step, the straight line's XOR
// preview, the eraser and clipping at the texture's edges.
#include <gtest/gtest.h>

#include <vector>

#include "modes/texture/texture_mode.h"
#include "preview/texture_paint.h"
#include "support/test_world.h"

namespace orvane {
namespace {

constexpr QRgb kRed = 0xFFFF0000u;

// A base picture of many colours whose left half is transparent, painted = base.
struct Canvas {
  TTextureSet t;
  TPenState pen;
  TPenStyle style{kRed, 3, 10};
  explicit Canvas(int w = 120, int h = 80) {
    t.BaseColour = QImage(w, h, QImage::Format_RGB32);
    t.BaseAlpha = QImage(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        t.BaseColour.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) & 0x7F));
        t.BaseAlpha.scanLine(y)[x] = x < w / 2 ? 0 : 255;
      }
    t.PaintedColour = t.BaseColour.copy();
    t.PaintedAlpha = t.BaseAlpha.copy();
  }
  QRect Down(int x, int y, bool shift = false) { return PenDown(t, pen, style, x, y, shift); }
  QRect Move(int x, int y) { return PenMove(t, pen, style, x, y); }
  QRect Up(int x, int y) { return PenUp(t, pen, style, x, y); }
  int Alpha(int x, int y) const { return t.PaintedAlpha.constScanLine(y)[x]; }
  bool Untouched() const { return t.PaintedColour == t.BaseColour && t.PaintedAlpha == t.BaseAlpha; }
};

// The pixels where two pictures of the same size differ.
std::vector<QPoint> Changes(const QImage& a, const QImage& b) {
  std::vector<QPoint> out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out.push_back({x, y});
  return out;
}

TEST(TexturePaint, FreeHandStrokeKeepsColourAndAlphaInStep) {
  for (int width : {1, 3, 10, 30}) {
    SCOPED_TRACE(width);
    Canvas c;
    c.style.Width = width;
    EXPECT_TRUE(c.Down(10, 40).isEmpty());
    QRect changed = c.Move(50, 40);
    changed |= c.Move(90, 60);
    EXPECT_TRUE(c.Up(90, 60).isEmpty());
    // every painted pixel is the pen's colour and opaque, and nothing else changed
    const auto colour = Changes(c.t.PaintedColour, c.t.BaseColour);
    ASSERT_FALSE(colour.empty());
    for (QPoint p : colour) {
      EXPECT_EQ(c.t.PaintedColour.pixel(p), kRed);
      EXPECT_EQ(c.Alpha(p.x(), p.y()), 255);
      EXPECT_TRUE(changed.contains(p)) << p.x() << "," << p.y();
    }
    int opaqued = 0;  // the transparent half takes the stroke's exact pixels
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 60; ++x)
        if (c.Alpha(x, y) != 0) {
          ++opaqued;
          EXPECT_EQ(c.t.PaintedColour.pixel(x, y), kRed) << x << "," << y;
        }
    EXPECT_GT(opaqued, 0);
    EXPECT_EQ(c.t.PaintedColour.pixel(30, 40), kRed);  // on the first segment
    EXPECT_EQ(c.t.BaseColour, Canvas().t.BaseColour);  // the base is never painted on
  }
}

TEST(TexturePaint, AClickOrAMoveToTheSamePixelDrawsNothing) {
  Canvas c;
  c.Down(20, 20);
  EXPECT_TRUE(c.Up(20, 20).isEmpty());
  EXPECT_TRUE(c.Untouched());
  c.Down(20, 20);
  EXPECT_TRUE(c.Move(20, 20).isEmpty());
  EXPECT_TRUE(c.Untouched());
  c.Down(30, 30, true);  // a Shift-click without a move: no line of no length
  c.Up(30, 30);
  EXPECT_TRUE(c.Untouched());
  EXPECT_EQ(c.pen.Tool, ptPen);
}

TEST(TexturePaint, StraightLineLeavesNoTraceOfItsPreview) {
  for (int width : {1, 5, 30}) {
    SCOPED_TRACE(width);
    Canvas c;
    c.style.Width = width;
    c.Down(10, 10, true);
    EXPECT_EQ(c.pen.Tool, ptLine);
    c.Move(100, 15);
    // the grey preview is XORed into the colour only; the alpha waits for the release
    EXPECT_NE(c.t.PaintedColour, c.t.BaseColour);
    EXPECT_EQ(c.t.PaintedAlpha, c.t.BaseAlpha);
    c.Move(40, 70);
    c.Move(70, 50);
    c.Up(70, 50);
    EXPECT_EQ(c.pen.Tool, ptPen);  // a straight line hands back the free-hand pen

    // exactly one line from the press to the release, as a single free-hand segment draws it
    Canvas single;
    single.style.Width = width;
    single.Down(10, 10);
    single.Move(70, 50);
    EXPECT_EQ(c.t.PaintedColour, single.t.PaintedColour);
    EXPECT_EQ(c.t.PaintedAlpha, single.t.PaintedAlpha);
  }
}

TEST(TexturePaint, EraserCopiesTheBaseSquareBackClippedToTheTexture) {
  Canvas c;
  c.style.Width = 30;
  c.Down(0, 0);
  c.Move(119, 79);  // the whole diagonal painted, opaque
  c.Move(0, 79);
  c.pen.Tool = ptEraser;
  c.style.EraseWidth = 5;
  // a Shift-press with the eraser erases; it starts no line
  EXPECT_EQ(c.Down(40, 40, true), QRect(35, 35, 10, 10));
  EXPECT_EQ(c.pen.Tool, ptEraser);
  for (int y = 30; y < 50; ++y)
    for (int x = 30; x < 50; ++x) {
      const bool inside = x >= 35 && x < 45 && y >= 35 && y < 45;
      if (!inside) continue;
      EXPECT_EQ(c.t.PaintedColour.pixel(x, y), c.t.BaseColour.pixel(x, y));
      EXPECT_EQ(c.Alpha(x, y), 0);  // the loaded picture's transparency comes back
    }
  EXPECT_EQ(c.t.PaintedColour.pixel(34, 34), kRed);
  EXPECT_EQ(c.t.PaintedColour.pixel(45, 45), kRed);

  // squares that reach past the edges are clipped; squares outside change nothing
  struct Case {
    QPoint at;
    QRect erased;
  };
  const Case cases[] = {{{2, 3}, QRect(0, 0, 7, 8)},
                        {{118, 78}, QRect(113, 73, 7, 7)},
                        {{-6, 40}, QRect()},
                        {{500, -500}, QRect()},
                        {{126, 86}, QRect()}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.at.x());
    const QRect erased = c.Move(k.at.x(), k.at.y());
    if (k.erased.isEmpty()) EXPECT_TRUE(erased.isEmpty());
    else EXPECT_EQ(erased, k.erased);
    for (int y = k.erased.top(); y <= k.erased.bottom(); ++y)
      for (int x = k.erased.left(); x <= k.erased.right(); ++x)
        EXPECT_EQ(c.t.PaintedColour.pixel(x, y), c.t.BaseColour.pixel(x, y));
  }
}

TEST(TexturePaint, StrokesOffTheTextureAreClipped) {
  Canvas c;
  c.style.Width = 100;
  c.Down(-5000, -5000);
  const QRect changed = c.Move(5000, 5000);
  EXPECT_EQ(changed, c.t.PaintedColour.rect());
  EXPECT_EQ(c.t.PaintedColour.pixel(60, 40), kRed);
  c.Down(-100, 10);
  EXPECT_TRUE(c.Move(-100, 70).isEmpty());  // wholly outside

  TTextureSet empty;  // before the first sizing: nothing to paint on, and no crash
  TPenState pen;
  PenDown(empty, pen, c.style, 1, 1, false);
  EXPECT_TRUE(PenMove(empty, pen, c.style, 5, 5).isEmpty());
  pen.Tool = ptEraser;
  EXPECT_TRUE(PenMove(empty, pen, c.style, 5, 5).isEmpty());
}

// The mode's view is the painted colour at every step, though it copies only what changed.
TEST(TextureMode, ViewFollowsThePaintedTextureStepByStep) {
  TTestWorld world(stSphere, ar64x16);
  TAppSettings settings;
  TTextureSet textures;
  ResetTexture(textures, world.grid);
  TTextureMode mode(TModeContext{world.grid, settings, nullptr, &textures});
  QImage view(textures.PaintedColour.size(), QImage::Format_RGB32);
  view.fill(Qt::black);  // another tab's drawing of the same size
  mode.Activate(world.m());
  mode.Draw(world.m(), view);
  ASSERT_EQ(view, textures.PaintedColour);
  ASSERT_EQ(view.size(), QSize(1024, 256));

  settings.PenColor = kColourBlue;
  settings.PenWidth = 20;
  const auto step = [&](auto op) {
    op();
    mode.Draw(world.m(), view);
    EXPECT_EQ(view, textures.PaintedColour);
  };
  step([&] { mode.StrokeBegin(100, 100, false); });
  step([&] { mode.StrokeMove(300, 120); });
  step([&] { mode.StrokeMove(320, 200); });
  step([&] { mode.StrokeEnd(320, 200); });
  EXPECT_EQ(textures.PaintedColour.pixel(200, 110), qRgb(0, 0, 255));
  step([&] { mode.StrokeBegin(500, 30, true); });
  EXPECT_EQ(mode.PenTool(), ptLine);
  mode.ChoosePenTool(ptEraser);  // no tool change in the middle of a line
  step([&] { mode.StrokeMove(900, 60); });
  step([&] { mode.StrokeMove(700, 220); });
  step([&] { mode.StrokeEnd(800, 200); });
  EXPECT_EQ(mode.PenTool(), ptPen);
  mode.ChoosePenTool(ptEraser);
  step([&] { mode.StrokeBegin(200, 110, false); });
  step([&] { mode.StrokeMove(220, 110); });
  step([&] { mode.StrokeEnd(220, 110); });
  EXPECT_EQ(textures.PaintedColour.pixel(200, 110), textures.BaseColour.pixel(200, 110));

  // a texture reset while the tab shows is drawn in full
  ResetTexture(textures, world.grid);
  mode.Draw(world.m(), view);
  EXPECT_EQ(view, textures.PaintedColour);
}

}  // namespace
}  // namespace orvane
