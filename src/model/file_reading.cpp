// Bounded reading of regular files.
#include "model/file_reading.h"

#include <sys/stat.h>

#include <QFile>

namespace orvane {

// stat follows links. Any stat failure gives the same single reason, and an empty result means a
// regular file.
QString RegularFileProblem(const QString& path) {
  struct stat st {};
  const QByteArray native = QFile::encodeName(path);
  if (::stat(native.constData(), &st) != 0) return QStringLiteral("the file does not exist or cannot be reached");
  if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a regular file (a device, pipe or socket)");
  return {};
}

bool ReadWholeFile(const QString& path, qint64 limit, QByteArray& bytes, QString* reason) {
  auto fail = [&](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  // A folder, device or pipe is refused before the open, so reading never waits on a pipe.
  if (const QString problem = RegularFileProblem(path); !problem.isEmpty()) return fail(problem);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot open the file: %1").arg(file.errorString()));
  // One byte past the limit tells a file that is too large, whatever size it reports.
  QByteArray data = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError)
    return fail(QStringLiteral("cannot read the file: %1").arg(file.errorString()));
  // With a limit of 100, a 101-byte file yields 101 bytes here and is refused. bytes is replaced
  // only on success and stays untouched on every failure.
  if (data.size() > limit) return fail(QStringLiteral("the file is larger than %1 bytes").arg(limit));
  bytes = std::move(data);
  return true;
}

}  // namespace orvane
