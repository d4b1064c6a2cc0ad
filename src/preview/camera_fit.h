// Framing the model: its bounding sphere as the preview shows it, and the camera that holds it.
#pragma once

#include "grid/grid_geometry.h"
#include "preview/camera.h"

namespace orvane {

struct TSculptData;

struct TBoundingSphere {
  TVec3 Centre{0.0, 0.0, 0.0};
  double Radius = 0.0;
};

// A mesh position (as the preview mesh lists it) in the scene's coordinates: the mesh
// hangs under a node pitched by 90 degrees, so mesh Y goes into the screen and Z up.
TVec3 MeshToScene(const TVec3& mesh);

// The sphere around every used vertex of PreviewVertices, in scene coordinates: centred
// on the middle of their box, never smaller than one map level.
TBoundingSphere PreviewBounds(const TSculptData& model, const TGridGeometry& grid);

// The start camera turned towards the sphere's centre and moved along its start direction
// so that the sphere fills a viewport of width x height pixels with a small margin.
void FitCamera(TCamera& camera, const TBoundingSphere& sphere, int width, int height);

}  // namespace orvane
