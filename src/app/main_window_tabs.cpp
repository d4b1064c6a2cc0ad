// The tab strip: the tabs of the model's sculpt type, the tab change that activates a mode,
// and each tab's remembered scroll position.
#include <algorithm>

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include "app/controls/mode_controls.h"
#include "app/edit_view/edit_image.h"
#include "app/main_window.h"
#include "app/render/preview_refresh.h"
#include "modes/contract/capabilities.h"

namespace orvane {

namespace {

// Decodes each byte as one Latin-1 character, using the view's explicit length.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

// Picks the current tab as follows. With no tabs it is -1. With keepMode and FMode among the new
// tabs, it is that tab; otherwise it is tab 0. For example, with tabs [A, B, C] and FMode B it is
// 1, or 0 without keepMode. Status panels 0 and 1 change only when the names are non-empty.
void TMainFrm::RebuildTabs(bool keepMode) {
  // Rebuilding the strip fires change signals; the caller runs the tab change once.
  const QSignalBlocker block(TabControl);
  while (TabControl->count() > 0) TabControl->removeTab(0);
  FTabModes = TabsForSculptType(FModes, FDocument.Model().SculptType);
  for (TEditMode mode : FTabModes) TabControl->addTab(Latin1(FModes[mode]->Traits().Caption));
  const auto kept = std::find(FTabModes.begin(), FTabModes.end(), FMode);
  TabControl->setCurrentIndex(FTabModes.empty() ? -1 : keepMode && kept != FTabModes.end() ? int(kept - FTabModes.begin()) : 0);
  TabControl->updateGeometry();
  const auto type = SculptTypeName(FDocument.Model().SculptType);
  if (!type.empty()) SetStatus(0, "SculptType:" + Latin1(type));
  const auto aspect = AspectName(FDocument.Model().Aspect);
  if (!aspect.empty()) SetStatus(1, "Aspect Ratio:" + Latin1(aspect));
}

// While starting up, this returns early and leaves the image disabled. The old mode's scroll is
// stored before FMode changes, and the new mode's scroll is restored only after Settle. An
// out-of-range index keeps the mode but still runs the refresh steps.
void TMainFrm::TabControlChange() {
  TEditImage* image = FEditView->Image();
  QScrollArea* scroll = FEditView->ScrollArea();
  image->setEnabled(false);
  if (FStarting) return;
  const int index = TabControl->currentIndex();
  if (index >= 0 && index < int(FTabModes.size())) {
    if (FHandlers->Traits().KeepsScroll) FScrollMemory[FMode] = FEditView->ScrollFractions();
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
    FMode = FTabModes[index];
    ActivateMode();
    FControls->ShowFor(*FHandlers);
  }
  image->move(0, 0);
  FEditView->FocusView();
  FRefresh->RefreshOverlay();
  FEditView->Settle();
  if (FHandlers->Traits().KeepsScroll) FEditView->RestoreScroll(FScrollMemory[FMode]);
  image->setEnabled(true);
  UpdateActions();
}

// Order matters here: activate, update the frame, draw, then notify that activation is done. Point
// fields are refreshed only for modes with level entry.
void TMainFrm::ActivateMode() {
  FHandlers = FModes[FMode].get();
  FHandlers->Activate(FDocument.Model());
  FHandlers->UpdateFrame(FDocument.Model(), true);
  DrawView();
  FHandlers->Activated(FDocument.Model());
  if (Capability<TLevelEntry>(*FHandlers)) FControls->UpdatePointFields();
}

// emNone is ignored. If the replaced handler was active, FHandlers is re-pointed to the new one,
// since the old object is destroyed by the move.
void TMainFrm::SetMode(TEditMode mode, std::unique_ptr<TMode> handlers) {
  if (mode == emNone) return;
  const bool active = FHandlers == FModes[mode].get();
  FModes[mode] = std::move(handlers);
  if (active) FHandlers = FModes[mode].get();
}

}  // namespace orvane
