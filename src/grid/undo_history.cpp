// Snapshots and the undo ring.
#include "grid/undo_history.h"

namespace orvane {

namespace {

// The second modulo handles negative sums, since % keeps the sign of the dividend. With a ring of
// 10, Step(0, -1) is (-1 % 10 + 10) % 10 = 9.
int Step(int index, int delta) { return ((index + delta) % kHistorySize + kHistorySize) % kHistorySize; }

// The grid geometry of the model's own aspect, then the restore of the cursors.
void RestoreTail(const TSculptData& model, TGridGeometry& grid) { ApplyAspect(grid, model.Aspect); }

}  // namespace

void TakeSnapshot(const TSculptData& model, TSculptSnapshot& s) {
  s.SculptType = model.SculptType;
  s.Aspect = model.Aspect;
  // Cells are packed row after row by the counts of the snapshot's own aspect, k = j * C + i, so
  // with 64 columns cell (3, 2) lands at 131. RestoreSnapshot must use the same packing.
  const auto [C, R] = AspectToCounts(model.Aspect);
  for (int j = 0; j < R; ++j) {
    for (int i = 0; i < C; ++i) {
      const int k = j * C + i;
      s.Selected[k] = model.Selected[i][j];
      s.Locked[k] = model.Locked[i][j];
      s.Vertices[k] = model.Vertices[i][j];
      s.BaseVertices[k] = model.BaseVertices[i][j];
      s.PreviewVertices[k] = model.PreviewVertices[i][j];
    }
  }
  s.SelectionCentre = model.SelectionCentre;
  s.SelectedCount = model.SelectedCount;
  s.Frame = model.Frame;
  s.BaseFrame = model.BaseFrame;
}

void RestoreSnapshot(const TSculptSnapshot& s, TSculptData& model) {
  model.SculptType = s.SculptType;
  model.Aspect = s.Aspect;
  const auto [C, R] = AspectToCounts(s.Aspect);
  for (int j = 0; j < R; ++j) {
    for (int i = 0; i < C; ++i) {
      const int k = j * C + i;
      model.Selected[i][j] = s.Selected[k];
      model.Locked[i][j] = s.Locked[k];
      model.Vertices[i][j] = s.Vertices[k];
      model.BaseVertices[i][j] = s.BaseVertices[k];
      model.PreviewVertices[i][j] = s.PreviewVertices[k];
    }
  }
  model.SelectionCentre = s.SelectionCentre;
  model.SelectedCount = s.SelectedCount;
  model.Frame = s.Frame;
  model.BaseFrame = s.BaseFrame;
}

// Afterwards Current equals Newest and only slot 0 is valid, so neither undo nor redo is possible.
void StartHistory(TUndoHistory& h, const TSculptData& model) {
  h.Valid.fill(0);
  h.Current = 0;
  h.Newest = 0;
  TakeSnapshot(model, (*h.Entries)[0]);
  h.Valid[0] = 1;
}

void PushSnapshot(TUndoHistory& h, const TSculptData& model) {
  const int oldNewest = h.Newest;
  const bool hadRedo = h.Current != h.Newest;
  h.Current = Step(h.Current, 1);
  // The redo states after the new entry are abandoned; once the ring has wrapped
  // they would otherwise look like older history to a later undo.
  if (hadRedo) {
    // For example, with Current 3 and Newest 6, the new entry goes to slot 4 and slots 5 and 6 are
    // marked invalid.
    for (int k = h.Current; k != oldNewest;) {
      k = Step(k, 1);
      h.Valid[k] = 0;
    }
  }
  h.Newest = h.Current;
  // When there are no redo states and the ring is full, this overwrites the oldest entry.
  TakeSnapshot(model, (*h.Entries)[h.Current]);
  h.Valid[h.Current] = 1;
}

bool CanUndo(const TUndoHistory& h) {
  const int previous = Step(h.Current, -1);
  // The slot before Current equals Newest only when the ring has wrapped fully. Stepping into it
  // would jump to the newest state, so this check stops the undo.
  return previous != h.Newest && h.Valid[previous] != 0;
}

bool CanRedo(const TUndoHistory& h) { return h.Current != h.Newest && h.Valid[Step(h.Current, 1)] != 0; }

void Undo(TUndoHistory& h, TSculptData& model, TGridGeometry& grid) {
  if (!CanUndo(h)) return;
  h.Current = Step(h.Current, -1);
  RestoreSnapshot((*h.Entries)[h.Current], model);
  // The geometry follows the restored aspect, so the grid counts match the restored model.
  RestoreTail(model, grid);
}

void Redo(TUndoHistory& h, TSculptData& model, TGridGeometry& grid) {
  if (!CanRedo(h)) return;
  h.Current = Step(h.Current, 1);
  RestoreSnapshot((*h.Entries)[h.Current], model);
  RestoreTail(model, grid);
}

}  // namespace orvane
