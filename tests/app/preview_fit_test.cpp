// Framing the model: the fitted camera holds every vertex in the viewport, projected with the
// renderer's own transform, and a fitted render shows the whole object on the background.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QVector4D>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "app/render/offscreen_render.h"
#include "app/render/preview_renderer.h"
#include "grid/preview_vertices.h"
#include "grid/sculpt_data.h"
#include "pictures/sculpt_map_qimage.h"
#include "preview/camera_fit.h"

namespace orvane {
namespace {

struct World {
  std::unique_ptr<TSculptData> model = std::make_unique<TSculptData>();
  TGridGeometry grid;
};

World NewWorld(int type, int aspect) {
  World w;
  ResetModel(*w.model, w.grid, type, aspect);
  return w;
}

// A 512x512 map of a cube as another program would make it: every pixel's colour is a
// point of the cube's surface, from corner to corner of the level range.
World CubeMapWorld(const QString& folder) {
  QImage map(512, 512, QImage::Format_RGB32);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      const double lon = 2 * std::numbers::pi * x / 511, lat = std::numbers::pi * (y / 511.0 - 0.5);
      const double d[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
      const double m = std::max({std::abs(d[0]), std::abs(d[1]), std::abs(d[2])});
      auto level = [&](double v) { return int(std::lround(127.5 + 127.5 * v / m)); };
      map.setPixel(x, y, qRgb(level(d[0]), level(d[1]), level(d[2])));
    }
  const QString name = folder + "/cube.png";
  EXPECT_TRUE(map.save(name));
  World w;
  const TSculptMapLoad r = LoadSculptMap(name, stSphere, TAppSettings{}, *w.model, w.grid);
  EXPECT_TRUE(r.Ok) << r.Reason.toStdString();
  return w;
}

// The largest distance of a vertex from the viewport's centre, as a share of the shorter
// half side; any vertex outside the clip volume is reported in *outside.
double Extent(const World& w, const TCamera& camera, int width, int height, std::string* outside) {
  const QMatrix4x4 transform = PreviewTransform(camera, width, height);
  double largest = 0.0;
  for (int i = 0; i < w.grid.ColumnCount; ++i)
    for (int j = 0; j < w.grid.RowCount; ++j) {
      const auto p = MeshPosition(w.model->PreviewVertices[i][j]);
      const QVector4D clip = transform.map(QVector4D(float(p[0]), float(p[1]), float(p[2]), 1.0f));
      const float cw = clip.w();
      if (!(cw > 0) || std::abs(clip.x()) > cw || std::abs(clip.y()) > cw || std::abs(clip.z()) > cw) {
        if (outside->empty()) *outside = "vertex " + std::to_string(i) + "," + std::to_string(j);
        continue;
      }
      const double px = std::abs(clip.x() / cw) * width / 2, py = std::abs(clip.y() / cw) * height / 2;
      largest = std::max({largest, px, py});
    }
  return largest / (std::min(width, height) / 2.0);
}

TEST(PreviewFit, EveryVertexIsInTheViewportAndTheModelFillsIt) {
  QTemporaryDir folder;
  struct Case {
    std::string name;
    World world;
  };
  std::vector<Case> cases;
  for (int type : {stSphere, stTorus, stPlane, stCylinder})
    for (int aspect : {ar32x32, ar4x256})
      cases.push_back({"type " + std::to_string(type) + " aspect " + std::to_string(aspect), NewWorld(type, aspect)});
  cases.push_back({"512x512 cube map", CubeMapWorld(folder.path())});
  // A model pushed off the middle: the camera must aim at it, not at the origin.
  World moved = NewWorld(stTorus, ar32x32);
  for (int i = 0; i < moved.grid.ColumnCount; ++i)
    for (int j = 0; j < moved.grid.RowCount; ++j) {
      TDbl3D& v = moved.model->Vertices[i][j];
      v = {0.3 * v.X + 0.6, 0.3 * v.Y - 0.5, 0.3 * v.Z + 0.4};
    }
  UpdatePreviewVertices(*moved.model, moved.grid);
  cases.push_back({"small torus off the middle", std::move(moved)});

  const QSize viewports[] = {{200, 200}, {1200, 1200}, {1200, 200}, {200, 1200}};
  for (const Case& c : cases) {
    const TBoundingSphere bounds = PreviewBounds(*c.world.model, c.world.grid);
    for (const QSize& v : viewports) {
      TCamera camera;
      camera.FocalLength = 250;  // the fit starts again from the start camera
      FitCamera(camera, bounds, v.width(), v.height());
      std::string outside;
      const double extent = Extent(c.world, camera, v.width(), v.height(), &outside);
      EXPECT_EQ(outside, "") << c.name << " at " << v.width() << "x" << v.height();
      // ... and not lost in the middle either.
      EXPECT_GT(extent, 0.5) << c.name << " at " << v.width() << "x" << v.height();
      EXPECT_EQ(camera.FocalLength, 100.0);
      EXPECT_EQ(camera.Position[0], 0.0);  // the start direction
      EXPECT_EQ(camera.Position[1], 0.0);
    }
  }
}

TEST(PreviewFit, StartCameraStaysTheSpecifiedOne) {
  const TCamera start;
  EXPECT_EQ(start.Position, (TVec3{0, 0, 3}));
  EXPECT_EQ(start.Target, (TVec3{0, 0, 0}));
  EXPECT_EQ(start.FocalLength, 100.0);
  // The view angle does not change with the fit's closer near plane.
  TCamera close = start;
  close.Position = {0, 0, 0.5};
  const TFrustum a = CameraFrustum(start, 300, 200), b = CameraFrustum(close, 300, 200);
  EXPECT_NEAR(a.Right / a.Near, b.Right / b.Near, 1e-12);
  EXPECT_LT(b.Near, 0.5 - 0.3);  // in front of a model of radius 0.3 at the target
}

struct RenderWorld {
  World world;
  TTextureSet textures;
  explicit RenderWorld(World w) : world(std::move(w)) {
    ResetTexture(textures, world.grid);
    RefreshOverlay(textures, *world.model, world.grid);
  }
  QImage Render(const TCamera& camera, QSize size, bool shaded = false) {
    QImage out;
    QString reason;
    EXPECT_TRUE(RenderPreviewOffscreen(*world.model, world.grid, textures, TPreviewLook{1, shaded}, camera, size, out,
                                       &reason))
        << reason.toStdString();
    return out;
  }
};

TEST(PreviewFit, FittedRenderShowsTheWholeObjectOnTheBackground) {
  const QRgb grey = qRgb(128, 128, 128);
  for (int type : {stSphere, stTorus, stPlane, stCylinder})
    for (const QSize size : {QSize(160, 160), QSize(240, 100), QSize(90, 200)}) {
      RenderWorld r(NewWorld(type, ar32x32));
      TCamera camera;
      FitCamera(camera, PreviewBounds(*r.world.model, r.world.grid), size.width(), size.height());
      TurnAroundTarget(camera, 25, 35);  // a sphere fits in every direction
      const QImage image = r.Render(camera, size);
      ASSERT_EQ(image.size(), size);
      int border = 0;
      for (int x = 0; x < size.width(); ++x)
        border += (image.pixel(x, 0) != grey) + (image.pixel(x, size.height() - 1) != grey);
      for (int y = 0; y < size.height(); ++y)
        border += (image.pixel(0, y) != grey) + (image.pixel(size.width() - 1, y) != grey);
      EXPECT_EQ(border, 0) << "type " << type << " at " << size.width() << "x" << size.height();
      int model = 0;
      const QPoint c(size.width() / 2, size.height() / 2);
      for (int y = c.y() - 10; y < c.y() + 10; ++y)
        for (int x = c.x() - 10; x < c.x() + 10; ++x) model += image.pixel(x, y) != grey;
      EXPECT_GT(model, 100) << "type " << type << " at " << size.width() << "x" << size.height();
    }
}

// Brightness along the middle row of a white sphere, from its centre outwards.
TEST(PreviewShading, ShadingDarkensTowardsTheRimAndIsOffByDefault) {
  RenderWorld r(NewWorld(stSphere, ar32x32));
  for (QImage* picture : {&r.textures.PreviewColour}) picture->fill(Qt::white);
  const QSize size(200, 200);
  TCamera camera;
  FitCamera(camera, PreviewBounds(*r.world.model, r.world.grid), size.width(), size.height());
  const QImage flat = r.Render(camera, size, TPreviewLook{}.Shaded);
  const QImage lit = r.Render(camera, size, true);
  const QRgb grey = qRgb(128, 128, 128);
  int rim = 100;
  while (rim < 199 && lit.pixel(rim + 1, 100) != grey) ++rim;
  ASSERT_GT(rim, 130);
  EXPECT_EQ(flat.pixel(100, 100), qRgb(255, 255, 255));
  EXPECT_EQ(flat.pixel(rim - 2, 100), qRgb(255, 255, 255));  // unlit: the texel as it is
  EXPECT_GT(qGray(lit.pixel(100, 100)), 235);
  EXPECT_LT(qGray(lit.pixel(rim - 2, 100)), 200);
  int previous = 256, rises = 0;
  for (int x = 100; x < rim - 1; ++x) {
    const int g = qGray(lit.pixel(x, 100));
    rises += g > previous + 2;
    previous = g;
  }
  EXPECT_EQ(rises, 0);  // darker and darker towards the rim
}

}  // namespace
}  // namespace orvane
