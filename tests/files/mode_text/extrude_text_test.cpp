// EXTRUDE text data: the writer's layout, the reader as its exact inverse, refused files and
// the grid built from the cap.
#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/mode_text/extrude_text.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// Returns an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits on '\n' only, so lines keep their '\r', and the empty piece after the final '\n' is
// dropped.
QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// A ragged cap off the map's levels: every point its own X and Y.
void RaggedCap(TTestWorld& w) {
  // Fills rows 0 to 8 of all 33 columns. The angle steps 2π/32 per column with a small twist per
  // row, and the radius grows with the row and wobbles three times round. Every point is offset
  // from the centre by (0.013, −0.021). Row 0 has radius 0, so every column shares one point
  // there.
  for (int k = 0; k <= 8; ++k)
    for (int i = 0; i < 33; ++i) {
      const double a = 2 * 3.141592653589793 * i / 32 + 0.01 * k;
      const double r = k == 0 ? 0.0 : k / 8.0 * (0.6 + 0.25 * std::sin(3 * a));
      w.m().Vertices[i][k].X = 0.013 + r * std::cos(a);
      w.m().Vertices[i][k].Y = -0.021 + r * std::sin(a);
    }
  UpdateSelection(w.m(), w.grid);
}

TEST(ExtrudeText, LayoutOfA32x32Model) {
  TTestWorld w;
  RaggedCap(w);
  const QList<QByteArray> lines = Lines(ExtrudeText(w.m().Vertices, w.grid));
  // The text is the start marker, 257 data lines and the end marker. Rows 8 to 1 with 32 columns
  // each make 256 lines, plus one line for the pole in row 0.
  ASSERT_EQ(lines.size(), 259);
  for (const QByteArray& line : lines) EXPECT_TRUE(line.endsWith('\r'));
  EXPECT_EQ(lines[0], "--EXTRUDE DATA V3\r");
  EXPECT_EQ(lines[258], "--END OF EXTRUDE DATA V3\r");
  for (int n = 1; n <= 257; ++n) EXPECT_EQ(lines[n].count('\t'), 1) << n;
  // Each coordinate c is stored as 128 - 127 c: row 8 first, the pole last.
  TTestWorld plain;
  plain.m().Vertices[0][8] = {0.5, -1, 0.3};
  plain.m().Vertices[31][1] = {0, 128.0 / 127.0, 0};
  plain.m().Vertices[0][0] = {-0.25, 0.75, -1};
  const QList<QByteArray> p = Lines(ExtrudeText(plain.m().Vertices, plain.grid));
  // X 0.5 gives 128 − 63.5 = 64.5 and Y −1 gives 255; Z is not written.
  EXPECT_EQ(p[1], "64.5\t255\r");
  EXPECT_EQ(p[256], "128\t0\r");
  // The pole at (−0.25, 0.75) gives 128 + 31.75 = 159.75 and 128 − 95.25 = 32.75.
  EXPECT_EQ(p[257], "159.75\t32.75\r");
}

TEST(ExtrudeText, ReadBackIsTheExactInverse) {
  TTestWorld w;
  RaggedCap(w);
  const QByteArray first = ExtrudeText(w.m().Vertices, w.grid);
  TTestWorld read;
  // The copy is taken before the read so that the heights can be compared afterwards.
  const auto heights = read.Copy();
  ASSERT_EQ(ReadExtrudeText(first, read.m().Vertices, read.grid), kExtrudeTextOk);
  for (int k = 0; k <= 8; ++k)
    for (int i = 0; i < 33; ++i) {
      const int column = k == 0 ? 0 : i;  // the pole is one point
      EXPECT_NEAR(read.m().Vertices[i][k].X, w.m().Vertices[column][k].X, 1e-13) << i << " " << k;
      EXPECT_NEAR(read.m().Vertices[i][k].Y, w.m().Vertices[column][k].Y, 1e-13) << i << " " << k;
      EXPECT_EQ(read.m().Vertices[i][k].Z, heights->Vertices[i][k].Z);  // the heights are not stored
    }
  // Written again, the text is the same: nothing turns or drifts over a save and load.
  EXPECT_EQ(ExtrudeText(read.m().Vertices, read.grid), first);
}

// BuildFromCap mirrors cap rows 0..8 into rows 32..24, so row 30 copies row 2. It copies row 8's
// outline into every wall row from 9 to 23. Only X and Y change; Z keeps its old value.
TEST(ExtrudeText, BuildFromCapRepeatsTheCapOnTopAndTheOutlineUpTheWall) {
  TTestWorld w;
  RaggedCap(w);
  const auto before = w.Copy();
  BuildFromCap(w.m().Vertices, w.grid);
  for (int i = 0; i < 33; ++i) {
    for (int k = 0; k <= 8; ++k) {
      EXPECT_EQ(w.m().Vertices[i][32 - k].X, w.m().Vertices[i][k].X) << i << " " << k;
      EXPECT_EQ(w.m().Vertices[i][32 - k].Y, w.m().Vertices[i][k].Y) << i << " " << k;
      EXPECT_EQ(w.m().Vertices[i][32 - k].Z, before->Vertices[i][32 - k].Z);
    }
    for (int k = 9; k <= 23; ++k) {
      EXPECT_EQ(w.m().Vertices[i][k].X, w.m().Vertices[i][8].X) << i << " " << k;
      EXPECT_EQ(w.m().Vertices[i][k].Y, w.m().Vertices[i][8].Y) << i << " " << k;
      EXPECT_EQ(w.m().Vertices[i][k].Z, before->Vertices[i][k].Z);
    }
  }
}

TEST(ExtrudeText, BrokenFilesAreRefusedAndChangeNothing) {
  TTestWorld w;
  RaggedCap(w);
  const QList<QByteArray> lines = Lines(ExtrudeText(w.m().Vertices, w.grid));
  // The lines keep their '\r', so joining them with '\n' rebuilds CR LF endings.
  const auto join = [](const QList<QByteArray>& parts) { return parts.join('\n') + '\n'; };
  QList<QByteArray> short256 = lines;
  short256.removeAt(100);
  QList<QByteArray> long258 = lines;
  // Adds one extra data line inside the frame.
  long258.insert(5, "1\t2");
  QList<QByteArray> noEnd = lines;
  noEnd.removeLast();
  QList<QByteArray> noStart = lines;
  noStart.removeFirst();
  QList<QByteArray> oneField = lines;
  // A data line with a single field; its status is its index in the text, where the start marker
  // counts as 0.
  oneField[40] = "17";
  QList<QByteArray> lowerStart = lines;
  // Markers are matched with their case, so small letters mean no start is found.
  lowerStart[0] = "--extrude data v3";
  struct Case {
    const char* Name;
    QByteArray Text;
    int Status;
  };
  const Case cases[] = {
      {"256 data lines", join(short256), kExtrudeTextBadCount},
      {"258 data lines", join(long258), kExtrudeTextBadCount},
      {"no end", join(noEnd), kExtrudeTextNoEnd},
      {"no start", join(noStart), kExtrudeTextNoStart},
      {"small letters", join(lowerStart), kExtrudeTextNoStart},
      {"empty", QByteArray(), kExtrudeTextNoStart},
      {"one field", join(oneField), 40},
  };
  for (const Case& c : cases) {
    TTestWorld r;
    const auto before = r.Copy();
    QString reason;
    EXPECT_EQ(ReadExtrudeText(c.Text, r.m().Vertices, r.grid, &reason), c.Status) << c.Name;
    EXPECT_FALSE(reason.isEmpty()) << c.Name;
    // A refused file leaves the grid as it was.
    EXPECT_EQ(GridDifferences(*before, r.m()), 0) << c.Name;
  }
}

TEST(ExtrudeText, HandMadeTextWithSpacesQuotesAndAnyLineEnds) {
  // Spaces and double quotes separate fields like tabs; an unreadable number is the centre.
  QByteArray text = "some words first\n--EXTRUDE DATA V3\r\n";
  for (int n = 0; n < 256; ++n) text += n == 3 ? "  \"1.5e2\"   x \r\n" : "128 127\r";
  // The pole line "0 0" gives X and Y of 128/127, and the text after the end marker is ignored.
  text += "0\t0\n--END OF EXTRUDE DATA V3\ntrailing words";
  TTestWorld r;
  ASSERT_EQ(ReadExtrudeText(text, r.m().Vertices, r.grid), kExtrudeTextOk);
  EXPECT_NEAR(r.m().Vertices[3][8].X, (128 - 150) / 127.0, 1e-15);
  EXPECT_EQ(r.m().Vertices[3][8].Y, 0.0);
  // Column 5 of row 2 comes from loop line (8 − 2) × 32 + 5 = 197, a "128 127" line, so X is 0 and
  // Y is (128 − 127)/127.
  EXPECT_EQ(r.m().Vertices[5][2].X, 0.0);
  EXPECT_NEAR(r.m().Vertices[5][2].Y, 1 / 127.0, 1e-15);
  EXPECT_NEAR(r.m().Vertices[17][0].X, 128 / 127.0, 1e-15);
  // The reader fills column 32 from column 0.
  EXPECT_EQ(r.m().Vertices[32][4], r.m().Vertices[0][4]);
}

TEST(ExtrudeText, SaveWritesCrLfAtomicallyAndRenames) {
  QTemporaryDir dir;
  TTestWorld w;
  RaggedCap(w);
  TAppSettings settings;
  settings.FileOverWrite = false;
  QStringList warnings;
  // Collects any warnings the saves give.
  const TWarnFunction warn = [&](const QString& text) { warnings << text; };
  QString first = dir.filePath("cap.txt");
  ASSERT_TRUE(SaveExtrudeText(w.m().Vertices, w.grid, first, settings, warn));
  EXPECT_EQ(first, dir.filePath("cap.txt"));
  EXPECT_EQ(ReadAll(first), ExtrudeText(w.m().Vertices, w.grid));
  QString second = dir.filePath("cap.txt");
  // Saving to the same name again with overwriting off goes under a new name, and the first file
  // stays.
  ASSERT_TRUE(SaveExtrudeText(w.m().Vertices, w.grid, second, settings, warn));
  EXPECT_NE(second, first);  // renamed, the first file kept
  EXPECT_TRUE(QFile::exists(first));
  EXPECT_TRUE(QFile::exists(second));

  TTestWorld wide(stSphere, ar64x16);
  QString name = dir.filePath("wide.txt");
  QString reason;
  // A 64x16 grid is refused with the exact message, and no file is made.
  EXPECT_FALSE(SaveExtrudeText(wide.m().Vertices, wide.grid, name, settings, warn, &reason));
  EXPECT_EQ(reason, "You can export only 32x32.");
  EXPECT_FALSE(QFile::exists(name));
  QString missing = dir.filePath("no/such/folder/cap.txt");
  EXPECT_FALSE(SaveExtrudeText(w.m().Vertices, w.grid, missing, settings, warn, &reason));
  EXPECT_FALSE(reason.isEmpty());
}

TEST(ExtrudeText, MissingFilesAreRefused) {
  QTemporaryDir dir;
  TTestWorld r;
  const auto before = r.Copy();
  QString reason;
  // A missing file and a folder are both unreadable and give a reason, and the grid is left
  // untouched.
  EXPECT_EQ(LoadExtrudeText(dir.filePath("none.txt"), r.m().Vertices, r.grid, &reason), kExtrudeTextUnreadable);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(LoadExtrudeText(dir.path(), r.m().Vertices, r.grid, &reason), kExtrudeTextUnreadable);
  EXPECT_EQ(GridDifferences(*before, r.m()), 0);
}

}  // namespace
}  // namespace orvane
