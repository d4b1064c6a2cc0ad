// The preview of what the Second Life viewer shows at one level of detail.
#pragma once

#include "grid/grid_geometry.h"
#include "grid/settings.h"
#include "preview/preview_mesh.h"
#include "viewer/viewer_mesh.h"

namespace orvane {

struct TSculptData;

// The map as it would be saved now (TgaSize and convention of the settings), sampled as
// the viewer samples it at lod, its points decoded back into the model's units; laid
// out, textured and wound as BuildPreviewMesh lays out the grid, so that the texture
// sits where it does in the ordinary preview. Returns the level's face grid; when the
// settings give no map the ordinary preview mesh is built and the grid is empty.
TFaceGrid BuildViewerPreviewMesh(const TSculptData& model, const TGridGeometry& grid, const TAppSettings& settings,
                                 TViewerLod lod, TPreviewMesh& mesh);

}  // namespace orvane
