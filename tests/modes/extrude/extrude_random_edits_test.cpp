// Long runs of random edits in the EXTRUDE tab, committed as the window commits them: under
// every symmetry, section row and side marks the grid stays finite and inside the map's
// range, and the seam and poles repeat their masters.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <QImage>

#include "extrude_world.h"
#include "grid/marks.h"

namespace orvane {
namespace {

// The seed is fixed, so a failing step repeats exactly, and the message names the type, aspect,
// step and operation.
TEST(ExtrudeRandomEdits, KeepTheGridSoundAndStitched) {
  const std::pair<int, int> cases[] = {{stSphere, ar32x32}, {stSphere, ar256x4}, {stCylinder, ar4x256},
                                       {stTorus, ar32x32},  {stTorus, ar64x16},  {stCylinder, ar32x32}};
  std::mt19937 random(17);
  for (const auto& [type, aspect] : cases) {
    TExtrudeWorld w(type, aspect);
    w.settings.ViewLevel = aspect == ar32x32 ? 2 : 1;
    TSculptData& m = w.m();
    const int C = w.grid().ColumnCount, R = w.grid().RowCount;
    QImage image;
    w.mode.Draw(m, image);
    // Presses and rectangles can fall up to 50 pixels outside the image, and drags can reach 400
    // levels. Both push points towards the map's edges.
    std::uniform_int_distribution<int> pixel(-50, image.width() + 50), op(0, 15), big(-400, 400), row(0, R - 1);
    for (int step = 0; step < 300; ++step) {
      const int x = pixel(random), y = pixel(random), x1 = pixel(random), y1 = pixel(random);
      const int kind = op(random);
      const std::string where = "type " + std::to_string(type) + " aspect " + std::to_string(aspect) + " step " +
                                std::to_string(step) + " op " + std::to_string(kind);
      // Each step changes the symmetry mode, so every operation runs under all five modes.
      w.view.SymmetryMode = step % 5;
      switch (kind) {
        case 0: w.mode.SelectRect(m, x, y, x1, y1, step % 3 == 0); break;
        case 1: w.mode.Press(m, x, y, true); break;
        case 2: w.mode.DragMove(m, big(random), big(random)); break;
        // Handle numbers run from 1 to 10 in this case and from 101 to 104 in the next.
        case 3: w.mode.DragHandle(m, 1 + step % 10, x, y, x1, y1); break;
        case 4: w.mode.DragHandle(m, 101 + step % 4, x, y, x1, y1); break;
        case 5: w.mode.Rotate(m, step % 2 ? 30 : -90); break;
        case 6: w.mode.Align(m, step % 2 == 0); break;
        case 7: w.mode.EqualIntervals(m); break;
        case 8: w.mode.EqualCurves(m); break;
        case 9: w.mode.Pillar(m, step % 9 < 2 ? 0 : step % 9); break;
        case 10: w.mode.Smooth(m, 1.5); break;
        case 11: w.mode.Optimize(m); break;
        case 12: w.mode.Twist(m, 1, 90); break;
        case 13: w.mode.SideSmooth(m); break;
        case 14: w.mode.FillPillar(m); break;
        default:
          // Another section row (never row 0 of a TORUS) and other side marks.
          w.grid().ExtrudeRow = type == stTorus ? 1 + row(random) % (R - 1) : row(random);
          PatternMarks(w.mode.ExtrudeSides(), 1 + step % 4);
          w.m().Locked[step % C][row(random)] = step % 2;
          break;
      }
      // The frame update, the draw and the commit run after every step, in the order the window
      // runs them, before the grid is checked.
      w.mode.UpdateFrame(m, false);
      w.mode.Draw(m, image);
      CommitBase(m, w.grid());
      for (int i = 0; i < C; ++i)
        for (int k = 0; k < R; ++k)
          for (int axis = 0; axis < 3; ++axis) {
            const double v = m.Vertices[i][k][axis];
            // Every coordinate must stay finite and within -1 to 128/127, the map's range.
            ASSERT_TRUE(std::isfinite(v) && v >= -1.0 && v <= 128.0 / 127.0)
                << where << " (" << i << ", " << k << ") axis " << axis << " = " << v;
          }
      // The last column repeats column 0 on every row. On a torus the last row repeats row 0. On a
      // sphere every column of each pole row equals column 0.
      for (int k = 0; k < R; ++k) ASSERT_EQ(m.Vertices[C - 1][k], m.Vertices[0][k]) << where;
      for (int i = 0; i < C; ++i) {
        if (type == stTorus) {
          ASSERT_EQ(m.Vertices[i][0], m.Vertices[i][R - 1]) << where;
        }
        if (type == stSphere) {
          ASSERT_EQ(m.Vertices[i][0], m.Vertices[0][0]) << where;
          ASSERT_EQ(m.Vertices[i][R - 1], m.Vertices[0][R - 1]) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvane
