// Long runs of random HOOP edits, committed as the window commits them: whatever the user
// does, under every symmetry, grid and row, the grid stays finite and inside the map's range,
// and the seam and poles repeat their masters.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <QImage>

#include "grid/marks.h"
#include "modes/hoop/hoop.h"
#include "modes/mode_registry.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// Applies 300 seeded random edits to each of five type and aspect cases: HOOP selections, drags,
// handle moves and commands, BEND pillar presets, row changes, side marks, locks and view
// settings. After each edit the frame is updated, the view redrawn and the grid committed, as the
// window does, before every vertex is checked. The message names the case, step and operation.
TEST(HoopRandomEdits, KeepTheGridSoundAndStitched) {
  struct Case {
    int Type, Aspect;
  };
  const Case cases[] = {{stSphere, ar32x32}, {stCylinder, ar32x32}, {stSphere, ar4x256}, {stSphere, ar256x4},
                        {stCylinder, ar16x64}};
  // One generator serves all cases, so each case's draws depend on the cases run before it.
  std::mt19937 random(23);
  for (const Case& c : cases) {
    TTestWorld world(c.Type, c.Aspect);
    TAppSettings settings;
    TViewState view;
    TModeSet modes = CreateModes(TModeContext{world.grid, settings, &view});
    auto& hoop = dynamic_cast<THoopMode&>(*modes[emHoop]);
    TMode& bend = *modes[emBend];  // the HOOP tab's polygon presets
    TSculptData& m = world.m();
    const int C = world.grid.ColumnCount, R = world.grid.RowCount;
    CommitBase(m, world.grid);
    hoop.Activate(m);
    QImage image;
    // The first draw gives the image its size, which the pixel picks below need.
    hoop.Draw(m, image);
    std::uniform_int_distribution<int> op(0, 13), big(-300, 300), any(0, 1 << 20);
    for (int step = 0; step < 300; ++step) {
      // Picks run from 50 pixels before the image to 49 past its far edge, so clicks and drags
      // outside the view are exercised too; for a width of 400 the range is -50 to 449.
      const auto pixel = [&] { return any(random) % (image.width() + 100) - 50; };
      const int x = pixel(), y = pixel(), x1 = pixel(), y1 = pixel();
      const int kind = op(random);
      const std::string where = "type " + std::to_string(c.Type) + " aspect " + std::to_string(c.Aspect) +
                                " step " + std::to_string(step) + " op " + std::to_string(kind);
      switch (kind) {
        case 0: hoop.SelectRect(m, x, y, x1, y1, step % 3 == 0); break;
        case 1: hoop.Press(m, x, y, true); break;
        case 2: hoop.DragMove(m, big(random), big(random)); break;
        case 3: hoop.DragHandle(m, 1 + step % 10, x, y, x1, y1); break;
        case 4: hoop.DragHandle(m, 101 + step % 4, x, y, x1, y1); break;
        case 5: hoop.Rotate(m, step % 2 ? 30 : -90); break;
        case 6: hoop.Align(m, step % 2 == 0); break;
        case 7: hoop.EqualIntervals(m); break;
        case 8: hoop.Smooth(m, 1.5); break;
        case 9: bend.Pillar(m, step % 9 < 2 ? 0 : step % 9); break;
        case 10:
          // Another row, another view plane, as stepping the cursor does.
          world.grid.HoopRow = any(random) % R;
          // Re-activating refits the view plane to the newly chosen row before further edits.
          hoop.Activate(m);
          break;
        case 11: PatternMarks(hoop.HoopSides(), 1 + any(random) % 4); break;
        case 12: LockSelected(m, step % 2, world.grid); break;
        default:
          view.SymmetryMode = any(random) % 5;
          // About one draw in three sets a nonzero grid; the rest turn it off.
          settings.Grid = any(random) % 3 == 0 ? any(random) % 9 : 0;
          settings.ViewLevel = 1 + any(random) % 4;
          break;
      }
      hoop.UpdateFrame(m, false);
      hoop.Draw(m, image);
      CommitBase(m, world.grid);
      for (int i = 0; i < C; ++i)
        for (int k = 0; k < R; ++k)
          for (int axis = 0; axis < 3; ++axis) {
            const double v = m.Vertices[i][k][axis];
            ASSERT_TRUE(std::isfinite(v) && v >= -1.0 && v <= 128.0 / 127.0)
                << where << " (" << i << ", " << k << ") axis " << axis << " = " << v;
          }
      // The seam column must repeat column 0 in every row.
      for (int k = 0; k < R; ++k) ASSERT_EQ(m.Vertices[C - 1][k], m.Vertices[0][k]) << where;
      // On a sphere, each pole row must collapse to column 0's point.
      for (int i = 0; i < C && c.Type == stSphere; ++i) {
        ASSERT_EQ(m.Vertices[i][0], m.Vertices[0][0]) << where;
        ASSERT_EQ(m.Vertices[i][R - 1], m.Vertices[0][R - 1]) << where;
      }
    }
  }
}

}  // namespace
}  // namespace orvane
