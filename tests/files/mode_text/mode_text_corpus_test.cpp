// Replays the mode text fuzzer's seeds: files our writers made load; the mangled ones are
// refused with a reason and leave the model alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "files/mode_text/mode_text_load.h"
#include "support/test_world.h"

namespace orvane {
namespace {

TEST(ModeTextCorpus, WrittenSeedsLoadMangledOnesAreRefused) {
  const QDir dir(QStringLiteral(ORVANE_FUZZ_CORPUS "/mode_text"));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(files.size(), 4) << "seed corpus missing at " << dir.absolutePath().toStdString();
  // Seeds that do not read: a small-letter marker the reader does not accept, a short file,
  // a wrong count of data lines, a missing end marker, a data line with too few values.
  const QStringList refused = {"lathe_lower_marker.txt", "lathe_short.txt",      "bend_34_lines.txt",
                               "bend_no_end.txt",        "bend_short_line.txt",  "extrude_256_lines.txt",
                               "extrude_no_end.txt",     "extrude_short_line.txt"};
  for (const QString& name : files) {
    TTestWorld w(stTorus, ar16x64);
    const auto before = w.Copy();
    QString reason;
    const bool ok = LoadModeTextFile(dir.filePath(name), w.m(), w.grid, &reason);
    if (refused.contains(name)) {
      EXPECT_FALSE(ok) << name.toStdString();
      EXPECT_FALSE(reason.isEmpty()) << name.toStdString();
      EXPECT_EQ(GridDifferences(*before, w.m()), 0) << name.toStdString();
    } else {
      EXPECT_TRUE(ok) << name.toStdString() << ": " << reason.toStdString();
      EXPECT_EQ(w.m().Aspect, ar32x32) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace orvane
