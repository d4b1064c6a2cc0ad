// The document being edited: the model and its grid geometry, the undo history, the shape
// as it was last saved or loaded, and how it was last saved. The editor's window, the
// command line's jobs, the tests and the benchmarks each build one.
#pragma once

#include <memory>

#include "grid/grid_geometry.h"
#include "grid/saved_shape.h"
#include "grid/sculpt_data.h"
#include "grid/undo_history.h"

namespace orvane {

class TDocument {
 public:
  // A committed default model of the sculpt type and aspect.
  explicit TDocument(int type = stSphere, int aspect = ar32x32);
  TDocument(const TDocument&) = delete;
  TDocument& operator=(const TDocument&) = delete;

  TSculptData& Model() { return *FModel; }
  const TSculptData& Model() const { return *FModel; }
  TGridGeometry& Grid() { return FGrid; }
  const TGridGeometry& Grid() const { return FGrid; }

  // A new default model of the sculpt type and aspect, committed; the history stays.
  void Reset(int type, int aspect);

  // The history is made on first use, recording the model as it is then: a command-line job
  // never needs one.
  const TUndoHistory& History() const { return OwnHistory(); }
  // Forgets the history and records the model as its only state.
  void StartHistory();
  // Records the model as the newest state.
  void Record();
  bool CanUndo() const;
  bool CanRedo() const;
  // Step back or forward; false when there is nothing to restore.
  bool Undo();
  bool Redo();

  // The shape as it is now counts as saved; Modified tells whether it differs since.
  void RememberSaved();
  bool Modified() const;

  // The format index of the last save (-1: none yet), for Save Last.
  int SaveKind() const { return FSaveKind; }
  void SetSaveKind(int kind) { FSaveKind = kind; }

 private:
  TUndoHistory& OwnHistory() const;

  std::unique_ptr<TSculptData> FModel = std::make_unique<TSculptData>();
  TGridGeometry FGrid;
  mutable std::unique_ptr<TUndoHistory> FHistory;
  TSavedShape FSaved;
  int FSaveKind = -1;
};

}  // namespace orvane
