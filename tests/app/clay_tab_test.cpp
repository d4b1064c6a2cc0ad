// The CLAY tab in the real window: a PLANE picked, dragged and undone in each view plane,
// the plane buttons, the read-out colours, thinned lines and a three-plane background.
#include <gtest/gtest.h>

#include <optional>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/dialogs/file_dialogs.h"
#include "app/edit_view/edit_image.h"
#include "app/main_window.h"
#include "drawing/draw_helpers.h"
#include "modes/clay/clay.h"
#include "support/window_test.h"

namespace orvane {
namespace {

class ClayTab : public TWindowTest {
 protected:
  void SetUp() override { OpenWindow({1200, 900}); }
  TClayMode& Clay() { return *dynamic_cast<TClayMode*>(w->ModeObject(emClay)); }
  QPoint At(int i, int k) { return Clay().ScreenPos(w->Model(), i, k); }
  void ChoosePlane(int plane) {
    const char* names[] = {"SBXZ", "SBYZ", "SBXY"};
    auto* button = w->findChild<QToolButton*>(names[plane]);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(Clay().CurrentPlane(), plane);
  }
};

// On the flat default PLANE the YZ view sees every column on one line and the XY view every
// row: the press takes the vertex nearest to the viewer.
TEST_F(ClayTab, PlaneIsPickedDraggedAndUndoneInEachViewPlane) {
  Trigger("ResetPlane32");
  ASSERT_EQ(w->Mode(), emClay);  // the first tab of a PLANE
  struct Case {
    int Plane;
    int WantI, WantK;  // the vertex the press at (10, 12) takes
    TDbl3D Move;       // levels, for a drag 20 pixels right and 10 down at zoom 2
  };
  const Case cases[] = {
      {0, 10, 12, {-10, 0, 5}},
      {1, 0, 12, {0, 10, 5}},   // X = -1 is the nearest column
      {2, 10, 0, {-10, -5, 0}}, // Z = -1 is the nearest row
  };
  for (const Case& c : cases) {
    ChoosePlane(c.Plane);
    const TDbl3D before = w->Model().Vertices[c.WantI][c.WantK];
    const int steps = Steps();
    const QPoint at = At(10, 12);
    QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(w->DragState(), dsMove) << c.Plane;
    ASSERT_EQ(w->Model().SelectedCount, 1);
    ASSERT_EQ(w->Model().Selected[c.WantI][c.WantK], 1) << c.Plane;
    QTest::mouseMove(Image(), at + QPoint(10, 5));
    QTest::mouseMove(Image(), at + QPoint(20, 10));
    QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 10));
    EXPECT_EQ(w->DragState(), dsNone);
    const TDbl3D now = w->Model().Vertices[c.WantI][c.WantK];
    for (int a = 0; a < 3; ++a)
      EXPECT_NEAR(now[a], before[a] + c.Move[a] / 127.0, 1e-9) << "plane " << c.Plane << " axis " << a;
    EXPECT_EQ(Steps(), steps + 1);
    Screenshot(w.get(), QString("clay-plane-dragged-%1").arg(c.Plane));
    Trigger("EditUndo");
    EXPECT_EQ(w->Model().Vertices[c.WantI][c.WantK], before) << c.Plane;
  }
}

TEST_F(ClayTab, PlaneButtonsColourTheReadoutAndThinnedLinesTakeNoPress) {
  Trigger("ResetSphere32");
  ShowTab(emClay);
  auto colour = [&](const char* name) { return w->findChild<QLabel*>(name)->palette().color(QPalette::WindowText); };
  const int plane = 1;
  ChoosePlane(plane);
  EXPECT_EQ(colour("LBY"), AxisColour(1, 1.0));
  EXPECT_EQ(colour("LBZ"), AxisColour(2, 1.0));
  ChoosePlane(2);
  EXPECT_EQ(colour("LBY"), AxisColour(0, -1.0));
  EXPECT_EQ(colour("LBZ"), AxisColour(1, -1.0));
  w->ImageMouseMove(Qt::NoButton, Qt::NoModifier, 10, 10);
  EXPECT_EQ(w->findChild<QLabel*>("LBY")->text(), "255");
  for (int p = 0; p < 3; ++p) {
    ChoosePlane(p);
    Screenshot(w.get(), QString("clay-sphere-plane-%1").arg(p));
  }

  // Only every fourth column and row in use: a vertex on none of them takes no press.
  TClayLines& lines = Clay().Lines();
  for (int n = 0; n < kGridCapacity; ++n) {
    lines.ClayColumnLines[n] = n % 4 == 0;
    lines.ClayRowLines[n] = n % 4 == 0;
  }
  ChoosePlane(0);
  Screenshot(w.get(), "clay-sphere-thinned");
  const QPoint spot = At(5, 6);
  QTest::mouseClick(Image(), Qt::LeftButton, Qt::NoModifier, spot);
  EXPECT_EQ(w->Model().Selected[5][6], 0);
  for (int i = 0; i < 33; ++i)
    for (int k = 0; k < 33; ++k)
      EXPECT_TRUE(!w->Model().Selected[i][k] || i % 4 == 0 || k % 4 == 0) << i << " " << k;

  // New uses every line again.
  Trigger("ResetSphere32");
  EXPECT_EQ(Clay().Lines().ClayColumnLines[5], 1);
}

TEST_F(ClayTab, StripPictureFillsEveryPlaneBackground) {
  Trigger("ResetSphere32");
  ShowTab(emClay);
  QImage strip(600, 200, QImage::Format_RGB32);
  for (int x = 0; x < 600; ++x)
    for (int y = 0; y < 200; ++y)
      strip.setPixel(x, y, x < 200 ? qRgb(200, 60, 60) : x < 400 ? qRgb(60, 160, 60) : qRgb(60, 60, 200));
  // A circle in each third, so the planes can be told apart by eye.
  for (int p = 0; p < 3; ++p)
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 200; ++y)
        if ((x - 100) * (x - 100) + (y - 100) * (y - 100) < (30 + 20 * p) * (30 + 20 * p))
          strip.setPixel(200 * p + x, y, qRgb(0, 0, 0));
  const QString path = dir.filePath("strip.png");
  ASSERT_TRUE(strip.save(path));
  next = TFileChoice{path, 1};
  Trigger("ViewLoadBkground");
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  for (int p = 0; p < 3; ++p) {
    ChoosePlane(p);
    EXPECT_TRUE(Clay().HasBackground()) << p;
    w->UpdateActions();
    EXPECT_TRUE(w->findChild<QAction*>("ViewDispBkground")->isChecked()) << p;
    Screenshot(w.get(), QString("clay-background-plane-%1").arg(p));
  }
  // Disp Background switches the current plane's picture only.
  Trigger("ViewDispBkground");
  EXPECT_FALSE(Clay().ShowBackground());
  ChoosePlane(0);
  EXPECT_TRUE(Clay().ShowBackground());
}

}  // namespace
}  // namespace orvane
