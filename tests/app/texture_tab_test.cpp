// The Texture tab in the real window: pens, width list, strokes, straight lines, the eraser,
// the preview picture and Texture > Save, all through real mouse and key events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/dialogs/colour_circle.h"
#include "app/dialogs/setup_dialog.h"
#include "app/render/preview_view.h"
#include "support/window_test.h"

namespace orvane {
namespace {

constexpr QRgb kRed = 0xFFFF0000u;

class TextureTab : public TWindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    ShowTab(emTexture);
    image = Image();
    for (int k = 0; k < 4; ++k) pens[k] = w->findChild<QToolButton*>(QString("SpBtnPen%1").arg(k));
    eraser = w->findChild<QToolButton*>("SpBtnErase");
  }

  // A picture whose left half is transparent green and right half opaque yellow.
  void LoadHalfTransparentTexture() {
    QImage picture(512, 512, QImage::Format_ARGB32);
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) picture.setPixel(x, y, x < 256 ? qRgba(0, 200, 0, 0) : qRgb(255, 255, 0));
    ASSERT_TRUE(picture.save(dir.filePath("half.png")));
    next = TFileChoice{dir.filePath("half.png"), 1};
    w->findChild<QAction*>("FileTxLoad")->trigger();
    ASSERT_EQ(w->Mode(), emTexture);
    ASSERT_EQ(Alpha(100, 100), 0);
  }

  QRgb Painted(int x, int y) const { return w->Textures().PaintedColour.pixel(x, y); }
  QRgb Base(int x, int y) const { return w->Textures().BaseColour.pixel(x, y); }
  int Alpha(int x, int y) const { return w->Textures().PaintedAlpha.constScanLine(y)[x]; }
  int BaseAlpha(int x, int y) const { return w->Textures().BaseAlpha.constScanLine(y)[x]; }
  QRgb View(int x, int y) { return image->Picture().pixel(x, y); }
  // The picture the 3D preview took last: RGBA, the bottom row first.
  QColor Uploaded(int x, int y) const {
    const QImage& t = w->Preview()->Texture();
    return t.pixelColor(x, t.height() - 1 - y);
  }
  void Stroke(std::initializer_list<QPoint> points, Qt::KeyboardModifiers mods = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton) {
    const QPoint* p = points.begin();
    QTest::mousePress(image, button, mods, *p);
    for (++p; p != points.end(); ++p) QTest::mouseMove(image, *p);
    QTest::mouseRelease(image, button, mods, *(points.end() - 1));
  }
  int Pressed() const {
    int pressed = -1, count = 0;
    for (int k = 0; k < 4; ++k)
      if (pens[k]->isChecked()) pressed = k, ++count;
    if (eraser->isChecked()) pressed = 4, ++count;
    return count > 1 ? -2 : pressed;
  }

  TEditImage* image = nullptr;
  std::array<QToolButton*, 4> pens{};
  QToolButton* eraser = nullptr;
};

// Points clear of the overlay's lines and labels: x = 8 (mod 16), y = 28 (mod 32).
TEST_F(TextureTab, StrokeAndStraightLineReachTextureAndPreviewAndTheEraserTakesThemBack) {
  LoadHalfTransparentTexture();
  QTest::mouseClick(pens[1], Qt::LeftButton);  // red
  auto* widths = w->findChild<QComboBox*>("CBPenWidth");
  ASSERT_EQ(widths->currentText(), "3px");
  widths->setFocus();
  QTest::keyClick(widths, Qt::Key_Down);
  QTest::keyClick(widths, Qt::Key_Down);
  EXPECT_EQ(widths->currentText(), "10px");
  EXPECT_EQ(w->Settings().PenWidth, 10);

  const int uploads = w->TextureUploads();
  Stroke({{40, 92}, {140, 92}, {200, 156}});
  for (QPoint p : {QPoint(104, 92), QPoint(120, 96), QPoint(168, 124)}) {
    EXPECT_EQ(Painted(p.x(), p.y()), kRed) << p.x() << "," << p.y();
    EXPECT_EQ(Alpha(p.x(), p.y()), 255);  // painted over the transparent half: now opaque
    EXPECT_EQ(View(p.x(), p.y()), kRed);
  }
  EXPECT_EQ(Painted(104, 108), Base(104, 108));  // 16 pixels off the 10-pixel stroke
  EXPECT_EQ(Alpha(104, 108), 0);

  // Shift: one straight line from the press to the release; the grey preview leaves nothing
  Stroke({{40, 284}, {300, 200}, {300, 284}, {360, 284}}, Qt::ShiftModifier);
  for (QPoint p : {QPoint(72, 284), QPoint(296, 284), QPoint(356, 284)}) {
    EXPECT_EQ(Painted(p.x(), p.y()), kRed) << p.x();
    EXPECT_EQ(Alpha(p.x(), p.y()), 255);
  }
  // two points on the first preview line, from (40, 284) to (300, 200)
  EXPECT_EQ(Painted(139, 252), Base(139, 252));
  EXPECT_EQ(View(139, 252), Base(139, 252));
  EXPECT_EQ(Alpha(139, 252), 0);
  EXPECT_EQ(Painted(268, 210), Base(268, 210));
  EXPECT_TRUE(pens[1]->isChecked());  // back to the free-hand pen
  EXPECT_EQ(image->Picture(), w->Textures().PaintedColour);

  // the preview takes the strokes at the end of the gesture, through the idle upload
  WaitForUpload();
  EXPECT_GT(w->TextureUploads(), uploads);
  for (QPoint p : {QPoint(104, 92), QPoint(296, 284)})
    EXPECT_EQ(Uploaded(p.x(), p.y()), QColor(255, 0, 0, 255)) << p.x();
  EXPECT_EQ(Uploaded(139, 252).alpha(), 0);

  // the eraser, with Shift too, copies the loaded picture back, transparency included
  QTest::mouseClick(eraser, Qt::LeftButton);
  EXPECT_EQ(Pressed(), 4);
  Stroke({{104, 92}}, Qt::ShiftModifier);  // the square 94 .. 113 x 82 .. 101
  EXPECT_EQ(Painted(104, 92), Base(104, 92));
  EXPECT_EQ(Alpha(104, 92), BaseAlpha(104, 92));
  EXPECT_EQ(Alpha(104, 92), 0);
  EXPECT_EQ(View(104, 92), Base(104, 92));
  EXPECT_EQ(Painted(120, 92), kRed);  // outside the square
  EXPECT_EQ(Pressed(), 4);
  WaitForUpload();
  EXPECT_EQ(Uploaded(104, 92).alpha(), 0);
  EXPECT_EQ(Uploaded(120, 92), QColor(255, 0, 0, 255));

  // Texture > Save writes what was painted, with its alpha
  next = TFileChoice{dir.filePath("painted.png"), 1};
  w->findChild<QAction*>("FileTxSave")->trigger();
  const QImage saved(dir.filePath("painted.png"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.pixel(120, 92), kRed);
  EXPECT_EQ(saved.pixel(296, 284), kRed);
  EXPECT_EQ(qAlpha(saved.pixel(104, 92)), 0);
  EXPECT_EQ(qAlpha(saved.pixel(139, 252)), 0);
  EXPECT_TRUE(messages.empty());

  // undo restores the model only: the strokes stay
  const QImage painted = w->Textures().PaintedColour;
  w->findChild<QAction*>("EditUndo")->trigger();
  EXPECT_EQ(w->Textures().PaintedColour, painted);
}

TEST_F(TextureTab, AClickWithoutAMoveDrawsNothingAndAnyButtonPaints) {
  const QImage before = w->Textures().PaintedColour;
  Stroke({{104, 92}});
  Stroke({{200, 92}}, Qt::ShiftModifier);
  EXPECT_EQ(w->Textures().PaintedColour, before);
  EXPECT_EQ(w->DragState(), dsNone);

  // the right button paints too; the drag is not taken for a lost release
  QTest::mousePress(image, Qt::RightButton, Qt::NoModifier, {40, 188});
  QTest::mouseMove(image, {120, 188});
  EXPECT_EQ(w->DragState(), dsPaint);
  QTest::mouseMove(image, {200, 188});
  QTest::mouseRelease(image, Qt::RightButton, Qt::NoModifier, {200, 188});
  EXPECT_EQ(w->DragState(), dsNone);
  EXPECT_EQ(Painted(168, 188), qRgb(0, 0, 0));  // the first pen: black
}

TEST_F(TextureTab, PenButtonsFormOneGroupAndFollowTheSetupColours) {
  EXPECT_EQ(Pressed(), 0);  // the pen starts with the first pen's colour
  QTest::mouseClick(pens[2], Qt::LeftButton);
  EXPECT_EQ(w->Settings().PenColor, w->Settings().PenColors[2]);
  QTest::mouseClick(pens[2], Qt::LeftButton);  // a second click keeps it down
  EXPECT_EQ(Pressed(), 2);
  QTest::mouseClick(eraser, Qt::LeftButton);
  EXPECT_EQ(Pressed(), 4);
  EXPECT_EQ(w->Settings().PenColor, w->Settings().PenColors[2]);

  // the tool outlives a visit to another tab
  auto* bar = w->findChild<QTabBar*>("TabControl");
  bar->setCurrentIndex(0);
  bar->setCurrentIndex(bar->count() - 1);
  EXPECT_EQ(Pressed(), 4);
  QTest::mouseClick(pens[0], Qt::LeftButton);
  EXPECT_EQ(Pressed(), 0);

  // Setup makes the first pen green: the current pen stays black and no button matches it
  QTimer::singleShot(0, w.get(), [] {
    auto* setup = qobject_cast<TSetupDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(setup, nullptr);
    setup->findChild<TColourCircle*>("PenColor0")->SetColour(0x00FF00);
    setup->findChild<QPushButton*>("BitBtnOK")->click();
  });
  w->findChild<QAction*>("FileSetup")->trigger();
  EXPECT_EQ(w->Settings().PenColors[0], 0x00FF00);
  EXPECT_EQ(w->Settings().PenColor, kColourBlack);
  EXPECT_EQ(Pressed(), -1);
  // the glyph shows the new colour
  const QImage glyph = pens[0]->icon().pixmap(16, 16).toImage();
  EXPECT_EQ(glyph.pixelColor(7, 7), QColor(0, 255, 0));
  const QImage white = pens[3]->icon().pixmap(16, 16).toImage();
  EXPECT_EQ(white.pixelColor(7, 7), QColor(255, 255, 255));
  EXPECT_EQ(white.pixelColor(0, 0).alpha(), 0);
}

}  // namespace
}  // namespace orvane
