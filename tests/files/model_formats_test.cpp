// The format table: which row reads and writes which file, the dialog filters built from
// it, the shared write rules, and the one commit every reader ends with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/loaded_grid.h"
#include "files/model_formats.h"
#include "preview/obj_texture.h"
#include "preview/preview_texture.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// Save indexes count the filter's description|pattern pairs from 1, so index 1 is the TGA row and
// index 6 the BEND row. Indexes 0 and 7 fall outside and give no row, and a row that the save
// filter does not list, such as png, maps back to index 0.
TEST(ModelFormats, SaveFilterIsBuiltFromTheRowsInDialogOrder) {
  EXPECT_EQ(SaveModelFilter(),
            "TGA File|*.tga|OBJ File(Mesh of Triangles)|*.obj|OBJ File(Mesh of Quadrangles)|*.obj|LATHE Text File|"
            "*.txt|EXTRUDE Text File|*.txt|BEND Text File|*.txt");
  // The keys follow the order of the filter's pairs, so keys[index - 1] is the row at dialog
  // position index.
  const char* keys[] = {"tga", "obj", "obj-quads", "lathe", "extrude", "bend"};
  for (int index = 1; index <= 6; ++index) {
    ASSERT_NE(FormatBySaveIndex(index), nullptr) << index;
    EXPECT_EQ(FormatBySaveIndex(index)->Key, keys[index - 1]);
    EXPECT_EQ(SaveIndexOf(*FormatBySaveIndex(index)), index);
  }
  EXPECT_EQ(FormatBySaveIndex(0), nullptr);
  EXPECT_EQ(FormatBySaveIndex(7), nullptr);
  EXPECT_EQ(SaveIndexOf(*FormatByKey("png")), 0);
}

TEST(ModelFormats, EveryRowIsOfferedWhereItBelongs) {
  // Field 1 of the '|'-separated load filter is the pattern part of its first entry, a
  // ';'-separated list of "*.ext" patterns, which is why it is split on ';' below.
  const QString all = LoadModelFilter().section('|', 1, 1);
  for (const TModelFormat& f : ModelFormats()) {
    const QString ext = QString::fromLatin1(f.Extension.data(), f.Extension.size());
    // Every row is read or written, and what is read is offered by Load's "All File".
    EXPECT_TRUE(f.Read || f.Write) << f.Key.data();
    if (f.Read) {
      EXPECT_TRUE(all.split(';').contains("*" + ext)) << f.Key.data();
      // Readers are compared, not rows, so rows that share an extension, such as the three .txt
      // rows, pass only if they share one reader. The upper-cased name shows that the extension is
      // matched in any case.
      EXPECT_EQ(FormatForReading("model" + ext.toUpper()).Read, f.Read) << f.Key.data();
    }
    // Whatever the command line can write by extension is a row that writes it.
    if (f.Write) {
      // Several rows may write one extension (obj and obj-quads both write .obj), so the row is
      // looked for by address among all the rows returned.
      const auto rows = FormatsForWriting("out" + ext);
      EXPECT_NE(std::find(rows.begin(), rows.end(), &f), rows.end()) << f.Key.data();
    }
  }
}

// A .gif, a name with no extension, or a dot that belongs to a folder as in "dir.obj/map" all fall
// back to the tga reader; "JPEG" in capitals still picks the jpeg row.
TEST(ModelFormats, ReaderChosenByExtensionPicturesOtherwise) {
  struct TCase {
    const char* Path;
    const char* Key;
  } cases[] = {{"a/shape.TXT", "lathe"}, {"mesh.obj", "obj"}, {"map.tga", "tga"},   {"map.gif", "tga"},
               {"photo.JPEG", "jpeg"},  {"map.png", "png"},  {"noextension", "tga"}, {"dir.obj/map", "tga"}};
  for (const TCase& c : cases) EXPECT_EQ(FormatForReading(c.Path).Read, FormatByKey(c.Key)->Read) << c.Path;
  EXPECT_TRUE(FormatsForWriting("map.bmp").empty());
  // For an extension that several rows write, the first row in table order comes first: obj before
  // obj-quads, and lathe before extrude and bend.
  EXPECT_EQ(FormatsForWriting("x.OBJ").front()->Key, "obj");
  EXPECT_EQ(FormatsForWriting("x.txt").front()->Key, "lathe");
}

// Only the file name's last suffix is replaced. A dot in a folder name is not a suffix, so ".tga"
// is appended to "dir.v2/house".
TEST(ModelFormats, ExtensionIsReplacedOrAdded) {
  const TModelFormat& tga = *FormatByKey("tga");
  EXPECT_EQ(WithFormatExtension("house.png", tga), "house.tga");
  EXPECT_EQ(WithFormatExtension("dir.v2/house", tga), "dir.v2/house.tga");
  EXPECT_EQ(WithFormatExtension("a.b.txt", *FormatByKey("obj")), "a.b.obj");
}

// A 64x16 grid cannot be written as mode text. WriteModel fails with kOnly32x32Message, yet it
// still turns the name into the one the save would have used and creates no file.
TEST(ModelFormats, ModeTextOf32x32OnlyWritesNothingForOtherAspects) {
  QTemporaryDir dir;
  TTestWorld w(stSphere, ar64x16);
  TTextureSet textures;
  TAppSettings settings;
  const TWarnFunction warn = [](const QString&) {};
  QString name = dir.filePath("profile.png");
  QString reason;
  EXPECT_FALSE(WriteModel(*FormatByKey("lathe"), TWriteSource{w.m(), w.grid, TexturePictureOf(textures), settings, warn}, name, &reason));
  EXPECT_EQ(reason, kOnly32x32Message);
  EXPECT_EQ(name, dir.filePath("profile.txt"));  // the name as the save would have used it
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(ModelFormats, WrittenFilesReadBackThroughTheirRows) {
  QTemporaryDir dir;
  TTestWorld w(stSphere, ar32x32);
  w.m().Vertices[5][6].X = 0.25;
  UpdateSelection(w.m(), w.grid);
  CommitBase(w.m(), w.grid);
  TTextureSet textures;
  ResetTexture(textures, w.grid);
  TAppSettings settings;
  settings.FileOverWrite = true;
  const TWarnFunction warn = [](const QString&) {};
  for (const char* key : {"tga", "png", "obj", "obj-quads", "lathe", "extrude", "bend"}) {
    const TModelFormat& f = *FormatByKey(key);
    QString name = dir.filePath(QString("model_%1").arg(key));
    QString reason;
    ASSERT_TRUE(WriteModel(f, TWriteSource{w.m(), w.grid, TexturePictureOf(textures), settings, warn}, name, &reason)) << key;
    TTestWorld r(stPlane, ar8x128);
    // The name now carries the extension that WriteModel added to "model_<key>", and that
    // extension picks the reader. The target world starts as a plane of another aspect, so only
    // the read can make it a 32x32 sphere.
    const TModelRead read = FormatForReading(name).Read(name, TReadRequest{settings}, r.m(), r.grid);
    ASSERT_TRUE(read.Ok) << key << ": " << read.Reason.toStdString();
    EXPECT_EQ(r.m().Aspect, ar32x32) << key;
    EXPECT_EQ(r.m().SculptType, stSphere) << key;
    ASSERT_FALSE(read.Facts.empty());
    EXPECT_EQ(read.Facts.front().first, "format");
  }
}

TEST(ModelFormats, ARefusedReadChangesNothing) {
  QTemporaryDir dir;
  TAppSettings settings;
  for (const char* file : {"bad.txt", "bad.obj", "bad.tga"}) {
    QFile f(dir.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a model\n");
    f.close();
    TTestWorld w(stTorus, ar16x64);
    const auto before = w.Copy();
    // The geometry is copied before the read so that its column count can be compared afterwards.
    const TGridGeometry grid = w.grid;
    const TModelRead r = FormatForReading(f.fileName()).Read(f.fileName(), TReadRequest{settings}, w.m(), w.grid);
    EXPECT_FALSE(r.Ok) << file;
    EXPECT_FALSE(r.Reason.isEmpty()) << file;
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << file;
    EXPECT_EQ(w.m().Aspect, ar16x64) << file;
    EXPECT_EQ(w.grid.ColumnCount, grid.ColumnCount) << file;
  }
}

TEST(CommitLoadedGrid, ReplacesTheModelWithCleanFlagsAndCursors) {
  TTestWorld w(stTorus, ar16x64);
  w.m().Selected[3][3] = 1;
  w.m().Locked[200][200] = 1;  // outside the new grid, still cleared
  w.grid.LatheColumn = 15;
  TTestWorld source(stCylinder, ar32x32);
  source.m().Vertices[4][4] = {2.0, -3.0, 0.5};  // out of range: clamped
  CommitLoadedGrid(source.m().Vertices, stCylinder, ar32x32, w.m(), w.grid);
  EXPECT_EQ(w.m().Aspect, ar32x32);
  EXPECT_EQ(w.m().SculptType, stCylinder);
  EXPECT_EQ(w.grid.ColumnCount, 33);
  EXPECT_EQ(w.m().SelectedCount, 0);
  EXPECT_EQ(w.m().Selected[3][3], 0);
  EXPECT_EQ(w.m().Locked[200][200], 0);
  // Loading moves the lathe column from 15 back to the middle column of the new grid.
  EXPECT_EQ(w.grid.LatheColumn, w.grid.MidColumn);
  // The range is not symmetric: X 2.0 is clamped to the top, 128/127, and Y -3.0 to the bottom,
  // -1.0.
  EXPECT_EQ(w.m().Vertices[4][4].X, 128.0 / 127.0);
  EXPECT_EQ(w.m().Vertices[4][4].Y, -1.0);
  // The base copy is taken from the vertices after clamping.
  EXPECT_TRUE(w.m().BaseVertices[4][4] == w.m().Vertices[4][4]);
  // The seam column is a copy of column 0.
  EXPECT_TRUE(w.m().Vertices[32][7] == w.m().Vertices[0][7]);
}

// With TRangeFix::Maximize the grid is rescaled so that its farthest coordinate fits the range,
// rather than each coordinate being clamped. The result tells whether a rescale happened, and is
// false for a grid that is already in range.
TEST(CommitLoadedGrid, MaximizeRescalesInsteadOfClamping) {
  TTestWorld w;
  TTestWorld source;
  source.m().Vertices[4][4] = {2.0, 0.0, 0.0};
  EXPECT_TRUE(CommitLoadedGrid(source.m().Vertices, stSphere, ar32x32, w.m(), w.grid, TRangeFix::Maximize));
  EXPECT_LE(w.m().Vertices[4][4].X, 128.0 / 127.0);
  EXPECT_GT(w.m().Vertices[4][4].X, 0.9);
  TTestWorld inRange;
  EXPECT_FALSE(CommitLoadedGrid(inRange.m().Vertices, stSphere, ar32x32, w.m(), w.grid, TRangeFix::Maximize));
}

}  // namespace
}  // namespace orvane
