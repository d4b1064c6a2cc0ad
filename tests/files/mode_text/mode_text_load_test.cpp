// Mode text files of every kind: which mode's text a file is, loading what each writer wrote
// and what a hand wrote, the fit into the unit cube, and refusals that change nothing.
#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QTemporaryDir>

#include "files/mode_text/mode_text.h"
#include "files/mode_text/mode_text_load.h"
#include "support/test_world.h"

namespace orvane {
namespace {

TEST(ModeTextDetect, MarkersInTheirOrderWhereverTheyStandAndInAnyCase) {
  struct Case {
    const char* Text;
    TModeTextKind Kind;
  };
  const Case cases[] = {
      {"--LATHE DATA V3\r\n1\t2\r\n", TModeTextKind::Lathe},
      {"--lathe data v3\n", TModeTextKind::Lathe},
      {"words\r\n--Extrude Data V3\r\n", TModeTextKind::Extrude},
      {"--BEND DATA V1\n", TModeTextKind::Bend},
      // Found in the order LATHE, EXTRUDE, BEND, not by position.
      {"--BEND DATA V1\n--LATHE DATA V3\n", TModeTextKind::Lathe},
      {"--BEND DATA V1\n1\n--EXTRUDE DATA V3\n", TModeTextKind::Extrude},
      {"--EXTRUDE DATA V3\n--LATHE DATA V3\n", TModeTextKind::Lathe},
      // A lone CR ends a line too.
      {"x\r--BEND DATA V1\r1\r", TModeTextKind::Bend},
      // Whole lines only.
      {"x --LATHE DATA V3\n--LATHE DATA V30\n", TModeTextKind::None},
      {"", TModeTextKind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectModeText(c.Text), c.Kind) << c.Text;
}

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  QFile f(dir.filePath(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return f.fileName();
}

// Hand-written texts: CR LF, spaces between the values, numbers as a person types them.
QByteArray HandLathe() {
  QByteArray t = "--LATHE DATA V3\r\n";
  for (int n = 0; n < 33; ++n) t += QByteArray::number(n == 0 || n == 32 ? 0 : 60) + "   " + QByteArray::number(8 * n) + "\r\n";
  return t + "--END OF LATHE DATA V3\r\n";
}

QByteArray HandExtrude() {
  QByteArray t = "--EXTRUDE DATA V3\r\n";
  for (int n = 0; n < 256; ++n) t += QByteArray::number(128 - 60 * std::cos(n * 0.19635)) + " " +
                                    QByteArray::number(128 - 60 * std::sin(n * 0.19635)) + "\r\n";
  return t + "128 128\r\n--END OF EXTRUDE DATA V3\r\n";
}

QByteArray HandBend() {
  QByteArray t = "--BEND DATA V1\r\n";
  for (int n = 0; n < 33; ++n) {
    const QByteArray z = QByteArray::number(250 - 7 * n);
    t += n == 0 || n == 32 ? "128 " + z : "100 " + z + " 160 " + z;
    t += "\r\n";
  }
  return t + "--END OF BEND DATA V1\r\n";
}

TEST(ModeTextLoad, EveryKindLoadsFromItsWriterAndFromAHandMadeFile) {
  QTemporaryDir dir;
  struct Case {
    TModeTextKind Kind;
    QByteArray Hand;
  };
  const Case cases[] = {{TModeTextKind::Lathe, HandLathe()},
                        {TModeTextKind::Extrude, HandExtrude()},
                        {TModeTextKind::Bend, HandBend()}};
  for (const Case& c : cases) {
    const char* name = ModeTextName(c.Kind);
    // What the writer wrote of a shape loads back to the same text.
    TTestWorld source(stSphere, ar32x32);
    source.m().Vertices[0][5] = {0.41, -0.1, -0.8};
    source.m().Vertices[16][20] = {-0.3, 0.05, 0.37};
    source.m().Vertices[3][8].Y = 0.2;
    UpdateSelection(source.m(), source.grid);
    const QByteArray written = ModeTextOf(c.Kind, source.m().Vertices, source.grid);
    ASSERT_FALSE(written.isEmpty()) << name;
    TTestWorld w(stTorus, ar16x64);
    QString reason;
    TModeTextKind kind = TModeTextKind::None;
    ASSERT_TRUE(LoadModeTextFile(Write(dir, "written.txt", written), w.m(), w.grid, &reason, &kind))
        << name << ": " << reason.toStdString();
    EXPECT_EQ(kind, c.Kind);
    EXPECT_EQ(w.m().SculptType, stSphere);
    EXPECT_EQ(w.m().Aspect, ar32x32);
    EXPECT_EQ(w.grid.ColumnCount, 33);
    EXPECT_EQ(ModeTextOf(c.Kind, w.m().Vertices, w.grid), written) << name;

    // A hand-made file with CR LF and spaces.
    TTestWorld h(stTorus, ar16x64);
    kind = TModeTextKind::None;
    ASSERT_TRUE(LoadModeTextFile(Write(dir, "hand.txt", c.Hand), h.m(), h.grid, &reason, &kind))
        << name << ": " << reason.toStdString();
    EXPECT_EQ(kind, c.Kind);
    EXPECT_EQ(h.m().Aspect, ar32x32);
  }
}

TEST(ModeTextLoad, WhatReachesPastTheCubeIsFittedIntoIt) {
  // An EXTRUDE outline reaching X 1.5 in column 0: every coordinate is divided by 1.5.
  QByteArray t = "--EXTRUDE DATA V3\r\n";
  for (int n = 0; n < 256; ++n) t += n == 0 ? "-62.5\t128\r\n" : "128\t128\r\n";
  t += "128\t128\r\n--END OF EXTRUDE DATA V3\r\n";
  TTestWorld w;
  QString reason;
  ASSERT_TRUE(ReadModeText(t, w.m(), w.grid, &reason)) << reason.toStdString();
  EXPECT_NEAR(w.m().Vertices[0][8].X, 1.0, 1e-12);
  EXPECT_NEAR(w.m().Vertices[0][20].X, 1.0, 1e-12);  // the wall took the outline
  EXPECT_NEAR(w.m().Vertices[0][32].Z, 96.0 / 127.0 / 1.5, 1e-12);
  // Within the cube nothing is scaled.
  QByteArray inside = t;
  inside.replace("-62.5\t128", "1\t128");
  TTestWorld v;
  ASSERT_TRUE(ReadModeText(inside, v.m(), v.grid, &reason));
  EXPECT_NEAR(v.m().Vertices[0][32].Z, 96.0 / 127.0, 1e-12);
}

TEST(ModeTextLoad, UnreadableTextIsRefusedWithAReasonAndChangesNothing) {
  QTemporaryDir dir;
  QByteArray twoLines = HandExtrude();
  twoLines.replace("128 128\r\n--END", "--END");  // one data line short
  const struct {
    const char* Name;
    QByteArray Text;
  } cases[] = {
      {"no marker", "just some text\r\n1\t2\r\n"},
      {"EXTRUDE wrong line count", twoLines},
      {"LATHE in small letters", "--lathe data v3\r\n--END OF LATHE DATA V3\r\n"},
      {"BEND without an end", "--BEND DATA V1\r\n128 128\r\n"},
  };
  for (const auto& c : cases) {
    TTestWorld w(stCylinder, ar64x16);
    w.m().Selected[3][4] = 1;
    UpdateSelection(w.m(), w.grid);
    const auto before = w.Copy();
    QString reason;
    EXPECT_FALSE(LoadModeTextFile(Write(dir, "bad.txt", c.Text), w.m(), w.grid, &reason)) << c.Name;
    EXPECT_FALSE(reason.isEmpty()) << c.Name;
    EXPECT_EQ(GridDifferences(*before, w.m()), 0) << c.Name;
    EXPECT_EQ(w.m().Aspect, ar64x16) << c.Name;
    EXPECT_EQ(w.grid.ColumnCount, 65) << c.Name;
  }
}

}  // namespace
}  // namespace orvane
