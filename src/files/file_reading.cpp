// Bounded reading of regular files, and the type check of a save's target.
#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QFile>

namespace orvane {

namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The reason a file of this type cannot be read or replaced, or empty for a regular file.
QString TypeProblem(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QStringLiteral("it is a folder, not a regular file");
  return QStringLiteral("it is not a regular file (a device, pipe or socket)");
}

QString OpenProblem(int error) { return QStringLiteral("cannot open the file: %1").arg(SystemError(error)); }

// Closes a descriptor when it goes out of scope.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

QString RegularFileProblem(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return OpenProblem(errno);
  return TypeProblem(st.st_mode);
}

QString TargetProblem(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
    // A name that is free (or a link to nothing) is where a new file goes.
    if (errno == ENOENT) return {};
    return QStringLiteral("cannot reach the file: %1").arg(SystemError(errno));
  }
  return TypeProblem(st.st_mode);
}

bool ReadWholeFile(const QString& path, qint64 limit, QByteArray& bytes, QString* reason) {
  auto fail = [&](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  // Opening without blocking and checking the opened file itself: a FIFO put in the
  // file's place after a check would otherwise block here.
  const TDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return fail(OpenProblem(errno));
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return fail(OpenProblem(errno));
  if (const QString problem = TypeProblem(st.st_mode); !problem.isEmpty()) return fail(problem);
  // One byte past the limit tells a file that is too large, whatever size it reports.
  QByteArray data;
  data.resize(qsizetype(std::min<qint64>(limit + 1, st.st_size + 1)));
  qint64 filled = 0;
  while (filled <= limit) {
    if (filled == data.size()) data.resize(qsizetype(std::min<qint64>(limit + 1, 2 * filled + 4096)));
    const ssize_t n = ::read(file.get(), data.data() + filled, size_t(data.size() - filled));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(QStringLiteral("cannot read the file: %1").arg(SystemError(errno)));
    if (n == 0) break;
    filled += n;
  }
  if (filled > limit) return fail(QStringLiteral("the file is larger than %1 bytes").arg(limit));
  data.resize(qsizetype(filled));
  bytes = std::move(data);
  return true;
}

}  // namespace orvane
