// Writing whole files atomically: the old files stay intact unless every new one is complete.
#pragma once

#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orvane {

// One file of a save: where it goes and what it holds.
struct TFileContent {
  QString Path;
  QByteArray Data;
};

// Writes data to a temporary file beside path and renames it into place.
// Returns false with the reason in *reason; an existing file at path is then untouched.
bool WriteFileAtomically(const QString& path, QByteArrayView data, QString* reason = nullptr);

// Writes several files as one save: each goes to a temporary file beside its target
// (flushed to disk, with the permissions of the file it replaces), and only when all of
// them are complete are they renamed into place. A target that exists and is not a
// regular file after following links is refused before anything is written. On failure
// returns false with the reason in *reason; every file that was there before is then
// byte for byte as it was, a target that did not exist still does not, and no temporary
// file is left.
bool WriteFilesAtomically(const std::vector<TFileContent>& files, QString* reason = nullptr);

}  // namespace orvane
