// LATHE commands from the real window's menus and shortcuts: what they do and what undo records.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <cmath>
#include <numbers>

#include "app/render/offscreen_render.h"
#include "modes/lathe/lathe.h"
#include "preview/camera.h"
#include "support/window_test.h"

namespace orvane {
namespace {

constexpr double kR = 96.0 / 127;

double Radius(const TDbl3D& v) { return std::hypot(v.X, v.Y); }

class LatheCommandsTab : public TWindowTest {
 protected:
  void SetUp() override {
    OpenWindow();
    ActivateWindow();
    ASSERT_EQ(w->Mode(), emLathe);
    lathe = dynamic_cast<TLatheMode*>(w->ModeObject(emLathe));
    ASSERT_NE(lathe, nullptr);
  }
  // New models replace the edited one without asking; any message box would be a failure.
  TUserDialogs Dialogs() override {
    TUserDialogs d = TWindowTest::Dialogs();
    d.Message = [](TMessageKind, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    return d;
  }
  // Menu actions run only when the update pass shows and enables them.
  bool Offered(const QAction& a) const override { return a.isVisible() && a.isEnabled(); }
  // Undo steps recorded since the window started.
  int Steps() const { return (w->History().Newest - start + kHistorySize) % kHistorySize; }
  // Clicks the marker of a profile row; Shift adds it to the selection.
  void ClickRow(int row, Qt::KeyboardModifiers mods) {
    const TDbl3D& v = w->Model().Vertices[lathe->ProfileColumn()][row];
    const QPoint at(lathe->ViewX(Radius(v)), lathe->ViewY(v.Z));
    QTest::mouseClick(Image(), Qt::LeftButton, mods, at);
  }

  TLatheMode* lathe = nullptr;
  int start = 0;
};

TEST_F(LatheCommandsTab, BallIsOneUndoStep) {
  start = w->History().Newest;
  Trigger("ShapeBall");
  EXPECT_EQ(Steps(), 1);
  EXPECT_NEAR(Radius(w->Model().Vertices[0][16]), kR, 1e-9);
  EXPECT_NEAR(Radius(w->Model().Vertices[5][30]), kR * std::sin(30 * std::numbers::pi / 32), 1e-9);
  EXPECT_EQ(w->Model().BaseVertices[5][30], w->Model().Vertices[5][30]);  // committed
  Trigger("EditUndo");
  EXPECT_NEAR(Radius(w->Model().Vertices[5][30]), 2 * kR / 8, 1e-12);
}

TEST_F(LatheCommandsTab, PillarLeavesTwoUndoStepsTheFirstShowingNoChange) {
  start = w->History().Newest;
  const TDbl3D before = w->Model().Vertices[4][16];
  Trigger("ShapeOctagon");
  EXPECT_EQ(Steps(), 2);
  const TDbl3D corner = w->Model().Vertices[4][16];
  EXPECT_NEAR(corner.X, kR * std::cos(std::numbers::pi / 4), 1e-9);
  EXPECT_NEAR(corner.Y, kR * std::sin(std::numbers::pi / 4), 1e-9);
  const TDbl3D side = w->Model().Vertices[2][16];
  EXPECT_NEAR(Radius(side), kR * std::cos(std::numbers::pi / 8), 1e-9);  // the middle of a side
  Trigger("EditUndo");
  EXPECT_EQ(w->Model().Vertices[2][16], side);
  Trigger("EditUndo");
  EXPECT_EQ(w->Model().Vertices[4][16], before);
}

TEST_F(LatheCommandsTab, RotateTurnsTwoClickedPointsAboutTheirCentre) {
  ClickRow(12, Qt::NoModifier);
  ClickRow(20, Qt::ShiftModifier);
  ASSERT_EQ(w->Model().SelectedCount, 2);
  start = w->History().Newest;
  QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier);  // Rotate+ by the default 30 degrees
  EXPECT_EQ(Steps(), 1);
  // Rows 12 and 20 stand at radius R and heights -R/2 and R/2 about a centre at (R, 0).
  const double c = std::cos(std::numbers::pi / 6);
  const int column = lathe->ProfileColumn();
  EXPECT_NEAR(Radius(w->Model().Vertices[column][20]), 3 * kR / 4, 1e-9);
  EXPECT_NEAR(w->Model().Vertices[column][20].Z, c * kR / 2, 1e-9);
  EXPECT_NEAR(Radius(w->Model().Vertices[column][12]), 5 * kR / 4, 1e-9);
  EXPECT_NEAR(Radius(w->Model().Vertices[0][12]), 5 * kR / 4, 1e-9);  // revolved
  EXPECT_NEAR(w->Model().Vertices[0][12].Z, -c * kR / 2, 1e-9);

  QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);  // Rotate- turns it back
  EXPECT_EQ(Steps(), 2);
  EXPECT_NEAR(Radius(w->Model().Vertices[0][12]), kR, 1e-9);
  EXPECT_NEAR(w->Model().Vertices[0][12].Z, -kR / 2, 1e-9);
}

TEST_F(LatheCommandsTab, SphereRowTwistNeedsTwoClickedRowsAndIsOneUndoStep) {
  ClickRow(12, Qt::NoModifier);
  start = w->History().Newest;
  const TDbl3D top = w->Model().Vertices[4][28];
  Trigger("EditTWist0");  // one selected row: nothing to turn against, nothing recorded
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(w->Model().Vertices[4][28], top);
  ClickRow(20, Qt::ShiftModifier);
  start = w->History().Newest;
  Trigger("EditTWist0");
  EXPECT_EQ(Steps(), 1);
  // Rows past 20 turn by 8 of the 9 steps of the default 60 degrees.
  const double beta = 8 * 60.0 / 9 * std::numbers::pi / 180;
  EXPECT_NEAR(w->Model().Vertices[4][28].X, std::cos(beta) * top.X - std::sin(beta) * top.Y, 1e-9);
  EXPECT_NEAR(w->Model().Vertices[4][28].Y, std::sin(beta) * top.X + std::cos(beta) * top.Y, 1e-9);
  Trigger("EditUndo");
  EXPECT_EQ(w->Model().Vertices[4][28], top);
}

TEST_F(LatheCommandsTab, TorusTwistAndPillarFromTheMenus) {
  Trigger("ResetTorus32");
  ASSERT_EQ(w->Mode(), emLathe);
  start = w->History().Newest;
  const TDbl3D column0 = w->Model().Vertices[0][4];
  Trigger("EditTWist0");
  EXPECT_EQ(Steps(), 1);
  EXPECT_NEAR(w->Model().Vertices[0][4].Z, column0.Z, 1e-12);
  EXPECT_NEAR(w->Model().Vertices[16][4].Z, -column0.Z, 1e-9);  // half a turn at the middle column
  Trigger("ShapePillar");
  EXPECT_EQ(Steps(), 3);
  EXPECT_NEAR(w->Model().Vertices[0][8].Y, 0.6, 1e-9);  // a square tube: corner 1 at the centre's distance
  EXPECT_NEAR(w->Model().Vertices[0][8].Z, -0.3, 1e-9);
}

TEST_F(LatheCommandsTab, BallAndConeFromTheExtrudeAndBitmapTabsRunTheLatheShape) {
  for (TEditMode tab : {emExtrude, emBitmap}) {
    Trigger("ResetSphere32");
    ShowTab(tab);
    start = w->History().Newest;
    Trigger("ShapeCone");
    EXPECT_EQ(Steps(), 1) << tab;
    EXPECT_NEAR(w->Model().Vertices[0][0].Z, -1.0, 1e-12) << tab;
    EXPECT_NEAR(w->Model().Vertices[0][32].Z, 1.0, 1e-12) << tab;
    EXPECT_NEAR(Radius(w->Model().Vertices[7][20]), kR / 2, 1e-9) << tab;
  }
}

// The 3D preview of every LATHE shape preset on a SPHERE and a TORUS, rendered offscreen and
// laid side by side; saved when ORVANE_SCREENSHOTS names a folder, for looking at by eye.
TEST_F(LatheCommandsTab, EveryShapePresetChangesThePreviewOfASphereAndATorus) {
  struct Preset {
    const char* Action;
    int Steps;
    bool Changes;  // the circle presets rebuild the default shapes as they are
  };
  const Preset presets[] = {{"ShapeCylinder", 2, false}, {"ShapePrism", 2, true},   {"ShapePillar", 2, true},
                            {"ShapePentagon", 2, true},  {"ShapeHexagon", 2, true}, {"ShapeHeptagon", 2, true},
                            {"ShapeOctagon", 2, true},   {"ShapeBall", 1, true},    {"ShapeCap", 1, true},
                            {"ShapeCone", 1, true},      {"ShapeBevel", 1, true},   {"ShapeCushion", 1, true}};
  TCamera camera;
  camera.FocalLength = 50;
  TurnAroundTarget(camera, -25, 30);
  const QSize tile(220, 220);
  const auto render = [&] {
    QImage out;
    QString reason;
    EXPECT_TRUE(RenderPreviewOffscreen(w->Model(), w->Grid(), w->Textures(), 1, camera, tile, out, &reason))
        << reason.toStdString();
    return out;
  };
  for (const char* reset : {"ResetSphere32", "ResetTorus32"}) {
    Trigger(reset);
    const QImage plain = render();
    QImage sheet(tile.width() * 5, tile.height() * 3, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    const auto place = [&](int n, const QImage& picture, const char* caption) {
      const QPoint at((n % 5) * tile.width(), (n / 5) * tile.height());
      painter.drawImage(at, picture);
      painter.setPen(Qt::yellow);
      painter.drawText(at + QPoint(6, 16), caption);
    };
    place(0, plain, reset);
    int n = 1;
    for (const Preset& p : presets) {
      Trigger(reset);
      start = w->History().Newest;
      Trigger(p.Action);
      EXPECT_EQ(Steps(), p.Steps) << reset << " " << p.Action;
      const QImage picture = render();
      int differ = 0;
      for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) differ += picture.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
      if (p.Changes) {
        EXPECT_GT(differ, 100) << reset << " " << p.Action;
      } else {
        EXPECT_LT(differ, 100) << reset << " " << p.Action;
      }
      place(n++, picture, p.Action);
    }
    painter.end();
    const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOTS");
    if (!folder.isEmpty()) sheet.save(folder + "/lathe-presets-" + reset + ".png");
  }
}

}  // namespace
}  // namespace orvane
