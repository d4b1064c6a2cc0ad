/*
 * A document holds the model, its grid geometry, a history made on first need and the shape last
 * saved; each method forwards to the free functions that work on those members, always passing the
 * model together with its grid.
 */
#include "grid/document.h"

namespace orvane {

TDocument::TDocument(int type, int aspect) { Reset(type, aspect); }

void TDocument::Reset(int type, int aspect) {
  ResetModel(*FModel, FGrid, type, aspect);
  CommitBase(*FModel, FGrid);
}

TUndoHistory& TDocument::OwnHistory() const {
  // FHistory is mutable because const methods such as CanUndo may build it; the new history starts
  // from the model as it is at that first call.
  if (!FHistory) {
    FHistory = std::make_unique<TUndoHistory>();
    orvane::StartHistory(*FHistory, *FModel);
  }
  return *FHistory;
}

void TDocument::StartHistory() { orvane::StartHistory(OwnHistory(), *FModel); }

void TDocument::Record() { PushSnapshot(OwnHistory(), *FModel); }

bool TDocument::CanUndo() const { return orvane::CanUndo(OwnHistory()); }
bool TDocument::CanRedo() const { return orvane::CanRedo(OwnHistory()); }

bool TDocument::Undo() {
  if (!CanUndo()) return false;
  orvane::Undo(OwnHistory(), *FModel, FGrid);
  return true;
}

bool TDocument::Redo() {
  if (!CanRedo()) return false;
  orvane::Redo(OwnHistory(), *FModel, FGrid);
  return true;
}

void TDocument::RememberSaved() { RememberShape(FSaved, *FModel, FGrid); }

bool TDocument::Modified() const { return ShapeDiffers(FSaved, *FModel, FGrid); }

}  // namespace orvane
