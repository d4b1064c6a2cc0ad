// Wavefront OBJ export: vertex, texture coordinate and face numbering per sculpt type.
#include "files/file_names.h"
#include "files/obj_export.h"

#include <charconv>
#include <cmath>

#include <QFile>
#include <QFileInfo>

#include "files/atomic_file.h"
#include "grid/sculpt_data.h"

namespace orvane {

namespace {

// Both the mesh and the material file end every line with CR LF.
constexpr char kEol[] = "\r\n";

// The remainder is non-negative for negative a, so Mod(-1, 31) is 30; this wraps a column or row
// index back around the seam.
int Mod(int a, int n) { return ((a % n) + n) % n; }

void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

// Names inside the files are the local 8-bit form of the file name without folder.
std::string FileNameOnly(const QString& path) {
  // QFile::encodeName gives the local 8-bit form; the folder is dropped because the files name
  // each other relative to one another.
  return QFile::encodeName(QFileInfo(path).fileName()).toStdString();
}

// Builds the whole mesh text in one string: header lines, then every vertex, every texture
// coordinate and the faces, in that order, because faces refer to the v and vt lines by their
// position. Text moves the buffer out, so each writer serves one call.
class TMeshWriter {
 public:
  TMeshWriter(const TSculptData& model, const TGridGeometry& grid, bool triangles)
      : m_(model), g_(grid), type_(model.SculptType), triangles_(triangles),
        C_(grid.ColumnCount), R_(grid.RowCount) {}

  std::string Text(const std::string& materialName) {
    const TObjCounts counts = ObjCounts(type_, g_);
    // These are rough bytes-per-line estimates that only spare the string from regrowing;
    // undercounting costs nothing but reallocations.
    out_.reserve(static_cast<std::size_t>(counts.Vertices) * 40 + static_cast<std::size_t>(counts.TexCoords) * 26 +
                 static_cast<std::size_t>(counts.Triangles) * 40 + 256);
    Line("# Exported from LATHE Series");
    Line("mtllib " + materialName);
    Line("o DUDOV_PELORIN");
    // The sphere's count line alone has a space after "#". The face count is the triangle count
    // even when quadrangles are written.
    Line((type_ == stSphere ? "# " : "#") + std::to_string(counts.Vertices) + " vertices, " +
         std::to_string(counts.Triangles) + " faces");
    Line("g DUDOV_default");
    Line("usemtl dudov");
    Vertices();
    TexCoords();
    Faces();
    return std::move(out_);
  }

 private:
  void Line(const std::string& text) {
    out_ += text;
    out_ += kEol;
  }

  void Vertex(const TDbl3D& v) {
    out_ += "v ";
    out_ += FormatObjNumber(v.X);
    out_ += ' ';
    out_ += FormatObjNumber(v.Y);
    out_ += ' ';
    out_ += FormatObjNumber(v.Z);
    out_ += kEol;
  }

  void TexCoord(int j, int i) {
    out_ += "vt ";
    // u falls from 1 at column 0 to 0 at the last column; with C = 33 and i = 8, u = 1 - 8/32 =
    // 0.75. ExportObj's size check keeps C - 1 and R - 1 above zero.
    out_ += FormatObjNumber(1.0 - static_cast<double>(i) / (C_ - 1));
    out_ += ' ';
    out_ += FormatObjNumber(1.0 - static_cast<double>(j) / (R_ - 1));
    out_ += kEol;
  }

  void Vertices() {
    // The order must match ObjVertexIndex: a sphere writes one pole, the middle rows without the
    // seam column, then the other pole; a torus drops the last row and column; a plane writes all;
    // a cylinder drops the seam column only.
    switch (type_) {
      case stSphere:
        Vertex(m_.Vertices[0][0]);
        for (int j = 1; j <= R_ - 2; ++j)
          for (int i = 0; i <= C_ - 2; ++i) Vertex(m_.Vertices[i][j]);
        Vertex(m_.Vertices[C_ - 1][R_ - 1]);
        break;
      case stTorus:
        for (int j = 0; j <= R_ - 2; ++j)
          for (int i = 0; i <= C_ - 2; ++i) Vertex(m_.Vertices[i][j]);
        break;
      case stPlane:
        for (int j = 0; j < R_; ++j)
          for (int i = 0; i < C_; ++i) Vertex(m_.Vertices[i][j]);
        break;
      default:  // CYLINDER
        for (int j = 0; j < R_; ++j)
          for (int i = 0; i <= C_ - 2; ++i) Vertex(m_.Vertices[i][j]);
        break;
    }
  }

  void TexCoords() {
    for (int j = 0; j < R_; ++j) {
      // A sphere's pole rows need no seam column: the pole is one point.
      const bool poleRow = type_ == stSphere && (j == 0 || j == R_ - 1);
      // Pole rows hold C - 1 entries and other rows C, giving (C-1) + (R-2)C + (C-1) lines, which
      // is what ObjCounts and ObjTexCoordIndex assume.
      const int last = poleRow ? C_ - 2 : C_ - 1;
      for (int i = 0; i <= last; ++i) TexCoord(j, i);
    }
  }

  // One corner: the vertex and the texture coordinate of grid row j, column i.
  struct TCorner {
    int V;
    int T;
  };
  TCorner At(int j, int i) const { return {ObjVertexIndex(type_, g_, j, i), ObjTexCoordIndex(type_, g_, j, i)}; }

  void Face(std::initializer_list<TCorner> corners) {
    // Each corner is written as vertex/texture/ with the normal field left empty, as in "f 1/1/
    // 2/2/ 34/35/".
    out_ += 'f';
    for (const TCorner& c : corners) {
      out_ += ' ';
      out_ += std::to_string(c.V);
      out_ += '/';
      out_ += std::to_string(c.T);
      out_ += '/';
    }
    out_ += kEol;
  }

  void Cell(int s, int b) {
    // The corners go round (s,b), (s,b+1), (s+1,b+1), (s+1,b); triangles split the cell along the
    // a-to-c2 diagonal, and both keep the quad's turning direction.
    const TCorner a = At(s, b), c1 = At(s, b + 1), c2 = At(s + 1, b + 1), c3 = At(s + 1, b);
    if (triangles_) {
      Face({a, c1, c2});
      Face({a, c2, c3});
    } else {
      Face({a, c1, c2, c3});
    }
  }

  void Faces() {
    // Except for the sphere, every one of the (R-1) by (C-1) cells is written. The sphere's first
    // and last cell rows become fans of single triangles around the poles, even when quadrangles
    // are asked for.
    if (type_ != stSphere) {
      for (int s = 0; s <= R_ - 2; ++s)
        for (int b = 0; b <= C_ - 2; ++b) Cell(s, b);
      return;
    }
    // The pole is vertex 1 and uses row 0's texture coordinate for column b, which is numbered b +
    // 1.
    for (int b = 0; b <= C_ - 2; ++b) Face({{1, ObjTexCoordIndex(type_, g_, 0, b)}, At(1, b + 1), At(1, b)});
    for (int s = 1; s <= R_ - 3; ++s)
      for (int b = 0; b <= C_ - 2; ++b) Cell(s, b);
    // The third corner is the previous column's vertex with its own texture
    // coordinate: the face turns the same way as the others and the picture lines up.
    const int pole = ObjCounts(type_, g_).Vertices;
    for (int b = 0; b <= C_ - 2; ++b)
      Face({At(R_ - 2, b), {pole, ObjTexCoordIndex(type_, g_, R_ - 1, b)}, At(R_ - 2, Mod(b - 1, C_ - 1))});
  }

  const TSculptData& m_;
  const TGridGeometry& g_;
  int type_;
  bool triangles_;
  int C_;
  int R_;
  std::string out_;
};


}  // namespace

std::string FormatObjNumber(double value) {
  if (!std::isfinite(value)) value = 0.0;
  // A fixed-format double needs at most 309 integer digits, a sign, a point and 8 decimals, about
  // 320 characters, so 400 always fits; to_chars ignores the locale.
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 8);
  return std::string(buffer, r.ptr);
}

TObjCounts ObjCounts(int sculptType, const TGridGeometry& grid) {
  const int C = grid.ColumnCount;
  const int R = grid.RowCount;
  switch (sculptType) {
    // For C = R = 33, a sphere has 32*31 + 2 = 994 vertices, 32 + 31*33 + 32 = 1087 texture
    // coordinates and 2*32*31 = 1984 triangles, counting both pole fans.
    case stSphere: return {(C - 1) * (R - 2) + 2, (C - 1) + (R - 2) * C + (C - 1), 2 * (C - 1) * (R - 2)};
    case stTorus: return {(C - 1) * (R - 1), C * R, 2 * (C - 1) * (R - 1)};
    case stPlane: return {C * R, C * R, 2 * (C - 1) * (R - 1)};
    default: return {(C - 1) * R, C * R, 2 * (C - 1) * (R - 1)};
  }
}

int ObjVertexIndex(int sculptType, const TGridGeometry& grid, int j, int i) {
  const int C = grid.ColumnCount;
  const int R = grid.RowCount;
  switch (sculptType) {
    case stSphere:
      if (j <= 0) return 1;
      if (j >= R - 1) return (C - 1) * (R - 2) + 2;
      // The middle rows start at 2, after the first pole; with C = 33, column 32 wraps to column
      // 0, so j = 1, i = 32 gives 2.
      return 2 + (j - 1) * (C - 1) + Mod(i, C - 1);
    // The torus also wraps rows, so row R-1 reuses row 0's vertices.
    case stTorus: return Mod(j, R - 1) * (C - 1) + Mod(i, C - 1) + 1;
    case stPlane: return j * C + i + 1;
    default: return j * (C - 1) + Mod(i, C - 1) + 1;
  }
}

int ObjTexCoordIndex(int sculptType, const TGridGeometry& grid, int j, int i) {
  // Sphere row 0 has C - 1 entries numbered i + 1, so row j starts at (C-1) + 1 + (j-1)C = jC;
  // with C = 33, j = 1, i = 0 gives 33.
  if (sculptType == stSphere) return j == 0 ? i + 1 : j * grid.ColumnCount + i;
  return j * grid.ColumnCount + i + 1;
}

QByteArray ObjMeshText(const TSculptData& model, const TGridGeometry& grid, bool triangles,
                       const QString& materialFileName) {
  TMeshWriter writer(model, grid, triangles);
  const std::string text = writer.Text(FileNameOnly(materialFileName));
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray ObjMaterialText(const QString& textureFileName) {
  // The material name "dudov" must match the usemtl line of the mesh text.
  const std::string text = std::string("newmtl dudov") + kEol + "map_Kd " + FileNameOnly(textureFileName) + kEol;
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool ExportObj(const TSculptData& model, const TGridGeometry& grid, const TTexturePicture& texture, QString& name,
               bool triangles, const TAppSettings& settings, const TWarnFunction& warn, QString* reason,
               TObjFileNames* written, TDeferredSave* deferred) {
  const int C = grid.ColumnCount;
  const int R = grid.RowCount;
  // The grid must have at least 3 columns and 5 rows within kGridCapacity, and a type past
  // cylinder is refused before anything is drawn or named.
  if (C < 3 || R < 5 || C > kGridCapacity || R > kGridCapacity || model.SculptType > stCylinder) {
    SetReason(reason, QStringLiteral("the model has no grid that can be exported"));
    return false;
  }
  const QString base = name.left(ExtensionStart(name));
  // A name whose part before the extension has no file name, such as a bare folder, is refused.
  if (QFileInfo(base).fileName().isEmpty()) {
    SetReason(reason, QStringLiteral("no file name given"));
    return false;
  }

  QString why;
  if (!texture) {
    SetReason(reason, QStringLiteral("no texture picture can be drawn for the mesh here"));
    return false;
  }
  // The picture is drawn before any file name is chosen, and the callback's own reason is
  // preferred when it gives one.
  const QByteArray picture = texture(QFileInfo(base).fileName(), &why);
  if (picture.isEmpty()) {
    SetReason(reason, why.isEmpty() ? QStringLiteral("the texture picture cannot be written") : why);
    return false;
  }
  // The picture and the mesh are each put through the Auto Rename rule, so their stems may differ;
  // the material takes the mesh's stem so that mtllib names it.
  const QString textureName = UniqueFileName(base, QStringLiteral(".png"), settings, warn);
  const QString mesh = UniqueFileName(base, QStringLiteral(".obj"), settings, warn);
  const QString material = mesh.left(ExtensionStart(mesh)) + QStringLiteral(".mtl");
  // The three files are one save: none replaces an older one unless all are complete.
  if (!WriteFilesAtomically({{textureName, picture},
                             {material, ObjMaterialText(textureName)},
                             {mesh, ObjMeshText(model, grid, triangles, material)}},
                            &why, deferred)) {
    SetReason(reason, why);
    return false;
  }
  // name changes only after all three files were written.
  name = mesh;
  if (written) *written = {textureName, material, mesh};
  return true;
}

}  // namespace orvane
