// Long runs of random edits in the bending modes, committed as the window commits them:
// whatever the user does, the grid stays finite and inside the map's range, and the seam
// and poles repeat their masters.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <QImage>

#include "modes/contract/capabilities.h"
#include "modes/mode_registry.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// One run: which mode, which shape type and which aspect.
struct TRandomCase {
  TEditMode Mode;
  int Type;
  int Aspect;
};

std::string Where(const TRandomCase& c, int step, int op) {
  return "mode " + std::to_string(c.Mode) + " type " + std::to_string(c.Type) + " aspect " +
         std::to_string(c.Aspect) + " step " + std::to_string(step) + " op " + std::to_string(op);
}

// Six runs of 300 random operations each, cover both bending modes and three aspects.
TEST(BendingRandomEdits, KeepTheGridSoundAndStitched) {
  const TRandomCase cases[] = {
      {emBend, stSphere, ar32x32},   {emBend, stCylinder, ar4x256}, {emBend, stSphere, ar256x4},
      {emBendTorus, stTorus, ar32x32}, {emBendTorus, stTorus, ar256x4}, {emBendTorus, stTorus, ar4x256},
  };
  // The fixed seed makes a failing step repeat on every run.
  std::mt19937 random(11);
  for (const TRandomCase& c : cases) {
    TTestWorld world(c.Type, c.Aspect);
    TAppSettings settings;
    // View level 2 is used only with the 32x32 aspect.
    settings.ViewLevel = c.Aspect == ar32x32 ? 2 : 1;
    TViewState view;
    TModeSet modes = CreateModes(TModeContext{world.grid, settings, &view});
    TMode& mode = *modes[c.Mode];
    TSculptData& m = world.m();
    const int C = world.grid.ColumnCount, R = world.grid.RowCount;
    // The base is committed before the first draw so that the first drag starts from a committed
    // grid. Draw also sets the image size, which fixes the pixel range used below.
    CommitBase(m, world.grid);
    QImage image;
    mode.Draw(m, image);
    // Pixels reach 50 beyond each edge so that presses and boxes also fall outside the view; op
    // draws one of 13 kinds, where 12 falls to the default case.
    std::uniform_int_distribution<int> pixel(-50, image.width() + 50), op(0, 12), big(-400, 400);
    for (int step = 0; step < 300; ++step) {
      const int x = pixel(random), y = pixel(random), x1 = pixel(random), y1 = pixel(random);
      const int kind = op(random);
      switch (kind) {
        case 0: mode.SelectRect(m, x, y, x1, y1, step % 3 == 0); break;
        case 1: mode.Press(m, x, y, true); break;
        case 2: mode.DragMove(m, big(random), big(random)); break;
        case 3: mode.DragHandle(m, 1 + step % 10, x, y, x1, y1); break;
        // Handle numbers 1 to 10 and 101 to 104 cycle with the step.
        case 4: mode.DragHandle(m, 101 + step % 4, x, y, x1, y1); break;
        case 5: mode.Rotate(m, step % 2 ? 30 : -90); break;
        case 6: mode.Align(m, step % 2 == 0); break;
        case 7: mode.EqualIntervals(m); break;
        case 8: mode.SameWidth(m); break;
        case 9: mode.Pillar(m, step % 9 < 2 ? 0 : step % 9); break;
        case 10: mode.Magnet(m); break;
        case 11: mode.Smooth(m, 1.5); break;
        default:
          // The section type changes only in modes that offer TSectionTypes; step % 7 picks types
          // 0 to 6.
          if (TSectionTypes* types = Capability<TSectionTypes>(mode)) types->SetSectionType(step % 7);
          mode.Twist(m, 1, 90);
          mode.ApplySectionToAll(m);
          break;
      }
      // After each operation the frame is updated, drawn and committed, and only then is the grid
      // checked.
      mode.UpdateFrame(m, false);
      mode.Draw(m, image);
      CommitBase(m, world.grid);
      for (int i = 0; i < C; ++i)
        for (int k = 0; k < R; ++k)
          for (int axis = 0; axis < 3; ++axis) {
            const double v = m.Vertices[i][k][axis];
            // Each coordinate must be finite and lie between -1 and 128/127.
            ASSERT_TRUE(std::isfinite(v) && v >= -1.0 && v <= 128.0 / 127.0)
                << Where(c, step, kind) << " (" << i << ", " << k << ") axis " << axis << " = " << v;
          }
      // The last column must equal the first one at every row.
      for (int k = 0; k < R; ++k) ASSERT_EQ(m.Vertices[C - 1][k], m.Vertices[0][k]) << Where(c, step, kind);
      for (int i = 0; i < C; ++i) {
        if (c.Type == stTorus) {
          // On a torus the last row repeats the first one.
          ASSERT_EQ(m.Vertices[i][0], m.Vertices[i][R - 1]) << Where(c, step, kind);
        }
        if (c.Type == stSphere) {
          // On a sphere, rows 0 and R - 1 each collapse onto the point in column 0.
          ASSERT_EQ(m.Vertices[i][0], m.Vertices[0][0]) << Where(c, step, kind);
          ASSERT_EQ(m.Vertices[i][R - 1], m.Vertices[0][R - 1]) << Where(c, step, kind);
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvane
