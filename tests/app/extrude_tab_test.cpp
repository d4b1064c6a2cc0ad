// The EXTRUDE tab in the real window: section points dragged with the mouse under every
// symmetry, the linked rows following, the commands through their menu actions, the
// borrowed presets of other tabs, the background picture and EXTRUDE text.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/file_dialogs.h"
#include "app/edit_view/edit_image.h"
#include "app/main_window.h"
#include "modes/extrude/extrude.h"
#include "support/window_test.h"

namespace orvane {
namespace {

class ExtrudeTab : public TWindowTest {
 protected:
  TExtrudeMode& Extrude() { return *dynamic_cast<TExtrudeMode*>(w->ModeObject(emExtrude)); }
  QPoint At(int column, int row) {
    const TDbl3D& v = w->Model().Vertices[column][row];
    return {Extrude().ViewX(v.X), Extrude().ViewY(v.Y)};
  }
  void Drag(QPoint from, QPoint by) {
    QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Image(), from + by / 2);
    QTest::mouseMove(Image(), from + by);
    QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, from + by);
  }
  int Differences(const TSculptData& a) const {
    int n = 0;
    for (int i = 0; i < w->Grid().ColumnCount; ++i)
      for (int k = 0; k < w->Grid().RowCount; ++k) n += a.Vertices[i][k] == w->Model().Vertices[i][k] ? 0 : 1;
    return n;
  }
};

struct TPartnerRule {
  int Column;
  double FromX, FromY;  // the partner's X and Y as multiples of the moved point's X and Y ...
  bool Swap;            // ... taken from (Y, X) instead of (X, Y)
};

TEST_F(ExtrudeTab, DraggingACapPointMovesItsPartnersAndTheirLinkedRowsInOneUndoStep) {
  struct Case {
    const char* Action;
    std::vector<TPartnerRule> Partners;
  };
  const Case cases[] = {
      {"ViewSymmetryNone", {}},
      {"ViewSymmetryMirror", {{13, -1, 1, false}}},
      {"ViewSymmetryRotation", {{19, -1, -1, false}}},
      {"ViewSymmetry4Mirror", {{19, -1, -1, false}, {13, -1, 1, false}, {29, 1, -1, false}}},
      {"ViewSymmetry4Rotation", {{11, -1, 1, true}, {19, -1, -1, false}, {27, 1, -1, true}}},
  };
  for (const Case& c : cases) {
    Trigger("ResetSphere32");
    ShowTab(emExtrude);
    Trigger(c.Action);
    const auto before = std::make_unique<TSculptData>(w->Model());
    const int steps = Steps();
    // Column 3 of the outline (the cap row): 20 pixels right and 10 up at zoom 2.
    Drag(At(3, 8), QPoint(20, -10));
    const TSculptData& now = w->Model();
    const TDbl3D p = now.Vertices[3][8];
    ASSERT_NEAR(p.X, before->Vertices[3][8].X - 10.0 / 127.0, 1e-9) << c.Action;
    ASSERT_NEAR(p.Y, before->Vertices[3][8].Y + 5.0 / 127.0, 1e-9) << c.Action;
    EXPECT_EQ(Steps(), steps + 1) << c.Action;
    std::vector<int> moved{3};
    for (const TPartnerRule& r : c.Partners) {
      const TDbl3D& q = now.Vertices[r.Column][8];
      EXPECT_NEAR(q.X, r.FromX * (r.Swap ? p.Y : p.X), 1e-9) << c.Action << " " << r.Column;
      EXPECT_NEAR(q.Y, r.FromY * (r.Swap ? p.X : p.Y), 1e-9) << c.Action << " " << r.Column;
      moved.push_back(r.Column);
    }
    for (int i = 0; i < 32; ++i) {
      const bool isMoved = std::find(moved.begin(), moved.end(), i) != moved.end();
      // The wall and the top cap's outline row follow a moved outline point; the heights stay.
      for (int k : {8, 12, 20, 24}) {
        EXPECT_EQ(now.Vertices[i][k] != before->Vertices[i][k], isMoved) << c.Action << " " << i << " " << k;
        EXPECT_EQ(now.Vertices[i][k].Z, before->Vertices[i][k].Z);
      }
      if (isMoved) {
        EXPECT_NEAR(now.Vertices[i][16].X, now.Vertices[i][8].X, 1e-9) << c.Action << " " << i;
        EXPECT_NEAR(now.Vertices[i][16].Y, now.Vertices[i][8].Y, 1e-9) << c.Action << " " << i;
      }
    }
    Screenshot(w.get(), QString("extrude-drag-%1").arg(c.Action));
    Trigger("EditUndo");
    EXPECT_EQ(Differences(*before), 0) << c.Action;
  }
}

TEST_F(ExtrudeTab, AFreeRowKeepsItsOutlineWhenTheSideMarksUnlinkIt) {
  Trigger("ResetCylinder32");
  ShowTab(emExtrude);
  ASSERT_EQ(w->Grid().ExtrudeRow, 8);
  Trigger("Sides08");  // rows 0..7, 16..23 and 32 linked, 8..15 and 24..31 free
  const auto before = std::make_unique<TSculptData>(w->Model());
  Drag(At(6, 8), QPoint(-30, 16));
  const TSculptData& now = w->Model();
  for (int k = 0; k < 33; ++k) {
    const bool linked = (k / 8) % 2 == 0;
    EXPECT_EQ(now.Vertices[6][k] != before->Vertices[6][k], linked || k == 8) << k;
    EXPECT_EQ(now.Vertices[7][k], before->Vertices[7][k]) << k;
  }
}

TEST_F(ExtrudeTab, RubberBandThenAFrameHandleScalesTheSection) {
  Trigger("ResetCylinder32");
  ShowTab(emExtrude);
  Drag(QPoint(2, 2), QPoint(Image()->width() - 4, Image()->height() - 4));
  ASSERT_EQ(w->Model().SelectedCount, 32);
  const auto before = std::make_unique<TSculptData>(w->Model());
  const int steps = Steps();
  // The top edge's handle (corner 0's Y, the largest Y) dragged down towards the pivot.
  const TSelectionFrame& f = w->Model().Frame;
  const QPoint handle(Extrude().ViewX((f.X[0] + f.X[3]) / 2), Extrude().ViewY(f.Y[0]));
  Drag(handle, QPoint(0, 40));
  EXPECT_LT(w->Model().Vertices[8][8].Y, before->Vertices[8][8].Y - 0.1);
  EXPECT_NEAR(w->Model().Vertices[8][8].X, before->Vertices[8][8].X, 1e-9);
  EXPECT_NEAR(w->Model().Vertices[8][30].Y, w->Model().Vertices[8][8].Y, 1e-9);
  EXPECT_EQ(Steps(), steps + 1);
}

struct TCommandCase {
  const char* Action;
  int Steps;  // undo steps recorded
};

TEST_F(ExtrudeTab, EveryCommandRunsThroughItsMenuActionAndUndoes) {
  const TCommandCase cases[] = {
      {"EditRotate0", 1},   {"EditRotate1", 1},   {"EditHorizontal", 1}, {"EditVertical", 1},
      {"EditEqual", 1},     {"EditEQCurves", 1},  {"EditTWist0", 1},     {"EditTwist1", 1},
      {"EditSmooth", 1},    {"EditOptimize", 1},  {"SideSmooth", 1},     {"ShapeFillPillar", 1},
      {"ShapeBall", 1},     {"ShapeCap", 1},      {"ShapeCone", 1},      {"ShapeBevel", 1},
      // A preset records a second identical step, so the first undo shows no change.
      {"ShapeCylinder", 2}, {"ShapePrism", 2},    {"ShapePillar", 2},    {"ShapePentagon", 2},
      {"ShapeHexagon", 2},  {"ShapeHeptagon", 2}, {"ShapeOctagon", 2},
  };
  ShowTab(emExtrude);
  // A ragged cap: the outline pulled in and out, then the whole cap selected.
  Drag(At(5, 8), QPoint(30, 20));
  Drag(At(21, 6), QPoint(-24, 12));
  Drag(QPoint(2, 2), QPoint(Image()->width() - 4, Image()->height() - 4));
  ASSERT_EQ(w->Model().Selected[7][4], 1);
  ASSERT_EQ(w->Model().Selected[7][9], 0);
  for (const TCommandCase& c : cases) {
    const auto before = std::make_unique<TSculptData>(w->Model());
    const int steps = Steps();
    Trigger(c.Action);
    EXPECT_EQ(Steps(), steps + c.Steps) << c.Action;
    EXPECT_GT(Differences(*before), 0) << c.Action;
    for (int n = 0; n < c.Steps; ++n) Trigger("EditUndo");
    EXPECT_EQ(Differences(*before), 0) << c.Action;
  }
}

TEST_F(ExtrudeTab, TheBitmapTabBorrowsTheSectionPillar) {
  ShowTab(emBitmap);
  Trigger("ShapePillar");  // four sides
  const TSculptData& m = w->Model();
  const double g = std::hypot(m.Vertices[0][5].X, m.Vertices[0][5].Y);
  EXPECT_NEAR(m.Vertices[8][5].X, 0.0, 1e-12);
  EXPECT_NEAR(m.Vertices[8][5].Y, g, 1e-12);
  EXPECT_NEAR(m.Vertices[4][5].X, g / 2, 1e-12);
}

TEST_F(ExtrudeTab, TheTorusCursorNeverStopsOnRowZero) {
  Trigger("ResetTorus32");
  ShowTab(emExtrude);
  for (int n = 0; n < 7; ++n) QTest::mouseClick(w->findChild<QWidget*>("spBtnGDn"), Qt::LeftButton);
  ASSERT_EQ(w->Grid().ExtrudeRow, 1);
  QTest::mouseClick(w->findChild<QWidget*>("spBtnGDn"), Qt::LeftButton);
  EXPECT_EQ(w->Grid().ExtrudeRow, 32);  // "<" from row 1 wraps past row 0
  // A pick on row 32 stays picked (row 0 is its seam twin).
  QTest::mouseClick(Image(), Qt::LeftButton, Qt::NoModifier, At(4, 32));
  EXPECT_EQ(w->Model().Selected[4][32], 1);
  EXPECT_EQ(w->Model().SelectedCount, 1);
}

TEST_F(ExtrudeTab, BackgroundPictureAndScreenshots) {
  // The cap web of a SPHERE.
  ShowTab(emExtrude);
  Drag(At(4, 8), QPoint(24, 24));
  Screenshot(w.get(), "extrude-sphere-cap-web");
  // A plain section with a background picture.
  Trigger("ResetCylinder32");
  ShowTab(emExtrude);
  QImage picture(400, 300, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 255 / 400, 120, y * 255 / 300));
  const QString path = dir.filePath("back.png");
  ASSERT_TRUE(picture.save(path));
  next = TFileChoice{path, 1};
  Trigger("ViewLoadBkground");
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  EXPECT_TRUE(Extrude().HasBackground());
  EXPECT_TRUE(Extrude().ShowBackground());
  const double x12 = w->Model().Vertices[12][8].X;
  Drag(At(12, 8), QPoint(-30, -20));
  EXPECT_NEAR(w->Model().Vertices[12][8].X, x12 + 15.0 / 127.0, 1e-9);
  const QImage view = Image()->Picture();
  const QPoint inside(Extrude().ViewX(0.1), Extrude().ViewY(0.1));
  EXPECT_NE(view.pixel(inside), qRgb(204, 204, 204));  // the picture, not the plain grey
  Screenshot(w.get(), "extrude-cylinder-background");
  QAction* show = w->findChild<QAction*>("ViewDispBkground");
  w->UpdateActions();
  EXPECT_TRUE(show->isChecked());
  show->trigger();
  EXPECT_FALSE(Extrude().ShowBackground());
  EXPECT_EQ(Image()->Picture().pixel(inside), qRgb(204, 204, 204));
}

}  // namespace
}  // namespace orvane
