// The viewer's mesh of a sculpt map: face grids per level, the pixels its points read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

#include "grid/sculpt_data.h"
#include "pictures/sculpt_map_qimage.h"
#include "support/test_world.h"
#include "viewer/viewer_mesh.h"

namespace orvane {
namespace {

TAppSettings MapSettings(int tgaSize, bool secondLife = true) {
  TAppSettings s;
  s.TgaSize = tgaSize;
  s.SecondLifeCoordinateSystem = secondLife;
  s.FileOverWrite = true;
  return s;
}

// Faces across x along, worked out by hand from the viewer's rule, for every aspect at
// Lowest, Low, Medium and High. Every save size gives at least sides² vertices, so the
// grid does not depend on it.
struct TGridCase {
  int Aspect;
  TFaceGrid Levels[kViewerLodCount];  // {Along, Across}
};
const TGridCase kGridCases[] = {
    {ar32x32, {{6, 6}, {8, 8}, {16, 16}, {32, 32}}},
    {ar64x16, {{4, 9}, {4, 16}, {8, 32}, {16, 64}}},
    {ar128x8, {{4, 9}, {4, 16}, {4, 64}, {8, 128}}},
    {ar256x4, {{4, 9}, {4, 16}, {4, 64}, {4, 256}}},
    {ar16x64, {{9, 4}, {16, 4}, {32, 8}, {64, 16}}},
    {ar8x128, {{9, 4}, {16, 4}, {64, 4}, {128, 8}}},
    {ar4x256, {{9, 4}, {16, 4}, {64, 4}, {256, 4}}},
};

TEST(ViewerFaceGrid, FollowsTheViewersRuleForEveryAspectLevelAndSaveSize) {
  for (const TGridCase& c : kGridCases) {
    for (int tgaSize : {64, 128, 256, 512}) {
      TTestWorld w(stSphere, c.Aspect);
      const QImage map = RenderSculptMap(w.m(), w.grid, MapSettings(tgaSize));
      ASSERT_FALSE(map.isNull());
      for (TViewerLod lod : kViewerLods) {
        const TFaceGrid expected = c.Levels[static_cast<int>(lod)];
        EXPECT_EQ(ViewerFaceGrid(lod, map.width(), map.height()), expected)
            << AspectName(c.Aspect) << " at " << tgaSize << ", " << ViewerLodName(lod);
        EXPECT_EQ(SampleViewerMesh(map, stSphere, lod).Colours.size(),
                  std::size_t(expected.Along + 1) * (expected.Across + 1));
      }
    }
  }
}

TEST(ViewerFaceGrid, SmallPicturesGetFewerVertices) {
  // w h / 4 below sides² limits the vertices; an empty product keeps sides².
  struct TCase {
    int W, H;
    TViewerLod Lod;
    TFaceGrid Faces;
  };
  const TCase cases[] = {
      {32, 32, TViewerLod::High, {16, 16}},   // 256 vertices
      {16, 16, TViewerLod::High, {8, 8}},     // 64
      {8, 8, TViewerLod::High, {4, 4}},       // 16
      {16, 16, TViewerLod::Lowest, {6, 6}},   // 36 < 64
      {128, 64, TViewerLod::High, {22, 46}},  // ratio 2: s = 22, t = 46
      {64, 32, TViewerLod::High, {16, 32}},   // 512 vertices
      {1, 1, TViewerLod::Medium, {16, 16}},   // w h / 4 = 0
      {100, 100, TViewerLod::Low, {8, 8}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ViewerFaceGrid(c.Lod, c.W, c.H), c.Faces) << c.W << "x" << c.H << " " << ViewerLodName(c.Lod);
}

TEST(ViewerSampling, EdgesWrapOrClampByTypeAndTheSphereHasPoles) {
  // A 64 x 64 picture at High: 32 x 32 faces, point (i, j) at x = 2j, y = 2i from the bottom.
  const TFaceGrid faces{32, 32};
  struct TCase {
    TSculptType Type;
    int I, J;
    QPoint Pixel;  // picture coordinates, y from the top
  };
  const TCase cases[] = {
      {stSphere, 0, 0, {32, 63}},    {stTorus, 0, 0, {0, 63}},     {stPlane, 0, 0, {0, 63}},
      {stCylinder, 0, 0, {0, 63}},   {stSphere, 32, 32, {32, 0}},  {stTorus, 32, 32, {0, 63}},
      {stPlane, 32, 32, {63, 0}},    {stCylinder, 32, 32, {0, 0}}, {stSphere, 5, 32, {0, 53}},
      {stTorus, 5, 32, {0, 53}},     {stPlane, 5, 32, {63, 53}},   {stCylinder, 5, 32, {0, 53}},
      {stSphere, 32, 7, {32, 0}},    {stTorus, 32, 7, {14, 63}},   {stPlane, 32, 7, {14, 0}},
      {stCylinder, 31, 7, {14, 1}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ViewerSamplePixel(c.I, c.J, faces, 64, 64, c.Type), c.Pixel)
        << SculptTypeName(c.Type) << " (" << c.I << ", " << c.J << ")";
  // Not a power of two: floors, not rounding (128/6 = 21.3, 2 x 128/6 = 42.7).
  EXPECT_EQ(ViewerSamplePixel(1, 2, TFaceGrid{6, 6}, 128, 128, stCylinder), QPoint(42, 127 - 21));
}

TEST(ViewerSampling, TheHighMeshOfEveryMapReadsItsOwnGrid) {
  // The block layout puts every grid vertex where the viewer's High mesh looks for it:
  // point (i, j) is grid column C-1-j, row R-1-i.
  for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
    for (int aspect = 0; aspect < kAspectCount; ++aspect) {
      for (int tgaSize : {64, 512}) {
        TTestWorld w(type, aspect);
        const TAppSettings settings = MapSettings(tgaSize, aspect % 2 == 0);
        const TViewerMesh mesh =
            SampleViewerMesh(RenderSculptMap(w.m(), w.grid, settings), static_cast<TSculptType>(type), TViewerLod::High);
        const int C = w.grid.ColumnCount, R = w.grid.RowCount;
        ASSERT_EQ(mesh.Faces, (TFaceGrid{R - 1, C - 1}));
        int wrong = 0;
        for (int i = 0; i < R; ++i)
          for (int j = 0; j < C; ++j)
            wrong += mesh.At(i, j) !=
                     PackedToRgb(EncodeVertex(w.m().Vertices[C - 1 - j][R - 1 - i], SaveConvention(settings)));
        EXPECT_EQ(wrong, 0) << SculptTypeName(type) << " " << AspectName(aspect) << " at " << tgaSize;
      }
    }
  }
}

// The pixels of a TGA file exactly as stored, rows in file order (bottom row first unless
// the origin bit says top), without any image library.
struct TRawTga {
  int W = 0, H = 0;
  bool TopOrigin = false;
  std::vector<std::uint8_t> Bgr;  // 3 bytes a pixel, in stored order
};

TRawTga ReadRawTga(const QByteArray& file) {
  TRawTga tga;
  const auto* b = reinterpret_cast<const std::uint8_t*>(file.constData());
  if (file.size() < 18) return tga;
  const int idLength = b[0], type = b[2], bpp = b[16];
  tga.W = b[12] | (b[13] << 8);
  tga.H = b[14] | (b[15] << 8);
  tga.TopOrigin = (b[17] & 0x20) != 0;
  const int bytes = bpp / 8;
  std::size_t at = 18 + idLength + std::size_t(b[1] ? (b[5] | (b[6] << 8)) * ((b[7] + 7) / 8) : 0);
  const std::size_t pixels = std::size_t(tga.W) * tga.H;
  auto take = [&] {
    tga.Bgr.insert(tga.Bgr.end(), b + at, b + at + 3);
  };
  while (tga.Bgr.size() < 3 * pixels && at < std::size_t(file.size())) {
    if (type == 2) {
      take();
      at += bytes;
      continue;
    }
    const int header = b[at++];
    const int count = (header & 0x7F) + 1;
    if (header & 0x80) {
      for (int k = 0; k < count; ++k) take();
      at += bytes;
    } else {
      for (int k = 0; k < count; ++k, at += bytes) take();
    }
  }
  return tga;
}

TEST(ViewerSampling, TheDefaultSphereAtHighMatchesTheSavedFileReadDirectly) {
  TTestWorld w(stSphere, ar32x32);
  const TAppSettings settings = MapSettings(128);
  QTemporaryDir dir;
  QString name = dir.filePath(QStringLiteral("ball.tga"));
  ASSERT_TRUE(SaveSculptMap(w.m(), w.grid, name, settings, [](const QString&) {}));
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const TRawTga tga = ReadRawTga(f.readAll());
  ASSERT_EQ(tga.W, 128);
  ASSERT_EQ(tga.H, 128);
  ASSERT_EQ(tga.Bgr.size(), std::size_t(3 * 128 * 128));

  // The mesh the preview shows: from the map as it would be saved now.
  const TViewerMesh mesh = SampleViewerMesh(RenderSculptMap(w.m(), w.grid, settings), stSphere, TViewerLod::High);
  ASSERT_EQ(mesh.Faces, (TFaceGrid{32, 32}));
  for (int i = 0; i <= 32; ++i) {
    for (int j = 0; j <= 32; ++j) {
      // The viewer's own reading: its row 0 is the picture's bottom row.
      int x = j * 128 / 32, y = i * 128 / 32;
      if (x == 128) x = 0;
      if (y == 128) y = 127;
      if (i == 0 || i == 32) x = 64;
      const int stored = tga.TopOrigin ? 127 - y : y;
      const std::uint8_t* p = &tga.Bgr[3 * (std::size_t(stored) * 128 + x)];
      const TDbl3D expected{p[2] / 255.0 - 0.5, p[1] / 255.0 - 0.5, p[0] / 255.0 - 0.5};
      EXPECT_EQ(ViewerPosition(mesh.At(i, j)), expected) << "point " << i << ", " << j;
    }
  }
  // And the south pole is at the bottom in-world: the picture's bottom row is the first
  // row of the path, below the last.
  EXPECT_LT(ViewerPosition(mesh.At(0, 0)).Z, ViewerPosition(mesh.At(32, 0)).Z);
}

}  // namespace
}  // namespace orvane
