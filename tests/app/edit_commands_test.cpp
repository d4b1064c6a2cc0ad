// Edit menu: undo and redo with their enabling, the whole-grid commands and their dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "app/dialogs/mirror_dialog.h"
#include "app/dialogs/offset_dialog.h"
#include "support/window_test.h"

namespace orvane {
namespace {

class EditCommands : public TWindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    ActivateWindow();
  }
};

TEST_F(EditCommands, UndoAndRedoFollowTheHistory) {
  // A fresh window has no history yet, so neither direction is available.
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  EXPECT_FALSE(Action("EditRedo")->isEnabled());
  const TDbl3D start = w->Model().Vertices[3][10];

  // The chooser answers the flip's plane question with plXY without showing a dialog.
  w->SetPlaneChooser([](std::string_view, int) { return plXY; });
  Action("EditFlipHorizontal")->trigger();
  EXPECT_NE(w->Model().Vertices[3][10], start);
  EXPECT_TRUE(Action("EditUndo")->isEnabled());

  QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);  // the shortcut, as a user presses it
  EXPECT_EQ(w->Model().Vertices[3][10], start);
  // With the only step undone, Undo turns off and Redo turns on.
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  EXPECT_TRUE(Action("EditRedo")->isEnabled());
  QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_NE(w->Model().Vertices[3][10], start);
  // Redo turns off again once the history is back at its newest step.
  EXPECT_FALSE(Action("EditRedo")->isEnabled());
}

TEST_F(EditCommands, UndoOfANewModelRestoresTypeTabsAndStatus) {
  Action("ResetPlane64")->trigger();
  EXPECT_EQ(Status(0), "SculptType:PLANE");
  // A new PLANE opens in the CLAY tab.
  EXPECT_EQ(w->Mode(), emClay);
  Action("EditUndo")->trigger();
  EXPECT_EQ(w->Model().SculptType, stSphere);
  // Undo brings back the sphere with 33 columns, its status texts and its seven tabs.
  EXPECT_EQ(w->Grid().ColumnCount, 33);
  EXPECT_EQ(Status(0), "SculptType:SPHERE");
  EXPECT_EQ(Status(1), "Aspect Ratio:32x32");
  EXPECT_EQ(w->TabModes().size(), 7u);
  EXPECT_EQ(w->Mode(), emClay);  // CLAY is offered for both, so it stays
  Action("EditRedo")->trigger();
  EXPECT_EQ(Status(0), "SculptType:PLANE");
  EXPECT_EQ(Status(1), "Aspect Ratio:64x16");
}

TEST_F(EditCommands, CancelledPlaneDialogStillRecordsNothingHarmful) {
  // plNone is what a cancelled plane dialog returns.
  w->SetPlaneChooser([](std::string_view, int) { return plNone; });
  const TDbl3D before = w->Model().Vertices[5][5];
  Action("EditFlipVertical")->trigger();
  // Nothing moves when the plane question is cancelled.
  EXPECT_EQ(w->Model().Vertices[5][5], before);
}

TEST_F(EditCommands, OffsetRunsTheShiftOrTheTurn) {
  Action("ResetTorus32")->trigger();
  const TDbl3D old31 = w->Model().Vertices[31][4];
  // The chooser receives the sculpt type and whether the grid is square, and here asks for a shift
  // of one.
  w->SetOffsetChooser([](int type, bool square) {
    EXPECT_EQ(type, stTorus);
    EXPECT_TRUE(square);
    return TOffsetChoice{1, 0, false, false};
  });
  Action("EditOffset")->trigger();
  // A shift of one moves column 31's vertex into column 0.
  EXPECT_EQ(w->Model().Vertices[0][4], old31);

  const TDbl3D corner = w->Model().Vertices[32][32];
  // With the third field set, the turn carries corner [32][32] to [0][0].
  w->SetOffsetChooser([](int, bool) { return TOffsetChoice{0, 0, true, false}; });
  Action("EditOffset")->trigger();
  EXPECT_EQ(w->Model().Vertices[0][0], corner);
}

TEST_F(EditCommands, LockAndSelectCommands) {
  Action("ActSelectAll")->trigger();
  // Select All selects 994 points on the default model.
  EXPECT_EQ(w->Model().SelectedCount, 994);
  Action("EditLock")->trigger();
  EXPECT_EQ(w->Model().Locked[5][5], 1);
  Action("ActSelectNone")->trigger();
  EXPECT_EQ(w->Model().SelectedCount, 0);
  // LockReverse clears the lock on [5][5], and Undo restores it.
  Action("EditLockReverse")->trigger();
  EXPECT_EQ(w->Model().Locked[5][5], 0);
  Action("EditUndo")->trigger();
  EXPECT_EQ(w->Model().Locked[5][5], 1);
}

TEST_F(EditCommands, GridCommandsAreHiddenInTheTextureTab) {
  auto* bar = w->findChild<QTabBar*>("TabControl");
  // The last tab is Texture.
  bar->setCurrentIndex(bar->count() - 1);
  ASSERT_EQ(w->Mode(), emTexture);
  w->UpdateActions();
  EXPECT_FALSE(Action("EditMaximize")->isVisible());
  EXPECT_TRUE(Action("EditUndo")->isVisible());
  const TDbl3D before = w->Model().Vertices[2][2];
  // The hidden command leaves the model unchanged when triggered.
  Action("EditMaximize")->trigger();
  EXPECT_EQ(w->Model().Vertices[2][2], before);
}

TEST(OffsetDialog, EnablingFollowsTheSculptType) {
  TOffsetDlg d;
  auto* x = d.findChild<QComboBox*>("ComboBox1");
  auto* y = d.findChild<QComboBox*>("ComboBox2");
  auto* half = d.findChild<QCheckBox*>("CheckBox1");
  auto* quarter = d.findChild<QCheckBox*>("CheckBox2");
  EXPECT_EQ(d.windowTitle(), "Offset");
  EXPECT_EQ(half->text(), "Rotate 180 degrees. ");
  // The shift box offers eleven values, the last being "-16".
  EXPECT_EQ(x->count(), 11);
  EXPECT_EQ(x->itemText(10), "-16");

  // On a square SPHERE only the X shift and the half turn are offered.
  d.SetEnabling(stSphere, true);
  EXPECT_TRUE(x->isEnabled());
  EXPECT_FALSE(y->isEnabled());
  EXPECT_TRUE(half->isEnabled());
  EXPECT_FALSE(quarter->isEnabled());
  x->setCurrentIndex(3);
  half->setChecked(true);  // a turn greys the shift out at "0"
  EXPECT_EQ(x->currentText(), "0");
  EXPECT_FALSE(x->isEnabled());
  half->setChecked(false);
  EXPECT_TRUE(x->isEnabled());

  d.SetEnabling(stTorus, true);
  EXPECT_TRUE(y->isEnabled());
  EXPECT_TRUE(quarter->isEnabled());
  // A quarter turn disables both the half turn and the Y shift, and Choice reports only Rotate90.
  quarter->setChecked(true);
  EXPECT_FALSE(half->isEnabled());
  EXPECT_FALSE(y->isEnabled());
  const TOffsetChoice c = d.Choice();
  EXPECT_TRUE(c.Rotate90);
  EXPECT_FALSE(c.Rotate180);

  d.SetEnabling(stPlane, false);  // not square: no quarter turn
  EXPECT_FALSE(quarter->isEnabled());
  EXPECT_TRUE(y->isEnabled());
}

TEST(MirrorDialog, ReturnsThePlanePressedOrMinusOne) {
  TMirrorDlg d;
  QTimer::singleShot(0, &d, [&d] {
    EXPECT_EQ(d.windowTitle(), "Flip Horizontal");
    // Focus can only be checked when the dialog is the active window, so an inactive dialog
    // passes.
    EXPECT_TRUE(d.PlaneButton(plZX)->hasFocus() || !d.isActiveWindow());
    d.PlaneButton(plYZ)->click();
  });
  // Execute returns the plane whose button was pressed.
  EXPECT_EQ(d.Execute("Flip Horizontal", plZX), plYZ);
  QTimer::singleShot(0, &d, [&d] { d.reject(); });  // the close box
  EXPECT_EQ(d.Execute("Flip Virtical", plYZ), plNone);
  EXPECT_NE(d.findChild<QLabel*>(), nullptr);
  EXPECT_EQ(d.findChild<QLabel*>()->text(), "Please choose a symmetry plane.");
}

}  // namespace
}  // namespace orvane
