// The settings store: defaults, round trips through the INI file, garbage and failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <functional>

#include "files/settings_store.h"
#include "support/special_file_helpers.h"

namespace orvane {
namespace {

class SettingsStore : public testing::Test {
 protected:
  QTemporaryDir dir;
  QString path() const { return dir.filePath("orvane.ini"); }
  // Replaces the settings file with raw bytes, so a test can feed text the store's own writer
  // would never produce. The ASSERT_TRUE only leaves this helper, not the calling test.
  void Write(const QByteArray& text) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
};

// Loading from a file that does not exist yet must leave every default in place. Saving then
// writes the whole key set, which is counted as 33 and spot-checked as strings; booleans are
// stored as "0" and "1".
TEST_F(SettingsStore, FirstStartUsesDefaultsAndCreatesEveryValue) {
  TAppSettings s;
  LoadSettings(s, path());
  const TAppSettings defaults;
  EXPECT_EQ(s.ViewLevel, defaults.ViewLevel);
  EXPECT_EQ(s.PreViewZoom, 1.02);
  EXPECT_EQ(s.PenColors, defaults.PenColors);
  ASSERT_TRUE(SaveSettings(s, false, path()));
  QSettings store(path(), QSettings::IniFormat);
  EXPECT_EQ(store.allKeys().size(), 33);
  EXPECT_EQ(store.value("Setup/Shaded Preview").toString(), "0");  // the preview starts unlit
  EXPECT_EQ(store.value("Setup/View Level").toString(), "1");
  EXPECT_EQ(store.value("Setup/Second Life Coordinate System").toString(), "1");
  EXPECT_EQ(store.value("TxDraw/PenWdith").toString(), "3");
  EXPECT_EQ(store.value("TxDraw/PenColors2").toString(), "16711680");
  EXPECT_EQ(store.value("Setup/Maximized Window").toString(), "0");
}

// Moves most fields away from their defaults and expects each one back after a save and a load.
// 1.1000000000000001 and 0.1 + 0.2 only survive if doubles are written with full precision. Paths
// with spaces and commas check that the INI quoting round-trips.
TEST_F(SettingsStore, RoundTripKeepsEveryValueExactly) {
  TAppSettings s;
  s.ViewLevel = 4;
  s.Zoom = 7;
  s.Margin = 33;
  s.Grid = 8;
  s.FileOverWrite = false;
  s.FixedToAxis = false;
  s.PreViewZoom = 1.1000000000000001;  // needs all 17 digits
  s.GaussRadius = 0.1 + 0.2;
  s.TgaSize = 512;
  s.ClayMode = 2;
  s.SculptTransparent = true;
  s.SecondLifeCoordinateSystem = false;
  s.PenWidth = 25;
  s.PenColors = {255, 0x00FF00, 0x123456, 0};
  s.FocalLength = 5;
  s.SclpFile = "/tmp/a b,c/ball.tga";
  s.BkgdFile = "/tmp/picture, with comma.png";
  ASSERT_TRUE(SaveSettings(s, true, path()));

  TAppSettings r;
  LoadSettings(r, path());
  EXPECT_EQ(r.ViewLevel, 4);
  EXPECT_EQ(r.Zoom, 7);
  EXPECT_EQ(r.Margin, 33);
  EXPECT_EQ(r.Grid, 8);
  EXPECT_FALSE(r.FileOverWrite);
  EXPECT_FALSE(r.FixedToAxis);
  EXPECT_EQ(r.PreViewZoom, 1.1000000000000001);
  EXPECT_EQ(r.GaussRadius, 0.1 + 0.2);
  EXPECT_EQ(r.TgaSize, 512);
  EXPECT_EQ(r.ClayMode, 2);
  EXPECT_TRUE(r.SculptTransparent);
  EXPECT_FALSE(r.SecondLifeCoordinateSystem);
  EXPECT_EQ(r.PenWidth, 25);
  EXPECT_EQ(r.PenColors, s.PenColors);
  // PenColor is never set on s, yet after the reload it equals PenColors[0], which is 255.
  EXPECT_EQ(r.PenColor, 255);  // the first pen's colour
  EXPECT_EQ(r.FocalLength, 5);
  EXPECT_TRUE(r.MaximizedWindow);  // written from the window state
  EXPECT_EQ(r.SclpFile, s.SclpFile);
  EXPECT_EQ(r.BkgdFile, s.BkgdFile);
}

// Each stored value lies outside what the loader accepts: View Level 3 becomes 2, TgaSize 300
// becomes 128, GaussRadius 9.0 becomes 2.5, Outline Adjustment 1 becomes false, and PenColor 255
// becomes 0, matching PenColors0. QSettings writes a space in an INI key as %20, so "View%20Level"
// is read as "Setup/View Level".
TEST_F(SettingsStore, StoredValuesAreClampedWhenLoaded) {
  Write("[Setup]\n"
        "View%20Level=3\nTgaSize=300\nGaussRadius=9.0\nOutline%20Adjustment=1\n"
        "[TxDraw]\nPenColor=255\nPenColors0=0\n");
  TAppSettings s;
  LoadSettings(s, path());
  EXPECT_EQ(s.ViewLevel, 2);
  EXPECT_EQ(s.TgaSize, 128);
  EXPECT_EQ(s.GaussRadius, 2.5);
  EXPECT_FALSE(s.OutlineAdjustment);
  EXPECT_EQ(s.PenColor, 0);
  // Saving after the load writes the corrected value back, so an out-of-range stored value does
  // not persist.
  ASSERT_TRUE(SaveSettings(s, false, path()));
  EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value("Setup/Outline Adjustment").toString(), "0");
}

// Every entry is unparsable or of the wrong type. Text, trailing junk, an overflowing number, an
// empty value and "maybe" all give the default. nan gives 1.02 and -inf gives 0.0. Margin -7 loads
// as 0 and PenColors1 -1 loads as 0, while "abc" keeps the default. The control-byte line without
// '=' must not stop the keys above it from loading.
TEST_F(SettingsStore, GarbageAndWrongTypesFallBackToDefaults) {
  Write("[Setup]\n"
        "View%20Level=lots\nZoom=4x\nPointer%20Size=99999999999999\nGrid=\n"
        "PreViewZoom=nan\nGaussRadius=-inf\nFile%20OverWrite=maybe\nMargin=-7\n"
        "[TxDraw]\nPenColors1=-1\nPenColors2=abc\n"
        "[OldFile]\nTxtrFile=/no/such/texture.png\n"
        "\x01\x02\xff garbage line without equals\n");
  TAppSettings s;
  LoadSettings(s, path());
  const TAppSettings d;
  EXPECT_EQ(s.ViewLevel, d.ViewLevel);
  EXPECT_EQ(s.Zoom, d.Zoom);
  EXPECT_EQ(s.PointerSize, d.PointerSize);
  EXPECT_EQ(s.Grid, d.Grid);
  EXPECT_EQ(s.PreViewZoom, 1.02);
  EXPECT_EQ(s.GaussRadius, 0.0);
  EXPECT_EQ(s.FileOverWrite, d.FileOverWrite);
  EXPECT_EQ(s.Margin, 0);
  EXPECT_EQ(s.PenColors[1], 0);
  EXPECT_EQ(s.PenColors[2], d.PenColors[2]);
  // The OldFile TxtrFile entry does not fill TxtrFile. Instead it becomes BkgdFile, because no
  // background is stored.
  EXPECT_TRUE(s.TxtrFile.empty());
  EXPECT_EQ(s.BkgdFile, "/no/such/texture.png");  // defaults to the stored texture name
}

TEST_F(SettingsStore, BinaryGarbageFileLoadsDefaults) {
  QByteArray junk;
  // 7919 is odd, so the low byte of k * 7919 runs through all 256 byte values once per 256 steps:
  // 16 times over 4096 bytes.
  for (int k = 0; k < 4096; ++k) junk.append(char((k * 7919) & 0xFF));
  Write(junk);
  TAppSettings s;
  LoadSettings(s, path());
  EXPECT_EQ(s.Zoom, 2);
  EXPECT_EQ(s.TgaSize, 128);
}

// A plain file sits where a folder is needed, so creating blocked + "/orvane.ini" must fail.
// SaveSettings reports this through its return value and reason instead of stopping the program.
TEST_F(SettingsStore, UnwritableLocationIsReportedNotFatal) {
  const QString blocked = dir.filePath("file-not-folder");
  QFile f(blocked);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QString reason;
  EXPECT_FALSE(SaveSettings(TAppSettings{}, false, blocked + "/orvane.ini", &reason));
  EXPECT_FALSE(reason.isEmpty());
}

// A settings path that holds no plain settings file is skipped when read (quickly, with a
// warning and the defaults) and never replaced when written.
TEST_F(SettingsStore, ASpecialOrHugeFileIsSkippedAndNeverReplaced) {
  using namespace std::chrono_literals;
  struct TCase {
    const char* Name;
    std::function<bool(const QString& at)> Make;
    bool Replaceable;  // a regular file may be written over
  };
  // The 2 MiB case holds 2 << 20 = 2,097,152 newlines behind a Zoom=5 line. Loading must still
  // skip it, so Zoom stays 3. Saving may replace it because it is a regular file.
  const TCase cases[] = {
      {"a FIFO", [](const QString& at) { return MakeFifo(at); }, false},
      {"a zero device", [](const QString& at) { return MakeCharDevice(at, 5); }, false},
      {"a null device", [](const QString& at) { return MakeCharDevice(at, 3); }, false},
      {"a folder", [](const QString& at) { return QDir().mkdir(at); }, false},
      {"a 2 MiB file", [](const QString& at) { return WriteBytes(at, QByteArray(2 << 20, '\n').prepend("[Setup]\nZoom=5\n")); },
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QTemporaryDir here;
    const QString at = here.filePath(QStringLiteral("orvane.ini"));
    // Creating a device node can fail, for example without the needed permission. Only those cases
    // are skipped; any other failed setup is reported.
    if (!c.Make(at)) {
      EXPECT_TRUE(std::string(c.Name).find("device") != std::string::npos) << "only device nodes may be unavailable";
      continue;
    }
    struct stat before {};
    // lstat records the node itself, not a link target, so the type and inode compared below show
    // whether the save removed or renamed over it.
    ASSERT_EQ(::lstat(Native(at).constData(), &before), 0);
    TAppSettings s;
    s.Zoom = 3;
    QString warning;
    // Opening a FIFO with no writer for reading blocks under POSIX, so the load runs under a
    // 10-second limit.
    EXPECT_TRUE(ReturnsWithin(10s, [&] { LoadSettings(s, at, &warning); }, at)) << "reading the settings blocked";
    EXPECT_EQ(s.Zoom, 3) << "nothing is read from it";
    EXPECT_TRUE(warning.contains(at)) << warning.toStdString();
    QString reason;
    // The save must succeed exactly for the replaceable regular file and fail for every special
    // node.
    EXPECT_EQ(SaveSettings(s, false, at, &reason), c.Replaceable) << reason.toStdString();
    struct stat after {};
    ASSERT_EQ(::lstat(Native(at).constData(), &after), 0);
    // The same file type and inode at the path prove that the node itself is still there, not a
    // new file under the old name.
    if (!c.Replaceable) {
      EXPECT_FALSE(reason.isEmpty());
      EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
      EXPECT_EQ(after.st_ino, before.st_ino);
    }
  }
}

}  // namespace
}  // namespace orvane
