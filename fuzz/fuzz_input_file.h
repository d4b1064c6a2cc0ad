// The fuzz targets whose readers take a file name: each input goes through one scratch file
// per process.
#pragma once

#include <cstdint>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace orvane {

// tag_PID.ext in folder (the temporary folder unless given).
inline QString FuzzScratchPath(const char* tag, const char* ext, const QDir& folder = QDir::temp()) {
  return folder.filePath(QStringLiteral("%1_%2.%3")
                             .arg(QLatin1String(tag))
                             .arg(QCoreApplication::applicationPid())
                             .arg(QLatin1String(ext)));
}

// Replaces the scratch file's contents with the input; a file that cannot be written stops the run.
inline void WriteFuzzInput(const QString& path, const std::uint8_t* data, std::size_t size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

}  // namespace orvane
