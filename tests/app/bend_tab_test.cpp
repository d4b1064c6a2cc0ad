// The BEND tab in the real window: rail points dragged with the mouse, the rows rebuilt,
// the Edit, Shape and Section commands through their menu actions, the background picture.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <QFile>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/file_dialogs.h"
#include "app/edit_view/edit_image.h"
#include "app/main_window.h"
#include "modes/bend/bend.h"
#include "support/window_test.h"

namespace orvane {
namespace {

// Tests the BEND tab through the window fixture by pressing, moving and releasing the mouse on the
// edit image and by firing menu actions with Trigger. Each test copies the model first, then
// compares the new model against that copy vertex by vertex. It also compares Steps() before and
// after to count the undo steps recorded, and undoes to get back to the copy. The helpers turn a
// model vertex into a view pixel, select the rails with a rubber band, and count the grid vertices
// that changed. File dialogs are answered through next, and any message shown is collected in
// messages.
class BendTab : public TWindowTest {
 protected:
  // The mode object of the BEND tab, taken as a TBendMode; the tests reach its view mapping, hit
  // test and background through it.
  TBendMode& Bend() { return *dynamic_cast<TBendMode*>(w->ModeObject(emBend)); }
  // The view plots a vertex's X across and its Z up and down. Y, which the sections raise, does
  // not move the point.
  QPoint At(int column, int row) {
    const TDbl3D& v = w->Model().Vertices[column][row];
    return {Bend().ViewX(v.X), Bend().ViewY(v.Z)};
  }
  void Click(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(Image(), Qt::LeftButton, keys, p);
  }
  // A rubber band over the whole view: every rail point, no other column.
  void SelectAllRails() {
    // Inset by a pixel or two so that press and release land inside the image.
    const QPoint from(1, 1), to(Image()->width() - 2, Image()->height() - 2);
    QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Image(), (from + to) / 2);
    QTest::mouseMove(Image(), to);
    QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, to);
  }
  // Counts the grid vertices that differ exactly from a; zero means the model is back to a.
  int Differences(const TSculptData& a) const {
    int n = 0;
    for (int i = 0; i < w->Grid().ColumnCount; ++i)
      for (int k = 0; k < w->Grid().RowCount; ++k) n += a.Vertices[i][k] == w->Model().Vertices[i][k] ? 0 : 1;
    return n;
  }
};

TEST_F(BendTab, DraggingARailPointRebuildsItsRowAndIsOneUndoStep) {
  ShowTab(emBend);
  const int m = w->Grid().MidColumn, row = 10;
  // A copy of the whole model taken before the drag, kept for comparison and for checking the
  // undo.
  const auto before = std::make_unique<TSculptData>(w->Model());
  const int steps = Steps();
  const QPoint at = At(0, row);
  QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_EQ(w->DragState(), dsMove);
  QTest::mouseMove(Image(), at + QPoint(10, 0));
  QTest::mouseMove(Image(), at + QPoint(20, 0));  // 10 levels at zoom 2
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 0));
  EXPECT_EQ(w->DragState(), dsNone);

  const TSculptData& now = w->Model();
  // Twenty pixels at zoom 2 are 10 levels of 1/127, and X falls by 10/127 because the view's x
  // runs against model X.
  EXPECT_NEAR(now.Vertices[0][row].X, before->Vertices[0][row].X - 10.0 / 127.0, 1e-9);
  EXPECT_EQ(now.Vertices[m][row], before->Vertices[m][row]);
  // Rail B at MidColumn stays, while column 8 between the rails moves because its section is
  // rebuilt on the changed rung.
  EXPECT_NE(now.Vertices[8][row], before->Vertices[8][row]);  // the section followed its rung
  // Rows 9 and 11 are unchanged across all 33 columns, so only the dragged row was rebuilt.
  for (int k : {row - 1, row + 1})
    for (int i = 0; i < 33; ++i) EXPECT_EQ(now.Vertices[i][k], before->Vertices[i][k]) << k << " " << i;
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_NE(w->findChild<QLabel*>("LBY")->text(), "000");

  // A single undo puts the whole row back, which shows the drag was one step.
  Trigger("EditUndo");
  for (int i = 0; i < 33; ++i) EXPECT_EQ(w->Model().Vertices[i][row], before->Vertices[i][row]) << i;
}

TEST_F(BendTab, RubberBandThenFrameHandleScalesTheRails) {
  ShowTab(emBend);
  // A band around the top half of the view picks rail points only.
  const QPoint from(5, 5), to(Image()->width() - 5, At(0, 16).y() - 4);
  QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(Image(), (from + to) / 2);
  QTest::mouseMove(Image(), to);
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, to);
  const TSculptData& now = w->Model();
  ASSERT_GE(now.SelectedCount, 4);
  EXPECT_EQ(now.Selected[8][10], 0);
  EXPECT_EQ(now.Selected[0][10], 1);

  // The right edge handle dragged inwards squeezes the selected rails in X towards the
  // left edge, where rail A's wall stands.
  const int steps = Steps();
  const TDbl3D railA = now.Vertices[0][10], railB = now.Vertices[16][10];
  // The right edge handle sits at the frame's X[3], halfway between Y[0] and Y[3].
  const QPoint handle(Bend().ViewX(now.Frame.X[3]), Bend().ViewY((now.Frame.Y[0] + now.Frame.Y[3]) / 2));
  ASSERT_EQ(Bend().HitTest(const_cast<TSculptData&>(now), handle.x(), handle.y()), fhEdgeRight);
  QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, handle);
  QTest::mouseMove(Image(), handle + QPoint(-30, 0));
  QTest::mouseMove(Image(), handle + QPoint(-60, 0));
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, handle + QPoint(-60, 0));
  // Rail A stays exactly where it was. Rail B moves towards it in the view, which raises its model
  // X, and Z is untouched.
  EXPECT_EQ(w->Model().Vertices[0][10].X, railA.X);
  EXPECT_GT(w->Model().Vertices[16][10].X, railB.X + 0.2);
  EXPECT_EQ(w->Model().Vertices[16][10].Z, railB.Z);
  EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(BendTab, BackgroundPictureLoadsAndToggles) {
  ShowTab(emBend);
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(QColor(200, 0, 0));
  const QString path = dir.filePath("back.png");
  ASSERT_TRUE(picture.save(path));
  // The file dialog will answer with this path and filter 1.
  next = TFileChoice{path, 1};
  Trigger("ViewLoadBkground");
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  EXPECT_TRUE(Bend().HasBackground());
  EXPECT_TRUE(Bend().ShowBackground());
  QAction* show = w->findChild<QAction*>("ViewDispBkground");
  // The actions' checked state is read only after UpdateActions has refreshed it.
  w->UpdateActions();
  EXPECT_TRUE(show->isChecked());
  show->trigger();
  EXPECT_FALSE(Bend().ShowBackground());
}

struct TCommandCase {
  const char* Action;
  // Steps also tells whether the command should change the model at all.
  int Steps;  // undo steps recorded; 0 when the command changes nothing
};

TEST_F(BendTab, EveryCommandRunsThroughItsMenuActionAndUndoes) {
  const TCommandCase cases[] = {
      {"EditRotate0", 1},    {"EditRotate1", 1},   {"EditHorizontal", 1}, {"EditVertical", 1},
      {"EditEqual", 1},      {"EditSameWidth", 1}, {"EditMagnet", 1},     {"EditSmooth", 1},
      {"EditTWist0", 1},     {"EditTwist1", 1},
      // A preset records a second identical step, so the first undo shows no change.
      {"ShapeCylinder", 2},  {"ShapePrism", 2},    {"ShapePillar", 2},    {"ShapePentagon", 2},
      {"ShapeHexagon", 2},   {"ShapeHeptagon", 2}, {"ShapeOctagon", 2},
      {"BendSection0", 0},   {"BendSection1", 1},  {"BendSection2", 1},   {"BendSection3", 1},
      {"BendSection4", 1},   {"BendSection5", 1},  {"BendSection6", 1},
  };
  ShowTab(emBend);
  SelectAllRails();
  // Rows 1 to 31 of both rails must be selected and column 8 must not be; the end rows are not
  // checked.
  for (int k = 1; k < 32; ++k) {
    ASSERT_EQ(w->Model().Selected[0][k], 1);
    ASSERT_EQ(w->Model().Selected[16][k], 1);
    ASSERT_EQ(w->Model().Selected[8][k], 0);
  }
  for (const TCommandCase& c : cases) {
    const auto before = std::make_unique<TSculptData>(w->Model());
    const int steps = Steps();
    Trigger(c.Action);
    EXPECT_EQ(Steps(), steps + c.Steps) << c.Action;
    // A command changes the model exactly when it records a step, so BendSection0, which records
    // none, must leave every vertex alone.
    EXPECT_EQ(Differences(*before) > 0, c.Steps > 0) << c.Action;
    // Undoing as many steps as were recorded must bring back every vertex.
    for (int n = 0; n < c.Steps; ++n) Trigger("EditUndo");
    EXPECT_EQ(Differences(*before), 0) << c.Action;
  }
  // The Section menu remembers the last choice.
  EXPECT_EQ(BendSectionType(), 6);
  EXPECT_TRUE(w->findChild<QAction*>("BendSection6")->isChecked());
}

TEST_F(BendTab, BendTextSavesAndLoadsBackThroughTheFileMenu) {
  ShowTab(emBend);
  const QPoint at = At(0, 20);
  QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(Image(), at + QPoint(30, 0));
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 0));
  const TDbl3D railA = w->Model().Vertices[0][20], railB = w->Model().Vertices[16][20];

  // Filter 6 is BEND text; the saved file gets .txt added to the name.
  next = TFileChoice{dir.filePath("tube"), 6};  // BEND text
  Trigger("FileSTSave");
  ASSERT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  ASSERT_TRUE(QFile::exists(dir.filePath("tube.txt")));

  // Resetting to a TORUS first means the load must replace the model, including its sculpt type.
  Trigger("ResetTorus32");
  next = TFileChoice{dir.filePath("tube.txt"), 1};
  Trigger("FileSTLoad");
  ASSERT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  const TSculptData& m = w->Model();
  EXPECT_EQ(m.SculptType, stSphere);
  EXPECT_NEAR(m.Vertices[0][20].X, railA.X, 1e-12);
  EXPECT_NEAR(m.Vertices[0][20].Z, railA.Z, 1e-12);
  EXPECT_NEAR(m.Vertices[16][20].X, railB.X, 1e-12);
  // The sections come back round: column 8 stands above the middle of its rung.
  EXPECT_NEAR(m.Vertices[8][20].X, (railA.X + railB.X) / 2, 1e-12);
  // Column 8's height equals half the rung's width, so the section comes back as a half circle
  // over the rung.
  EXPECT_NEAR(m.Vertices[8][20].Y, std::abs(railA.X - railB.X) / 2, 1e-12);

  // A broken file is refused with a reason and the model stays.
  QFile cut(dir.filePath("cut.txt"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  // A header and a size with no points between them and the end marker.
  cut.write("--BEND DATA V1\r\n128\t128\r\n--END OF BEND DATA V1\r\n");
  cut.close();
  const auto before = std::make_unique<TSculptData>(w->Model());
  next = TFileChoice{cut.fileName(), 1};
  Trigger("FileSTLoad");
  // The refusal is exactly one message, and it names the file.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("cut.txt"));
  EXPECT_EQ(Differences(*before), 0);
}

TEST_F(BendTab, BentTubeTakesEverySectionTypeAndThePreviewFollows) {
  for (const char* model : {"ResetSphere32", "ResetCylinder32"}) {
    Trigger(model);
    ShowTab(emBend);
    // The lower half of both rails, dragged sideways: the tube bends.
    const QPoint from(1, At(0, 17).y() - 3), to(Image()->width() - 2, Image()->height() - 2);
    QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Image(), to);
    QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(w->Model().Selected[0][24], 1);
    ASSERT_EQ(w->Model().Selected[0][16], 0);
    const QPoint grab = At(0, 24);
    const double x24 = w->Model().Vertices[0][24].X;
    QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(Image(), grab + QPoint(40, 10));
    QTest::mouseMove(Image(), grab + QPoint(80, 20));
    QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, grab + QPoint(80, 20));
    // Eighty pixels right at zoom 2 are 40 levels, so X falls by 40/127.
    EXPECT_NEAR(w->Model().Vertices[0][24].X, x24 - 40.0 / 127.0, 1e-9) << model;
    for (int type = 1; type < kBendSectionCount; ++type) {
      Trigger(QString("BendSection%1").arg(type).toLatin1().constData());
      // Every section type puts column 8 on top of the rung, rails included in the rebuild.
      EXPECT_EQ(w->Model().Vertices[8][20].Y, 1.0) << model << " " << type;
      EXPECT_EQ(w->Model().Vertices[8][16].Y, 1.0) << model << " " << type;
      EXPECT_TRUE(w->MeshDirty());
      // The 50 ms wait lets the idle rebuild run and clear MeshDirty.
      QTest::qWait(50);  // the preview is rebuilt at idle
      EXPECT_FALSE(w->MeshDirty()) << model << " " << type;
      Screenshot(w.get(), QString("bend-%1-%2").arg(model).arg(type));
    }
  }
}

}  // namespace
}  // namespace orvane
