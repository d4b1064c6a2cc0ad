// The viewer's mesh of a sculpt map: its face grid per level and the pixels its points read.
#include "viewer/viewer_mesh.h"

#include <algorithm>
#include <cmath>

namespace orvane {

std::string_view ViewerLodName(TViewerLod lod) {
  switch (lod) {
    case TViewerLod::Lowest: return "Lowest";
    case TViewerLod::Low: return "Low";
    case TViewerLod::Medium: return "Medium";
    case TViewerLod::High: return "High";
  }
  return "";
}

int ViewerSides(TViewerLod lod) {
  // The viewer's detail values 1, 1.5, 2.5 and 4 fall in these bands.
  constexpr double kDetail[] = {1.0, 1.5, 2.5, 4.0};
  const double detail = kDetail[static_cast<int>(lod)];
  if (detail <= 1.0) return 6;
  if (detail <= 2.0) return 8;
  if (detail <= 3.0) return 16;
  return 32;
}

TFaceGrid ViewerFaceGrid(TViewerLod lod, int width, int height) {
  const int sides = ViewerSides(lod);
  if (width <= 0 || height <= 0) return {sides, sides};
  const long long quarter = static_cast<long long>(width) * height / 4;
  const int vertices = quarter == 0 ? sides * sides : static_cast<int>(std::min<long long>(sides * sides, quarter));
  const double ratio = static_cast<double>(width) / height;
  int s = std::max(static_cast<int>(std::floor(std::sqrt(vertices / ratio))), 4);
  const int t = std::max(vertices / s, 4);
  s = vertices / t;
  return {s, t};
}

QPoint ViewerPixelAt(int x, int y, int width, int height, TSculptType type, bool endRow) {
  if (x >= width) x = type == stPlane ? width - 1 : 0;
  if (y >= height) y = type == stTorus ? 0 : height - 1;
  if (type == stSphere && endRow) x = width / 2;
  // The viewer counts rows from the picture's bottom.
  return {x, height - 1 - y};
}

QPoint ViewerSamplePixel(int i, int j, const TFaceGrid& faces, int width, int height, TSculptType type) {
  // Exact floors of j/t w and i/s h (a grid without faces reads its first pixel).
  const int x = faces.Across > 0 ? static_cast<int>(static_cast<long long>(j) * width / faces.Across) : 0;
  const int y = faces.Along > 0 ? static_cast<int>(static_cast<long long>(i) * height / faces.Along) : 0;
  return ViewerPixelAt(x, y, width, height, type, i == 0 || i == faces.Along);
}

TViewerMesh SampleViewerMesh(const QImage& map, TSculptType type, TViewerLod lod) {
  TViewerMesh mesh;
  if (map.isNull()) return mesh;
  const QImage rgb = map.format() == QImage::Format_RGB32 || map.format() == QImage::Format_ARGB32
                         ? map
                         : map.convertToFormat(QImage::Format_RGB32);
  mesh.Faces = ViewerFaceGrid(lod, rgb.width(), rgb.height());
  // A picture of 4 to 15 pixels leaves the rule no faces along the path: no mesh.
  if (mesh.Faces.Along < 1 || mesh.Faces.Across < 1) return mesh;
  mesh.Colours.reserve(std::size_t(mesh.Faces.Along + 1) * (mesh.Faces.Across + 1));
  for (int i = 0; i <= mesh.Faces.Along; ++i) {
    for (int j = 0; j <= mesh.Faces.Across; ++j) {
      const QPoint p = ViewerSamplePixel(i, j, mesh.Faces, rgb.width(), rgb.height(), type);
      mesh.Colours.push_back(rgb.pixel(p) | 0xFF000000u);
    }
  }
  return mesh;
}

TDbl3D ViewerPosition(QRgb colour) {
  return {qRed(colour) / 255.0 - 0.5, qGreen(colour) / 255.0 - 0.5, qBlue(colour) / 255.0 - 0.5};
}

}  // namespace orvane
