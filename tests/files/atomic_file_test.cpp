// Atomic writes: a failed write leaves the old file as it was and says why.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/atomic_file.h"
#include "pictures/image_files.h"
#include "support/special_file_helpers.h"

namespace orvane {
namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads as having no
// contents.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the marker text that later checks use to prove a failed write left the file alone.
// ASSERT_TRUE inside this void helper returns only from the helper, not from the calling test.
void WriteOld(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("old contents");
}

TEST(AtomicFile, WritesAndReplaces) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("f.bin"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray("first")));
  EXPECT_EQ(ReadAll(path), QByteArray("first"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray("second, longer")));
  EXPECT_EQ(ReadAll(path), QByteArray("second, longer"));
  // Hidden files are counted too, which shows that no temporary file from either replacement is
  // left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("old.tga"));
  WriteOld(path);
  QString reason;
  {
    // The limit object lives only inside this block, so the read-back below runs without it.
    TFileSizeLimit limit(1024);
    ASSERT_TRUE(limit.ok());
    // 64 KiB is far past the 1024 limit, so the write must fail partway through.
    EXPECT_FALSE(WriteFileAtomically(path, QByteArray(64 * 1024, 'n'), &reason));
  }
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(ReadAll(path), QByteArray("old contents"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.tga")})
      << "no temporary file may be left behind";
}

// Held saves touch nothing until placed; placing puts each in, or leaves its old files as
// they were when it cannot; a save never placed leaves no trace.
TEST(AtomicFile, DeferredSavesArePlacedTogetherOrLeaveTheOldFiles) {
  QTemporaryDir dir;
  const QString a = dir.filePath(QStringLiteral("a.tga"));
  const QString b = dir.filePath(QStringLiteral("b.tga"));
  const QString c = dir.filePath(QStringLiteral("c.tga"));
  WriteOld(a);
  WriteOld(b);
  // saveC is never given a save, so it stays empty. dropped is given one and is then destroyed
  // without being placed.
  TDeferredSave saveA, saveB, saveC, dropped;
  // With a TDeferredSave passed in, the call reports success but only holds the new bytes.
  ASSERT_TRUE(WriteFileAtomically(a, QByteArray("new a"), nullptr, &saveA));
  // b and c go into one held save, so they are placed or refused together.
  ASSERT_TRUE(WriteFilesAtomically({{b, "new b"}, {c, "new c"}}, nullptr, &saveB));
  ASSERT_TRUE(WriteFileAtomically(dir.filePath(QStringLiteral("d.tga")), QByteArray("d"), nullptr, &dropped));
  EXPECT_EQ(ReadAll(a), QByteArray("old contents")) << "a held save replaces nothing";
  EXPECT_FALSE(QFile::exists(c));
  { TDeferredSave gone = std::move(dropped); }
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("d.tga"))));

  // A folder takes c's name before placing: that save fails whole, a still goes in.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("c.tga/inside")));
  // PlaceDeferredSaves returns one reason per save, in the order given; an empty reason means that
  // save went in.
  const std::vector<TDeferredSave*> saves{&saveA, &saveB, &saveC};
  const std::vector<QString> reasons = PlaceDeferredSaves(saves);
  ASSERT_EQ(reasons.size(), 3u);
  EXPECT_TRUE(reasons[0].isEmpty()) << reasons[0].toStdString();
  // The folder blocks c, and the reason names it.
  EXPECT_TRUE(reasons[1].contains(QStringLiteral("c.tga"))) << reasons[1].toStdString();
  EXPECT_TRUE(reasons[2].isEmpty()) << "an empty save places nothing and fails nothing";
  EXPECT_EQ(ReadAll(a), QByteArray("new a"));
  EXPECT_EQ(ReadAll(b), QByteArray("old contents")) << "b belongs to the save that failed";
  EXPECT_TRUE(QFileInfo(c).isDir());
  // After placing, a held save is empty whether it went in or was refused.
  EXPECT_TRUE(saveA.Empty() && saveB.Empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("a.tga"), QStringLiteral("b.tga")}))
      << "no temporary or backup file may be left behind";
}

TEST(AtomicFile, FolderTargetAndMissingFolderFail) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.tga")));
  const QString inside = dir.filePath(QStringLiteral("sub.tga/keep.txt"));
  WriteOld(inside);
  // An existing folder, a path through folders that do not exist, and an empty path must each fail
  // with a reason.
  for (const QString& target : {dir.filePath(QStringLiteral("sub.tga")), dir.filePath(QStringLiteral("no/such/x.tga")),
                                QString()}) {
    QString reason;
    EXPECT_FALSE(WriteFileAtomically(target, QByteArray("new"), &reason)) << target.toStdString();
    EXPECT_FALSE(reason.isEmpty());
  }
  // The folder and the file inside it survive the refused writes.
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("sub.tga"))).isDir());
  EXPECT_EQ(ReadAll(inside), QByteArray("old contents"));
}

TEST(AtomicFile, UnwritableFolderFails) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; covered by the size-limit test";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("old.tga"));
  WriteOld(path);
  // With only read and execute left on the folder, no new file can be made beside the target.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QString reason;
  EXPECT_FALSE(WriteFileAtomically(path, QByteArray("new"), &reason));
  // Write permission is given back before the checks so that QTemporaryDir can remove the folder
  // afterwards.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(ReadAll(path), QByteArray("old contents"));
}

TEST(AtomicFile, SaveImageFailureKeepsOldFileAndName) {
  QTemporaryDir dir;
  QImage colour(200, 200, QImage::Format_RGB32);
  std::uint32_t noise = 12345;  // incompressible, so both encodings exceed the size limit
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      // One step of a linear congruential sequence. Unsigned arithmetic wraps modulo 2^32, so the
      // multiply never overflows a signed type.
      noise = noise * 1664525u + 1013904223u;
      // The upper 24 of the 32 bits become the pixel's colour.
      colour.setPixel(x, y, noise >> 8);
    }
  TAppSettings settings;
  // With overwriting on, the save aims at the given name itself, so the check below can expect the
  // name unchanged.
  settings.FileOverWrite = true;
  // The same failure is checked under both extensions.
  for (const char* n : {"old.tga", "old.png"}) {
    const QString path = dir.filePath(QString::fromLatin1(n));
    WriteOld(path);
    QString name = path;
    QString reason;
    int result = 0;
    {
      TFileSizeLimit limit(1024);
      ASSERT_TRUE(limit.ok());
      // SaveImage takes the name by reference and returns −1 on failure; the size limit ends with
      // this block.
      result = SaveImage(name, colour, QImage(), settings, nullptr, &reason);
    }
    EXPECT_EQ(result, -1) << n;
    EXPECT_FALSE(reason.isEmpty()) << n;
    // A failed save leaves the caller's name as it was.
    EXPECT_EQ(name, path) << n;
    EXPECT_EQ(ReadAll(path), QByteArray("old contents")) << n;
  }
  // A folder in the way is an error as well, and the folder stays.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("d.tga")));
  QString name = dir.filePath(QStringLiteral("d.tga"));
  QString reason;
  // Even with overwriting on, a folder under the target name is refused, with a reason that
  // mentions a folder.
  EXPECT_EQ(SaveImage(name, colour, QImage(), settings, nullptr, &reason), -1);
  EXPECT_NE(reason.indexOf(QStringLiteral("folder")), -1) << reason.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("d.tga"))).isDir());
}

}  // namespace
}  // namespace orvane
