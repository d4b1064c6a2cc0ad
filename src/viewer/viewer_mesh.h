// The mesh the Second Life viewer builds from a sculpt map, level of detail by level.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <QImage>
#include <QPoint>

#include "grid/types.h"

namespace orvane {

// The viewer's levels of detail, coarsest first.
enum class TViewerLod { Lowest = 0, Low = 1, Medium = 2, High = 3 };
inline constexpr int kViewerLodCount = 4;
inline constexpr std::array<TViewerLod, kViewerLodCount> kViewerLods{TViewerLod::Lowest, TViewerLod::Low,
                                                                      TViewerLod::Medium, TViewerLod::High};

std::string_view ViewerLodName(TViewerLod lod);

// Faces of the viewer's mesh: Along the path (the picture's height, s) and Across it
// (its width, t). The mesh has Along + 1 rows of Across + 1 points.
struct TFaceGrid {
  int Along = 0;
  int Across = 0;
  friend bool operator==(const TFaceGrid&, const TFaceGrid&) = default;
};

// The faces a side the viewer aims at for a level: 6, 8, 16 or 32.
int ViewerSides(TViewerLod lod);

// The face grid the viewer makes of a width x height picture at a level. A picture of
// 4 to 15 pixels gets no faces along the path.
TFaceGrid ViewerFaceGrid(TViewerLod lod, int width, int height);

// The pixel that point (i, j) reads, i counted up the path from the picture's bottom row
// and j across from its left column; the result is in picture coordinates (y from the top).
// The far edges wrap or clamp by the sculpt type, and a SPHERE's end rows read the
// middle column.
QPoint ViewerSamplePixel(int i, int j, const TFaceGrid& faces, int width, int height, TSculptType type);

// The same rule with the point given by its position on the picture's own scale:
// x in 0 .. width, y in 0 .. height counted from the bottom. endRow marks the mesh's first
// or last row (where a SPHERE has its poles).
QPoint ViewerPixelAt(int x, int y, int width, int height, TSculptType type, bool endRow);

// The viewer's mesh of a map: the colour every point reads, row i (from the bottom) by
// row, Across + 1 colours a row; no colours when the grid has no faces.
struct TViewerMesh {
  TFaceGrid Faces;
  std::vector<QRgb> Colours;

  QRgb At(int i, int j) const { return Colours[std::size_t(i) * (Faces.Across + 1) + j]; }
};

TViewerMesh SampleViewerMesh(const QImage& map, TSculptType type, TViewerLod lod);

// A colour in the viewer's units: each level v becomes v/255 - 0.5 (red X, green Y, blue Z).
TDbl3D ViewerPosition(QRgb colour);

}  // namespace orvane
