// The HOOP tab in the real window: a hoop point dragged with the mouse, the linked rows
// following at their own sizes, undo, and the view of a diagonal rung.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QImage>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "modes/extrude/extrude.h"
#include "modes/hoop/hoop.h"
#include "support/window_test.h"

namespace orvane {
namespace {

// Half the rung length of row k: the size a linked row scales the edited shape to.
double HalfRung(const TSculptData& m, const TGridGeometry& g, int k) {
  const TDbl3D& a = m.Vertices[0][k];
  const TDbl3D& b = m.Vertices[g.MidColumn][k];
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z)) / 2;
}

class HoopTab : public TWindowTest {
 protected:
  // Each test opens the window itself, with its own RotateDegree.
  void SetUp() override {}
  void Open(int rotateDegree = 30) {
    QSettings(SettingsPath(), QSettings::IniFormat).setValue("Setup/RotateDegree", rotateDegree);
    OpenWindow();
    hoop = dynamic_cast<THoopMode*>(w->ModeObject(emHoop));
    ASSERT_NE(hoop, nullptr);
  }
  // No message is expected: each one fails the test where it shows.
  TUserDialogs Dialogs() override {
    TUserDialogs d = TWindowTest::Dialogs();
    d.Message = [](TMessageKind, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    return d;
  }
  bool Offered(const QAction& a) const override { return a.isVisible() && a.isEnabled(); }
  // The pixel of point (column, edited row) in the HOOP view.
  QPoint At(int column) {
    const TDPoint p = hoop->Plane().To(w->Model().Vertices[column][w->Grid().HoopRow]);
    return {hoop->ViewX(p.X), hoop->ViewY(p.Y)};
  }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Image(), (from + to) / 2);
    QTest::mouseMove(Image(), to);
    QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, to);
  }

  THoopMode* hoop = nullptr;
};

TEST_F(HoopTab, DraggingAHoopPointReshapesTheLinkedRowsAtTheirSizesInOneUndoStep) {
  Open();
  ShowTab(emHoop);
  const TGridGeometry& g = w->Grid();
  const int row = g.HoopRow, small = 3, large = 14, free = 20;
  hoop->HoopSides()[free] = 0;
  const auto before = std::make_unique<TSculptData>(w->Model());
  const double r = HalfRung(*before, g, row);
  const double rSmall = HalfRung(*before, g, small), rLarge = HalfRung(*before, g, large);
  ASSERT_GT(rLarge - rSmall, 0.2);  // two rows of clearly different size
  const int steps = Steps();

  // The top of the hoop, 20 pixels up: 10 levels at zoom 2.
  Drag(At(8), At(8) - QPoint(0, 20));
  EXPECT_EQ(w->DragState(), dsNone);
  const TSculptData& now = w->Model();
  const double lift = 10.0 / 127.0;
  EXPECT_NEAR(now.Vertices[8][row].Y, before->Vertices[8][row].Y + lift, 1e-9);
  EXPECT_NEAR(now.Vertices[8][row].X, before->Vertices[8][row].X, 1e-9);
  EXPECT_NEAR(now.Vertices[8][row].Z, before->Vertices[8][row].Z, 1e-9);
  // Each linked row's top rises by the same share of its own size.
  EXPECT_NEAR(now.Vertices[8][small].Y - before->Vertices[8][small].Y, lift * rSmall / r, 1e-9);
  EXPECT_NEAR(now.Vertices[8][large].Y - before->Vertices[8][large].Y, lift * rLarge / r, 1e-9);
  EXPECT_NEAR(now.Vertices[0][large].X, before->Vertices[0][large].X, 1e-9);  // the rung stays
  for (int i = 0; i < g.ColumnCount; ++i) EXPECT_EQ(now.Vertices[i][free], before->Vertices[i][free]) << i;
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_TRUE(w->MeshDirty());

  Trigger("EditUndo");
  EXPECT_EQ(Steps(), steps);
  for (int k : {row, small, large})
    for (int i = 0; i < g.ColumnCount; ++i) EXPECT_EQ(w->Model().Vertices[i][k], before->Vertices[i][k]) << k << " " << i;
  Screenshot(w.get(), "hoop-sphere");
}

TEST_F(HoopTab, DiagonalRungWidensTheViewAndDragsStayInItsPlane) {
  Open(45);
  // In the BEND view every rail point is turned by 45 degrees: the rungs run diagonally.
  ShowTab(emBend);
  const QPoint from(1, 1), to(Image()->width() - 2, Image()->height() - 2);
  Drag(from, to);
  ASSERT_GT(w->Model().SelectedCount, 2);
  Trigger("EditRotate0");
  Trigger("ActSelectNone");

  ShowTab(emHoop);
  // The rows rebuilt between the turned rails keep their rungs close to the diagonal.
  const double angle = std::remainder(hoop->Plane().Angle, std::numbers::pi / 2);
  EXPECT_NEAR(std::abs(angle), std::numbers::pi / 4, 0.01);
  const int levels = hoop->Plane().WidthLevels();
  EXPECT_GE(levels, 355);  // up to 255 times root 2 on the exact diagonal
  EXPECT_LE(levels, 361);
  const TViewMetrics m = ViewMetrics(w->Settings());
  EXPECT_EQ(Image()->Picture().width(), levels * m.Zoom + 2 * m.Margin);
  EXPECT_EQ(Image()->Picture().height(), 255 * m.Zoom + 2 * m.Margin);
  Screenshot(w.get(), "hoop-diagonal");
  Screenshot(Image(), "hoop-diagonal-view");

  const int row = w->Grid().HoopRow;
  const auto before = std::make_unique<TSculptData>(w->Model());
  const QPoint at = At(4);
  Drag(at, at + QPoint(20, -10));
  const TSculptData& now = w->Model();
  const TDPoint p0 = hoop->Plane().To(before->Vertices[4][row]), p1 = hoop->Plane().To(now.Vertices[4][row]);
  EXPECT_NEAR(p1.X - p0.X, 10.0 / 127.0, 1e-9);
  EXPECT_NEAR(p1.Y - p0.Y, 5.0 / 127.0, 1e-9);
  // Along the rung, nothing across it.
  const double phi = hoop->Plane().Angle;
  EXPECT_NEAR(now.Vertices[4][row].X - before->Vertices[4][row].X, std::cos(phi) * 10.0 / 127.0, 1e-9);
  EXPECT_NEAR(now.Vertices[4][row].Z - before->Vertices[4][row].Z, std::sin(phi) * 10.0 / 127.0, 1e-9);
  EXPECT_NE(now.Vertices[4][row + 4], before->Vertices[4][row + 4]);  // a linked row followed

  // A background picture sits centred on the rung's midpoint.
  QImage picture(200, 200, QImage::Format_RGB32);
  picture.fill(QColor(40, 120, 200));
  const QString path = dir.filePath("back.png");
  ASSERT_TRUE(picture.save(path));
  next = TFileChoice{path, 1};
  Trigger("ViewLoadBkground");
  EXPECT_TRUE(hoop->HasBackground());
  EXPECT_TRUE(hoop->ShowBackground());
  Screenshot(w.get(), "hoop-diagonal-background");
  Screenshot(Image(), "hoop-diagonal-background-view");
}

TEST_F(HoopTab, CommandsRunThroughTheirMenuActionsAndUndo) {
  struct Case {
    const char* Action;
    int Steps;  // a preset records a second identical step
    bool Reshapes = true;  // the default sphere's rows are circles already
  };
  const Case cases[] = {{"EditRotate0", 1}, {"EditRotate1", 1}, {"EditHorizontal", 1}, {"EditVertical", 1},
                        {"EditEqual", 1},   {"EditSmooth", 1},  {"ShapeOctagon", 2},   {"ShapePrism", 2},
                        {"ShapeCylinder", 2, false}};
  Open();
  ShowTab(emHoop);
  const int row = w->Grid().HoopRow;
  for (const Case& c : cases) {
    // A band round the upper half of the hoop: columns 1 .. 15 of the edited row.
    Drag(QPoint(1, 1), QPoint(Image()->width() - 2, At(0).y() - 3));
    ASSERT_EQ(w->Model().SelectedCount, 15) << c.Action;
    const auto before = std::make_unique<TSculptData>(w->Model());
    const int steps = Steps();
    Trigger(c.Action);
    EXPECT_EQ(Steps(), steps + c.Steps) << c.Action;
    int moved = 0;
    for (int i = 0; i < w->Grid().ColumnCount; ++i) moved += w->Model().Vertices[i][row] == before->Vertices[i][row] ? 0 : 1;
    if (!c.Reshapes) moved = 1;
    EXPECT_GT(moved, 0) << c.Action;
    // The linked rows took the new shape too.
    if (c.Reshapes) {
      EXPECT_NE(w->Model().Vertices[5][row + 6], before->Vertices[5][row + 6]) << c.Action;
    }
    for (int k = 0; k < c.Steps; ++k) Trigger("EditUndo");
    for (int i = 0; i < w->Grid().ColumnCount; ++i)
      ASSERT_EQ(w->Model().Vertices[i][row], before->Vertices[i][row]) << c.Action << " " << i;
  }
  Trigger("ShapeOctagon");
  Screenshot(Image(), "hoop-octagon-view");
}

TEST_F(HoopTab, FourRotationSymmetryFromTheViewMenuTurnsTheDragToThePartners) {
  Open();
  ShowTab(emHoop);
  w->findChild<QAction*>("ViewSymmetry4Rotation")->trigger();
  ASSERT_EQ(w->ViewState().SymmetryMode, 4);
  const int row = w->Grid().HoopRow;
  const auto plane = [&](int column) { return hoop->Plane().To(w->Model().Vertices[column][row]); };
  const TDPoint centre{(plane(0).X + plane(16).X) / 2, (plane(0).Y + plane(16).Y) / 2};
  // Column 4 pulled outwards, up and to the left: its quarter-turn partners follow.
  Drag(At(4), At(4) + QPoint(-30, -30));
  const TDPoint p = plane(4);
  const TDPoint want[] = {{centre.X + (p.Y - centre.Y), centre.Y - (p.X - centre.X)},
                          {2 * centre.X - p.X, 2 * centre.Y - p.Y},
                          {centre.X - (p.Y - centre.Y), centre.Y + (p.X - centre.X)}};
  for (int n = 0; n < 3; ++n) {
    EXPECT_NEAR(plane(12 + 8 * n).X, want[n].X, 1e-9) << n;
    EXPECT_NEAR(plane(12 + 8 * n).Y, want[n].Y, 1e-9) << n;
  }
  Screenshot(Image(), "hoop-four-rotation-view");
}

TEST_F(HoopTab, SteppingTheRowFitsTheViewToTheNewRung) {
  Open();
  ShowTab(emHoop);
  const int row = w->Grid().HoopRow;
  const auto centreZ = [&](int k) {
    return (w->Model().Vertices[0][k].Z + w->Model().Vertices[w->Grid().MidColumn][k].Z) / 2;
  };
  EXPECT_DOUBLE_EQ(hoop->Plane().CentreZ, centreZ(row));
  QTest::mouseClick(w->findChild<QToolButton*>("spBtnGUp"), Qt::LeftButton);
  ASSERT_EQ(w->Grid().HoopRow, row + 1);
  EXPECT_DOUBLE_EQ(hoop->Plane().CentreZ, centreZ(row + 1));
  // The marker of the new row's top point is where the view says it is.
  QTest::mouseClick(Image(), Qt::LeftButton, Qt::NoModifier, At(8));
  EXPECT_EQ(w->Model().Selected[8][row + 1], 1);
  EXPECT_EQ(w->Model().SelectedCount, 1);
}

TEST_F(HoopTab, SidesSmoothRunsTheExtrudeSmoothingOnTheExtrudeMarks) {
  Open();
  auto* extrude = dynamic_cast<TExtrudeMode*>(w->ModeObject(emExtrude));
  ASSERT_NE(extrude, nullptr);
  FillMarks(extrude->ExtrudeSides(), 0);
  for (int k : {4, 12, 20}) extrude->ExtrudeSides()[k] = 1;
  FillMarks(hoop->HoopSides(), 1);  // the HOOP marks play no part
  ShowTab(emHoop);
  const auto before = std::make_unique<TSculptData>(w->Model());
  const int steps = Steps();
  Trigger("SideSmooth");
  EXPECT_EQ(Steps(), steps + 1);
  const auto inHoop = std::make_unique<TSculptData>(w->Model());
  int moved = 0;
  for (int i = 0; i < w->Grid().ColumnCount; ++i)
    for (int k = 0; k < w->Grid().RowCount; ++k) moved += inHoop->Vertices[i][k] == before->Vertices[i][k] ? 0 : 1;
  EXPECT_GT(moved, 100);

  Trigger("EditUndo");
  ShowTab(emExtrude);
  Trigger("SideSmooth");
  for (int i = 0; i < w->Grid().ColumnCount; ++i)
    for (int k = 0; k < w->Grid().RowCount; ++k)
      ASSERT_EQ(w->Model().Vertices[i][k], inHoop->Vertices[i][k]) << i << " " << k;
}

}  // namespace
}  // namespace orvane
