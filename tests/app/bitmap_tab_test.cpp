// The Bitmap tab in the real window: cells rubber-banded, nudged with the buttons, copied and
// pasted elsewhere with the shortcuts, every step undone; the table at two zooms.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/dialogs/file_dialogs.h"
#include "app/edit_view/edit_image.h"
#include "app/main_window.h"
#include "drawing/view_transform.h"
#include "modes/bitmap/bitmap.h"
#include "support/window_test.h"

namespace orvane {
namespace {

class BitmapTab : public TWindowTest {
 protected:
  void SetUp() override { OpenWindow({1200, 900}); }
  TBitmapMode& Bitmap() { return *dynamic_cast<TBitmapMode*>(w->ModeObject(emBitmap)); }
  QPoint In(int column, int row) { return Bitmap().CellOrigin(column, row) + QPoint(4, 4); }
  void Band(std::pair<int, int> from, std::pair<int, int> to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QPoint a = In(from.first, from.second), b = In(to.first, to.second);
    QTest::mousePress(Image(), Qt::LeftButton, keys, a);
    QTest::mouseMove(Image(), (a + b) / 2);
    QTest::mouseMove(Image(), b);
    QTest::mouseRelease(Image(), Qt::LeftButton, keys, b);
  }
  void Undo() { Trigger("EditUndo"); }
};

TEST_F(BitmapTab, BandNudgeCopyPasteAndUndoEachStep) {
  Trigger("ResetPlane32");
  ShowTab(emBitmap);
  const auto start = std::make_unique<TSculptData>(w->Model());

  // A 3 x 2 band of cells.
  Band({12, 4}, {10, 5});
  ASSERT_EQ(w->Model().SelectedCount, 6);
  EXPECT_EQ(w->Model().Selected[11][5], 1);
  const auto banded = std::make_unique<TSculptData>(w->Model());

  // Nudged 4 levels up in Y with the button.
  w->findChild<QSpinBox*>("SE1")->setValue(4);
  QTest::mouseClick(w->findChild<QToolButton*>("spBtnYUp"), Qt::LeftButton);
  EXPECT_NEAR(w->Model().Vertices[11][5].Y, banded->Vertices[11][5].Y + 4 / 127.0, 1e-12);
  EXPECT_EQ(w->Model().Vertices[13][5], banded->Vertices[13][5]);
  EXPECT_EQ(w->Model().BaseVertices[11][5], w->Model().Vertices[11][5]);  // committed
  const auto nudged = std::make_unique<TSculptData>(w->Model());

  // Copied, then pasted onto one cell elsewhere: the block's highest column (its leftmost
  // cell on the screen) and its first row land on that cell.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(Bitmap().PointClip().Width, 3);
  Band({25, 20}, {25, 20});
  ASSERT_EQ(w->Model().SelectedCount, 1);
  const auto target = std::make_unique<TSculptData>(w->Model());
  QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
  for (int dc = 0; dc < 3; ++dc)
    for (int dr = 0; dr < 2; ++dr) {
      EXPECT_EQ(w->Model().Vertices[23 + dc][20 + dr], nudged->Vertices[10 + dc][4 + dr]) << dc << " " << dr;
      EXPECT_EQ(w->Model().Selected[23 + dc][20 + dr], 1);
    }
  EXPECT_EQ(w->Model().SelectedCount, 6);
  Screenshot(w.get(), "bitmap-plane-pasted");

  // Each step undoes on its own.
  Undo();
  EXPECT_EQ(w->Model().Vertices[24][21], target->Vertices[24][21]);
  EXPECT_EQ(w->Model().SelectedCount, 1);
  Undo();  // the band on the target cell
  EXPECT_EQ(w->Model().SelectedCount, 6);
  Undo();  // the nudge
  EXPECT_EQ(w->Model().Vertices[11][5], banded->Vertices[11][5]);
  Undo();  // the first band
  EXPECT_EQ(w->Model().SelectedCount, 0);
  EXPECT_EQ(w->Model().Vertices[11][5], start->Vertices[11][5]);
}

TEST_F(BitmapTab, ShiftBandDeselectsAndTheReadoutShowsTheCellLevels) {
  Trigger("ResetSphere32");
  ShowTab(emBitmap);
  Band({20, 3}, {15, 6});
  ASSERT_EQ(w->Model().SelectedCount, 24);
  Band({17, 4}, {16, 5}, Qt::ShiftModifier);
  EXPECT_EQ(w->Model().SelectedCount, 20);
  EXPECT_EQ(w->Model().Selected[16][4], 0);

  w->ImageMouseMove(Qt::NoButton, Qt::NoModifier, In(9, 7).x(), In(9, 7).y());
  const auto levels = VertexLevels(w->Model().Vertices, 9, 7);
  EXPECT_EQ(w->findChild<QLabel*>("LBX")->text().toInt(), levels[0]);
  EXPECT_EQ(w->findChild<QLabel*>("LBY")->text().toInt(), levels[1]);
  EXPECT_EQ(w->findChild<QLabel*>("LBZ")->text().toInt(), levels[2]);
}

TEST_F(BitmapTab, TheTabHasItsOwnZoom) {
  for (const char* model : {"ResetSphere32", "ResetSphere4"}) {
    Trigger(model);
    ShowTab(emBitmap);
    Band({2, 2}, {1, 4});
    for (const char* zoom : {"Zoom02", "Zoom08"}) {
      Trigger(zoom);
      const int cell = Bitmap().CellSize() + 2;
      EXPECT_EQ(Image()->Picture().width(), cell * w->Grid().ColumnCount) << model << " " << zoom;
      EXPECT_EQ(Image()->Picture().height(), cell * w->Grid().RowCount) << model << " " << zoom;
      Screenshot(w.get(), QString("bitmap-%1-%2").arg(model, zoom));
    }
    EXPECT_EQ(w->Settings().ZoomBitmap, 8);
  }
  // The other views keep their zoom.
  ShowTab(emClay);
  EXPECT_EQ(w->Settings().Zoom, 2);
}

}  // namespace
}  // namespace orvane
