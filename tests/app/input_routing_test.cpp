// Input routing of the 2D view, driven through a probe mode that records every slot call.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "app/controls/mode_controls.h"
#include "support/window_test.h"

namespace orvane {
namespace {

// Records the calls; HitTest and Press answer what the test sets.
class TProbeMode : public TBlankMode {
 public:
  using TBlankMode::TBlankMode;
  // Returned by HitTest; the table in HandlesPivotAndCtrlCorners shows 3, 7 and 9 starting a
  // handle drag, 10 the pivot, and 0 a move.
  int hit = -1;
  // Press returns this, and when it is set, Press also selects vertex [1][1], which makes the
  // window start a move instead of a rubber band.
  bool grab = false;
  // The add flag of the last Press; Shift makes it true.
  bool lastAdd = false;
  int presses = 0, frames = 0, draws = 0, rects = 0;
  // Offsets of the last DragMove in levels, counted from the press, with up as positive dy.
  double lastDx = 0, lastDy = 0;
  // Handle code of the last DragHandle call, after any Ctrl change the window made.
  int lastCode = 0;
  // Counts the draw and still paints through the blank mode, so the picture has content to
  // compare.
  void Draw(TSculptData& m, QImage& image) override {
    ++draws;
    TBlankMode::Draw(m, image);
  }
  bool Press(TSculptData& m, int, int, bool add) override {
    ++presses;
    lastAdd = add;
    if (grab) m.Selected[1][1] = 1;
    return grab;
  }
  // Writes `selectOnRect` into [2][2] and then recounts, so SelectedCount follows the band result.
  void SelectRect(TSculptData& m, int, int, int, int, bool) override {
    ++rects;
    m.Selected[2][2] = selectOnRect;
    UpdateSelection(m, Context.Grid);
  }
  // Sets X from the base position, not the current one, so repeated moves with total offsets do
  // not pile up.
  void DragMove(TSculptData& m, double dx, double dy) override {
    lastDx = dx;
    lastDy = dy;
    m.Vertices[1][1].X = m.BaseVertices[1][1].X + dx / 127.0;  // recomputed from the base, as modes do
  }
  void UpdateFrame(TSculptData&, bool) override { ++frames; }
  void DragHandle(TSculptData&, int code, int, int, int, int) override { lastCode = code; }
  int HitTest(TSculptData&, int, int) override { return hit; }
  // Value the rubber band writes into [2][2]; 0 keeps the selection empty, so the band records no
  // undo step.
  int selectOnRect = 0;
};

// Fixture that routes window input into a TProbeMode standing in for LATHE.
class InputRouting : public TWindowTest {
 protected:
  // The probe takes LATHE's place before the first show.
  void SetUp() override {
    // Builds the window without showing it, so the mode can be swapped before any drawing or
    // input.
    MakeWindow();
    // The probe shares the window's grid and settings (const_cast past the read-only accessors)
    // and copies LATHE's traits.
    auto mode = std::make_unique<TProbeMode>(
        TModeContext{const_cast<TGridGeometry&>(w->Grid()), const_cast<TAppSettings&>(w->Settings())},
        w->ModeObject(emLathe)->Traits());
    // The window owns the mode after the move; this pointer only reads the probe's records.
    probe = mode.get();
    w->SetMode(emLathe, std::move(mode));
    ShowWindow();
    ASSERT_EQ(w->Mode(), emLathe);
  }
  QString Text(const char* label) { return w->findChild<QLabel*>(label)->text(); }
  TProbeMode* probe = nullptr;
};

// At zoom 2 each level is two pixels, and screen y grows downwards while dy counts upwards.
TEST_F(InputRouting, PressThatGrabsStartsAMoveAndReleaseRecordsIt) {
  probe->grab = true;
  w->ImageMouseDown(Qt::LeftButton, Qt::NoModifier, 100, 100);
  EXPECT_EQ(w->DragState(), dsMove);
  EXPECT_EQ(probe->presses, 1);
  EXPECT_FALSE(probe->lastAdd);
  const double baseX = w->Model().BaseVertices[1][1].X;
  // (110 - 100) / 2 = 5 levels right; (100 - 96) / 2 = 2 levels up.
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 110, 96);  // zoom 2: 5 levels right, 2 up
  EXPECT_DOUBLE_EQ(probe->lastDx, 5.0);
  EXPECT_DOUBLE_EQ(probe->lastDy, 2.0);
  // (104 - 100) / 2 = 2: the offset is measured from the press point, not from the previous move.
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 104, 100);  // totals since the press, not steps
  EXPECT_DOUBLE_EQ(probe->lastDx, 2.0);
  EXPECT_DOUBLE_EQ(w->Model().Vertices[1][1].X, baseX + 2.0 / 127.0);
  w->ImageMouseUp(Qt::LeftButton, Qt::NoModifier, 104, 100);
  EXPECT_EQ(w->DragState(), dsNone);
  // The release copies the moved positions into BaseVertices, so the next drag starts from them.
  EXPECT_EQ(w->Model().BaseVertices[1][1].X, w->Model().Vertices[1][1].X);
  EXPECT_TRUE(w->findChild<QAction*>("EditUndo")->isEnabled());
}

// With Shift, Press runs and gets add = true even though HitTest reports a handle; Press does not
// grab, so a rubber band starts.
TEST_F(InputRouting, ShiftAlwaysPressesAltMovesWithoutPress) {
  probe->hit = 3;
  w->ImageMouseDown(Qt::LeftButton, Qt::ShiftModifier, 50, 50);
  EXPECT_EQ(probe->presses, 1);
  EXPECT_TRUE(probe->lastAdd);
  EXPECT_EQ(w->DragState(), dsRubberBand);
  w->ImageMouseUp(Qt::LeftButton, Qt::ShiftModifier, 60, 60);

  w->ImageMouseDown(Qt::LeftButton, Qt::AltModifier, 50, 50);
  EXPECT_EQ(probe->presses, 1);  // no press: the selection moves as it is
  EXPECT_EQ(w->DragState(), dsMove);
  w->ImageMouseUp(Qt::LeftButton, Qt::NoModifier, 50, 50);
}

// Ctrl turns handle 3 into code 103 but leaves 7 unchanged; 10 starts a pivot drag and 0 a move,
// both with no handle code.
TEST_F(InputRouting, HandlesPivotAndCtrlCorners) {
  struct Case { int hit; Qt::KeyboardModifiers mods; TDragState state; int code; };
  const Case cases[] = {{3, Qt::ControlModifier, dsHandle, 103}, {3, Qt::NoModifier, dsHandle, 3},
                        {7, Qt::ControlModifier, dsHandle, 7},   {9, Qt::NoModifier, dsHandle, 9},
                        {10, Qt::NoModifier, dsPivot, -1},        {0, Qt::NoModifier, dsMove, -1}};
  for (const auto& c : cases) {
    probe->hit = c.hit;
    w->ImageMouseDown(Qt::LeftButton, c.mods, 40, 40);
    EXPECT_EQ(w->DragState(), c.state) << c.hit;
    if (c.state == dsHandle) {
      EXPECT_EQ(w->HandleCode(), c.code);
      // The move passes the stored code on to DragHandle.
      w->ImageMouseMove(Qt::LeftButton, c.mods, 45, 45);
      EXPECT_EQ(probe->lastCode, c.code);
    }
    w->ImageMouseUp(Qt::LeftButton, c.mods, 45, 45);
    // Each release ends the drag and resets the handle code to -1.
    EXPECT_EQ(w->DragState(), dsNone);
    EXPECT_EQ(w->HandleCode(), -1);
  }
}

// The empty-to-empty band records nothing; the second band selects [2][2], so the undo step
// appears.
TEST_F(InputRouting, RubberBandRecordsOnlyWhenTheSelectionWasOrIsNotEmpty) {
  auto* image = w->findChild<TEditImage*>("Image");
  const QImage before = image->Picture().copy();
  w->ImageMouseDown(Qt::LeftButton, Qt::NoModifier, 20, 20);
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 80, 70);
  EXPECT_NE(image->Picture(), before);  // the band is visible
  w->ImageMouseUp(Qt::LeftButton, Qt::NoModifier, 80, 70);
  EXPECT_EQ(probe->rects, 1);
  EXPECT_FALSE(w->findChild<QAction*>("EditUndo")->isEnabled());  // nothing before, nothing after

  probe->selectOnRect = 1;
  w->ImageMouseDown(Qt::LeftButton, Qt::NoModifier, 20, 20);
  w->ImageMouseUp(Qt::LeftButton, Qt::NoModifier, 30, 30);
  EXPECT_EQ(w->Model().SelectedCount, 1);
  EXPECT_TRUE(w->findChild<QAction*>("EditUndo")->isEnabled());
}

// The band is drawn with XOR, so drawing an old band again erases it, and only the last band's
// outline differs from the fill.
TEST_F(InputRouting, XorBandDrawnTwiceRestoresTheImage) {
  auto* image = w->findChild<TEditImage*>("Image");
  image->Picture().fill(QColor(10, 200, 30));
  const QImage before = image->Picture().copy();
  w->ImageMouseDown(Qt::LeftButton, Qt::NoModifier, 20, 20);
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 60, 50);
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 90, 95);
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 20, 20);  // a band of no size draws its one pixel
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 40, 40);
  // Every earlier band has been erased: what differs now lies on the last band's outline.
  int changed = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (image->Picture().pixel(x, y) != before.pixel(x, y)) {
        ++changed;
        // The band from 20,20 to 40,40 covers pixels 20 to 39: its far edges lie one pixel inside
        // the mouse position.
        const bool onOutline = (x == 20 || x == 39 || y == 20 || y == 39) && x >= 20 && x <= 39 && y >= 20 && y <= 39;
        ASSERT_TRUE(onOutline) << x << "," << y;
      }
  EXPECT_GT(changed, 20);
  w->ImageMouseUp(Qt::LeftButton, Qt::NoModifier, 40, 40);
}

// While the move is on, a shortcut, an arrow key and a wheel turn leave the selection, the vertex
// and the zoom as they were.
TEST_F(InputRouting, CommandsWaitWhileADragIsOn) {
  probe->grab = true;
  w->ImageMouseDown(Qt::LeftButton, Qt::NoModifier, 100, 100);
  w->ImageMouseMove(Qt::LeftButton, Qt::NoModifier, 120, 100);
  const double moved = w->Model().Vertices[1][1].X;
  w->findChild<QAction*>("ActSelectNone")->trigger();  // a shortcut in the middle of a drag
  w->FormKeyUp(Qt::Key_Left, Qt::NoModifier);
  w->FormMouseWheel(w->mapToGlobal(QPoint(w->width() - 5, 200)), 120);
  EXPECT_EQ(w->Model().Selected[1][1], 1);
  EXPECT_EQ(w->Model().Vertices[1][1].X, moved);
  EXPECT_EQ(w->ZoomFactor(), 2.0);
  // the release was swallowed elsewhere: the next move without a button ends the drag
  w->ImageMouseMove(Qt::NoButton, Qt::NoModifier, 120, 100);
  EXPECT_EQ(w->DragState(), dsNone);
  EXPECT_EQ(w->Model().BaseVertices[1][1].X, moved);
}

// Each wheel notch adds 0.25 to the zoom factor, and the stored integer Zoom rounds halves to
// even.
TEST_F(InputRouting, WheelZoomStepsInQuartersAndRoundsHalvesToEven) {
  const QPoint right = w->findChild<QWidget*>("Panel2")->mapToGlobal(QPoint(50, 50));
  // 2.25 rounds to 2, 2.5 to 2 (half to even), 2.75 to 3.
  const int expected[] = {2, 2, 3, 3};  // 2.25, 2.5, 2.75, 3.0
  for (int k = 0; k < 4; ++k) {
    w->FormMouseWheel(right, 120);
    EXPECT_EQ(w->Settings().Zoom, expected[k]) << k;
  }
  EXPECT_EQ(w->ZoomFactor(), 3.0);
  // A negative argument sets that factor: 7.75 here, one notch short of 8.
  w->ZoomBy(-7.75);
  w->FormMouseWheel(right, 120);
  EXPECT_EQ(w->ZoomFactor(), 8.0);
  w->FormMouseWheel(right, 120);
  // 8 is the upper limit, so another notch changes nothing.
  EXPECT_EQ(w->ZoomFactor(), 8.0);
  EXPECT_EQ(w->Settings().Zoom, 8);
  w->ZoomBy(-5);  // Zoom x5
  EXPECT_EQ(w->ZoomFactor(), 5.0);
  const QPoint left = w->findChild<QWidget*>("Panel1")->mapToGlobal(QPoint(50, 50));
  w->FormMouseWheel(left, -120);  // the left half belongs to the 3D camera
  EXPECT_EQ(w->ZoomFactor(), 5.0);
  // Twenty notches down would reach -2; the factor stops at 2.
  for (int k = 0; k < 20; ++k) w->FormMouseWheel(right, -120);
  EXPECT_EQ(w->ZoomFactor(), 2.0);
}

// An arrow moves one level with Grid 0 and Grid levels otherwise; Shift makes it 8 in both cases;
// Up and Right are positive.
TEST_F(InputRouting, ArrowKeysMoveByTheGridStep) {
  struct Case { int grid; Qt::KeyboardModifiers mods; int key; double dx, dy; };
  const Case cases[] = {{0, Qt::NoModifier, Qt::Key_Left, -1, 0},   {0, Qt::ShiftModifier, Qt::Key_Up, 0, 8},
                        {4, Qt::ShiftModifier, Qt::Key_Right, 8, 0}, {4, Qt::NoModifier, Qt::Key_Down, 0, -4}};
  for (const auto& c : cases) {
    // Set directly on the settings, without going through a menu.
    const_cast<TAppSettings&>(w->Settings()).Grid = c.grid;
    probe->lastDx = probe->lastDy = 99;
    w->FormKeyUp(c.key, c.mods);
    EXPECT_EQ(probe->lastDx, c.dx);
    EXPECT_EQ(probe->lastDy, c.dy);
  }
  EXPECT_TRUE(w->findChild<QAction*>("EditUndo")->isEnabled());  // each key is one edit
  w->FormKeyUp(Qt::Key_Plus, Qt::ControlModifier);
  // Ctrl+Plus and Ctrl+Minus change Zoom by one step.
  EXPECT_EQ(w->Settings().Zoom, 3);
  w->FormKeyUp(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(w->Settings().Zoom, 2);
}

// In EXTRUDE, LBY shows 255 minus the horizontal level and LBZ the vertical level, with margin 10
// and zoom 2.
TEST_F(InputRouting, ReadoutOfTheDrawingModes) {
  auto* bar = w->findChild<QTabBar*>("TabControl");
  bar->setCurrentIndex(1);  // EXTRUDE
  ASSERT_EQ(w->Mode(), emExtrude);
  w->ImageMouseMove(Qt::NoButton, Qt::NoModifier, 10, 10);  // x = Margin
  EXPECT_EQ(Text("LBY"), "255");
  EXPECT_EQ(Text("LBZ"), "000");
  // (211 - 10) / 2 = 100.5 rounds to 100, giving 155; (25 - 10) / 2 = 7.5 rounds to 8: halves go
  // to the even neighbour.
  w->ImageMouseMove(Qt::NoButton, Qt::NoModifier, 10 + 2 * 100 + 1, 10 + 2 * 7 + 1);  // 100.5 -> 100, 7.5 -> 8
  EXPECT_EQ(Text("LBY"), "155");
  EXPECT_EQ(Text("LBZ"), "008");
}

// Values below 0 show as 000 and values above 255 as 255; others are padded to three digits.
TEST(FormatCoordTable, ClampsAndPads) {
  EXPECT_EQ(FormatCoord(-5), "000");
  EXPECT_EQ(FormatCoord(0), "000");
  EXPECT_EQ(FormatCoord(7), "007");
  EXPECT_EQ(FormatCoord(254), "254");
  EXPECT_EQ(FormatCoord(255), "255");
  EXPECT_EQ(FormatCoord(1000), "255");
}

// The probe has no cursor, so the real LATHE from CreateModes is put back before the buttons are
// tested.
TEST_F(InputRouting, SectionCursorButtonsWrapAround) {
  // Each mode steps its own cursor: the real LATHE mode replaces the probe.
  TModeSet modes = CreateModes(TModeContext{const_cast<TGridGeometry&>(w->Grid()),
                                            const_cast<TAppSettings&>(w->Settings()),
                                            const_cast<TViewState*>(&w->ViewState()),
                                            const_cast<TTextureSet*>(&w->Textures())});
  w->SetMode(emLathe, std::move(modes[emLathe]));
  w->RefreshView();
  auto* down = w->findChild<QToolButton*>("spBtnGDn");
  auto* up = w->findChild<QToolButton*>("spBtnGUp");
  EXPECT_EQ(w->Grid().LatheColumn, 16);
  for (int k = 0; k < 15; ++k) down->click();
  // Each press of the down button raises LatheColumn by one: 16 plus 15 clicks gives 31.
  EXPECT_EQ(w->Grid().LatheColumn, 31);
  down->click();  // the seam column is skipped: 32 wraps to 0
  EXPECT_EQ(w->Grid().LatheColumn, 0);
  up->click();
  EXPECT_EQ(w->Grid().LatheColumn, 31);

  w->findChild<QAction*>("ResetTorus64")->trigger();
  auto* bar = w->findChild<QTabBar*>("TabControl");
  bar->setCurrentIndex(1);  // EXTRUDE on a TORUS: rows 1 .. R-1
  ASSERT_EQ(w->Mode(), emExtrude);
  const int R = w->Grid().RowCount;
  // Steps up from the current row to R - 1; one more step wraps back to 1, and down from 1 wraps
  // to R - 1.
  for (int k = w->Grid().ExtrudeRow; k < R - 1; ++k) up->click();
  EXPECT_EQ(w->Grid().ExtrudeRow, R - 1);
  up->click();
  EXPECT_EQ(w->Grid().ExtrudeRow, 1);
  down->click();
  EXPECT_EQ(w->Grid().ExtrudeRow, R - 1);
}

TEST_F(InputRouting, ScrollPositionIsRememberedPerModeAsAFraction) {
  // Zoom 8 makes the drawing larger than the scroll box.
  w->ZoomBy(-8);  // a big drawing, so that the view scrolls
  auto* box = w->findChild<QScrollArea*>("ScrollBox1");
  auto* bar = w->findChild<QTabBar*>("TabControl");
  bar->setCurrentIndex(1);
  ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
  // Stored as a fraction of the range, because the maximum can differ between tabs.
  const double fraction = double(box->verticalScrollBar()->value()) / box->verticalScrollBar()->maximum();
  bar->setCurrentIndex(2);
  // The other tab has its own stored position, which here is 0.
  EXPECT_EQ(box->verticalScrollBar()->value(), 0);
  bar->setCurrentIndex(1);
  EXPECT_NEAR(double(box->verticalScrollBar()->value()) / box->verticalScrollBar()->maximum(), fraction, 0.01);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// QTest events go through the image widget's handlers: 20 pixels right and 10 up at zoom 2 give 10
// and 5 levels.
TEST_F(InputRouting, RealMouseAndKeyEventsTakeTheSameRoutes) {
  auto* image = w->findChild<TEditImage*>("Image");
  probe->grab = true;
  QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  EXPECT_EQ(w->DragState(), dsMove);
  QTest::mouseMove(image, QPoint(120, 90));
  EXPECT_DOUBLE_EQ(probe->lastDx, 10.0);
  EXPECT_DOUBLE_EQ(probe->lastDy, 5.0);
  QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(120, 90));
  EXPECT_EQ(w->DragState(), dsNone);

  w->activateWindow();
  // Key events reach the window only once it is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  probe->lastDx = 0;
  QTest::keyClick(w->windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(probe->lastDx, 8.0);  // Grid 0 with Shift: 8 levels
}

// In BITMAP mode NEX shows 127 * X + 127, rounded after conversion to float, for the single
// selected vertex.
TEST_F(InputRouting, BitmapPointControlsEditTheSingleSelectedVertex) {
  probe->selectOnRect = 1;  // the rubber band selects vertex [2][2]
  w->ImageMouseDown(Qt::LeftButton, Qt::NoModifier, 20, 20);
  w->ImageMouseUp(Qt::LeftButton, Qt::NoModifier, 30, 30);
  ASSERT_EQ(w->Model().SelectedCount, 1);
  auto* bar = w->findChild<QTabBar*>("TabControl");
  bar->setCurrentIndex(5);
  ASSERT_EQ(w->Mode(), emBitmap);
  auto* nex = w->findChild<QLineEdit*>("NEX");
  ASSERT_TRUE(nex->isEnabled());
  const int x0 = nex->text().toInt();
  EXPECT_EQ(x0, int(std::nearbyint(float(127 * w->Model().Vertices[2][2].X + 127))));

  w->findChild<QSpinBox*>("SE1")->setValue(5);
  // The click adds the SE1 step of 5 to NEX and commits it at once: undo is on, and the base
  // equals the vertex.
  w->findChild<QToolButton*>("spBtnXDn")->click();
  EXPECT_EQ(nex->text().toInt(), x0 + 5);
  EXPECT_TRUE(w->findChild<QAction*>("EditUndo")->isEnabled());  // a nudge is an undoable edit
  EXPECT_EQ(w->Model().BaseVertices[2][2], w->Model().Vertices[2][2]);

  nex->setText("200");
  w->findChild<QLineEdit*>("NEY")->setText("");  // not a number: level 127
  w->findChild<QToolButton*>("spBtnXYZUpdate")->click();
  // Level 200 becomes (200 - 127) / 127 = 73/127; the empty NEY counts as level 127, that is 0.
  EXPECT_DOUBLE_EQ(w->Model().Vertices[2][2].X, 73.0 / 127.0);
  EXPECT_DOUBLE_EQ(w->Model().Vertices[2][2].Y, 0.0);
  w->findChild<QAction*>("EditUndo")->trigger();
  EXPECT_EQ(nex->text().toInt(), x0 + 5);

  w->findChild<QAction*>("ActSelectAll")->trigger();
  w->RefreshView();
  EXPECT_FALSE(nex->isEnabled());  // more than one vertex: the fields are off
  const TDbl3D before = w->Model().Vertices[7][7];
  w->FormKeyUp(Qt::Key_PageDown, Qt::NoModifier);  // presses spBtnZDn: Z by +5 levels
  // 128/127 is level 255, the top: Z rises by 5 levels but no further.
  EXPECT_DOUBLE_EQ(w->Model().Vertices[7][7].Z, std::min(before.Z + 5 / 127.0, 128 / 127.0));
}

}  // namespace
}  // namespace orvane
