// Reading a whole input file safely, and telling whether a save may replace its target:
// only regular files, never more than a format's limit.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvane {

// Reads the file at path into bytes. Refuses, with the reason in *reason, anything that is
// not a regular file after following links (a FIFO or a device would block or never end),
// a file that cannot be opened or read, and one holding more than limit bytes (at most
// limit + 1 bytes are ever read, whatever size the file reports).
bool ReadWholeFile(const QString& path, qint64 limit, QByteArray& bytes, QString* reason = nullptr);

// Why a path cannot be read as a regular file, or an empty string when it can be opened
// for reading (it exists and is a regular file after following links).
QString RegularFileProblem(const QString& path);

// Why a save must not replace path, or an empty string when it may: a path that does not
// exist yet, or one that is a regular file after following links. A device, FIFO, socket
// or folder there is refused, so that nothing is ever renamed over it.
QString TargetProblem(const QString& path);

}  // namespace orvane
