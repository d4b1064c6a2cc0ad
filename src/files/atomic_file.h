// Writing whole files atomically: the old files stay intact unless every new one is complete.
#pragma once

#include <memory>
#include <span>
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

// Saves held back so that one flush of the disk serves many of them: a batch of
// conversions pays one sync per file system instead of one per file.
class TDeferredSave {
 public:
  TDeferredSave();
  TDeferredSave(TDeferredSave&&) noexcept;
  TDeferredSave& operator=(TDeferredSave&&) noexcept;
  ~TDeferredSave();  // a save never placed is removed: the old files stay as they were
  bool Empty() const;

 private:
  struct TState;
  std::unique_ptr<TState> FState;
  friend bool WriteFilesAtomically(const std::vector<TFileContent>&, QString*, TDeferredSave*);
  friend std::vector<QString> PlaceDeferredSaves(std::span<TDeferredSave* const>);
};

// Writes data to a temporary file beside path and renames it into place.
// Returns false with the reason in *reason; an existing file at path is then untouched.
bool WriteFileAtomically(const QString& path, QByteArrayView data, QString* reason = nullptr,
                         TDeferredSave* deferred = nullptr);

// Writes several files as one save: each goes to a temporary file beside its target
// (flushed to disk, with the permissions of the file it replaces), and only when all of
// them are complete are they renamed into place. A target that exists and is not a
// regular file after following links is refused before anything is written. On failure
// returns false with the reason in *reason; every file that was there before is then
// byte for byte as it was, a target that did not exist still does not, and no temporary
// file is left.
// Given deferred, the temporaries are written but neither flushed nor renamed: the save
// is held in *deferred until PlaceDeferredSaves.
bool WriteFilesAtomically(const std::vector<TFileContent>& files, QString* reason = nullptr,
                          TDeferredSave* deferred = nullptr);

// Flushes the files of all the held saves with one sync of each file system they are on,
// then puts each save into place as WriteFilesAtomically does. Returns for each save an
// empty string, or the reason it failed (its old files then untouched). The saves are
// left empty.
std::vector<QString> PlaceDeferredSaves(std::span<TDeferredSave* const> saves);

}  // namespace orvane
