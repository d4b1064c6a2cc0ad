// The preview of the viewer's mesh: the ordinary preview where the viewer reads the same grid points.
#include <gtest/gtest.h>

#include "grid/preview_vertices.h"
#include "pictures/sculpt_map_qimage.h"
#include "preview/preview_mesh.h"
#include "support/test_world.h"
#include "viewer/viewer_preview.h"

namespace orvane {
namespace {

TAppSettings MapSettings(int tgaSize, bool secondLife) {
  TAppSettings s;
  s.TgaSize = tgaSize;
  s.SecondLifeCoordinateSystem = secondLife;
  return s;
}

TEST(ViewerPreview, MatchesTheGridPreviewWhereTheViewerReadsEveryNthPoint) {
  // On a 32x32 map High, Medium and Low read every first, second and fourth grid point,
  // as the View Levels Near, Middle and Far do. The positions are the map's levels: the
  // grid preview of the same model after a trip through the map (which rounds ties of
  // the rising levels differently from the preview's own quantisation).
  struct TCase {
    int Aspect;
    TViewerLod Lod;
    int ViewLevel;
  };
  const TCase cases[] = {{ar32x32, TViewerLod::High, 1}, {ar32x32, TViewerLod::Medium, 2},
                         {ar32x32, TViewerLod::Low, 4},  {ar64x16, TViewerLod::High, 1},
                         {ar16x64, TViewerLod::High, 1}, {ar256x4, TViewerLod::High, 1},
                         {ar4x256, TViewerLod::High, 1}};
  for (const TCase& c : cases) {
    for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
      for (bool secondLife : {true, false}) {
        TTestWorld w(type, c.Aspect);
        const TAppSettings settings = MapSettings(secondLife ? 256 : 64, secondLife);
        TTestWorld trip(type, c.Aspect);
        for (int i = 0; i < w.grid.ColumnCount; ++i)
          for (int j = 0; j < w.grid.RowCount; ++j)
            trip.m().Vertices[i][j] =
                DecodeColour(EncodeVertex(w.m().Vertices[i][j], SaveConvention(settings)), SaveConvention(settings));
        UpdatePreviewVertices(trip.m(), trip.grid);
        TPreviewMesh grid, viewer;
        BuildPreviewMesh(trip.m(), trip.grid, c.ViewLevel, grid);
        const TFaceGrid faces = BuildViewerPreviewMesh(w.m(), w.grid, settings, c.Lod, viewer);
        const std::string what = std::string(SculptTypeName(type)) + " " + std::string(AspectName(c.Aspect)) + " " +
                                 std::string(ViewerLodName(c.Lod));
        EXPECT_EQ(faces.Across, (w.grid.ColumnCount - 1) / c.ViewLevel) << what;
        EXPECT_EQ(viewer.Positions, grid.Positions) << what;
        EXPECT_EQ(viewer.TexCoords, grid.TexCoords) << what;
        EXPECT_EQ(viewer.Indices, grid.Indices) << what;
        EXPECT_EQ(viewer.Normals.size(), viewer.Positions.size()) << what;
      }
    }
  }
}

TEST(ViewerPreview, LowestHasItsOwnGridAndFollowsTheSaveSettings) {
  TTestWorld w(stSphere);
  TPreviewMesh mesh;
  EXPECT_EQ(BuildViewerPreviewMesh(w.m(), w.grid, MapSettings(128, true), TViewerLod::Lowest, mesh),
            (TFaceGrid{6, 6}));
  EXPECT_EQ(mesh.VertexCount(), 49);
  EXPECT_EQ(mesh.TriangleCount(), 72);
  // Texture coordinates run over the whole picture whatever the grid.
  EXPECT_FLOAT_EQ(mesh.TexCoords[0], 0.0f);
  EXPECT_FLOAT_EQ(mesh.TexCoords[1], -1.0f);
  EXPECT_FLOAT_EQ(mesh.TexCoords.back(), 0.0f);
  EXPECT_FLOAT_EQ(mesh.TexCoords[mesh.TexCoords.size() - 2], -1.0f);
  // An edit reaches the viewer's mesh through the map's levels.
  w.m().Vertices[16][16].X = 0.3;
  TPreviewMesh moved;
  BuildViewerPreviewMesh(w.m(), w.grid, MapSettings(128, true), TViewerLod::High, moved);
  const std::size_t at = 3 * (std::size_t(32 - 16) * 33 + 16);
  EXPECT_FLOAT_EQ(moved.Positions[at], float(-38.0 / 127.0));
}

}  // namespace
}  // namespace orvane
