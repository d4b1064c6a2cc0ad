// The Color Picker through real mouse events: the ring sets the hue, the square saturation
// and lightness, OK returns the colour; and the Setup dialog's pen circles open it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/color_dialog.h"
#include "app/dialogs/colour_circle.h"
#include "app/dialogs/setup_dialog.h"
#include "app/edit_view/edit_image.h"
#include "pictures/sculpt_map_qimage.h"

namespace orvane {
namespace {

int Number(const THsl& hsl) { return int(RgbToPacked(HslToRgb(hsl))); }

// Runs f once the next modal dialog is up.
template <class F>
void WhenModal(QObject* context, F f) {
  QTimer::singleShot(0, context, [f] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    f(modal);
  });
}

class ColorPicker : public testing::Test {
 protected:
  void SetUp() override {
    image = d.findChild<TEditImage*>("Image1");
    ASSERT_NE(image, nullptr);
  }
  QRgb Pixel(QPoint p) { return image->Picture().pixel(p); }
  QColor Bar() { return d.findChild<QFrame*>("Shape1")->palette().color(QPalette::Window); }
  void Click(const char* button) { QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton); }

  TColorDlg d;
  TEditImage* image = nullptr;
};

TEST_F(ColorPicker, OpenedWithRedShowsItsMarkersAndOkReturnsRed) {
  EXPECT_EQ(d.windowTitle(), "Color Picker");
  EXPECT_EQ(d.size(), QSize(215, 280));
  WhenModal(&d, [this](QWidget* modal) {
    EXPECT_EQ(modal, &d);
    EXPECT_EQ(d.Hsl(), (THsl{0, 100, 50}));
    EXPECT_EQ(d.RingMarker(), QPoint(100, 15));  // hue 0 at the top of the ring
    EXPECT_EQ(d.SquareMarker(), QPoint(150, 100));
    EXPECT_EQ(Bar(), QColor(255, 0, 0));
    // the markers are XORed in white
    EXPECT_EQ(Pixel({95, 15}), HslToRgb({HueAngle(5, 85), 100, 50}) ^ 0x00FFFFFFu);
    EXPECT_EQ(Pixel({100, 12}), qRgb(255, 0, 0));  // inside the ring marker
    Click("BitBtnOK");
  });
  EXPECT_TRUE(d.Execute(kColourRed));
  EXPECT_EQ(d.Color(), kColourRed);
}

TEST_F(ColorPicker, RingAndSquareFollowTheMouse) {
  d.ShowColor(kColourRed);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // a press on the ring sets the hue; its drag goes on wherever the mouse goes
  QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, {15, 100});
  EXPECT_EQ(d.Hsl().H, 90);
  QTest::mouseMove(image, {100, 199});
  EXPECT_EQ(d.Hsl().H, 180);
  QTest::mouseMove(image, {99, 199});  // a hair left of straight down: -0.58 rounds to -1, + 180
  EXPECT_EQ(d.Hsl().H, 179);
  QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, {99, 199});
  EXPECT_EQ(d.RingMarker(), QPoint(99, 185));

  // the square sets saturation and lightness, but only inside it
  QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, {100, 75});
  EXPECT_EQ(d.Hsl(), (THsl{179, 50, 25}));
  QTest::mouseMove(image, {160, 75});
  EXPECT_EQ(d.Hsl(), (THsl{179, 50, 25}));
  QTest::mouseMove(image, {120, 130});
  EXPECT_EQ(d.Hsl(), (THsl{179, 70, 80}));
  QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, {120, 130});
  QTest::mouseMove(image, {60, 60});  // no button: nothing
  EXPECT_EQ(d.Hsl(), (THsl{179, 70, 80}));

  // presses outside both, or on the square's left and top edges, change nothing
  for (QPoint p : {QPoint(5, 5), QPoint(100, 100 - 75), QPoint(50, 80), QPoint(80, 50), QPoint(196, 100)}) {
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseMove(image, p + QPoint(1, 1));
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, p + QPoint(1, 1));
    EXPECT_EQ(d.Hsl(), (THsl{179, 70, 80})) << p.x() << "," << p.y();
  }

  // the ring shows every hue at the chosen saturation and lightness, the square the hue
  EXPECT_EQ(Pixel({100, 12}), HslToRgb({0, 70, 80}));
  EXPECT_EQ(Pixel({12, 100}), HslToRgb({90, 70, 80}));
  EXPECT_EQ(Pixel({50 + 20, 50 + 90}), HslToRgb({179, 20, 90}));
  EXPECT_EQ(Pixel({50 + 100, 50}), HslToRgb({179, 100, 0}));
  EXPECT_EQ(Pixel({100, 100 - 96}), d.palette().color(QPalette::Window).rgb());  // outside the ring
  EXPECT_EQ(Bar(), QColor::fromRgb(HslToRgb({179, 70, 80})));
  Click("BitBtnOK");
  EXPECT_EQ(d.Color(), Number({179, 70, 80}));
}

TEST_F(ColorPicker, CancelReturnsFalseAndAnUntouchedOkKeepsTheColour) {
  const int dusk = 10 | (20 << 8) | (30 << 16);  // no whole-unit HSL gives it back exactly
  ASSERT_NE(Number(RgbToHsl(qRgb(10, 20, 30))), dusk);
  WhenModal(&d, [this](QWidget*) {
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, {100, 100});
    Click("BitBtnCancel");
  });
  EXPECT_FALSE(d.Execute(dusk));
  EXPECT_EQ(d.Color(), dusk);
  WhenModal(&d, [this](QWidget*) { Click("BitBtnOK"); });
  EXPECT_TRUE(d.Execute(dusk));
  EXPECT_EQ(d.Color(), dusk);
}

TEST(ColorPickerInSetup, ClickingAPenCircleOpensThePicker) {
  TSetupDlg setup;
  TAppSettings settings;
  setup.ShowSettings(settings);
  auto* circle = setup.findChild<TColourCircle*>("PenColor0");
  ASSERT_NE(circle, nullptr);
  WhenModal(&setup, [](QWidget* modal) {
    auto* picker = qobject_cast<TColorDlg*>(modal);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Hsl(), (THsl{0, 0, 0}));  // black
    auto* image = picker->findChild<TEditImage*>("Image1");
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, {15, 100});   // hue 90
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, {150, 100});  // S 100, L 50
    QTest::mouseClick(picker->findChild<QPushButton*>("BitBtnOK"), Qt::LeftButton);
  });
  QTest::mouseClick(circle, Qt::LeftButton);
  EXPECT_EQ(circle->Colour(), 127 | (255 << 8));

  WhenModal(&setup, [](QWidget* modal) {
    auto* picker = qobject_cast<TColorDlg*>(modal);
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->findChild<TEditImage*>("Image1"), Qt::LeftButton, Qt::NoModifier, {100, 15});
    QTest::mouseClick(picker->findChild<QPushButton*>("BitBtnCancel"), Qt::LeftButton);
  });
  QTest::mouseClick(circle, Qt::LeftButton);
  EXPECT_EQ(circle->Colour(), 127 | (255 << 8));  // cancelled: unchanged
}

}  // namespace
}  // namespace orvane
