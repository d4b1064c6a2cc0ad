// The fitted camera: the distance at which the bounding sphere touches the narrower side of the view.
#include "preview/camera_fit.h"

#include <algorithm>
#include <cmath>

#include "grid/sculpt_data.h"
#include "preview/preview_mesh.h"

namespace orvane {

namespace {
// How much room the sphere leaves: its radius counts this much larger.
constexpr double kMargin = 1.06;
// The view's depth is 90 model units; a fitted camera stays well inside it.
constexpr double kFarthest = 80.0;
}  // namespace

TVec3 MeshToScene(const TVec3& mesh) { return {mesh[0], mesh[2], -mesh[1]}; }

TBoundingSphere PreviewBounds(const TSculptData& model, const TGridGeometry& grid) {
  TVec3 low{HUGE_VAL, HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  auto scenePoint = [&](int i, int j) { return MeshToScene(MeshPosition(model.PreviewVertices[i][j])); };
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j) {
      const TVec3 p = scenePoint(i, j);
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], p[k]);
        high[k] = std::max(high[k], p[k]);
      }
    }
  TBoundingSphere sphere;
  if (!(low[0] <= high[0])) return sphere;  // no vertex at all
  for (int k = 0; k < 3; ++k) sphere.Centre[k] = (low[k] + high[k]) / 2;
  double radius = 0.0;
  for (int i = 0; i < grid.ColumnCount; ++i)
    for (int j = 0; j < grid.RowCount; ++j) {
      const TVec3 p = scenePoint(i, j);
      radius = std::max(radius, std::hypot(p[0] - sphere.Centre[0], p[1] - sphere.Centre[1], p[2] - sphere.Centre[2]));
    }
  sphere.Radius = radius;
  return sphere;
}

void FitCamera(TCamera& camera, const TBoundingSphere& sphere, int width, int height) {
  ResetCamera(camera);
  for (int k = 0; k < 3; ++k) camera.Target[k] = std::isfinite(sphere.Centre[k]) ? sphere.Centre[k] : 0.0;
  const double radius = std::isfinite(sphere.Radius) ? std::max(sphere.Radius, 1.0 / 127.0) : 1.0;
  // The view angle does not depend on the distance; the frustum's ratios give it.
  const TFrustum f = CameraFrustum(camera, width, height);
  const double halfTan = std::min(f.Right, f.Top) / f.Near;
  const double halfSin = halfTan / std::sqrt(1.0 + halfTan * halfTan);
  const double distance = std::clamp(radius * kMargin / halfSin, radius * 1.2, kFarthest);
  camera.Position = {0.0, 0.0, distance};
}

}  // namespace orvane
