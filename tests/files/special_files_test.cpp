// Files that are not plain files: every reader refuses them without blocking or reading
// without end, and no save replaces them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "files/atomic_file.h"
#include "files/file_reading.h"
#include "files/mode_text/bend_text.h"
#include "files/mode_text/lathe_text.h"
#include "files/model_formats.h"
#include "pictures/image_files.h"
#include "pictures/picture_reader.h"
#include "preview/obj_texture.h"
#include "preview/preview_texture.h"
#include "support/special_file_helpers.h"
#include "support/test_world.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// A reader under test: true when it took the file, with its reason otherwise.
struct TReaderCase {
  std::string Name;
  std::function<bool(TTestWorld& world, const QString& path, QString* reason)> Read;
};

// Builds one case per distinct model reader function, because several formats may share one and
// the set drops repeats. It then adds the texture, background, picture, LATHE text, BEND text and
// whole-file readers. Each case returns the reader's success flag and copies its reason out.
std::vector<TReaderCase> EveryReader() {
  std::vector<TReaderCase> readers;
  std::set<TModelReader> seen;
  for (const TModelFormat& f : ModelFormats()) {
    // Formats with no reader are skipped. insert(...).second is false when the same reader was
    // already added.
    if (!f.Read || !seen.insert(f.Read).second) continue;
    // Copied into the lambda by value, so the case does not refer to the loop variable after the
    // loop moves on.
    const TModelReader read = f.Read;
    readers.push_back({"format " + std::string(f.Key), [read](TTestWorld& w, const QString& path, QString* reason) {
                         const TAppSettings settings;
                         const TModelRead r = read(path, TReadRequest{settings}, w.m(), w.grid);
                         *reason = r.Reason;
                         return r.Ok;
                       }});
  }
  readers.push_back({"texture", [](TTestWorld& w, const QString& path, QString* reason) {
                       TTextureSet textures;
                       ResetTexture(textures, w.grid);
                       return LoadTexture(textures, w.grid, path, reason);
                     }});
  readers.push_back({"background", [](TTestWorld&, const QString& path, QString* reason) {
                       QImage a, b;
                       return LoadBackground(path, a, b, 1.0, 1.0, reason);
                     }});
  readers.push_back({"picture", [](TTestWorld&, const QString& path, QString* reason) {
                       TPicture picture;
                       return ReadPicture(path, kPictureLimits, picture, reason);
                     }});
  readers.push_back({"LATHE text", [](TTestWorld& w, const QString& path, QString* reason) {
                       auto vertices = std::make_unique<TVertexGrid>();
                       return LoadLatheText(path, *vertices, w.grid, reason) == kLatheTextOk;
                     }});
  readers.push_back({"BEND text", [](TTestWorld& w, const QString& path, QString* reason) {
                       auto vertices = std::make_unique<TVertexGrid>();
                       return LoadBendText(path, *vertices, w.grid, reason) == kBendTextOk;
                     }});
  readers.push_back({"whole file", [](TTestWorld&, const QString& path, QString* reason) {
                       QByteArray bytes;
                       // The limit of 1 << 20 = 1,048,576 bytes means an endless device has to be
                       // cut off rather than read to its end.
                       return ReadWholeFile(path, 1 << 20, bytes, reason);
                     }});
  return readers;
}

// The special inputs of one folder; a device node is left out where it cannot be made.
struct TSpecial {
  const char* Name;
  QString Path;
};

// Each node is added only if it could be created, while the temporary folder itself is always
// added. The FIFO link points at the FIFO, and the other link points at /dev/zero.
std::vector<TSpecial> MakeSpecialInputs(const QTemporaryDir& dir) {
  std::vector<TSpecial> inputs;
  const QString fifo = dir.filePath(QStringLiteral("pipe.obj"));
  if (MakeFifo(fifo)) inputs.push_back({"a FIFO", fifo});
  const QString fifoLink = dir.filePath(QStringLiteral("pipe_link.txt"));
  if (MakeLink(fifo, fifoLink)) inputs.push_back({"a link to a FIFO", fifoLink});
  const QString zero = dir.filePath(QStringLiteral("zero.tga"));
  if (MakeCharDevice(zero, 5)) inputs.push_back({"a device that never ends", zero});
  const QString zeroLink = dir.filePath(QStringLiteral("endless.txt"));
  if (MakeLink(QStringLiteral("/dev/zero"), zeroLink)) inputs.push_back({"a link to /dev/zero", zeroLink});
  inputs.push_back({"a folder", dir.path()});
  return inputs;
}

TEST(SpecialFiles, EveryReaderRefusesWhatIsNotARegularFileWithoutBlocking) {
  QTemporaryDir dir;
  const std::vector<TSpecial> inputs = MakeSpecialInputs(dir);
  // The FIFO, its link, the link to /dev/zero and the folder need no device creation, so at least
  // these four are expected.
  ASSERT_GE(inputs.size(), 4u) << "FIFOs and links can always be made in our own folder";
  const QString fifo = dir.filePath(QStringLiteral("pipe.obj"));
  for (const TReaderCase& reader : EveryReader()) {
    for (const TSpecial& input : inputs) {
      SCOPED_TRACE(reader.Name + " reading " + input.Name);
      // A fresh world for every reader and input pair keeps one reader's changes out of the next
      // comparison.
      TTestWorld world(stTorus, ar64x16);
      const auto before = world.Copy();
      // ok starts true, so a reader that never gets to assign it still fails the EXPECT_FALSE
      // below.
      bool ok = true;
      QString reason;
      EXPECT_TRUE(ReturnsWithin(10s, [&] { ok = reader.Read(world, input.Path, &reason); }, fifo))
          << "the reader blocked";
      EXPECT_FALSE(ok);
      EXPECT_FALSE(reason.isEmpty());
      // No grid differences shows that a reader which refused the input left the model untouched.
      EXPECT_EQ(GridDifferences(world.m(), *before), 0);
    }
  }
}

// With a 100-byte file, limits 99 and 0 fail while 100 and 101 succeed, so the limit is inclusive.
// On failure bytes still holds "kept", showing the output is assigned only on success. The reason
// is empty exactly when the read succeeds.
TEST(SpecialFiles, ReadingIsBoundedByTheLimit) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("f.txt"));
  ASSERT_TRUE(WriteBytes(file, QByteArray(100, 'x')));
  const struct {
    qint64 Limit;
    bool Ok;
  } cases[] = {{99, false}, {100, true}, {101, true}, {0, false}};
  for (const auto& c : cases) {
    QByteArray bytes("kept");
    QString reason;
    EXPECT_EQ(ReadWholeFile(file, c.Limit, bytes, &reason), c.Ok) << c.Limit;
    EXPECT_EQ(bytes, c.Ok ? QByteArray(100, 'x') : QByteArray("kept")) << c.Limit;
    EXPECT_EQ(reason.isEmpty(), c.Ok) << c.Limit;
  }
  QByteArray bytes;
  QString reason;
  EXPECT_FALSE(ReadWholeFile(dir.filePath(QStringLiteral("missing")), 10, bytes, &reason));
  EXPECT_TRUE(reason.startsWith(QStringLiteral("cannot open the file: "))) << reason.toStdString();
}

// The file type of path without following a link, to see that a node was left in place.
mode_t TypeOf(const QString& path) {
  struct stat st {};
  return ::lstat(Native(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A writer under test, told where to write; true when it wrote.
struct TWriterCase {
  std::string Name;
  QString Extension;
  std::function<bool(TTestWorld& world, QString& name, QString* reason)> Write;
};

// One case per format that has a writer, plus a two-file atomic write. FileOverWrite is set true,
// so a refusal can only come from what stands at the target path.
std::vector<TWriterCase> EveryWriter() {
  std::vector<TWriterCase> writers;
  for (const TModelFormat& f : ModelFormats()) {
    if (!f.Write) continue;
    const TModelFormat* format = &f;
    writers.push_back({"format " + std::string(f.Key), QString::fromLatin1(f.Extension.data(), qsizetype(f.Extension.size())),
                       [format](TTestWorld& w, QString& name, QString* reason) {
                         TTextureSet textures;
                         ResetTexture(textures, w.grid);
                         TAppSettings settings;
                         settings.FileOverWrite = true;
                         const TWarnFunction noWarning = [](const QString&) {};
                         return WriteModel(*format, TWriteSource{w.m(), w.grid, TexturePictureOf(textures), settings, noWarning}, name, reason);
                       }});
  }
  writers.push_back({"several files", QStringLiteral(".bin"), [](TTestWorld&, QString& name, QString* reason) {
                       return WriteFilesAtomically({{name + QStringLiteral(".first"), "first"}, {name, "second"}}, reason);
                     }});
  return writers;
}

// For every writer and target, the save must fail with a reason and leave the same node type at
// the path. Through a link, the linked node must not become a regular file. The folder listing
// must stay unchanged, so no temporary or partial file remains.
TEST(SpecialFiles, NoSaveReplacesADeviceAFifoOrAFolder) {
  struct TTarget {
    const char* Name;
    std::function<bool(const QString& dir, const QString& target)> Make;
    mode_t Type;  // what stays at the target's name
  };
  const TTarget targets[] = {
      {"a FIFO", [](const QString&, const QString& t) { return MakeFifo(t); }, S_IFIFO},
      {"a link to a FIFO",
       [](const QString& d, const QString& t) { return MakeFifo(d + QStringLiteral("/node")) && MakeLink(d + QStringLiteral("/node"), t); },
       S_IFLNK},
      {"a null device", [](const QString&, const QString& t) { return MakeCharDevice(t, 3); }, S_IFCHR},
      {"a link to a null device",
       [](const QString& d, const QString& t) {
         return MakeCharDevice(d + QStringLiteral("/node"), 3) && MakeLink(d + QStringLiteral("/node"), t);
       },
       S_IFLNK},
      {"a folder", [](const QString&, const QString& t) { return QDir().mkdir(t); }, S_IFDIR},
  };
  for (const TWriterCase& writer : EveryWriter()) {
    for (const TTarget& target : targets) {
      SCOPED_TRACE(writer.Name + " over " + target.Name);
      QTemporaryDir dir;
      // The target carries the writer's own extension.
      const QString path = dir.filePath(QStringLiteral("t") + writer.Extension);
      if (!target.Make(dir.path(), path)) {
        EXPECT_TRUE(std::string(target.Name).find("device") != std::string::npos) << "only device nodes may be unavailable";
        continue;
      }
      const QStringList before = FolderNames(dir.path());
      TTestWorld world;
      QString name = path;
      QString reason;
      EXPECT_FALSE(writer.Write(world, name, &reason));
      EXPECT_FALSE(reason.isEmpty());
      // TypeOf uses lstat, so for the link cases this checks that the link itself was kept, not
      // just whatever it points to.
      EXPECT_EQ(TypeOf(path), target.Type);
      if (target.Type == S_IFLNK) {
        EXPECT_NE(TypeOf(dir.filePath(QStringLiteral("node"))), mode_t(S_IFREG));
      }
      EXPECT_EQ(FolderNames(dir.path()), before) << "nothing is created beside the target";
    }
  }
}

// The link holds the relative name "real.tga", resolved against the link's folder. The atomic save
// must write through it into real.tga, keep link.tga a link, keep mode 0640, and create no other
// file.
TEST(SpecialFiles, ASaveThroughALinkReplacesTheFileAndKeepsTheLinkAndPermissions) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("real.tga"));
  const QString link = dir.filePath(QStringLiteral("link.tga"));
  ASSERT_TRUE(WriteBytes(file, "old"));
  ASSERT_EQ(::chmod(Native(file).constData(), 0640), 0);
  ASSERT_TRUE(MakeLink(QStringLiteral("real.tga"), link));
  QString reason;
  ASSERT_TRUE(WriteFileAtomically(link, "new", &reason)) << reason.toStdString();
  EXPECT_EQ(TypeOf(link), mode_t(S_IFLNK));
  EXPECT_EQ(FileBytes(file), QByteArray("new"));
  struct stat st {};
  ASSERT_EQ(::stat(Native(file).constData(), &st), 0);
  // 07777 keeps the permission bits together with the setuid, setgid and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderNames(dir.path()), QStringList({"link.tga", "real.tga"}));
}

}  // namespace
}  // namespace orvane
