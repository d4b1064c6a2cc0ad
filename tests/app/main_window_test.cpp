// The main window spine: start-up state, first show, status bar, idle refresh, settings at exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QSettings>
#include <QTabBar>
#include <QTest>

#include "support/window_test.h"

namespace orvane {
namespace {

// Fixture whose SetUp does nothing, so each test creates its own window through MakeWindow or
// OpenWindow and can look at it before and after its first show.
class MainWindow : public TWindowTest {
 protected:
  // Each test starts its window itself: the start is what these tests look at.
  void SetUp() override {}
};

// A window that is made but never shown stays in its starting state: no mode, a disabled image,
// and mesh and texture both marked dirty. Waiting 50 ms and processing events must still build no
// mesh and upload no texture.
TEST_F(MainWindow, NothingHappensBeforeTheFirstShow) {
  MakeWindow();
  EXPECT_EQ(w->windowTitle(), "ORVANE -Sculpted Prim Editor-");
  EXPECT_TRUE(w->Starting());
  EXPECT_EQ(w->Mode(), emNone);
  EXPECT_FALSE(w->findChild<QWidget*>("Image")->isEnabled());
  EXPECT_TRUE(w->MeshDirty());
  EXPECT_TRUE(w->TextureDirty());
  QTest::qWait(50);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->MeshBuilds(), 0);  // the idle handler waits for the window
  EXPECT_EQ(w->TextureUploads(), 0);
  EXPECT_EQ(w->Mode(), emNone);
}

// The default model is a 32x32 sphere with all seven tabs and LATHE active. Its grid has 33
// columns, one more than the aspect's 32; the torus below gives 129 for 128.
TEST_F(MainWindow, StartsWithANewSphereAndItsStatusTexts) {
  OpenWindow();
  EXPECT_FALSE(w->Starting());
  EXPECT_EQ(Status(0), "SculptType:SPHERE");
  EXPECT_EQ(Status(1), "Aspect Ratio:32x32");
  EXPECT_EQ(Status(2), "Sculpted Prim:Initial Data");
  EXPECT_EQ(Status(3), "Texture:Initial Data");
  EXPECT_EQ(TabTexts(), (QStringList{"LATHE", "EXTRUDE", "BEND", "HOOP", "CLAY", "Bitmap", "Texture"}));
  EXPECT_EQ(w->Mode(), emLathe);
  EXPECT_GT(w->findChild<QTabBar*>("TabControl")->height(), 10);  // the strip is really laid out
  EXPECT_TRUE(w->findChild<QWidget*>("Image")->isEnabled());
  EXPECT_EQ(w->Model().SculptType, stSphere);
  EXPECT_EQ(w->Model().SelectedCount, 0);
  EXPECT_EQ(w->Grid().ColumnCount, 33);
  // LATHE shows the section buttons and the read-out, not the pens or Bitmap controls
  EXPECT_TRUE(w->findChild<QWidget*>("spBtnGUp")->isVisible());
  EXPECT_TRUE(w->findChild<QWidget*>("LBY")->isVisible());
  EXPECT_FALSE(w->findChild<QWidget*>("SpBtnPen0")->isVisible());
  EXPECT_FALSE(w->findChild<QWidget*>("NEX")->isVisible());
}

// The first show leads to one mesh build and one texture upload. Two NewModel calls before the
// next idle turn then raise MeshBuilds only from 1 to 2.
TEST_F(MainWindow, IdleRefreshesMeshThenTextureAndCoalescesEdits) {
  MakeWindow();
  w->show();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(w->MeshBuilds(), 1);
  EXPECT_EQ(w->TextureUploads(), 1);
  EXPECT_FALSE(w->MeshDirty());
  EXPECT_FALSE(w->TextureDirty());

  w->NewModel(stTorus, ar64x16);  // two edits before the next idle turn
  w->NewModel(stPlane, ar16x64);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(w->MeshBuilds(), 2);
  EXPECT_EQ(Status(0), "SculptType:PLANE");
  EXPECT_EQ(Status(1), "Aspect Ratio:16x64");
  // The status and tabs follow the second call only; a PLANE keeps just CLAY, Bitmap and Texture.
  EXPECT_EQ(TabTexts(), (QStringList{"CLAY", "Bitmap", "Texture"}));
}

TEST_F(MainWindow, NewCommandsResetTheModelAndTabs) {
  OpenWindow();
  auto* torus128 = w->findChild<QAction*>("ResetTorus128");
  ASSERT_NE(torus128, nullptr);
  // ResetTorus128 gives aspect 128x8. The torus drops HOOP, and TabModes maps its third tab to
  // emBendTorus.
  torus128->trigger();
  EXPECT_EQ(w->Model().SculptType, stTorus);
  EXPECT_EQ(w->Model().Aspect, ar128x8);
  EXPECT_EQ(w->Grid().ColumnCount, 129);
  EXPECT_EQ(TabTexts(), (QStringList{"LATHE", "EXTRUDE", "BEND", "CLAY", "Bitmap", "Texture"}));
  EXPECT_EQ(w->TabModes()[2], emBendTorus);
  EXPECT_EQ(w->Mode(), emLathe);

  auto* bar = w->findChild<QTabBar*>("TabControl");
  bar->setCurrentIndex(5);  // Texture: only the pens remain
  EXPECT_EQ(w->Mode(), emTexture);
  EXPECT_TRUE(w->findChild<QWidget*>("SpBtnPen0")->isVisible());
  EXPECT_TRUE(w->findChild<QWidget*>("CBPenWidth")->isVisible());
  EXPECT_FALSE(w->findChild<QWidget*>("LBY")->isVisible());
  EXPECT_FALSE(w->findChild<QWidget*>("spBtnGLk")->isVisible());
  // 2048x128 is the 128x8 aspect times 16 both ways; the 32x32 sphere below shows at 512x512, also
  // times 16.
  EXPECT_EQ(w->findChild<QWidget*>("Image")->size(), QSize(2048, 128));
}

TEST_F(MainWindow, StoredViewLevelAndPenWidthAreApplied) {
  {
    // The inner scope destroys the QSettings object, which writes the values to the file before
    // MakeWindow reads it.
    QSettings store(SettingsPath(), QSettings::IniFormat);
    store.setValue("Setup/View Level", "3");
    store.setValue("TxDraw/PenWdith", "7");
  }
  MakeWindow();
  // A stored View Level of 3 comes back as 2, and only ViewLevel02 is checked.
  EXPECT_EQ(w->Settings().ViewLevel, 2);
  EXPECT_TRUE(w->findChild<QAction*>("ViewLevel02")->isChecked());
  EXPECT_FALSE(w->findChild<QAction*>("ViewLevel01")->isChecked());
  // With a stored pen width of 7 the combo has no current item (index -1), yet it still lists
  // seven widths, with 10px at index 3.
  EXPECT_EQ(w->findChild<QComboBox*>("CBPenWidth")->currentIndex(), -1);
  EXPECT_EQ(w->findChild<QComboBox*>("CBPenWidth")->count(), 7);
  EXPECT_EQ(w->findChild<QComboBox*>("CBPenWidth")->itemText(3), "10px");
}

TEST_F(MainWindow, ViewLevelCommandChangesTheSettingAndRebuildsTheMesh) {
  MakeWindow();
  w->show();
  ASSERT_TRUE(WaitIdle());
  const int builds = w->MeshBuilds();
  // ViewLevel04 stores level 4, and the next idle turn rebuilds the mesh exactly once.
  w->findChild<QAction*>("ViewLevel04")->trigger();
  EXPECT_EQ(w->Settings().ViewLevel, 4);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(w->MeshBuilds(), builds + 1);
}

TEST_F(MainWindow, SettingsAreSavedAtExitWithTheWindowState) {
  MakeWindow();
  w->showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // QTRY polls for up to 2000 ms, because the maximised state may arrive after the window is
  // exposed.
  QTRY_VERIFY_WITH_TIMEOUT(w->isMaximized(), 2000);
  w.reset();  // settings are written at exit
  // The state is stored as the string "1" under Setup/Maximized Window.
  EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value("Setup/Maximized Window").toString(), "1");
  MakeWindow();  // the next start asks for a maximised window
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST_F(MainWindow, TextureTabShowsThePaintedTextureAndDispMeshTogglesTheOverlay) {
  OpenWindow();
  EXPECT_NE(w->Textures().PreviewColour, w->Textures().PaintedColour);  // the overlay is on at start
  // ViewDispCtrl is the Disp Mesh toggle. Turning the overlay off makes PreviewColour equal to
  // PaintedColour, and the last tab, Texture, then shows PaintedColour.
  w->findChild<QAction*>("ViewDispCtrl")->trigger();
  EXPECT_FALSE(w->Textures().ShowOverlay);
  EXPECT_EQ(w->Textures().PreviewColour, w->Textures().PaintedColour);
  auto* bar = w->findChild<QTabBar*>("TabControl");
  bar->setCurrentIndex(bar->count() - 1);
  auto* image = w->findChild<TEditImage*>("Image");
  EXPECT_EQ(image->Picture(), w->Textures().PaintedColour);
  EXPECT_EQ(image->size(), QSize(512, 512));
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST_F(MainWindow, ViewMenuZoomGridAndSymmetry) {
  OpenWindow();
  // Zoom05 sets both ZoomFactor and the stored Zoom to 5, but its check mark appears only after
  // UpdateActions.
  w->findChild<QAction*>("Zoom05")->trigger();
  EXPECT_EQ(w->ZoomFactor(), 5.0);
  EXPECT_EQ(w->Settings().Zoom, 5);
  w->UpdateActions();
  EXPECT_TRUE(w->findChild<QAction*>("Zoom05")->isChecked());
  w->findChild<QAction*>("Grid08")->trigger();
  EXPECT_EQ(w->Settings().Grid, 8);
  w->findChild<QAction*>("ViewSymmetry4Mirror")->trigger();
  // ViewSymmetry4Mirror stores SymmetryMode 3.
  EXPECT_EQ(w->ViewState().SymmetryMode, 3);
  // Symmetry is offered where it means something: EXTRUDE and HOOP
  auto* symmetry = qobject_cast<QMenu*>(w->findChild<QAction*>("ViewSymmetry4Mirror")->parent());
  ASSERT_NE(symmetry, nullptr);
  w->UpdateActions();
  EXPECT_FALSE(symmetry->menuAction()->isVisible());
  w->findChild<QTabBar*>("TabControl")->setCurrentIndex(1);
  w->UpdateActions();
  EXPECT_TRUE(symmetry->menuAction()->isVisible());
  // the menu order
  QStringList titles;
  // The View menu is the parent of ViewDispCtrl. Separators are skipped, so the first five titled
  // entries can be compared in order.
  for (QAction* a : qobject_cast<QMenu*>(w->findChild<QAction*>("ViewDispCtrl")->parent())->actions())
    if (!a->isSeparator()) titles << a->text();
  EXPECT_EQ(titles.mid(0, 5), (QStringList{"&Zoom", "&Grid", "Dis&p Mesh", "&Symmetry", "Level of &Detail"}));
}

}  // namespace
}  // namespace orvane
