// OBJ export: number and line formats, numbering per sculpt type, caps, faces and the three files.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "files/obj_export.h"
#include "grid/rounding.h"
#include "pictures/image_files.h"
#include "preview/obj_texture.h"
#include "preview/preview_texture.h"
#include "support/special_file_helpers.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// Distinct, in-range vertices so that every grid position can be told apart.
void Scramble(TTestWorld& w, unsigned seed) {
  // A fixed seed per call makes each case's scramble repeatable; every coordinate lies in [-1, 1).
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  for (int i = 0; i < w.grid.ColumnCount; ++i)
    for (int j = 0; j < w.grid.RowCount; ++j) w.m().Vertices[i][j] = {d(rng), d(rng), d(rng)};
  Stitch(w.m(), w.grid);
}

// Splits on CR LF only, so a lone LF stays inside its line. Bytes after the last CR LF are
// reported by the check below instead of being returned as a line.
std::vector<std::string> Lines(const QByteArray& text) {
  std::vector<std::string> lines;
  const std::string all = text.toStdString();
  std::size_t start = 0;
  for (std::size_t k; (k = all.find("\r\n", start)) != std::string::npos; start = k + 2)
    lines.push_back(all.substr(start, k - start));
  EXPECT_EQ(start, all.size()) << "text after the last CR LF";
  return lines;
}

// Empty fields are kept: "1/2/" split by '/' gives {"1", "2", ""}, and a doubled separator shows
// up as an empty field.
std::vector<std::string> Split(const std::string& line, char by = ' ') {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t k; (k = line.find(by, start)) != std::string::npos; start = k + 1) fields.push_back(line.substr(start, k - start));
  fields.push_back(line.substr(start));
  return fields;
}

// The parsed mesh: vertex lines as text, texture positions as grid (column, row), faces as corners.
struct TParsedObj {
  // Every line that is not a vertex, texture or face line, in file order.
  std::vector<std::string> Header;
  std::vector<std::string> VertexText;
  std::vector<std::pair<int, int>> TexPosition;  // (i, j)
  struct TCorner {
    int V, T;
    friend bool operator==(const TCorner&, const TCorner&) = default;
  };
  std::vector<std::vector<TCorner>> Faces;
};

TParsedObj Parse(const QByteArray& text, const TGridGeometry& g) {
  TParsedObj obj;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with("v ")) {
      obj.VertexText.push_back(line.substr(2));
    } else if (line.starts_with("vt ")) {
      const auto f = Split(line);
      const double u = std::stod(f[1]);
      const double v = std::stod(f[2]);
      // Turns u, v back into a grid position, taking u = 1 at column 0 and u = 0 at column C-1, so
      // "vt 1.00000000 1.00000000" is (0, 0). Rounding absorbs the eight printed decimals.
      obj.TexPosition.push_back({static_cast<int>(std::lround((1 - u) * (g.ColumnCount - 1))),
                                 static_cast<int>(std::lround((1 - v) * (g.RowCount - 1)))});
    } else if (line.starts_with("f ")) {
      std::vector<TParsedObj::TCorner> face;
      const auto f = Split(line);
      for (std::size_t k = 1; k < f.size(); ++k) {
        const auto parts = Split(f[k], '/');
        // Each corner is written as vertex/texture/ with the normal index left empty, which gives
        // three fields with an empty last one.
        EXPECT_EQ(parts.size(), 3u) << line;
        EXPECT_EQ(parts.back(), "") << line;
        face.push_back({std::stoi(parts[0]), std::stoi(parts[1])});
      }
      obj.Faces.push_back(face);
    } else {
      obj.Header.push_back(line);
    }
  }
  return obj;
}

// Vertices are compared as the exporter's text, not as doubles, so the eight-decimal rounding
// cannot make equal positions differ.
std::string VertexText(const TDbl3D& v) {
  return FormatObjNumber(v.X) + " " + FormatObjNumber(v.Y) + " " + FormatObjNumber(v.Z);
}

struct TCase {
  int Type;
  int Aspect;
};
// Four types by five aspects gives 20 cases, and the tests below run each of them in both triangle
// and quadrangle mode.
std::vector<TCase> AllTypesSomeAspects() {
  std::vector<TCase> cases;
  for (int type : {stSphere, stTorus, stPlane, stCylinder})
    for (int aspect : {ar32x32, ar64x16, ar256x4, ar8x128, ar4x256}) cases.push_back({type, aspect});
  return cases;
}
std::string Name(const TCase& c, bool triangles) {
  return std::string(SculptTypeName(c.Type)) + " " + std::string(AspectName(c.Aspect)) + (triangles ? " tri" : " quad");
}

// NaN and the infinities print as zero, and a tiny negative keeps its minus sign as printf does;
// 2/3 rounds up in the last place.
TEST(ObjExportFormat, NumbersAreFixedEightDecimalsWithAPoint) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {
      {0.0, "0.00000000"},          {1.0, "1.00000000"},          {-1.0, "-1.00000000"},
      {128.0 / 127.0, "1.00787402"}, {1.0 / 3.0, "0.33333333"},    {2.0 / 3.0, "0.66666667"},
      {-0.5, "-0.50000000"},        {123456.789, "123456.78900000"}, {-1e-10, "-0.00000000"},
      {0.00390625, "0.00390625"},   {NAN, "0.00000000"},          {-INFINITY, "0.00000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatObjNumber(c.Value), c.Text) << c.Value;

  // The same digits as printf's "%1.8f" in the C locale, for values across the range.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> d(-3.0, 3.0);
  for (int k = 0; k < 2000; ++k) {
    // Odd steps take raw values and even steps take values passed through QuantiseToLevel, so both
    // kinds are held to printf's digits.
    const double v = k % 2 ? d(rng) : QuantiseToLevel(d(rng));
    char expected[64];
    std::snprintf(expected, sizeof expected, "%1.8f", v);
    ASSERT_EQ(FormatObjNumber(v), expected) << v;
  }
}

TEST(ObjExportFormat, HeaderCountsAndLineEnds) {
  for (const TCase& c : AllTypesSomeAspects()) {
    for (bool triangles : {true, false}) {
      SCOPED_TRACE(Name(c, triangles));
      TTestWorld w(c.Type, c.Aspect);
      const QByteArray text = ObjMeshText(w.m(), w.grid, triangles, QStringLiteral("/some/folder/ball_001.mtl"));
      // The text has no UTF-8 byte order mark, and every LF in it belongs to a CR LF.
      ASSERT_FALSE(text.startsWith("\xEF\xBB\xBF"));
      EXPECT_EQ(text.count("\n"), text.count("\r\n"));
      const TParsedObj obj = Parse(text, w.grid);
      const TObjCounts n = ObjCounts(c.Type, w.grid);
      const int C = w.grid.ColumnCount, R = w.grid.RowCount;
      // Only the sphere's comment line has a space after '#', as in "# 994 vertices, 1984 faces".
      const std::string comment = (c.Type == stSphere ? "# " : "#") + std::to_string(n.Vertices) + " vertices, " +
                                  std::to_string(n.Triangles) + " faces";
      // mtllib names only the file of the material path given, ball_001.mtl, without its folder.
      EXPECT_EQ(obj.Header, (std::vector<std::string>{"# Exported from LATHE Series", "mtllib ball_001.mtl",
                                                       "o DUDOV_PELORIN", comment, "g DUDOV_default", "usemtl dudov"}));
      // The counts the format promises, independently of the helper above.
      const int vertices[] = {(C - 1) * (R - 2) + 2, (C - 1) * (R - 1), C * R, (C - 1) * R};
      // Each of the sphere's two pole rows has C - 1 texture positions, and every other row has C.
      const int texCoords = c.Type == stSphere ? 2 * (C - 1) + (R - 2) * C : C * R;
      EXPECT_EQ(static_cast<int>(obj.VertexText.size()), vertices[c.Type]);
      EXPECT_EQ(static_cast<int>(obj.TexPosition.size()), texCoords);
      const int triangleCount = c.Type == stSphere ? 2 * (C - 1) * (R - 2) : 2 * (C - 1) * (R - 1);
      EXPECT_EQ(n.Triangles, triangleCount);
      // Every aspect has 1024 cells, and in quadrangle mode each cell is one face, with the
      // sphere's cap cells as triangles. A 32x32 sphere, for example, has 32 + 32 cap triangles
      // and 32 x 30 quadrangles.
      EXPECT_EQ(static_cast<int>(obj.Faces.size()), triangles ? triangleCount : 1024);
      // "vt 1 1" is position (0, 0), and the first vertex line is that position's vertex.
      EXPECT_TRUE(text.contains("\r\nvt 1.00000000 1.00000000\r\n"));
      EXPECT_EQ(obj.VertexText.front(), VertexText(w.m().Vertices[0][0]));
    }
  }
}

// Vertex numbers count grid positions row by row from 1. Torus face 31 is the last cell of row 0:
// vertex 1 stands for column 32 because the seam shares column 0, while texture 33 is column 32
// itself. Row 1 starts at vertex 33 (32 per row) but at texture 34 (33 per row), so its column 32
// is texture 66. Plane face 0 ends at vertex 35, which is row 1, column 1 (33 + 1 + 1).
TEST(ObjExportFormat, KnownFaceLinesOfA32x32Grid) {
  const struct {
    int Type;
    bool Triangles;
    int FaceIndex;  // 0-based among the face lines
    const char* Line;
    const char* Comment;
  } cases[] = {
      {stPlane, true, 0, "f 1/1/ 2/2/ 35/35/", "#1089 vertices, 2048 faces"},
      {stTorus, false, 31, "f 32/32/ 1/33/ 33/66/ 64/65/", "#1024 vertices, 2048 faces"},
      {stSphere, true, 0, "f 1/1/ 3/34/ 2/33/", "# 994 vertices, 1984 faces"},
  };
  for (const auto& c : cases) {
    TTestWorld w(c.Type, ar32x32);
    // In the sphere, vertex 1 is the top pole and row 1 begins at vertex 2. Texture row 1 begins
    // after the pole's 32 positions, at 33, so "3/34" is row 1, column 1.
    const std::vector<std::string> lines = Lines(ObjMeshText(w.m(), w.grid, c.Triangles, QStringLiteral("x.mtl")));
    EXPECT_EQ(lines[3], c.Comment);
    std::vector<std::string> faces;
    for (const auto& l : lines)
      if (l.starts_with("f ")) faces.push_back(l);
    ASSERT_GT(faces.size(), static_cast<std::size_t>(c.FaceIndex));
    EXPECT_EQ(faces[static_cast<std::size_t>(c.FaceIndex)], c.Line);
  }
}

// Every corner pairs the vertex and the texture coordinate of one grid position, and
// every line is used: the numbering of the vertex lines matches that of the texture lines.
TEST(ObjExportNumbering, EveryCornerNamesTheVertexAtItsTexturePosition) {
  // The seed grows with each case, so no two cases share a scramble.
  unsigned seed = 1;
  for (const TCase& c : AllTypesSomeAspects()) {
    for (bool triangles : {true, false}) {
      SCOPED_TRACE(Name(c, triangles));
      TTestWorld w(c.Type, c.Aspect);
      Scramble(w, seed++);
      const TParsedObj obj = Parse(ObjMeshText(w.m(), w.grid, triangles, QStringLiteral("x.mtl")), w.grid);
      // OBJ numbers from 1, so slot 0 is left unused.
      std::vector<int> vertexUses(obj.VertexText.size() + 1, 0), texUses(obj.TexPosition.size() + 1, 0);
      for (const auto& face : obj.Faces) {
        for (const auto& corner : face) {
          ASSERT_GE(corner.V, 1);
          ASSERT_LE(corner.V, static_cast<int>(obj.VertexText.size()));
          ASSERT_GE(corner.T, 1);
          ASSERT_LE(corner.T, static_cast<int>(obj.TexPosition.size()));
          ++vertexUses[static_cast<std::size_t>(corner.V)];
          ++texUses[static_cast<std::size_t>(corner.T)];
          // The texture number locates the grid position, and the vertex line named beside it must
          // print that position's vertex. This must hold even where a vertex is shared, at the
          // seam or at a pole.
          const auto [i, j] = obj.TexPosition[static_cast<std::size_t>(corner.T - 1)];
          ASSERT_EQ(obj.VertexText[static_cast<std::size_t>(corner.V - 1)], VertexText(w.m().Vertices[i][j]))
              << "corner " << corner.V << "/" << corner.T << " at column " << i << ", row " << j;
        }
      }
      for (std::size_t k = 1; k < vertexUses.size(); ++k) EXPECT_GT(vertexUses[k], 0) << "vertex " << k << " unused";
      for (std::size_t k = 1; k < texUses.size(); ++k) EXPECT_GT(texUses[k], 0) << "vt " << k << " unused";
      // Texture lines run row after row, columns in order.
      for (std::size_t k = 1; k < obj.TexPosition.size(); ++k) {
        const auto a = obj.TexPosition[k - 1], b = obj.TexPosition[k];
        // Either one column to the right in the same row, or column 0 of the next row.
        EXPECT_TRUE(b.second == a.second ? b.first == a.first + 1 : (b.second == a.second + 1 && b.first == 0)) << k;
      }
    }
  }
}

// In grid coordinates every face covers one cell (or half of it) turning the same way,
// the sphere's caps and the seam included.
TEST(ObjExportNumbering, FacesTurnTheSameWayRoundTheGrid) {
  for (const TCase& c : AllTypesSomeAspects()) {
    for (bool triangles : {true, false}) {
      SCOPED_TRACE(Name(c, triangles));
      TTestWorld w(c.Type, c.Aspect);
      const TParsedObj obj = Parse(ObjMeshText(w.m(), w.grid, triangles, QStringLiteral("x.mtl")), w.grid);
      // On closed types, column differences are folded into -period/2..period/2. A corner that
      // names the column before 0 as C - 2, as the sphere's last cap does for b = 0, therefore
      // still counts as one step back.
      const int period = w.grid.ColumnCount - 1;
      const bool closed = c.Type != stPlane;
      for (std::size_t f = 0; f < obj.Faces.size(); ++f) {
        const auto& face = obj.Faces[f];
        const auto p = [&](int k) { return obj.TexPosition[static_cast<std::size_t>(face[static_cast<std::size_t>(k)].T - 1)]; };
        const auto dx = [&](int k) {
          int d = p(k).first - p(0).first;
          if (closed && d > period / 2) d -= period;
          if (closed && d < -period / 2) d += period;
          return d;
        };
        // The cross product of the first two edges from corner 0, in columns and rows. A value of
        // 1 means half a cell turning the expected way: plane face (0,0), (1,0), (1,1) gives 1*1 -
        // 1*0 = 1. Corners after the third are not checked.
        const int cross = dx(1) * (p(2).second - p(0).second) - dx(2) * (p(1).second - p(0).second);
        ASSERT_EQ(cross, 1) << "face " << f;
      }
    }
  }
}

TEST(ObjExportSphere, CapsAreTrianglesRoundThePolesAndTheLastCornerIsConsistent) {
  for (int aspect : {ar32x32, ar256x4, ar4x256}) {
    for (bool triangles : {true, false}) {
      SCOPED_TRACE(std::string(AspectName(aspect)) + (triangles ? " tri" : " quad"));
      TTestWorld w(stSphere, aspect);
      Scramble(w, 99);
      const TParsedObj obj = Parse(ObjMeshText(w.m(), w.grid, triangles, QStringLiteral("x.mtl")), w.grid);
      const int C = w.grid.ColumnCount, R = w.grid.RowCount;
      // The bottom pole is the last vertex line, so its number is the count of vertex lines.
      const int lastPole = static_cast<int>(obj.VertexText.size());
      EXPECT_EQ(obj.VertexText.back(), VertexText(w.m().Vertices[0][R - 1]));
      for (int b = 0; b <= C - 2; ++b) {
        const auto& first = obj.Faces[static_cast<std::size_t>(b)];
        ASSERT_EQ(first.size(), 3u);
        EXPECT_EQ(first[0].V, 1);
        EXPECT_EQ(obj.TexPosition[static_cast<std::size_t>(first[0].T - 1)], std::make_pair(b, 0));
        // The last C - 1 faces form the bottom cap, and b = 0 picks the first of them.
        const auto& last = obj.Faces[obj.Faces.size() - static_cast<std::size_t>(C - 1 - b)];
        ASSERT_EQ(last.size(), 3u);
        EXPECT_EQ(last[1].V, lastPole);
        EXPECT_EQ(obj.TexPosition[static_cast<std::size_t>(last[1].T - 1)], std::make_pair(b, R - 1));
        // The third corner: the previous column of row R-2, with that position's texture coordinate.
        EXPECT_EQ(obj.TexPosition[static_cast<std::size_t>(last[2].T - 1)], std::make_pair((b + C - 2) % (C - 1), R - 2));
      }
      // The faces between the two caps follow the mode: triangles or quadrangles.
      for (std::size_t f = static_cast<std::size_t>(C - 1); f + static_cast<std::size_t>(C - 1) < obj.Faces.size(); ++f)
        EXPECT_EQ(obj.Faces[f].size(), triangles ? 3u : 4u);
    }
  }
}

TEST(ObjExportFaces, TrianglesAreTheQuadranglesSplitAlongOneDiagonal) {
  for (const TCase& c : AllTypesSomeAspects()) {
    SCOPED_TRACE(Name(c, true));
    TTestWorld w(c.Type, c.Aspect);
    const TParsedObj tri = Parse(ObjMeshText(w.m(), w.grid, true, QStringLiteral("x.mtl")), w.grid);
    const TParsedObj quad = Parse(ObjMeshText(w.m(), w.grid, false, QStringLiteral("x.mtl")), w.grid);
    std::vector<std::vector<TParsedObj::TCorner>> split;
    // A quadrangle q0 q1 q2 q3 becomes (q0, q1, q2) and (q0, q2, q3), cut along q0-q2, while cap
    // triangles pass as they are. The triangle export must be exactly that, in the same order.
    for (const auto& q : quad.Faces) {
      if (q.size() == 3) {
        split.push_back(q);
      } else {
        ASSERT_EQ(q.size(), 4u);
        split.push_back({q[0], q[1], q[2]});
        split.push_back({q[0], q[2], q[3]});
      }
    }
    EXPECT_EQ(split, tri.Faces);
    // Both modes share the same vertex and texture lines.
    EXPECT_EQ(tri.VertexText, quad.VertexText);
    EXPECT_EQ(tri.TexPosition, quad.TexPosition);
  }
}

// ---- the three files ----

struct TExportDir {
  // A temporary folder holding a torus 64x16 world and a texture reset to that grid's size.
  // Warnings from each export are collected in Warnings, in order.
  QTemporaryDir Dir;
  TTestWorld World{stTorus, ar64x16};
  TTextureSet Textures;
  QStringList Warnings;
  TExportDir() { ResetTexture(Textures, World.grid); }
  QString Path(const QString& name) const { return Dir.filePath(name); }
  QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
  // name is passed by reference, so after the export it holds the mesh name actually used, which
  // is renamed when overwriting is off and the name is taken.
  bool Export(QString& name, bool overwrite, QString* reason = nullptr, TObjFileNames* written = nullptr) {
    TAppSettings settings;
    settings.FileOverWrite = overwrite;
    return ExportObj(World.m(), World.grid, Textures, name, true, settings,
                     [this](const QString& text) { Warnings << text; }, reason, written);
  }
  // A missing or unreadable file reads as empty.
  QByteArray Read(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// The picture and the material take the mesh's base name. The material names the picture by file
// name only, with CR LF, and the mesh equals the triangle text with the material's file name.
TEST(ObjExportFiles, TextureMaterialAndMeshNameEachOther) {
  TExportDir d;
  QString name = d.Path(QStringLiteral("ball.obj"));
  QString reason;
  TObjFileNames written;
  ASSERT_TRUE(d.Export(name, true, &reason, &written)) << reason.toStdString();
  EXPECT_EQ(name, d.Path(QStringLiteral("ball.obj")));
  EXPECT_EQ(written.Texture, d.Path(QStringLiteral("ball.png")));
  EXPECT_EQ(written.Material, d.Path(QStringLiteral("ball.mtl")));
  EXPECT_EQ(d.Files(), QStringList({"ball.mtl", "ball.obj", "ball.png"}));
  EXPECT_EQ(d.Read(QStringLiteral("ball.mtl")), QByteArray("newmtl dudov\r\nmap_Kd ball.png\r\n"));
  EXPECT_EQ(d.Read(QStringLiteral("ball.obj")), ObjMeshText(d.World.m(), d.World.grid, true, QStringLiteral("ball.mtl")));
  QImage picture;
  ASSERT_EQ(LoadImage(d.Path(QStringLiteral("ball.png")), picture), 0);
  // The picture is written at the grid's texture size and carries the painted colours.
  EXPECT_EQ(picture.size(), QSize(d.World.grid.TextureWidth, d.World.grid.TextureHeight));
  EXPECT_EQ(picture.pixel(100, 100), d.Textures.PaintedColour.pixel(100, 100));
  EXPECT_TRUE(d.Warnings.isEmpty());
}

TEST(ObjExportFiles, AutoRenameNamesTheMaterialAfterTheMeshAsWritten) {
  const struct {
    const char* Label;
    QStringList Existing;
    const char* Texture;
    const char* Mesh;
    const char* Material;
  } cases[] = {
      {"an earlier export", {"ball.obj", "ball.mtl", "ball.png"}, "ball_001.png", "ball_001.obj", "ball_001.mtl"},
      {"a mesh only", {"ball.obj"}, "ball.png", "ball_001.obj", "ball_001.mtl"},
      {"a picture only", {"ball.png"}, "ball_001.png", "ball.obj", "ball.mtl"},
      {"a numbered mesh", {"ball_007.obj", "ball_007.png"}, "ball_008.png", "ball_008.obj", "ball_008.mtl"},
  };
  // With overwriting off, the picture and the mesh are each renamed to the next free number when
  // their name is taken, independently of each other, so ball_007 gives ball_008. The material
  // follows the mesh's name even where a material of the old name exists, and no warning is given
  // for it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    TExportDir d;
    for (const QString& f : c.Existing) {
      QFile file(d.Path(f));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("earlier " + f.toUtf8());
    }
    // The base name comes from the first file placed: ball or ball_007.
    const QString base = QFileInfo(c.Existing.front()).completeBaseName();
    QString name = d.Path(base + QStringLiteral(".obj"));
    QString reason;
    ASSERT_TRUE(d.Export(name, false, &reason)) << reason.toStdString();
    EXPECT_EQ(QFileInfo(name).fileName(), QString::fromLatin1(c.Mesh));
    const QByteArray mesh = d.Read(QString::fromLatin1(c.Mesh));
    EXPECT_TRUE(mesh.contains("\r\nmtllib " + QByteArray(c.Material) + "\r\n")) << c.Mesh;
    EXPECT_EQ(d.Read(QString::fromLatin1(c.Material)), "newmtl dudov\r\nmap_Kd " + QByteArray(c.Texture) + "\r\n");
    // Nothing that was there before is touched.
    for (const QString& f : c.Existing) EXPECT_EQ(d.Read(f), "earlier " + f.toUtf8()) << f.toStdString();
    // One warning per renamed file, naming it.
    QStringList expected;
    // Warnings come picture first, then mesh, each naming the new full path.
    if (c.Existing.contains(base + QStringLiteral(".png"))) expected << d.Path(QString::fromLatin1(c.Texture));
    if (c.Existing.contains(base + QStringLiteral(".obj"))) expected << d.Path(QString::fromLatin1(c.Mesh));
    ASSERT_EQ(d.Warnings.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k)
      EXPECT_EQ(d.Warnings[k], QStringLiteral("FileName is Renamed to \"") + expected[k] + QStringLiteral("\"."));
  }
}

TEST(ObjExportFiles, OverwriteReplacesAllThreeSilently) {
  TExportDir d;
  QString name = d.Path(QStringLiteral("ball.obj"));
  ASSERT_TRUE(d.Export(name, true));
  // A different model is set before the second export, so the check below sees the new mesh rather
  // than the first one.
  ResetModel(d.World.m(), d.World.grid, stPlane, ar64x16);
  ASSERT_TRUE(d.Export(name, true));
  EXPECT_EQ(d.Files(), QStringList({"ball.mtl", "ball.obj", "ball.png"}));
  EXPECT_EQ(d.Read(QStringLiteral("ball.obj")), ObjMeshText(d.World.m(), d.World.grid, true, QStringLiteral("ball.mtl")));
  EXPECT_TRUE(d.Warnings.isEmpty());
}

TEST(ObjExportFiles, AFailedExportLeavesNothingItCreated) {
  {
    SCOPED_TRACE("missing folder");
    TExportDir d;
    // A folder that does not exist: the export fails, keeps name as it was given and leaves the
    // folder empty.
    QString name = d.Path(QStringLiteral("no/such/folder/ball.obj"));
    const QString before = name;
    QString reason;
    EXPECT_FALSE(d.Export(name, true, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(name, before);
    EXPECT_TRUE(d.Files().isEmpty());
  }
  {
    SCOPED_TRACE("the mesh cannot be written");
    TExportDir d;
    // A folder named ball.obj stands where the mesh would go, so only the mesh write fails, and
    // the reason names it.
    ASSERT_TRUE(QDir(d.Dir.path()).mkdir(QStringLiteral("ball.obj")));
    QString name = d.Path(QStringLiteral("ball.obj"));
    QString reason;
    EXPECT_FALSE(d.Export(name, true, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("ball.obj"))) << reason.toStdString();
    EXPECT_EQ(d.Files(), QStringList({"ball.obj"}));  // the picture and the material are gone again
  }
  {
    SCOPED_TRACE("no texture picture");
    TExportDir d;
    // An empty texture set has no picture to write, so the export fails and nothing is left in the
    // folder.
    d.Textures = TTextureSet{};
    QString name = d.Path(QStringLiteral("ball.obj"));
    QString reason;
    EXPECT_FALSE(d.Export(name, true, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(d.Files().isEmpty());
  }
}

// The sizes of a fresh export's picture, material and mesh.
struct TExportSizes {
  qint64 Texture = 0, Material = 0, Mesh = 0;
};

// Sizes of a full export of the same scramble, used below to choose limits; all three are zero if
// the export fails.
TExportSizes FreshExportSizes(unsigned seed) {
  TExportDir d;
  Scramble(d.World, seed);
  QString name = d.Path(QStringLiteral("ball.obj"));
  TObjFileNames written;
  if (!d.Export(name, true, nullptr, &written)) return {};
  return {QFileInfo(written.Texture).size(), QFileInfo(written.Material).size(), QFileInfo(written.Mesh).size()};
}

// An earlier export in place, one file of each kind, with contents to recognise.
void PlaceEarlierExport(const TExportDir& d) {
  // Each file's contents name it, so an overwrite of any one of them can be seen.
  for (const char* f : {"ball.png", "ball.mtl", "ball.obj"})
    ASSERT_TRUE(WriteBytes(d.Path(QString::fromLatin1(f)), QByteArray("earlier ") + f));
}

void ExpectEarlierExportKept(const TExportDir& d) {
  for (const char* f : {"ball.png", "ball.mtl", "ball.obj"})
    EXPECT_EQ(d.Read(QString::fromLatin1(f)), QByteArray("earlier ") + f) << f;
}

TEST(ObjExportFiles, AnExportFailingPartWayLeavesTheEarlierExportByteForByte) {
  const TExportSizes sizes = FreshExportSizes(7);
  // The mesh is written last and is the largest, so a limit below it lets the picture
  // and the material be complete before the mesh fails.
  ASSERT_GT(sizes.Mesh, std::max(sizes.Texture, sizes.Material));
  // Since the mesh is the largest, min(Texture, Mesh) - 1 is Texture - 1, so the picture itself is
  // the first write to break the limit.
  const struct {
    const char* Label;
    qint64 Limit;
  } cases[] = {
      {"the picture fails", std::min(sizes.Texture, sizes.Mesh) - 1},
      {"the mesh fails after the others are complete", sizes.Mesh - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    TExportDir d;
    Scramble(d.World, 7);
    PlaceEarlierExport(d);
    QString name = d.Path(QStringLiteral("ball.obj"));
    QString reason;
    bool ok = true;
    {
      // The size limit is held only inside these braces, so it is gone before the checks read and
      // list the files.
      TFileSizeLimit limit(rlim_t(c.Limit));
      ASSERT_TRUE(limit.ok());
      // Overwriting is on, yet the earlier files must keep their bytes, so a failure at either
      // point must not have replaced any of them.
      ok = d.Export(name, true, &reason);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(name, d.Path(QStringLiteral("ball.obj")));
    ExpectEarlierExportKept(d);
    EXPECT_EQ(FolderNames(d.Dir.path()), QStringList({"ball.mtl", "ball.obj", "ball.png"})) << "no temporary file is left";
  }
}

// A small tmpfs mounted on a folder of our own for as long as it lives.
class TSmallDisk {
 public:
  // tmpfs takes its capacity from the "size=" option, in bytes. Mounting needs privileges, so a
  // failure is only recorded, and the test using it then skips.
  explicit TSmallDisk(const QString& where, qint64 bytes) : where_(Native(where)) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = ::mount("tmpfs", where_.constData(), "tmpfs", 0, options.constData()) == 0;
  }
  ~TSmallDisk() {
    // MNT_DETACH unmounts lazily, so the folder is released even if something still holds a file
    // on it.
    if (mounted_) ::umount2(where_.constData(), MNT_DETACH);
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;
  bool mounted() const { return mounted_; }

 private:
  QByteArray where_;
  bool mounted_ = false;
};

TEST(ObjExportFiles, AFullDiskLeavesTheEarlierExportByteForByte) {
  const TExportSizes sizes = FreshExportSizes(11);
  ASSERT_GT(sizes.Mesh, 0);
  TExportDir d;
  // A 1 MiB disk is mounted over the test's own folder, so its writes can fill it quickly.
  TSmallDisk disk(d.Dir.path(), 1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  Scramble(d.World, 11);
  PlaceEarlierExport(d);
  // Fill the disk so that the picture and the material fit but the mesh does not.
  struct statvfs fs {};
  ASSERT_EQ(::statvfs(Native(d.Dir.path()).constData(), &fs), 0);
  const qint64 block = qint64(fs.f_bsize);
  // Room for the picture and the material, each rounded up by one block, plus half the mesh's
  // blocks. With 4096-byte blocks, sizes of 20000, 30 and 100000 give (4 + 1) + (0 + 1) + 24 / 2 =
  // 18 blocks, so the mesh cannot fit.
  const qint64 room = (sizes.Texture / block + 1 + sizes.Material / block + 1 + sizes.Mesh / block / 2) * block;
  // The filler takes all the free space except that room.
  const qint64 filler = qint64(fs.f_bavail) * block - room;
  ASSERT_GT(filler, 0);
  ASSERT_TRUE(WriteBytes(d.Path(QStringLiteral("filler")), QByteArray(filler, 'f')));
  QString name = d.Path(QStringLiteral("ball.obj"));
  QString reason;
  EXPECT_FALSE(d.Export(name, true, &reason));
  EXPECT_FALSE(reason.isEmpty());
  ExpectEarlierExportKept(d);
  // The filler stays, and no other file is left beside the earlier three.
  EXPECT_EQ(FolderNames(d.Dir.path()), QStringList({"ball.mtl", "ball.obj", "ball.png", "filler"}));
}

}  // namespace
}  // namespace orvane
