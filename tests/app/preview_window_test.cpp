// The preview in the window: framing by command, double-click and start camera, the Shaded
// choice kept in the settings, the splitter sharing a resized window, and a 2D zoom that
// keeps its place.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVector4D>
#include <QWheelEvent>
#include <QWindow>

#include "app/render/preview_renderer.h"
#include "app/render/preview_view.h"
#include "drawing/view_transform.h"
#include "preview/camera_fit.h"
#include "support/window_test.h"

namespace orvane {
namespace {

class PreviewWindow : public TWindowTest {
 protected:
  // Each test opens the window itself; one opens it again to see what the first one stored.
  void SetUp() override {}
  void Open() {
    OpenWindow();
    WaitIdle();
  }
  // These tests run commands without asking whether the update pass offers them.
  bool Offered(const QAction&) const override { return true; }
  QScrollArea* Scroll() { return w->findChild<QScrollArea*>("ScrollBox1"); }
  // Every vertex of the model projected into the preview's viewport.
  bool AllVerticesInView() {
    TPreviewView* view = w->Preview();
    const int width = int(view->width() * view->devicePixelRatioF());
    const int height = int(view->height() * view->devicePixelRatioF());
    const QMatrix4x4 transform = PreviewTransform(view->Camera(), width, height);
    for (int i = 0; i < w->Grid().ColumnCount; ++i)
      for (int j = 0; j < w->Grid().RowCount; ++j) {
        const auto p = MeshPosition(w->Model().PreviewVertices[i][j]);
        const QVector4D c = transform.map(QVector4D(float(p[0]), float(p[1]), float(p[2]), 1.0f));
        if (!(c.w() > 0) || std::abs(c.x()) > c.w() || std::abs(c.y()) > c.w()) return false;
      }
    return true;
  }
};

TEST_F(PreviewWindow, FitCommandAndDoubleClickFrameTheModelTheStartCameraStays) {
  Open();
  const TCamera start;
  EXPECT_EQ(w->Preview()->Camera().Position, start.Position);
  EXPECT_EQ(w->Preview()->Camera().FocalLength, start.FocalLength);

  Trigger("ResetTorus32");
  WaitIdle();
  for (int k = 0; k < 30; ++k) ZoomCamera(w->Preview()->Camera(), 1.02, 120 * 10);  // zoomed right in
  EXPECT_FALSE(AllVerticesInView());
  Trigger("ViewFit3D");
  EXPECT_TRUE(AllVerticesInView());
  const TCamera fitted = w->Preview()->Camera();
  EXPECT_EQ(fitted.FocalLength, 100.0);

  // A drag turns the camera away; a double-click brings the framing back.
  QWidget* viewer = w->Preview();
  QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(50, 50));
  QMouseEvent move(QEvent::MouseMove, QPointF(140, 90), viewer->mapToGlobal(QPointF(140, 90)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewer, &move);
  QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(140, 90));
  EXPECT_NE(w->Preview()->Camera().Position, fitted.Position);
  QTest::mouseDClick(viewer, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_EQ(w->Preview()->Camera().Position, fitted.Position);
  EXPECT_EQ(w->Preview()->Camera().Target, fitted.Target);
}

TEST_F(PreviewWindow, ShadedIsOffByDefaultAndKeptInTheSettings) {
  Open();
  EXPECT_FALSE(Action("ViewShaded")->isChecked());
  EXPECT_FALSE(w->Preview()->Shaded());
  Trigger("ViewShaded");
  EXPECT_TRUE(w->Preview()->Shaded());
  EXPECT_TRUE(w->Settings().ShadedPreview);
  w.reset();  // settings are written at exit
  EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value("Setup/Shaded Preview").toString(), "1");
  Open();
  EXPECT_TRUE(w->Preview()->Shaded());
  w->UpdateActions();
  EXPECT_TRUE(Action("ViewShaded")->isChecked());
  Trigger("ViewShaded");
  EXPECT_FALSE(w->Preview()->Shaded());
}

TEST_F(PreviewWindow, SplitterSharesANewWidthAndTheFirstLayoutStays) {
  Open();
  auto* splitter = w->findChild<QSplitter*>("Splitter1");
  EXPECT_EQ(w->width(), 987);
  const QList<int> first = splitter->sizes();
  EXPECT_NEAR(first[0], 441, 2);
  QList<int> previous = first;
  for (const int width : {1000, 1800, 1200}) {
    w->resize(width, w->height());
    QTest::qWait(50);
    const QList<int> now = splitter->sizes();
    const int grew = width > previous[0] + previous[1] ? 1 : -1;
    EXPECT_EQ((now[0] - previous[0]) * grew > 0, true) << width;  // the preview takes its share
    EXPECT_EQ((now[1] - previous[1]) * grew > 0, true) << width;
    EXPECT_NEAR(double(now[0]) / (now[0] + now[1]), double(first[0]) / (first[0] + first[1]), 0.02) << width;
    EXPECT_NEAR(w->Preview()->width(), now[0], 1) << width;
    if (width != 1200) w->grab().save(QString("/tmp/shots/preview/window_%1.png").arg(width));
    previous = now;
  }
}

// The image point under a viewport point, in model pixels (the image without its margin,
// divided by the zoom).
QPointF ModelPoint(TEditImage* image, QWidget* viewport, QPoint at, const TAppSettings& s) {
  const TViewMetrics m = ViewMetrics(s);
  const QPoint p = image->mapFrom(viewport, at);
  return QPointF(double(p.x() - m.Margin) / m.Zoom, double(p.y() - m.Margin) / m.Zoom);
}

TEST_F(PreviewWindow, WheelZoomKeepsThePointUnderTheMouse) {
  Open();
  QWidget* viewport = Scroll()->viewport();
  const QPoint spots[] = {{400, 380}, {60, 90}, {300, 200}};
  for (const QPoint at : spots) {
    const QPointF before = ModelPoint(Image(), viewport, at, w->Settings());
    const int zoomBefore = w->Settings().Zoom;
    // Wheel turns as the window sees them first and the view under the mouse after it:
    // zoom up by one drawn step.
    for (int notch = 0; notch < 4; ++notch) {
      const QPointF global = viewport->mapToGlobal(QPointF(at));
      QWheelEvent turn(w->windowHandle()->mapFromGlobal(global), global, QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(w->windowHandle(), &turn);
      QWheelEvent onView(QPointF(at), global, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &onView);
    }
    ASSERT_EQ(w->Settings().Zoom, zoomBefore + 1);
    const QPointF after = ModelPoint(Image(), viewport, at, w->Settings());
    // Within one pixel of the new zoom.
    EXPECT_LE(std::abs(after.x() - before.x()) * w->Settings().Zoom, 1.0) << at.x() << "," << at.y();
    EXPECT_LE(std::abs(after.y() - before.y()) * w->Settings().Zoom, 1.0) << at.x() << "," << at.y();
  }
}

TEST_F(PreviewWindow, ZoomCommandsKeepTheViewCentre) {
  Open();
  QWidget* viewport = Scroll()->viewport();
  Trigger("Zoom04");
  Scroll()->horizontalScrollBar()->setValue(300);
  Scroll()->verticalScrollBar()->setValue(250);
  const QPoint centre(viewport->width() / 2, viewport->height() / 2);
  for (const char* command : {"Zoom06", "Zoom03", "Zoom08"}) {
    const QPointF before = ModelPoint(Image(), viewport, centre, w->Settings());
    Trigger(command);
    const QPointF after = ModelPoint(Image(), viewport, centre, w->Settings());
    EXPECT_LE(std::abs(after.x() - before.x()) * w->Settings().Zoom, 1.0) << command;
    EXPECT_LE(std::abs(after.y() - before.y()) * w->Settings().Zoom, 1.0) << command;
  }
}

TEST_F(PreviewWindow, SteppingTheLatheSectionScrollsItIntoView) {
  Open();
  ASSERT_EQ(w->Mode(), emLathe);
  TSculptData& model = const_cast<TSculptData&>(w->Model());
  TSectionCursor* lathe = Capability<TSectionCursor>(*w->ModeObject(emLathe));
  QScrollBar* h = Scroll()->horizontalScrollBar();
  QScrollBar* v = Scroll()->verticalScrollBar();
  auto* forward = w->findChild<QToolButton*>("spBtnGUp");
  auto visible = [&] { return QRect(-Image()->pos(), Scroll()->viewport()->size()); };

  // A section that fits the view is shown whole after each step.
  w->resize(1200, 1000);
  QTest::qWait(20);
  Trigger("Zoom03");
  const QRect first = lathe->SectionArea(model);
  h->setValue(first.left() - 20);
  v->setValue(first.top() - 20);
  const QRect shown = visible();
  ASSERT_TRUE(shown.contains(first)) << first.x() << "," << first.y() << " " << first.width() << "x" << first.height() << " in " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
  for (int step = 0; step < 4; ++step) {
    forward->click();
    EXPECT_TRUE(visible().contains(lathe->SectionArea(model))) << step;
  }

  // Zoomed in and scrolled to the far corner, away from the profile: a step brings it back.
  Trigger("Zoom08");
  for (int step = 0; step < 3; ++step) {
    h->setValue(0);
    v->setValue(0);
    ASSERT_FALSE(visible().intersects(lathe->SectionArea(model)));
    forward->click();
    const QRect area = lathe->SectionArea(model);
    ASSERT_FALSE(area.isEmpty());
    EXPECT_TRUE(visible().contains(area.topLeft())) << step;
    if (area.width() <= visible().width() && area.height() <= visible().height()) {
      EXPECT_TRUE(visible().contains(area)) << step;
    }
  }
}

// The row-section modes: scrolled to the far corner at zoom 8, a step brings the section back.
TEST_F(PreviewWindow, SteppingARowSectionScrollsItIntoView) {
  Open();
  w->resize(1200, 1000);
  QTest::qWait(20);
  TSculptData& model = const_cast<TSculptData&>(w->Model());
  QScrollBar* h = Scroll()->horizontalScrollBar();
  QScrollBar* v = Scroll()->verticalScrollBar();
  auto* forward = w->findChild<QToolButton*>("spBtnGUp");
  auto visible = [&] { return QRect(-Image()->pos(), Scroll()->viewport()->size()); };
  for (TEditMode mode : {emExtrude, emHoop}) {
    const auto& modes = w->TabModes();
    const auto it = std::find(modes.begin(), modes.end(), mode);
    ASSERT_NE(it, modes.end());
    w->findChild<QTabBar*>("TabControl")->setCurrentIndex(int(it - modes.begin()));
    ASSERT_EQ(w->Mode(), mode);
    Trigger("Zoom08");
    TSectionCursor* handlers = Capability<TSectionCursor>(*w->ModeObject(mode));
    for (int step = 0; step < 2; ++step) {
      h->setValue(h->maximum());
      v->setValue(v->maximum());
      ASSERT_FALSE(visible().contains(handlers->SectionArea(model).topLeft())) << int(mode);
      forward->click();
      const QRect area = handlers->SectionArea(model);
      ASSERT_FALSE(area.isEmpty()) << int(mode);
      EXPECT_TRUE(visible().contains(area.topLeft())) << int(mode) << " step " << step;
    }
  }
}

}  // namespace
}  // namespace orvane
