// What Second Life will make of a sculpt map: levels of detail, storage, facing, stitching.
#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QStringList>

#include "grid/types.h"
#include "viewer/viewer_mesh.h"

namespace orvane {

// The viewer keeps a picture of at most this many pixels without loss.
inline constexpr int kLosslessSide = 128;
inline constexpr long long kLosslessPixels = static_cast<long long>(kLosslessSide) * kLosslessSide;
bool StoredLosslessly(int width, int height);
// The warning before a map of width x height pixels is saved; empty when it is stored
// without loss.
QString LossyStorageWarning(int width, int height);

// Below or above these summed triangle areas (in the viewer's units) the viewer shows
// its placeholder sphere instead of the sculpt, at every level above Lowest.
inline constexpr double kPlaceholderMinArea = 0.002;
inline constexpr double kPlaceholderMaxArea = 384.0;

// A band of the picture that a level flattens: two neighbouring mesh rows (or columns)
// read the same points, while the High mesh shows something between them. First and
// Last are picture pixels (rows counted from the top, columns from the left).
struct TCollapse {
  int First = 0;
  int Last = 0;
  friend bool operator==(const TCollapse&, const TCollapse&) = default;
};

struct TLodCheck {
  TViewerLod Lod = TViewerLod::High;
  TFaceGrid Faces;
  double Area = 0.0;          // the summed triangle areas of the level's mesh
  bool Placeholder = false;   // the viewer would show its placeholder sphere
  std::vector<TCollapse> Rows;
  std::vector<TCollapse> Columns;
  bool Ok() const { return !Placeholder && Rows.empty() && Columns.empty(); }
};

enum class TFacing { Outward, InsideOut, Flat, NotChecked };

struct TUploadCheck {
  int Width = 0;
  int Height = 0;
  TSculptType Type = stSphere;    // the type the mesh was built for
  TSculptType Needed = stSphere;  // the type the map's stitching asks for
  std::array<TLodCheck, kViewerLodCount> Levels;  // Lowest .. High
  bool Lossless = false;
  double Volume = 0.0;  // enclosed by the High mesh, positive facing outward
  TFacing Facing = TFacing::NotChecked;
  bool Ok() const;
};

// The summed areas of both triangles of every quad of a mesh, in the viewer's units.
double ViewerMeshArea(const TViewerMesh& mesh);

// The volume the mesh encloses, its open ends closed by fans to their centres; positive
// when the surface faces outward (the path running up the picture, the columns turning
// anticlockwise seen from its top).
double ViewerMeshVolume(const TViewerMesh& mesh);

// The sculpt type a map's edges ask for: PLANE when its left and right pixel columns
// differ, else SPHERE with both end rows single colours, else TORUS when the top and
// bottom rows agree, else CYLINDER.
TSculptType MapStitching(const QImage& map);

// Every check of a map read by the viewer as the given type.
TUploadCheck CheckUpload(const QImage& map, TSculptType type);

// The check as lines of text: the levels, the storage, the facing and the stitching.
QStringList UploadCheckLines(const TUploadCheck& check);

// The face grid as the status bar names it: "SL High 32×32 faces" (across × along).
QString ViewerLodStatus(TViewerLod lod, const TFaceGrid& faces);

}  // namespace orvane
