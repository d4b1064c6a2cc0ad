// Dragging the frame's pivot in every mode that has a selection frame: the pivot stays under
// the mouse, whichever way the mode's view axes run.
#include <gtest/gtest.h>

#include <optional>

#include <QPointF>

#include "drawing/selection_frame.h"
#include "drawing/view_transform.h"
#include "grid/settings.h"
#include "modes/mode_registry.h"
#include "preview/preview_texture.h"
#include "support/test_world.h"

namespace orvane {
namespace {

struct TModesWorld : TTestWorld {
  TAppSettings settings;
  TViewState view;
  TTextureSet textures;
  TModeSet modes;

  explicit TModesWorld(int type) : TTestWorld(type) {
    modes = CreateModes(TModeContext{grid, settings, &view, &textures});
  }
};

// The middle of the pixels where the hit test answers "pivot".
std::optional<QPointF> PivotPixel(TMode& mode, TSculptData& model) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = -50; y < 800; ++y)
    for (int x = -50; x < 800; ++x)
      if (mode.HitTest(model, x, y) == fhPivot) {
        sx += x;
        sy += y;
        ++n;
      }
  if (n == 0) return std::nullopt;
  return QPointF(sx / n, sy / n);
}

TEST(FramePivot, FollowsTheMouseInEveryFrameMode) {
  constexpr int kFar = 1 << 20;
  int checked = 0;
  for (int id = 0; id < kEditModeCount; ++id) {
    // BendTorus is offered for a TORUS only; the sphere suits the others.
    TModesWorld w(id == emBendTorus ? stTorus : stSphere);
    TMode& mode = *w.modes[id];
    if (mode.Traits().Press != TPressKind::Frame) continue;
    mode.Activate(w.m());
    mode.SelectRect(w.m(), -kFar, -kFar, kFar, kFar, false);
    mode.UpdateFrame(w.m(), true);
    CommitBase(w.m(), w.grid);
    const auto before = PivotPixel(mode, w.m());
    ASSERT_TRUE(before.has_value()) << mode.Traits().Caption;
    // dx right and dy up, in map levels: a level is Zoom pixels.
    mode.DragFollow(w.m(), 20, 10);
    const auto after = PivotPixel(mode, w.m());
    ASSERT_TRUE(after.has_value()) << mode.Traits().Caption;
    const int zoom = ViewMetrics(w.settings).Zoom;
    EXPECT_NEAR(after->x() - before->x(), 20 * zoom, 1) << mode.Traits().Caption;
    EXPECT_NEAR(after->y() - before->y(), -10 * zoom, 1) << mode.Traits().Caption;
    ++checked;
  }
  EXPECT_EQ(checked, 6);
}

}  // namespace
}  // namespace orvane
