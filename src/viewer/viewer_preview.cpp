// The viewer's mesh of the map as saved now, as a preview mesh in the model's units.
#include "viewer/viewer_preview.h"

#include "grid/sculpt_data.h"
#include "pictures/sculpt_map_qimage.h"

namespace orvane {

TFaceGrid BuildViewerPreviewMesh(const TSculptData& model, const TGridGeometry& grid, const TAppSettings& settings,
                                 TViewerLod lod, TPreviewMesh& mesh) {
  const QImage map = RenderSculptMap(model, grid, settings);
  if (map.isNull()) {
    BuildPreviewMesh(model, grid, 1, mesh);
    return {};
  }
  const TViewerMesh viewer = SampleViewerMesh(map, static_cast<TSculptType>(model.SculptType), lod);
  const TAxisConvention convention = SaveConvention(settings);
  const int s = viewer.Faces.Along;
  const int t = viewer.Faces.Across;
  mesh.Positions.clear();
  mesh.TexCoords.clear();
  mesh.Indices.clear();
  // Mesh row r is the viewer's row r (from the picture's bottom, the grid's last row);
  // mesh column c is the viewer's column t - c (from the picture's right, grid column 0).
  for (int r = 0; r <= s; ++r) {
    for (int c = 0; c <= t; ++c) {
      const TDbl3D v = DecodeColour(RgbToPacked(viewer.At(r, t - c)), convention);
      mesh.Positions.insert(mesh.Positions.end(), {float(-v.X), float(v.Y), float(-v.Z)});
      mesh.TexCoords.insert(mesh.TexCoords.end(), {float(-double(c) / t), float(-double(s - r) / s)});
    }
  }
  const int columns = t + 1;
  for (int r = 0; r < s; ++r) {
    for (int c = 0; c < t; ++c) {
      const auto a = std::uint32_t(r * columns + c);
      const auto b = std::uint32_t((r + 1) * columns + c);
      mesh.Indices.insert(mesh.Indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  SmoothNormals(mesh);
  return viewer.Faces;
}

}  // namespace orvane
