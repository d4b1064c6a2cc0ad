// Special files for tests, made inside the test's own folder: FIFOs, device nodes, links;
// and a file size limit that makes writes fail part-way.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>

#include <QDir>
#include <QFile>
#include <QString>

namespace orvane {

inline QByteArray Native(const QString& path) { return QFile::encodeName(path); }

inline bool MakeFifo(const QString& path) { return ::mkfifo(Native(path).constData(), 0600) == 0; }

// A character device with the numbers of /dev/null (1, 3) or /dev/zero (1, 5); needs the
// right to make device nodes, so callers skip when this fails.
inline bool MakeCharDevice(const QString& path, unsigned minor) {
  return ::mknod(Native(path).constData(), S_IFCHR | 0600, makedev(1, minor)) == 0;
}

inline bool MakeLink(const QString& target, const QString& link) {
  return ::symlink(Native(target).constData(), Native(link).constData()) == 0;
}

// Runs a call that must come back by itself; a call blocked on a FIFO is set free by
// opening and closing the FIFO's other end, so that a failing test does not hang.
inline bool ReturnsWithin(std::chrono::seconds limit, const std::function<void()>& call, const QString& fifo) {
  auto done = std::async(std::launch::async, call);
  if (done.wait_for(limit) == std::future_status::ready) return true;
  for (int k = 0; k < 100 && done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready; ++k) {
    const int fd = ::open(Native(fifo).constData(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  done.wait();
  return false;
}

// Lowers the file size limit for this process while alive; writes past it fail with
// EFBIG, which works even for root (a read-only folder does not stop root).
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = saved_;
    lower.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &lower) == 0;
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
  bool ok_ = false;
};

inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every name in a folder, hidden ones included.
inline QStringList FolderNames(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace orvane
