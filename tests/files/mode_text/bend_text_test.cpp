// BEND text data: the writer's layout, the reader as its exact inverse, refused files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/mode_text/bend_text.h"
#include "grid/shape_presets.h"
#include "support/test_world.h"

namespace orvane {
namespace {

// Returns an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits on '\n' only, so each line keeps its trailing '\r' and the checks can prove the CR LF
// ending. The empty piece after the final '\n' is dropped.
QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// A bent tube with rails off the grid's levels.
void BendRails(TTestWorld& w) {
  // Fills rails in columns 0 and 16 for all 33 rows, with Y at 0 and X and Z off whole levels. At
  // k = 0, rail A starts at (0.3, 0, −0.9).
  for (int k = 0; k < 33; ++k) {
    w.m().Vertices[0][k] = {0.3 + 0.01 * k, 0, -0.9 + k / 18.3};
    w.m().Vertices[16][k] = {-0.25 + 0.013 * k, 0, -0.8 + k / 19.7};
  }
}

TEST(BendText, LayoutOfA32x32Model) {
  TTestWorld w;
  BendRails(w);
  const QByteArray text = BendText(w.m().Vertices, w.grid);
  const QList<QByteArray> lines = Lines(text);
  // The text is the start marker, 33 data lines for rows 32 down to 0, and the end marker.
  ASSERT_EQ(lines.size(), 35);
  for (const QByteArray& line : lines) EXPECT_TRUE(line.endsWith('\r'));
  EXPECT_EQ(lines[0], "--BEND DATA V1\r");
  EXPECT_EQ(lines[34], "--END OF BEND DATA V1\r");
  EXPECT_EQ(lines[1].count('\t'), 1);   // row 32: rail A only
  EXPECT_EQ(lines[2].count('\t'), 3);   // row 31: both rails
  EXPECT_EQ(lines[33].count('\t'), 1);  // row 0
  // Each coordinate c is stored as 128 + 127 c.
  TTestWorld plain;
  // For row 32, rail A, X 0.5 is stored as 128 + 63.5 = 191.5 and Z −1 as 1. Y 0.7 is not written
  // at all.
  plain.m().Vertices[0][32] = {0.5, 0.7, -1};
  EXPECT_EQ(Lines(BendText(plain.m().Vertices, plain.grid))[1], "191.5\t1\r");
}

TEST(BendText, ReadBackIsTheExactInverse) {
  TTestWorld w;
  BendRails(w);
  const QByteArray first = BendText(w.m().Vertices, w.grid);
  TTestWorld read;
  ASSERT_EQ(ReadBendText(first, read.m().Vertices, read.grid), kBendTextOk);
  for (int k = 0; k < 33; ++k) {
    EXPECT_NEAR(read.m().Vertices[0][k].X, w.m().Vertices[0][k].X, 1e-13) << k;
    EXPECT_NEAR(read.m().Vertices[0][k].Z, w.m().Vertices[0][k].Z, 1e-13) << k;
    // The reader sets Y to 0, since the file holds only X and Z.
    EXPECT_EQ(read.m().Vertices[0][k].Y, 0.0);
  }
  // Only after RoundBendSections does the rewritten text match the first one byte for byte.
  RoundBendSections(read.m().Vertices, read.grid);
  EXPECT_EQ(BendText(read.m().Vertices, read.grid), first);
}

TEST(BendText, SaveWritesCrLfAtomicallyAndRenames) {
  QTemporaryDir dir;
  TTestWorld w;
  BendRails(w);
  TAppSettings settings;
  settings.FileOverWrite = false;
  QString name = dir.filePath("tube.txt");
  // With overwriting off, a name that does not exist yet is kept as given.
  ASSERT_TRUE(SaveBendText(w.m().Vertices, w.grid, name, settings, nullptr));
  EXPECT_EQ(name, dir.filePath("tube.txt"));
  const QByteArray bytes = ReadAll(name);
  EXPECT_EQ(bytes, BendText(w.m().Vertices, w.grid));
  // There are 35 lines, each ending in CR LF.
  EXPECT_EQ(bytes.count("\r\n"), 35);

  // Written, read, written again: the same bytes.
  TTestWorld read;
  ASSERT_EQ(LoadBendText(name, read.m().Vertices, read.grid), kBendTextOk);
  RoundBendSections(read.m().Vertices, read.grid);
  QString again = dir.filePath("tube.txt");
  // The name now exists and overwriting is off, so the save picks another name and writes it back
  // into again.
  ASSERT_TRUE(SaveBendText(read.m().Vertices, read.grid, again, settings, nullptr));
  EXPECT_NE(again, name);  // an existing file is not overwritten
  EXPECT_EQ(ReadAll(again), bytes);
}

TEST(BendText, OnlyA32x32GridIsSavedAndAMissingFolderIsReported) {
  QTemporaryDir dir;
  TAppSettings settings;
  TTestWorld wide(stCylinder, ar64x16);
  QString name = dir.filePath("wide.txt");
  QString reason;
  // A 64x16 grid is refused with the exact message, and no file is made.
  EXPECT_FALSE(SaveBendText(wide.m().Vertices, wide.grid, name, settings, nullptr, &reason));
  EXPECT_EQ(reason, "You can export only 32x32.");
  EXPECT_FALSE(QFile::exists(name));

  TTestWorld w;
  QString missing = dir.filePath("no/such/folder/tube.txt");
  EXPECT_FALSE(SaveBendText(w.m().Vertices, w.grid, missing, settings, nullptr, &reason));
  EXPECT_FALSE(reason.isEmpty());
}

struct BrokenCase {
  const char* Name;
  int DataLines;        // how many data lines of a good file are kept
  bool End;             // whether the end marker is kept
  int ShortLine;        // a data line cut to one field (-1: none)
  int Status;           // the expected status; -2 stands for "the short line's file index"
};

TEST(BendText, BrokenFilesAreRefusedAndChangeNothing) {
  // Each case starts from a good file and breaks it in one way.
  const BrokenCase cases[] = {
      {"32 data lines", 32, true, -1, kBendTextBadFrame},
      {"34 data lines", 34, true, -1, kBendTextBadFrame},
      {"no end marker", 33, false, -1, kBendTextNoEnd},
      {"short end row", 33, true, 0, -2},
      {"short middle row", 33, true, 10, -2},
      {"short row and no end", 33, false, 10, kBendTextNoEnd},
  };
  TTestWorld source;
  BendRails(source);
  const QList<QByteArray> good = Lines(BendText(source.m().Vertices, source.grid));
  for (const BrokenCase& c : cases) {
    // A line before the start marker means the reader must look past it to find the frame.
    QByteArray text = "some header\r\n";
    // The good lines keep their '\r', so adding '\n' gives CR LF again.
    text += good[0] + "\n";
    for (int n = 0; n < c.DataLines; ++n) {
      // Past row 0, the row 0 line is repeated, which is how the 34-line body is built.
      QByteArray line = n < 33 ? good[1 + n] : good[33];
      if (n == c.ShortLine) line = "129\r";
      text += line + "\n";
    }
    if (c.End) text += good[34] + "\n";
    TTestWorld w;
    const auto before = w.Copy();
    QString reason;
    const int want = c.Status == -2 ? 2 + c.ShortLine : c.Status;
    // The short-row-without-end case expects kBendTextNoEnd, so a missing end marker is reported
    // ahead of a short row.
    EXPECT_EQ(ReadBendText(text, w.m().Vertices, w.grid, &reason), want) << c.Name;
    EXPECT_FALSE(reason.isEmpty()) << c.Name;
    // A refused file leaves every vertex as it was before the read.
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << c.Name;
  }
}

TEST(BendText, FieldsAndNumbers) {
  // Spaces and quotes separate fields too; an unreadable value is the zero level (128);
  // other line ends are read as well.
  QByteArray text = "--BEND DATA V1\n1 \"255\"\n";
  // These are rows 31 down to 1. Rail A's unreadable X is taken as level 128, and its Z is 128.
  // Rail B's X "+128.0" is level 128, and its Z 1e2 is level 100.
  for (int k = 31; k >= 1; --k) text += "x\t128\t+128.0 1e2\n";
  // In row 0, X level 256 reads as 128/127 with no clamp to 255, and the NaN Z reads as level 128,
  // height 0. The end marker has no line end.
  text += "256\tnan\n--END OF BEND DATA V1";
  TTestWorld w;
  ASSERT_EQ(ReadBendText(text, w.m().Vertices, w.grid), kBendTextOk);
  // Row 32's "1" and quoted "255" give X (1 − 128)/127 = −1 and Z (255 − 128)/127 = 1.
  EXPECT_EQ(w.m().Vertices[0][32], (TDbl3D{-1, 0, 1}));
  EXPECT_EQ(w.m().Vertices[0][0], (TDbl3D{128.0 / 127.0, 0, 0}));
  EXPECT_EQ(w.m().Vertices[0][5], (TDbl3D{0, 0, 0}));
  EXPECT_EQ(w.m().Vertices[16][5], (TDbl3D{0, 0, (100.0 - 128.0) / 127.0}));
}

TEST(BendText, MissingFilesFoldersAndMarkerlessTextAreRefused) {
  QTemporaryDir dir;
  TTestWorld w;
  QString reason;
  // A missing file and a path that is a folder both give kBendTextUnreadable. Text with no start
  // marker gives kBendTextBadFrame.
  EXPECT_EQ(LoadBendText(dir.filePath("none.txt"), w.m().Vertices, w.grid, &reason), kBendTextUnreadable);
  EXPECT_EQ(LoadBendText(dir.path(), w.m().Vertices, w.grid, &reason), kBendTextUnreadable);
  EXPECT_EQ(ReadBendText("no marker here\r\n", w.m().Vertices, w.grid, &reason), kBendTextBadFrame);
}

}  // namespace
}  // namespace orvane
