// Atomic writes: temporary files beside the targets, renamed into place once all are complete,
// with hard-link backups of the files they replace so that a failed rename can be undone.
#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "files/failure.h"
#include "files/file_reading.h"

namespace orvane {

namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// One file of a save on its way to its target.
struct TPending {
  QByteArray Target;     // native name, links followed
  QString Shown;         // the name as the user gave it, for messages
  QByteArray Temporary;  // the complete new contents, until renamed
  QByteArray Backup;     // a second name of the old file, when there was one
  bool Existed = false;
  bool MovedAside = false;  // the old file renamed to Backup (no hard links here)
  bool Placed = false;      // renamed into place
  mode_t Mode = 0;
};

// The native name a save writes to: an existing link is followed to its file, so the
// link stays a link.
QByteArray NativeTarget(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink() && info.exists()) return QFile::encodeName(info.canonicalFilePath());
  return QFile::encodeName(path);
}

// A new hidden name beside target, tagged with what it holds.
QByteArray SideName(const QByteArray& target, const char* tag) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray dir = slash < 0 ? QByteArray() : target.left(slash + 1);
  const QByteArray base = slash < 0 ? target : target.mid(slash + 1);
  const quint32 n = QRandomGenerator::global()->generate();
  return dir + '.' + base + '.' + tag + '-' + QByteArray::number(n, 36);
}

bool WriteAll(int fd, const QByteArray& data) {
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Writes the contents to a new temporary file beside the target and, when asked, flushes it to disk.
bool WriteTemporary(TPending& p, const QString& shownName, const QByteArray& data, bool flush, QString* reason) {
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    p.Temporary = SideName(p.Target, "new");
    fd = ::open(p.Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    p.Temporary.clear();
    return Fail(reason, QStringLiteral("cannot create \"%1\": %2").arg(shownName, SystemError(error)));
  }
  bool ok = WriteAll(fd, data);
  int error = errno;
  if (ok && p.Existed && ::fchmod(fd, p.Mode & 07777) != 0) ok = false, error = errno;
  if (ok && flush && ::fsync(fd) != 0) ok = false, error = errno;
  if (::close(fd) != 0 && ok) ok = false, error = errno;
  if (!ok) return Fail(reason, QStringLiteral("cannot write \"%1\": %2").arg(shownName, SystemError(error)));
  return true;
}

// A second name for the old file, so that it can be put back: a hard link where the file
// system has them, else the old file is renamed aside just before it is replaced.
bool KeepBackup(TPending& p) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    p.Backup = SideName(p.Target, "old");
    if (::link(p.Target.constData(), p.Backup.constData()) == 0) return true;
    if (errno != EEXIST) break;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    p.Backup = SideName(p.Target, "old");
    struct stat st {};
    if (::lstat(p.Backup.constData(), &st) == 0) continue;
    if (::rename(p.Target.constData(), p.Backup.constData()) != 0) break;
    p.MovedAside = true;
    return true;
  }
  p.Backup.clear();
  return false;
}

// Puts every old file back as it was and removes whatever the save made.
void RollBack(std::vector<TPending>& pending) {
  for (TPending& p : pending) {
    if (!p.Backup.isEmpty() && (p.Placed || p.MovedAside)) {
      // Should renaming it back fail, the old file at least stays under its hidden name.
      ::rename(p.Backup.constData(), p.Target.constData());
      p.Backup.clear();
    } else if (p.Placed && !p.Existed) {
      ::unlink(p.Target.constData());
    }
    if (!p.Temporary.isEmpty()) ::unlink(p.Temporary.constData());
    if (!p.Backup.isEmpty()) ::unlink(p.Backup.constData());
  }
}

QByteArray FolderOf(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
}

void SyncFolder(const QByteArray& dir) {
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void SyncFolderOf(const QByteArray& target) { SyncFolder(FolderOf(target)); }

// Checks the targets and writes every temporary; flushed one by one unless held for a batch.
bool StageFiles(const std::vector<TFileContent>& files, bool flush, std::vector<TPending>& pending, QString* reason) {
  pending.assign(files.size(), TPending{});
  for (std::size_t k = 0; k < files.size(); ++k) {
    const QString& path = files[k].Path;
    if (path.isEmpty()) return Fail(reason, QStringLiteral("no file name given"));
    if (const QString problem = TargetProblem(path); !problem.isEmpty())
      return Fail(reason, QStringLiteral("cannot save \"%1\": %2").arg(path, problem));
    TPending& p = pending[k];
    p.Target = NativeTarget(path);
    p.Shown = path;
    struct stat st {};
    p.Existed = ::stat(p.Target.constData(), &st) == 0;
    p.Mode = st.st_mode;
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (!WriteTemporary(pending[k], files[k].Path, files[k].Data, flush, reason)) {
      RollBack(pending);
      return false;
    }
  }
  return true;
}

// Renames every complete temporary into place; on failure puts every old file back.
bool PlaceFiles(std::vector<TPending>& pending, QString* reason) {
  for (std::size_t k = 0; k < pending.size(); ++k) {
    TPending& p = pending[k];
    // The last rename needs no backup: if it fails, the old file was never touched.
    const bool last = k + 1 == pending.size();
    if (p.Existed && !last && !KeepBackup(p)) {
      const int error = errno;
      RollBack(pending);
      return Fail(reason, QStringLiteral("cannot save \"%1\": %2").arg(p.Shown, SystemError(error)));
    }
    if (::rename(p.Temporary.constData(), p.Target.constData()) != 0) {
      const int error = errno;
      RollBack(pending);
      return Fail(reason, QStringLiteral("cannot save \"%1\": %2").arg(p.Shown, SystemError(error)));
    }
    p.Temporary.clear();
    p.Placed = true;
  }
  for (TPending& p : pending)
    if (!p.Backup.isEmpty()) ::unlink(p.Backup.constData());
  return true;
}

// Flushes everything written to each file system that holds one of the folders: one sync
// for many files. Returns the error of the first that could not be flushed, or 0.
int SyncFileSystems(const std::set<QByteArray>& folders) {
  std::set<dev_t> done;
  for (const QByteArray& folder : folders) {
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0 || done.contains(st.st_dev)) continue;
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0) return error;
    done.insert(st.st_dev);
  }
  return 0;
}

}  // namespace

struct TDeferredSave::TState {
  std::vector<std::vector<TPending>> Saves;
};

TDeferredSave::TDeferredSave() = default;
TDeferredSave::TDeferredSave(TDeferredSave&&) noexcept = default;
TDeferredSave& TDeferredSave::operator=(TDeferredSave&&) noexcept = default;

TDeferredSave::~TDeferredSave() {
  if (!FState) return;
  for (std::vector<TPending>& save : FState->Saves) RollBack(save);
}

bool TDeferredSave::Empty() const { return !FState || FState->Saves.empty(); }

bool WriteFilesAtomically(const std::vector<TFileContent>& files, QString* reason, TDeferredSave* deferred) {
  std::vector<TPending> pending;
  if (!StageFiles(files, deferred == nullptr, pending, reason)) return false;
  if (deferred) {
    if (!deferred->FState) deferred->FState = std::make_unique<TDeferredSave::TState>();
    deferred->FState->Saves.push_back(std::move(pending));
    return true;
  }
  if (!PlaceFiles(pending, reason)) return false;
  for (const TPending& p : pending) SyncFolderOf(p.Target);
  return true;
}

std::vector<QString> PlaceDeferredSaves(std::span<TDeferredSave* const> saves) {
  std::vector<QString> reasons(saves.size());
  std::set<QByteArray> folders;
  for (TDeferredSave* save : saves)
    if (save && save->FState)
      for (const std::vector<TPending>& files : save->FState->Saves)
        for (const TPending& p : files) folders.insert(FolderOf(p.Target));
  if (const int error = SyncFileSystems(folders); error != 0) {
    // Nothing is placed that may not be on disk: every old file stays as it was.
    for (std::size_t k = 0; k < saves.size(); ++k)
      if (saves[k] && !saves[k]->Empty()) {
        reasons[k] = QStringLiteral("cannot write \"%1\": %2").arg(saves[k]->FState->Saves.front().front().Shown,
                                                                    SystemError(error));
        *saves[k] = TDeferredSave();
      }
    return reasons;
  }
  for (std::size_t k = 0; k < saves.size(); ++k) {
    if (!saves[k] || !saves[k]->FState) continue;
    for (std::vector<TPending>& files : saves[k]->FState->Saves)
      if (reasons[k].isEmpty() && !PlaceFiles(files, &reasons[k])) break;
    *saves[k] = TDeferredSave();  // placed, or rolled back; what remains is removed
  }
  for (const QByteArray& folder : folders) SyncFolder(folder);
  return reasons;
}

bool WriteFileAtomically(const QString& path, QByteArrayView data, QString* reason, TDeferredSave* deferred) {
  return WriteFilesAtomically({TFileContent{path, data.toByteArray()}}, reason, deferred);
}

}  // namespace orvane
