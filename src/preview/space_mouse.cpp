// Quantisation of 3D-mouse axes and the camera step they drive.
#include "preview/space_mouse.h"

#include <algorithm>
#include <cmath>

namespace orvane {

// The boundaries are not mirrored: exactly 10 gives 1, while exactly -10 gives 0.
int AxisLevel(double v) {
  if (v < -40) return -2;
  if (v < -10) return -1;
  if (v < 10) return 0;
  if (v < 40) return 1;
  return 2;
}

void PollSpaceMouse(TCamera& camera, const TSpaceMouseReading& reading, const TAppSettings& settings,
                    const TCamera& home) {
  if (reading.Reset) {
    camera = home;
    return;
  }
  // The axis numbers from the settings are clamped to 0 .. 5, so any configured value indexes
  // Levels.
  auto level = [&](int axis) { return reading.Levels[std::clamp(axis, 0, 5)]; };
  // The focal length scales by PreViewZoom^(level / 120). With zoom 2 and level 2 that is about
  // 1.0116 per step. The result is clamped, then assigned after the turn.
  const double f = ClampFocalLength(std::pow(settings.PreViewZoom, level(settings.FocalLength) / 120.0) *
                                    camera.FocalLength);
  TurnAroundTarget(camera, -level(settings.AroundTargetX) * 0.05, -level(settings.AroundTargetY) * 0.05);
  camera.FocalLength = f;
}

}  // namespace orvane
