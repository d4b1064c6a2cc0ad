// Upload checks: placeholder areas, collapsing bands, lossless storage, facing and stitching.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <numbers>

#include "grid/grid_ops.h"
#include "grid/sculpt_data.h"
#include "pictures/image_files.h"
#include "pictures/sculpt_map_qimage.h"
#include "support/test_world.h"
#include "viewer/upload_checks.h"

namespace orvane {
namespace {

TAppSettings MapSettings(int tgaSize = 128, bool secondLife = true) {
  TAppSettings s;
  s.TgaSize = tgaSize;
  s.SecondLifeCoordinateSystem = secondLife;
  s.FileOverWrite = true;
  return s;
}

QImage Render(TTestWorld& w, const TAppSettings& settings = MapSettings()) {
  return RenderSculptMap(w.m(), w.grid, settings);
}

// A 32x32 grid from a function of (column, row); the seam column copied from column 0.
void FillGrid(TTestWorld& w, const std::function<TDbl3D(int, int)>& f) {
  for (int i = 0; i < w.grid.ColumnCount; ++i)
    for (int j = 0; j < w.grid.RowCount; ++j) w.m().Vertices[i][j] = f(i, j);
}

double Angle(int i) { return 2.0 * std::numbers::pi * i / 32.0; }

// A ring at radius r and height z on every row, the seam column exactly column 0.
TDbl3D Ring(int i, double r, double z) {
  const int k = i == 32 ? 0 : i;
  return {r * std::cos(Angle(k)), r * std::sin(Angle(k)), z};
}

TEST(UploadStorage, OnlyPicturesUpTo128By128AreLossless) {
  struct TCase {
    int W, H;
    bool Lossless;
  };
  const TCase cases[] = {{128, 128, true}, {256, 256, false}, {64, 64, true}, {512, 32, true},
                         {1024, 16, true},  {129, 128, false}, {2048, 32, false}};
  for (const TCase& c : cases) {
    QImage map(c.W, c.H, QImage::Format_RGB32);
    map.fill(Qt::gray);
    EXPECT_EQ(CheckUpload(map, stPlane).Lossless, c.Lossless) << c.W << "x" << c.H;
    EXPECT_EQ(StoredLosslessly(c.W, c.H), c.Lossless);
  }
  // Every aspect at save size 128 is exactly at the limit; 256 is over it.
  for (int aspect = 0; aspect < kAspectCount; ++aspect) {
    TTestWorld w(stCylinder, aspect);
    EXPECT_TRUE(CheckUpload(Render(w, MapSettings(128)), stCylinder).Lossless) << AspectName(aspect);
    EXPECT_FALSE(CheckUpload(Render(w, MapSettings(256)), stCylinder).Lossless) << AspectName(aspect);
  }
}

TEST(UploadPlaceholder, TooSmallOrTooLargeAnAreaAboveLowest) {
  struct TCase {
    const char* Name;
    std::function<TDbl3D(int, int)> Shape;
    bool Placeholder[kViewerLodCount];  // Lowest, Low, Medium, High
  };
  // Neighbouring vertices alternate between far corners: huge triangles at High, while
  // every coarser level reads only even columns and rows, a single point.
  const auto zigzag = [](int i, int j) {
    return TDbl3D{i % 2 ? 1.0 : -1.0, j % 2 ? 1.0 : -1.0, (i + j) % 2 ? 1.0 : -1.0};
  };
  const TCase cases[] = {
      {"one point", [](int, int) { return TDbl3D{0.2, 0.1, -0.3}; }, {false, true, true, true}},
      {"zigzag", zigzag, {false, true, true, true}},
      {"cylinder", [](int i, int j) { return Ring(i, 0.5, j / 16.0 - 1.0); }, {false, false, false, false}},
  };
  for (const TCase& c : cases) {
    TTestWorld w(stPlane);
    FillGrid(w, c.Shape);
    const TUploadCheck check = CheckUpload(Render(w), stPlane);
    for (TViewerLod lod : kViewerLods)
      EXPECT_EQ(check.Levels[int(lod)].Placeholder, c.Placeholder[int(lod)]) << c.Name << " " << ViewerLodName(lod);
  }
  TTestWorld big(stPlane);
  FillGrid(big, zigzag);
  const TUploadCheck check = CheckUpload(Render(big), stPlane);
  EXPECT_GT(check.Levels[int(TViewerLod::High)].Area, kPlaceholderMaxArea);
  EXPECT_LT(check.Levels[int(TViewerLod::Medium)].Area, kPlaceholderMinArea);
  EXPECT_FALSE(check.Ok());
}

TEST(UploadPlaceholder, PicturesTooSmallForAnyFacesShowThePlaceholder) {
  // From 4 to 15 pixels the rule leaves no faces along the path; 16 give one row of
  // faces, and under 4 the rule falls back to its full grid on the one pixel.
  struct TCase {
    int W, H;
    int Along;
  };
  const TCase cases[] = {{1, 1, 32}, {1, 3, 56}, {2, 2, 0}, {3, 3, 0}, {1, 15, 0}, {15, 1, 0}, {4, 4, 1}, {16, 1, 1}};
  for (const TCase& c : cases) {
    QImage map(c.W, c.H, QImage::Format_RGB32);
    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x) map.setPixel(x, y, qRgb(40 * x, 30 * y, 200));
    for (TSculptType type : {stSphere, stTorus, stPlane, stCylinder}) {
      const TUploadCheck check = CheckUpload(map, type);
      const TLodCheck& high = check.Levels[int(TViewerLod::High)];
      EXPECT_EQ(high.Faces.Along, c.Along) << c.W << "x" << c.H;
      if (c.Along == 0) {
        EXPECT_TRUE(high.Placeholder) << c.W << "x" << c.H;
        EXPECT_FALSE(check.Levels[int(TViewerLod::Lowest)].Placeholder);
        EXPECT_EQ(check.Facing, type == stPlane ? TFacing::NotChecked : TFacing::Flat);
      }
      EXPECT_EQ(UploadCheckLines(check).size(), 8);
    }
  }
}

TEST(UploadPlaceholder, AreaAddsBothTrianglesOfEachQuad) {
  // One quad: a unit square in the viewer's units at High of a 4x4 picture (4 x 4 faces,
  // all but the last row and column on the same corners).
  QImage map(2, 2, QImage::Format_RGB32);
  map.setPixel(0, 1, qRgb(0, 0, 0));
  map.setPixel(1, 1, qRgb(255, 0, 0));
  map.setPixel(0, 0, qRgb(0, 255, 0));
  map.setPixel(1, 0, qRgb(255, 255, 0));
  TViewerMesh mesh;
  mesh.Faces = {1, 1};
  mesh.Colours = {map.pixel(0, 1), map.pixel(1, 1), map.pixel(0, 0), map.pixel(1, 0)};
  EXPECT_DOUBLE_EQ(ViewerMeshArea(mesh), 1.0);
  // Folded along its diagonal the two triangles still count their own areas.
  mesh.Colours[3] = map.pixel(0, 1);
  EXPECT_DOUBLE_EQ(ViewerMeshArea(mesh), 1.0);
}

TEST(UploadCollapse, BandsThatALevelFlattensButHighShows) {
  struct TCase {
    const char* Name;
    TSculptType Type;
    std::function<TDbl3D(int, int)> Shape;
    std::vector<TCollapse> Rows[kViewerLodCount];
    std::vector<TCollapse> Columns[kViewerLodCount];
  };
  // A flange on grid rows 13 to 15 between rows 12 and 16 that are the same ring: Low
  // reads rows 12 and 16 only (picture rows 47 and 63), Medium row 14 too.
  const auto flange = [](int i, int j) {
    const double z = j < 12 ? j / 16.0 - 1.0 : (j > 16 ? (j - 4) / 16.0 - 1.0 : -0.25);
    return Ring(i, j >= 13 && j <= 15 ? 0.9 : 0.4, z);
  };
  // A fin on grid columns 13 to 15 of a plane whose columns 12 and 16 coincide: Low reads
  // columns 16 and 12 at picture columns 64 and 80.
  const auto fin = [](int i, int j) {
    const double x = i < 12 ? i / 16.0 - 1.0 : (i > 16 ? (i - 4) / 16.0 - 1.0 : -0.25);
    return TDbl3D{x, i >= 13 && i <= 15 ? 0.8 : 0.0, j / 16.0 - 1.0};
  };
  const TCase cases[] = {
      {"flange", stCylinder, flange, {{}, {{47, 63}}, {}, {}}, {{}, {}, {}, {}}},
      {"fin", stPlane, fin, {{}, {}, {}, {}}, {{}, {{64, 80}}, {}, {}}},
      // A flat ring reads equal everywhere, at High as well: nothing is lost.
      {"flat", stCylinder, [](int i, int) { return Ring(i, 0.5, 0.0); }, {{}, {}, {}, {}}, {{}, {}, {}, {}}},
  };
  for (const TCase& c : cases) {
    TTestWorld w(c.Type);
    FillGrid(w, c.Shape);
    const TUploadCheck check = CheckUpload(Render(w), c.Type);
    for (TViewerLod lod : kViewerLods) {
      EXPECT_EQ(check.Levels[int(lod)].Rows, c.Rows[int(lod)]) << c.Name << " " << ViewerLodName(lod);
      EXPECT_EQ(check.Levels[int(lod)].Columns, c.Columns[int(lod)]) << c.Name << " " << ViewerLodName(lod);
    }
  }
}

// Turns a picture's rows upside down, as a map written with the wrong row order is read.
QImage WrongRowOrder(const QImage& map) { return map.mirrored(false, true); }

TEST(UploadFacing, TheProgramsShapesFaceOutwardAndUpsideDownRowsTurnThemInsideOut) {
  // A vase: an open tube, its radius changing up the rows, standing off the centre.
  const auto vase = [](int i, int j) {
    const double r = 0.2 + 0.3 * std::sin(std::numbers::pi * j / 32.0);
    TDbl3D p = Ring(i, r, j / 20.0 - 0.4);
    p.X += 0.3;
    return p;
  };
  struct TCase {
    const char* Name;
    TSculptType Type;
    int Aspect;
    std::function<TDbl3D(int, int)> Shape;  // null: the default shape
  };
  const TCase cases[] = {
      {"sphere", stSphere, ar32x32, nullptr},   {"sphere 64x16", stSphere, ar64x16, nullptr},
      {"torus", stTorus, ar32x32, nullptr},     {"torus 16x64", stTorus, ar16x64, nullptr},
      {"cylinder", stCylinder, ar32x32, nullptr}, {"vase", stCylinder, ar32x32, vase},
  };
  for (const TCase& c : cases) {
    for (bool secondLife : {true, false}) {
      TTestWorld w(c.Type, c.Aspect);
      if (c.Shape) FillGrid(w, c.Shape);
      const QImage map = Render(w, MapSettings(128, secondLife));
      const TUploadCheck right = CheckUpload(map, c.Type);
      EXPECT_EQ(right.Facing, TFacing::Outward) << c.Name << (secondLife ? "" : " program axes");
      EXPECT_GT(right.Volume, 0.0) << c.Name;
      EXPECT_EQ(CheckUpload(WrongRowOrder(map), c.Type).Facing, TFacing::InsideOut) << c.Name;
      EXPECT_FALSE(CheckUpload(WrongRowOrder(map), c.Type).Ok()) << c.Name;
    }
  }
  TTestWorld plane(stPlane);
  EXPECT_EQ(CheckUpload(Render(plane), stPlane).Facing, TFacing::NotChecked);
}

TEST(UploadFacing, AMapSavedUpsideDownIsInsideOutUntilInsideOut) {
  QTemporaryDir dir;
  const TAppSettings settings = MapSettings();
  const TWarnFunction quiet = [](const QString&) {};
  TTestWorld w(stSphere);
  QImage colour = WrongRowOrder(Render(w, settings));
  QImage alpha(colour.size(), QImage::Format_Grayscale8);
  alpha.fill(255);
  QString name = dir.filePath(QStringLiteral("upside.tga"));
  ASSERT_EQ(SaveImage(name, colour, alpha, settings, quiet), 0);

  QImage read;
  ASSERT_EQ(LoadImage(name, read, kSculptMapLimits), 0);
  EXPECT_EQ(CheckUpload(read, MapStitching(read)).Facing, TFacing::InsideOut);

  TTestWorld loaded;
  ASSERT_TRUE(LoadSculptMap(name, kDetectSculptType, settings, loaded.m(), loaded.grid).Ok);
  InsideOut(loaded.m(), loaded.grid);
  QString again = dir.filePath(QStringLiteral("turned.tga"));
  ASSERT_TRUE(SaveSculptMap(loaded.m(), loaded.grid, again, settings, quiet));
  ASSERT_EQ(LoadImage(again, read, kSculptMapLimits), 0);
  const TUploadCheck check = CheckUpload(read, MapStitching(read));
  EXPECT_EQ(check.Facing, TFacing::Outward);
  EXPECT_TRUE(check.Ok()) << UploadCheckLines(check).join('\n').toStdString();
}

TEST(UploadStitching, TheTypeTheEdgesAskFor) {
  for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
    TTestWorld w(type);
    EXPECT_EQ(MapStitching(Render(w)), type) << SculptTypeName(type);
  }
  // A closed tube whose top and bottom rows meet reads as a TORUS, and is checked as
  // what it is used for.
  TTestWorld tube(stCylinder);
  FillGrid(tube, [](int i, int) { return Ring(i, 0.5, 0.0); });
  const TUploadCheck check = CheckUpload(Render(tube), stCylinder);
  EXPECT_EQ(check.Needed, stTorus);
  EXPECT_EQ(check.Type, stCylinder);
  EXPECT_TRUE(UploadCheckLines(check).join('\n').contains("stitching fits TORUS; checked as CYLINDER"));
}

TEST(UploadReport, OneLinePerLevelThenStorageFacingTypeAndResult) {
  TTestWorld w(stSphere);
  const QStringList good = UploadCheckLines(CheckUpload(Render(w), stSphere));
  ASSERT_EQ(good.size(), 8);
  EXPECT_EQ(good[0], "High    32x32 faces   ok");
  EXPECT_EQ(good[3], "Lowest  6x6 faces     ok");
  EXPECT_EQ(good[4], "storage: lossless (128x128 pixels, limit 128x128)");
  EXPECT_EQ(good[5], "facing: outward");
  EXPECT_EQ(good[6], "sculpt type: SPHERE (by its stitching)");
  EXPECT_EQ(good[7], "result: ok");

  const QStringList bad = UploadCheckLines(CheckUpload(WrongRowOrder(Render(w, MapSettings(256))), stSphere));
  EXPECT_TRUE(bad[4].startsWith("storage: lossy: 256x256 pixels is more than the 128x128 (16384 pixels)"));
  EXPECT_EQ(bad[5], "facing: inside out: use Edit > Inside Out or the viewer's invert flag");
  EXPECT_EQ(bad[7], "result: 2 problems");
  EXPECT_EQ(ViewerLodStatus(TViewerLod::High, {32, 32}), QString::fromUtf8("SL High 32\u00D732 faces"));
  EXPECT_EQ(ViewerLodStatus(TViewerLod::Lowest, {4, 9}), QString::fromUtf8("SL Lowest 9\u00D74 faces"));
}

}  // namespace
}  // namespace orvane
