// Wavefront OBJ export: the grid as a mesh, its material file and its texture picture.
#pragma once

#include <functional>
#include <string>

#include <QByteArray>
#include <QString>

#include "files/picture_io.h"
#include "grid/grid_geometry.h"
#include "grid/settings.h"

namespace orvane {

class TDeferredSave;

struct TSculptData;

// Formats a number as "%1.8f" does in the C locale ("." whatever the user's locale);
// a value that is not finite is written as 0.
std::string FormatObjNumber(double value);

// Counts of one export (the faces as triangles, as the comment line states them).
struct TObjCounts {
  int Vertices = 0;
  int TexCoords = 0;
  int Triangles = 0;
};
TObjCounts ObjCounts(int sculptType, const TGridGeometry& grid);

// 1-based index of the vertex line and of the texture coordinate line of grid row j,
// column i for a sculpt type (the exporter's numbering). For SPHERE, row 0 gives
// the first pole and row R-1 the second pole as the vertex.
int ObjVertexIndex(int sculptType, const TGridGeometry& grid, int j, int i);
int ObjTexCoordIndex(int sculptType, const TGridGeometry& grid, int j, int i);

// The mesh file's text, lines ended by CR LF; materialFileName goes on the "mtllib" line.
QByteArray ObjMeshText(const TSculptData& model, const TGridGeometry& grid, bool triangles,
                       const QString& materialFileName);
// The material file's text naming the texture picture.
QByteArray ObjMaterialText(const QString& textureFileName);

// The files one export wrote, with their folders.
struct TObjFileNames {
  QString Texture;
  QString Material;
  QString Mesh;
};

// Writes the texture picture (the painted pair, PNG), the material and the mesh as one
// atomic save. The picture and the mesh follow the "Auto Rename" rule; the material is
// named after the mesh as written. name comes back as the mesh's name as written.
// On failure returns false with the reason; every file that was there before is as it
// was, none is created, and name is unchanged.
// The texture picture of an export as PNG bytes, named imageName; empty with the reason on
// failure. Null where nothing can draw one.
using TTexturePicture = std::function<QByteArray(const QString& imageName, QString* reason)>;

bool ExportObj(const TSculptData& model, const TGridGeometry& grid, const TTexturePicture& texture, QString& name,
               bool triangles, const TAppSettings& settings, const TWarnFunction& warn, QString* reason = nullptr,
               TObjFileNames* written = nullptr, TDeferredSave* deferred = nullptr);

}  // namespace orvane
