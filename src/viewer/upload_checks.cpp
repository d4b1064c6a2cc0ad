// Upload checks: the viewer's meshes level by level, its placeholder, storage, facing, stitching.
#include "viewer/upload_checks.h"

#include <algorithm>
#include <cmath>

#include "grid/grid_geometry.h"

namespace orvane {

namespace {

// A plain double vector with only the operations that the area and volume sums need.
struct TVec {
  double X, Y, Z;
};
TVec Vec(const TDbl3D& p) { return {p.X, p.Y, p.Z}; }
TVec operator-(TVec a, TVec b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVec Cross(TVec a, TVec b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
double Dot(TVec a, TVec b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Length(TVec a) { return std::sqrt(Dot(a, a)); }

// Mesh vertex (i, j) in viewer coordinates, as a TVec.
TVec Point(const TViewerMesh& mesh, int i, int j) { return Vec(ViewerPosition(mesh.At(i, j))); }

// Where the points of a mesh fall on the picture's own scale: x = floor(j w / t) for
// j = 0 .. t, or the same for rows.
std::vector<int> Positions(int count, int size) {
  // Example: count 4 with size 64 gives 0, 16, 32, 48, 64. The last value equals size, one past
  // the last pixel, and the readers treat it as an end. long long keeps k * size from overflowing.
  std::vector<int> out;
  // A mesh with no faces yields the single position 0.
  if (count < 1) return {0};
  for (int k = 0; k <= count; ++k) out.push_back(static_cast<int>(static_cast<long long>(k) * size / count));
  return out;
}

// The colours read along one picture row y (viewer scale, from the bottom) at xs, or
// along one picture column x at ys; the ends of the path are where a SPHERE has its poles.
std::vector<QRgb> ReadRow(const QImage& map, TSculptType type, int y, const std::vector<int>& xs) {
  std::vector<QRgb> out;
  // Positions 0 and at or beyond the height are flagged as ends so that ViewerPixelAt can treat
  // them as poles. ORing in 0xFF000000 leaves alpha out of every comparison.
  const bool end = y == 0 || y >= map.height();
  for (int x : xs) out.push_back(map.pixel(ViewerPixelAt(x, y, map.width(), map.height(), type, end)) | 0xFF000000u);
  return out;
}

std::vector<QRgb> ReadColumn(const QImage& map, TSculptType type, int x, const std::vector<int>& ys) {
  std::vector<QRgb> out;
  for (int y : ys) {
    // Here the end flag depends on each y along the column, not on the fixed x.
    const bool end = y == 0 || y >= map.height();
    out.push_back(map.pixel(ViewerPixelAt(x, y, map.width(), map.height(), type, end)) | 0xFF000000u);
  }
  return out;
}

// Bands between neighbouring lines of a coarse level whose points are all equal there
// while the High lines between them (and the two lines read at High's positions) differ.
// read(line, positions) gives the colours of one line.
template <class TRead>
std::vector<std::pair<int, int>> FlattenedBands(const std::vector<int>& lines, const std::vector<int>& across,
                                                const std::vector<int>& highLines, const std::vector<int>& highAcross,
                                                const TRead& read) {
  // A band is reported only when the coarse level reads lines a and b identically at its own
  // points while High shows detail there. That means b, or some High line strictly between a and
  // b, differs from a at High's positions.
  std::vector<std::pair<int, int>> bands;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const int a = lines[k];
    const int b = lines[k + 1];
    // Lines that already differ on the coarse level are not a collapse.
    if (read(a, across) != read(b, across)) continue;
    const std::vector<QRgb> reference = read(a, highAcross);
    bool distinct = read(b, highAcross) != reference;
    for (int line : highLines)
      if (!distinct && line > a && line < b) distinct = read(line, highAcross) != reference;
    if (distinct) bands.emplace_back(a, b);
  }
  return bands;
}

// Row bands are found in bottom-up positions and then flipped. With h = 64, the band (48, 64)
// becomes picture rows 0 .. 15. Clamping to h - 1 maps the end position 64 onto the last row.
void FindCollapses(const QImage& map, TSculptType type, TLodCheck& level, const TFaceGrid& high) {
  const int w = map.width();
  const int h = map.height();
  const std::vector<int> xs = Positions(level.Faces.Across, w), ys = Positions(level.Faces.Along, h);
  const std::vector<int> hxs = Positions(high.Across, w), hys = Positions(high.Along, h);
  const auto row = [&](int y, const std::vector<int>& at) { return ReadRow(map, type, y, at); };
  const auto column = [&](int x, const std::vector<int>& at) { return ReadColumn(map, type, x, at); };
  // Rows are reported from the picture's top, columns from its left.
  for (const auto& [a, b] : FlattenedBands(ys, xs, hys, hxs, row))
    level.Rows.push_back({h - 1 - std::min(b, h - 1), h - 1 - std::min(a, h - 1)});
  // Columns keep their order; only the end position is clamped to the last pixel column.
  for (const auto& [a, b] : FlattenedBands(xs, ys, hxs, hys, column)) level.Columns.push_back({a, std::min(b, w - 1)});
}

// The view is converted with its explicit size, so it needs no terminating zero.
QString TypeName(TSculptType type) {
  const std::string_view name = SculptTypeName(type);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString Size(int w, int h) { return QStringLiteral("%1x%2").arg(w).arg(h); }

// Shows at most the first three bands as First-Last and counts the rest as "and N more".
QString Bands(const char* what, const std::vector<TCollapse>& bands) {
  QStringList list;
  for (std::size_t k = 0; k < bands.size() && k < 3; ++k)
    list << QStringLiteral("%1-%2").arg(bands[k].First).arg(bands[k].Last);
  if (bands.size() > 3) list << QStringLiteral("and %1 more").arg(bands.size() - 3);
  return QStringLiteral("%1 collapse at picture %1 %2").arg(QLatin1String(what), list.join(QStringLiteral(", ")));
}

// The name is padded to 8 characters and the face size to 14, so the lines of all levels align.
// Problems are joined with semicolons, and a level without any reads "ok".
QString LevelLine(const TLodCheck& level) {
  const std::string_view name = ViewerLodName(level.Lod);
  QString line = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).leftJustified(8) +
                 (Size(level.Faces.Across, level.Faces.Along) + QStringLiteral(" faces")).leftJustified(14);
  QStringList problems;
  if (!level.Rows.empty()) problems << Bands("rows", level.Rows);
  if (!level.Columns.empty()) problems << Bands("columns", level.Columns);
  if (level.Placeholder)
    problems << QStringLiteral("placeholder sphere (triangle area %1, needs %2 to %3)")
                    .arg(level.Area, 0, 'g', 4)
                    .arg(kPlaceholderMinArea)
                    .arg(kPlaceholderMaxArea);
  return line + (problems.isEmpty() ? QStringLiteral("ok") : problems.join(QStringLiteral("; ")));
}

}  // namespace

// The product is widened to long long so it cannot overflow int. A zero or negative side is never
// lossless.
bool StoredLosslessly(int width, int height) {
  return width > 0 && height > 0 && static_cast<long long>(width) * height <= kLosslessPixels;
}

// Returns an empty string when no warning is needed, so callers can test isEmpty.
QString LossyStorageWarning(int width, int height) {
  if (StoredLosslessly(width, height)) return {};
  return QStringLiteral("The sculpt map will be %1 x %2 pixels, more than the %3 x %3 pixels (%4) that Second Life "
                        "stores without loss: it will be compressed lossily and come back damaged.\n"
                        "Save it anyway?")
      .arg(width)
      .arg(height)
      .arg(kLosslessSide)
      .arg(kLosslessPixels);
}

// Storage, facing and every level must pass. Flat or NotChecked facing does not fail the check.
bool TUploadCheck::Ok() const {
  return Lossless && Facing != TFacing::InsideOut &&
         std::all_of(Levels.begin(), Levels.end(), [](const TLodCheck& l) { return l.Ok(); });
}

// Each face is split along the diagonal p2-p3 into the triangles (p1, p2, p3) and (p4, p2, p3).
// Each triangle's area is half the length of its edge cross product.
double ViewerMeshArea(const TViewerMesh& mesh) {
  double area = 0.0;
  for (int i = 0; i < mesh.Faces.Along; ++i) {
    for (int j = 0; j < mesh.Faces.Across; ++j) {
      const TVec p1 = Point(mesh, i, j), p2 = Point(mesh, i + 1, j);
      const TVec p3 = Point(mesh, i, j + 1), p4 = Point(mesh, i + 1, j + 1);
      area += Length(Cross(p1 - p2, p1 - p3)) / 2.0 + Length(Cross(p4 - p2, p4 - p3)) / 2.0;
    }
  }
  return area;
}

// Uses the same diagonal split as ViewerMeshArea, wound (p1, p3, p2) and (p3, p4, p2). CheckUpload
// reads a positive total as Outward.
double ViewerMeshVolume(const TViewerMesh& mesh) {
  const int s = mesh.Faces.Along;
  const int t = mesh.Faces.Across;
  if (s < 1 || t < 1) return 0.0;
  // Each triangle adds the signed volume of the tetrahedron it spans with the origin.
  const auto tetra = [](TVec a, TVec b, TVec c) { return Dot(a, Cross(b, c)) / 6.0; };
  double volume = 0.0;
  for (int i = 0; i < s; ++i) {
    for (int j = 0; j < t; ++j) {
      const TVec p1 = Point(mesh, i, j), p2 = Point(mesh, i + 1, j);
      const TVec p3 = Point(mesh, i, j + 1), p4 = Point(mesh, i + 1, j + 1);
      volume += tetra(p1, p3, p2) + tetra(p3, p4, p2);
    }
  }
  // Close both ends so that the result does not depend on where the shape sits; a pole
  // or a torus's shared ring adds nothing.
  for (const int i : {0, s}) {
    // Each end ring is capped with a fan to its centroid. The two caps are wound in opposite
    // directions because they close opposite ends of the body.
    TVec centre{0.0, 0.0, 0.0};
    for (int j = 0; j < t; ++j) {
      const TVec p = Point(mesh, i, j);
      // The centroid averages points 0 .. t - 1, while the fan below uses edges up to point t.
      centre = {centre.X + p.X / t, centre.Y + p.Y / t, centre.Z + p.Z / t};
    }
    for (int j = 0; j < t; ++j) {
      const TVec a = Point(mesh, i, j), b = Point(mesh, i, j + 1);
      volume += i == 0 ? tetra(b, a, centre) : tetra(a, b, centre);
    }
  }
  return volume;
}

// Decides the type from the map's own seams. If the left and right columns differ, the result is
// Plane. Otherwise uniform top and bottom rows give Sphere, matching top and bottom rows give
// Torus, and anything else gives Cylinder. Alpha is masked out. Example: a map one pixel wide
// always matches left to right and has uniform end rows, so it comes out as Sphere.
TSculptType MapStitching(const QImage& map) {
  const int w = map.width();
  const int h = map.height();
  if (w < 1 || h < 1) return stPlane;
  const auto rgb = [&](int x, int y) { return map.pixel(x, y) & 0xFFFFFFu; };
  for (int y = 0; y < h; ++y)
    if (rgb(0, y) != rgb(w - 1, y)) return stPlane;
  bool poles = true;
  for (int x = 1; x < w && poles; ++x) poles = rgb(x, 0) == rgb(0, 0) && rgb(x, h - 1) == rgb(0, h - 1);
  if (poles) return stSphere;
  for (int x = 0; x < w; ++x)
    if (rgb(x, 0) != rgb(x, h - 1)) return stCylinder;
  return stTorus;
}

TUploadCheck CheckUpload(const QImage& image, TSculptType type) {
  TUploadCheck check;
  // Any format other than RGB32 or ARGB32 is converted, so that every later pixel() read sees
  // 32-bit colour.
  const QImage map = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                         ? image
                         : image.convertToFormat(QImage::Format_RGB32);
  check.Width = map.width();
  check.Height = map.height();
  check.Type = type;
  // A null image returns with only the size and type filled in.
  if (map.isNull()) return check;
  check.Needed = MapStitching(map);
  check.Lossless = StoredLosslessly(map.width(), map.height());
  // The High grid is computed once because the collapse search at every level compares against its
  // positions.
  const TFaceGrid high = ViewerFaceGrid(TViewerLod::High, map.width(), map.height());
  for (TViewerLod lod : kViewerLods) {
    // Levels is indexed by the lod's numeric value.
    TLodCheck& level = check.Levels[static_cast<int>(lod)];
    level.Lod = lod;
    const TViewerMesh mesh = SampleViewerMesh(map, type, lod);
    level.Faces = mesh.Faces;
    if (mesh.Colours.empty()) {
      // No mesh at all: the viewer has nothing to show but its placeholder.
      level.Placeholder = lod != TViewerLod::Lowest;
      // Facing is set only from High and only for non-plane types; a plane leaves it as
      // constructed.
      if (lod == TViewerLod::High && type != stPlane) check.Facing = TFacing::Flat;
      continue;
    }
    level.Area = ViewerMeshArea(mesh);
    level.Placeholder = lod != TViewerLod::Lowest && (level.Area < kPlaceholderMinArea || level.Area > kPlaceholderMaxArea);
    FindCollapses(map, type, level, high);
    if (lod == TViewerLod::High && type != stPlane) {
      check.Volume = ViewerMeshVolume(mesh);
      // A volume within 1e-6 of zero counts as Flat. Otherwise its sign picks Outward or
      // InsideOut.
      check.Facing = std::abs(check.Volume) < 1e-6 ? TFacing::Flat
                     : check.Volume > 0.0         ? TFacing::Outward
                                                  : TFacing::InsideOut;
    }
  }
  return check;
}

QStringList UploadCheckLines(const TUploadCheck& check) {
  QStringList lines;
  // The levels are listed in reverse index order, followed by storage, facing, type and the
  // result.
  for (auto it = check.Levels.rbegin(); it != check.Levels.rend(); ++it) lines << LevelLine(*it);
  const QString limit = Size(kLosslessSide, kLosslessSide);
  if (check.Lossless)
    lines << QStringLiteral("storage: lossless (%1 pixels, limit %2)").arg(Size(check.Width, check.Height), limit);
  else
    lines << QStringLiteral("storage: lossy: %1 pixels is more than the %2 (%3 pixels) Second Life stores "
                            "without loss")
                 .arg(Size(check.Width, check.Height), limit)
                 .arg(kLosslessPixels);
  switch (check.Facing) {
    case TFacing::Outward: lines << QStringLiteral("facing: outward"); break;
    case TFacing::InsideOut:
      lines << QStringLiteral("facing: inside out: use Edit > Inside Out or the viewer's invert flag");
      break;
    case TFacing::Flat: lines << QStringLiteral("facing: flat, no enclosed volume"); break;
    case TFacing::NotChecked: lines << QStringLiteral("facing: not checked for %1").arg(TypeName(check.Type)); break;
  }
  // The type line compares the type the stitching fits with the type being checked.
  if (check.Needed == check.Type)
    lines << QStringLiteral("sculpt type: %1 (by its stitching)").arg(TypeName(check.Needed));
  else
    lines << QStringLiteral("sculpt type: its stitching fits %1; checked as %2")
                 .arg(TypeName(check.Needed), TypeName(check.Type));
  // The count uses the same three tests as TUploadCheck::Ok, so "result: ok" appears exactly when
  // Ok() is true.
  int problems = check.Lossless ? 0 : 1;
  problems += check.Facing == TFacing::InsideOut ? 1 : 0;
  for (const TLodCheck& level : check.Levels) problems += level.Ok() ? 0 : 1;
  lines << (problems == 0 ? QStringLiteral("result: ok")
                          : QStringLiteral("result: %1 problem%2").arg(problems).arg(problems == 1 ? "" : "s"));
  return lines;
}

// Joins the lod's name and the face counts as Across × Along, using a multiplication sign.
QString ViewerLodStatus(TViewerLod lod, const TFaceGrid& faces) {
  const std::string_view name = ViewerLodName(lod);
  return QStringLiteral("SL %1 %2\u00D7%3 faces")
      .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))
      .arg(faces.Across)
      .arg(faces.Along);
}

}  // namespace orvane
