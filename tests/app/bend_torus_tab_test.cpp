// The BEND tab of a TORUS in the real window: rail points dragged with the mouse, the columns
// and the seam rebuilt, the Edit and Shape commands through their menu actions.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <QAction>
#include <QImage>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/file_dialogs.h"
#include "app/edit_view/edit_image.h"
#include "app/main_window.h"
#include "modes/bend_torus/bend_torus.h"
#include "support/window_test.h"

namespace orvane {
namespace {

class BendTorusTab : public TWindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    if (HasFatalFailure()) return;
    Trigger("ResetTorus32");
    ShowTab(emBendTorus);
  }
  TBendTorusMode& Torus() { return *dynamic_cast<TBendTorusMode*>(w->ModeObject(emBendTorus)); }
  QPoint At(int column, int row) {
    const TDbl3D& v = w->Model().Vertices[column][row];
    return {Torus().ViewX(v.X), Torus().ViewY(v.Y)};
  }
  bool Offered(const QAction& a) const override { return a.isVisible() && a.isEnabled(); }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Image(), (from + to) / 2);
    QTest::mouseMove(Image(), to);
    QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, to);
  }
  int Differences(const TSculptData& a) const {
    int n = 0;
    for (int i = 0; i < w->Grid().ColumnCount; ++i)
      for (int k = 0; k < w->Grid().RowCount; ++k) n += a.Vertices[i][k] == w->Model().Vertices[i][k] ? 0 : 1;
    return n;
  }
};

TEST_F(BendTorusTab, DraggingARailPointAtTheSeamRebuildsItsColumnAndIsOneUndoStep) {
  const int a = 32, b = 16;
  const auto before = std::make_unique<TSculptData>(w->Model());
  const int steps = Steps();
  const QPoint at = At(0, a);
  QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_EQ(w->DragState(), dsMove);
  QTest::mouseMove(Image(), at + QPoint(10, -4));
  QTest::mouseMove(Image(), at + QPoint(20, -8));  // 10 levels right and 4 up at zoom 2
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, -8));
  EXPECT_EQ(w->DragState(), dsNone);

  const TSculptData& now = w->Model();
  const TDbl3D& railA = now.Vertices[0][a];
  EXPECT_NEAR(railA.X, before->Vertices[0][a].X - 10.0 / 127.0, 1e-9);
  EXPECT_NEAR(railA.Y, before->Vertices[0][a].Y + 4.0 / 127.0, 1e-9);
  EXPECT_EQ(railA.Z, before->Vertices[0][a].Z);
  EXPECT_EQ(now.Vertices[0][b], before->Vertices[0][b]);
  // The column's circle follows the rung: a quarter round lies below the rung's middle.
  const TDbl3D& railB = now.Vertices[0][b];
  const double half = std::hypot(railA.X - railB.X, railA.Y - railB.Y) / 2;
  EXPECT_NEAR(now.Vertices[0][8].X, (railA.X + railB.X) / 2, 1e-9);
  EXPECT_NEAR(now.Vertices[0][8].Y, (railA.Y + railB.Y) / 2, 1e-9);
  EXPECT_NEAR(now.Vertices[0][8].Z, -half, 1e-9);
  // The seam: column 32 repeats column 0, row 0 repeats row 32; the neighbours stay.
  for (int k = 0; k <= 32; ++k) EXPECT_EQ(now.Vertices[32][k], now.Vertices[0][k]) << k;
  EXPECT_EQ(now.Vertices[0][0], railA);
  for (int i : {1, 31})
    for (int k = 0; k <= 32; ++k) EXPECT_EQ(now.Vertices[i][k], before->Vertices[i][k]) << i << " " << k;
  EXPECT_EQ(Steps(), steps + 1);

  Trigger("EditUndo");
  EXPECT_EQ(Differences(*before), 0);
  EXPECT_EQ(Steps(), steps);
}

struct TCommandCase {
  const char* Action;
  int Steps;  // undo steps recorded
};

TEST_F(BendTorusTab, EveryCommandRunsThroughItsMenuActionAndUndoes) {
  // Hexagonal sections to start from, so that every other preset changes them.
  int steps = Steps();
  Trigger("ShapeHexagon");
  EXPECT_EQ(Steps(), steps + 2);  // a preset records a second, identical step
  // One rung wider than the others, so that Same Width has something to even out.
  Drag(At(2, 16), At(2, 16) + QPoint(-24, -12));
  // A band over the top half of the view: a run of each rail across the seam (column 0 is
  // at the top of the ring).
  Drag(QPoint(1, 1), QPoint(Image()->width() - 2, At(8, 16).y() - 4));
  ASSERT_EQ(w->Model().Selected[0][32], 1);
  ASSERT_EQ(w->Model().Selected[2][16], 1);
  ASSERT_EQ(w->Model().Selected[16][32], 0);
  ASSERT_EQ(w->Model().Selected[0][8], 0);
  ASSERT_GT(w->Model().SelectedCount, 2);

  const TCommandCase cases[] = {
      {"EditRotate0", 1},    {"EditRotate1", 1},   {"EditHorizontal", 1}, {"EditVertical", 1},
      {"EditEqual", 1},      {"EditSameWidth", 1}, {"EditMagnet", 1},     {"EditSmooth", 1},
      {"ShapeCylinder", 2},  {"ShapePrism", 2},    {"ShapePillar", 2},    {"ShapePentagon", 2},
      {"ShapeHeptagon", 2},  {"ShapeOctagon", 2},
  };
  for (const TCommandCase& c : cases) {
    const auto before = std::make_unique<TSculptData>(w->Model());
    steps = Steps();
    Trigger(c.Action);
    EXPECT_EQ(Steps(), steps + c.Steps) << c.Action;
    EXPECT_GT(Differences(*before), 0) << c.Action;
    for (int k = 0; k <= 32; ++k) ASSERT_EQ(w->Model().Vertices[32][k], w->Model().Vertices[0][k]) << c.Action;
    for (int n = 0; n < c.Steps; ++n) Trigger("EditUndo");
    EXPECT_EQ(Differences(*before), 0) << c.Action;
  }
  // BEND's own commands are not offered for a TORUS.
  w->UpdateActions();
  for (const char* name : {"EditTWist0", "EditTwist1", "BendSection2"}) {
    QAction* a = w->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isVisible() && a->isEnabled()) << name;
  }
}

TEST_F(BendTorusTab, BackgroundPictureShowsBehindTheRingAndToggles) {
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 200));
  const QString path = dir.filePath("back.png");
  ASSERT_TRUE(picture.save(path));
  next = TFileChoice{path, 1};
  Trigger("ViewLoadBkground");
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  EXPECT_TRUE(Torus().HasBackground());
  EXPECT_TRUE(Torus().ShowBackground());
  // The picture shows outside the ring and, dimmed, in the band between the rails.
  const QImage view = Image()->grab().toImage();
  const QPoint outside(20, 20), band = At(3, 16) + (At(3, 32) - At(3, 16)) / 2 + QPoint(3, 0);
  const QColor out = view.pixelColor(outside), in = view.pixelColor(band);
  EXPECT_GT(out.blue(), out.red() + 20) << out.name().toStdString();
  EXPECT_GT(in.blue(), in.red()) << in.name().toStdString();
  EXPECT_NE(in, out);
  QTest::qWait(50);
  Screenshot(w.get(), "bendtorus-background");
  w->UpdateActions();
  QAction* show = w->findChild<QAction*>("ViewDispBkground");
  EXPECT_TRUE(show->isChecked());
  show->trigger();
  EXPECT_FALSE(Torus().ShowBackground());
  EXPECT_EQ(Image()->grab().toImage().pixelColor(outside), QColor(255, 255, 255));
}

TEST_F(BendTorusTab, BentRingAndThePreviewFollows) {
  // The right half of the ring (columns 1 .. 15, at -X) dragged further right: the ring
  // stretches. Rail A of column 8 lies well inside the frame, away from its handles.
  const int centre = Torus().ViewX(0);
  Drag(QPoint(centre + 4, 1), QPoint(Image()->width() - 2, Image()->height() - 2));
  ASSERT_EQ(w->Model().Selected[1][16], 1);
  ASSERT_EQ(w->Model().Selected[0][32], 0);
  ASSERT_EQ(w->Model().Selected[8][32], 1);
  ASSERT_EQ(w->Model().Selected[24][32], 0);
  const QPoint grab = At(8, 32);
  const double x8 = w->Model().Vertices[8][32].X;
  Drag(grab, grab + QPoint(40, 0));
  EXPECT_NEAR(w->Model().Vertices[8][32].X, x8 - 20.0 / 127.0, 1e-9);
  EXPECT_TRUE(w->MeshDirty());
  QTest::qWait(50);  // the preview is rebuilt at idle
  EXPECT_FALSE(w->MeshDirty());
  Screenshot(w.get(), "bendtorus-bent");
  // The preview turned to look down on the ring, for the eye.
  QWidget* preview = w->findChild<QWidget*>("GLSceneViewer1");
  ASSERT_NE(preview, nullptr);
  const QPoint middle = preview->rect().center();
  QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, middle);
  for (int step = 1; step <= 7; ++step)
    QTest::mouseMove(preview, middle + QPoint(0, -10 * step));
  QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, middle + QPoint(0, -70));
  QTest::qWait(50);
  Screenshot(w.get(), "bendtorus-bent-above");
  Trigger("ShapePillar");
  QTest::qWait(50);
  Screenshot(w.get(), "bendtorus-bent-pillar");
}

}  // namespace
}  // namespace orvane
