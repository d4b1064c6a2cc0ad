// Sculpt map files: save and load through TGA and PNG, author marks, refused files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "grid/sculpt_data.h"
#include "pictures/sculpt_map_qimage.h"
#include "support/test_world.h"

namespace orvane {
namespace {

using World = TTestWorld;

// FileOverWrite is set so the loops can save again and again under the same name in the temporary
// folder.
TAppSettings SettingsWith(bool secondLife, int tgaSize = 128) {
  TAppSettings s;
  s.SecondLifeCoordinateSystem = secondLife;
  s.TgaSize = tgaSize;
  s.FileOverWrite = true;
  return s;
}

// Warnings from saving are dropped; the tests judge only the return value and the reason.
const TWarnFunction kNoWarning = [](const QString&) {};

// Counts differing vertices over a's columns and rows only. b is read with the same indices, so
// its grid must be at least as large.
int DifferingVertices(const World& a, const World& b) {
  int differ = 0;
  for (int i = 0; i < a.grid.ColumnCount; ++i)
    for (int j = 0; j < a.grid.RowCount; ++j) differ += a.model->Vertices[i][j] == b.model->Vertices[i][j] ? 0 : 1;
  return differ;
}

// Each test gets its own temporary folder, which QTemporaryDir removes when the fixture is
// destroyed.
class SculptMapFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Path(const QString& name) const { return dir.filePath(name); }
};

// A file must give exactly what the same map gives when decoded from memory.
TEST_F(SculptMapFiles, FileRoundTripMatchesTheImageRoundTrip) {
  // Covers every aspect at TGA size 128, then other pixel sizes and PNG output. Each case is
  // crossed with the four types and both axis settings.
  struct Case { int tgaSize; int aspect; const char* ext; };
  std::vector<Case> cases;
  for (int aspect = 0; aspect < kAspectCount; ++aspect) cases.push_back({128, aspect, ".tga"});
  cases.push_back({64, ar32x32, ".tga"});
  cases.push_back({512, ar4x256, ".tga"});
  cases.push_back({128, ar64x16, ".png"});
  cases.push_back({256, ar16x64, ".png"});
  for (const Case& c : cases) {
    for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
      for (bool secondLife : {false, true}) {
        const std::string what = std::string(AspectName(c.aspect)) + " " + std::string(SculptTypeName(type)) + " " +
                                 std::to_string(c.tgaSize) + c.ext + (secondLife ? " SL" : " program");
        const TAppSettings settings = SettingsWith(secondLife, c.tgaSize);
        World saved(type, c.aspect);
        QString name = Path(QStringLiteral("map") + QLatin1String(c.ext));
        QString reason;
        ASSERT_TRUE(SaveSculptMap(*saved.model, saved.grid, name, settings, kNoWarning, &reason))
            << what << ": " << reason.toStdString();
        // The save must leave the path it was given unchanged.
        EXPECT_EQ(name, Path(QStringLiteral("map") + QLatin1String(c.ext))) << what;

        World fromFile;
        const TSculptMapLoad r = LoadSculptMap(name, kDetectSculptType, settings, *fromFile.model, fromFile.grid);
        ASSERT_TRUE(r.Ok) << what << ": " << r.Reason.toStdString();
        // Width is pixels per cell times the cells across: at size 128 a grid of 33 columns gives
        // 4 * 32 = 128.
        EXPECT_EQ(r.Width, c.tgaSize / 32 * (saved.grid.ColumnCount - 1)) << what;
        // Only TGA files saved with program axes carry the author mark; Second Life saves and PNG
        // saves load unmarked.
        EXPECT_EQ(r.Marked, !secondLife && QLatin1String(c.ext) == QLatin1String(".tga")) << what;
        EXPECT_EQ(r.SculptType, type) << what;

        World fromImage;
        // The in-memory path decodes unmarked. Under the program setting that still means program
        // axes, so both paths must give the same vertices.
        const QImage map = RenderSculptMap(*saved.model, saved.grid, settings);
        ASSERT_TRUE(DecodeSculptMap(map, false, kDetectSculptType, settings, *fromImage.model, fromImage.grid).Ok);
        ASSERT_EQ(fromFile.grid.ColumnCount, fromImage.grid.ColumnCount) << what;
        EXPECT_EQ(DifferingVertices(fromFile, fromImage), 0) << what;
      }
    }
  }
}

TEST_F(SculptMapFiles, MarkedMapIsReadWithProgramAxesWhateverTheSetting) {
  World saved(stPlane, ar64x16);
  saved.model->Vertices[10][3] = {0.25, -0.5, 0.75};  // a vertex that differs when X and Y swap
  QString name = Path(QStringLiteral("marked.tga"));
  // Saved with program axes, so the TGA carries the mark. It is then loaded with the Second Life
  // setting on.
  ASSERT_TRUE(SaveSculptMap(*saved.model, saved.grid, name, SettingsWith(false), kNoWarning));
  World loaded;
  const TSculptMapLoad r = LoadSculptMap(name, kDetectSculptType, SettingsWith(true), *loaded.model, loaded.grid);
  ASSERT_TRUE(r.Ok) << r.Reason.toStdString();
  EXPECT_TRUE(r.Marked);
  // Program axes put X in rising green, Y in falling red and Z in rising blue. So 0.25 gives
  // 158.75 → 159 → 32/127, -0.5 gives 191.5 → 192 (half to even) → -64/127, and 0.75 gives 222.25
  // → 222 → 95/127.
  EXPECT_EQ(loaded.model->Vertices[10][3], (TDbl3D{32 / 127.0, -64 / 127.0, 95 / 127.0}));
}

TEST_F(SculptMapFiles, TransparencySettingFillsTheAlphaPlaneOnly) {
  World saved(stTorus, ar32x32);
  // For both transparency settings, TGA and PNG must load the same vertices as the in-memory
  // render, so alpha never touches geometry.
  for (bool transparent : {false, true}) {
    TAppSettings settings = SettingsWith(true);
    settings.SculptTransparent = transparent;
    for (const char* file : {"clear.tga", "clear.png"}) {
      QString name = Path(QLatin1String(file));
      ASSERT_TRUE(SaveSculptMap(*saved.model, saved.grid, name, settings, kNoWarning)) << file;
      World loaded;
      ASSERT_TRUE(LoadSculptMap(name, kDetectSculptType, settings, *loaded.model, loaded.grid).Ok) << file;
      World reference;
      ASSERT_TRUE(DecodeSculptMap(RenderSculptMap(*saved.model, saved.grid, settings), false, kDetectSculptType,
                                  settings, *reference.model, reference.grid).Ok);
      EXPECT_EQ(DifferingVertices(loaded, reference), 0) << file << " transparent " << transparent;
    }
    // The PNG carries the alpha plane where any reader sees it.
    const QImage png(Path(QStringLiteral("clear.png")));
    ASSERT_FALSE(png.isNull());
    // With transparency on, every pixel's alpha must be 0; with it off, 255.
    const int wanted = transparent ? 0 : 255;
    int other = 0;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) other += qAlpha(png.pixel(x, y)) == wanted ? 0 : 1;
    EXPECT_EQ(other, 0) << "transparent " << transparent;
  }
}

TEST_F(SculptMapFiles, UnsupportedSaveSizeWritesNothing) {
  World w;
  QString name = Path(QStringLiteral("never.tga"));
  QString reason;
  // 100 is not a supported TGA size, so the save refuses, quotes 100 in the reason and creates no
  // file.
  EXPECT_FALSE(SaveSculptMap(*w.model, w.grid, name, SettingsWith(true, 100), kNoWarning, &reason));
  EXPECT_TRUE(reason.contains(QLatin1String("100"))) << reason.toStdString();
  EXPECT_FALSE(QFile::exists(name));
  QString missingFolder = Path(QStringLiteral("no/such/folder/m.tga"));
  // A folder that does not exist makes the save fail with a reason.
  EXPECT_FALSE(SaveSculptMap(*w.model, w.grid, missingFolder, SettingsWith(true), kNoWarning, &reason));
  EXPECT_FALSE(reason.isEmpty());
}

// Everything a refused load must leave alone, compared over the whole capacity.
void ExpectSameModel(const TSculptData& a, const TSculptData& b, const TGridGeometry& ga, const TGridGeometry& gb,
                     const std::string& what) {
  // Compares the header fields and grid settings, then requires GridDifferences to find nothing
  // between the two models.
  EXPECT_EQ(a.Aspect, b.Aspect) << what;
  EXPECT_EQ(a.SculptType, b.SculptType) << what;
  EXPECT_EQ(a.SelectedCount, b.SelectedCount) << what;
  EXPECT_EQ(ga.ColumnCount, gb.ColumnCount) << what;
  EXPECT_EQ(ga.LatheColumn, gb.LatheColumn) << what;
  EXPECT_EQ(GridDifferences(a, b), 0) << what;
}

QByteArray TgaHeader(int width, int height) {
  // An 18-byte TGA header. Type 2 is uncompressed true colour. Width and height are little-endian
  // 16-bit values in bytes 12 to 15, so 8192 gives 0x00 then 0x20. Byte 16 is 24 bits per pixel.
  QByteArray h(18, '\0');
  h[2] = 2;  // uncompressed true colour
  h[12] = static_cast<char>(width & 0xFF);
  h[13] = static_cast<char>(width >> 8);
  h[14] = static_cast<char>(height & 0xFF);
  h[15] = static_cast<char>(height >> 8);
  h[16] = 24;
  h[17] = 0x20;  // top-left origin
  return h;
}

TEST_F(SculptMapFiles, RefusedFilesGiveAReasonAndLeaveTheModelAlone) {
  // The QFile closes when the lambda returns, so the bytes are on disk before the load reads them.
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return Path(name);
  };
  // A valid picture whose 100 x 100 size is not a sculpt map size.
  QImage odd(100, 100, QImage::Format_RGB32);
  odd.fill(Qt::darkCyan);
  ASSERT_TRUE(odd.save(Path(QStringLiteral("odd.png"))));

  struct Case { QString file; const char* why; };
  // An empty why matches any reason, so those cases only require some reason. huge.tga is a header
  // alone, so its size must be refused from the header. short.tga holds 50 of the 12288 pixel
  // bytes its header promises.
  const Case cases[] = {
      {Path(QStringLiteral("missing.tga")), ""},
      {write(QStringLiteral("junk.tga"), QByteArray("definitely not a picture")), ""},
      {Path(QStringLiteral("odd.png")), "100 x 100 pixels is not a sculpt map size"},
      {write(QStringLiteral("wide.tga"), TgaHeader(64, 48) + QByteArray(64 * 48 * 3, '\0')),
       "64 x 48 pixels is not a sculpt map size"},
      {write(QStringLiteral("huge.tga"), TgaHeader(8192, 8192)), "8192"},
      {write(QStringLiteral("short.tga"), TgaHeader(64, 64) + QByteArray(50, '\0')), ""},
  };
  for (const Case& c : cases) {
    // A fresh model per case, with a selection, a lock, a moved vertex and a lathe column, so any
    // reset or partial load shows up in ExpectSameModel.
    World w(stCylinder, ar16x64);
    w.model->Selected[4][6] = 1;
    w.model->Locked[2][2] = 1;
    w.model->Vertices[3][3].Z = 0.4;
    UpdateSelection(*w.model, w.grid);
    w.grid.LatheColumn = 1;
    // Copies taken before the load; the model and grid must still equal them after the refusal.
    const TSculptData before = *w.model;
    const TGridGeometry beforeGrid = w.grid;
    const TSculptMapLoad r = LoadSculptMap(c.file, kDetectSculptType, SettingsWith(true), *w.model, w.grid);
    const std::string what = QDir(dir.path()).relativeFilePath(c.file).toStdString() + ": " + r.Reason.toStdString();
    EXPECT_FALSE(r.Ok) << what;
    EXPECT_FALSE(r.Reason.isEmpty()) << what;
    EXPECT_TRUE(r.Reason.contains(QLatin1String(c.why))) << what;
    ExpectSameModel(*w.model, before, w.grid, beforeGrid, what);
  }
}

}  // namespace
}  // namespace orvane
