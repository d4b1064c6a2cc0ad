// The main window's life cycle and the shared tails every command and edit ends with.
#include "app/main_window.h"

#include <cstdio>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>

#include "app/commands/command_menus.h"
#include "app/commands/command_runs.h"
#include "app/controls/mode_controls.h"
#include "app/controls/pen_glyphs.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/mirror_dialog.h"
#include "app/edit_view/edit_image.h"
#include "app/render/preview_refresh.h"
#include "app/render/preview_view.h"
#include "files/settings_store.h"
#include "modes/contract/capabilities.h"

namespace orvane {

// Order matters here: the modes are built over references into the document's grid, the settings,
// the view state and the textures; BuildLayout must run before the refresh, which is handed
// GLSceneViewer1 and StatusViewerLod, both null until then; FormCreate comes last because it
// draws, updates the menus and changes tabs.
TMainFrm::TMainFrm(const TMainFrmOptions& options, QWidget* parent) : QMainWindow(parent), FOptions(options) {
  const TModeContext context{FDocument.Grid(), FSettings, &FViewState, &FTextures};
  FModes = CreateModes(context);
  FNoMode = std::make_unique<TNoMode>(context);
  // Every call through FHandlers therefore has an object, even before any tab has been chosen.
  FHandlers = FNoMode.get();
  BuildLayout();
  FRefresh = new TPreviewRefresh(GLSceneViewer1, StatusViewerLod, FDocument, FSettings, FTextures, this);
  connect(FRefresh, &TPreviewRefresh::Turned, this, &TMainFrm::UpdateActions);
  connect(FRefresh, &TPreviewRefresh::Idle, this, &TMainFrm::Idle);
  FDialogs = PlatformDialogs(this);
  FPlaneChooser = [this](std::string_view caption, int focus) {
    TMirrorDlg dialog(this);
    // A string_view need not end in a null, so its size is passed along with its data.
    return dialog.Execute(QString::fromUtf8(caption.data(), qsizetype(caption.size())), focus);
  };
  FOffsetChooser = [this](int type, bool square) {
    TOffsetDlg dialog(this);
    return dialog.Execute(type, square);
  };
  FMenus = new TCommandMenus(*this, ActionMainMenuBar1, ActionMainMenuBar2, this);
  FEditView->SetContextMenu(FMenus->ContextMenu());
  connect(TabControl, &QTabBar::currentChanged, this, [this] { TabControlChange(); });
  setWindowIcon(ProgramIcon());
  // Sets FStarting first, so input and commands stay blocked until the first show clears it.
  FormCreate();
}

TMainFrm::~TMainFrm() { FormDestroy(); }

void TMainFrm::FormCreate() {
  FStarting = true;
  QString settingsWarning;
  LoadSettings(FSettings, FOptions.SettingsPath, &settingsWarning);
  if (!settingsWarning.isEmpty()) std::fprintf(stderr, "orvane: settings: %s\n", qPrintable(settingsWarning));
  FEditView->SettingsLoaded();
  GLSceneViewer1->SetShaded(FSettings.ShadedPreview);
  // Only 1, 2 and 4 are accepted; any other stored value, such as 3 or 0, falls back to 1.
  if (FSettings.ViewLevel != 1 && FSettings.ViewLevel != 2 && FSettings.ViewLevel != 4) FSettings.ViewLevel = 1;
  FControls->SettingsLoaded();
  NewModel(stSphere, ar32x32);
  InitTexture();
  FillFlags(FDocument.Model().Selected, 0, FDocument.Grid());
  // History starts and the saved mark is set only after the start-up model, texture and cleared
  // selection exist, so that state counts as unmodified and closing without edits asks nothing.
  FDocument.StartHistory();
  FDocument.RememberSaved();
  UpdateActions();
  TabControlChange();  // returns at once: the edit view stays disabled until the first show
  if (FSettings.MaximizedWindow) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FormShow();
}

// Runs on every show, but the start-up part only once; windowHandle can be null before the window
// is first shown, hence the check.
void TMainFrm::FormShow() {
  // Keys and the wheel are seen once, on the window, before any widget.
  if (windowHandle()) windowHandle()->installEventFilter(this);
  if (!FStarting) return;
  FStarting = false;
  GLSceneViewer1->SetInputEnabled(true);
  TabControlChange();
  FRefresh->Start();
}

// Ignoring the event keeps the window open when the user cancels or the save fails.
void TMainFrm::closeEvent(QCloseEvent* event) {
  if (!ConfirmDiscard()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

// Runs from the destructor; a settings file that cannot be written is only reported on stderr and
// does not stop the shutdown.
void TMainFrm::FormDestroy() {
  GLSceneViewer1->ReleaseContext();
  QString reason;
  if (!SaveSettings(FSettings, isMaximized(), FOptions.SettingsPath, &reason))
    std::fprintf(stderr, "orvane: settings not saved: %s\n", qPrintable(reason));
  FRefresh->Shutdown();
}

void TMainFrm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // During start-up the tab change would return at once, so it is skipped here too.
  if (!FStarting) TabControlChange();
}

// Keys and the wheel reach the window whatever widget has the focus: the window's own
// platform window sees each of them once, before any widget does.
bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == static_cast<QObject*>(windowHandle())) {
    if (event->type() == QEvent::KeyRelease) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Auto-repeat releases are dropped, so a held key acts once, when it is finally released.
      if (!key->isAutoRepeat()) FormKeyUp(key->key(), key->modifiers());
    } else if (event->type() == QEvent::Wheel) {
      auto* wheel = static_cast<QWheelEvent*>(event);
      // Returning true consumes the turn; a false answer lets the event go on to the widgets.
      if (FormMouseWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y())) return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainFrm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Losing the window mid-drag loses the release too: end the drag here.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) FEditView->EndDrag();
}

// Over the edit half the wheel zooms the view; over the preview, the camera.
bool TMainFrm::FormMouseWheel(const QPoint& globalPos, int delta) {
  // While starting or mid-drag the turn is refused and left to the widgets.
  if (CommandsBlocked()) return false;
  // A positive x in Panel2's coordinates means the pointer lies right of Panel2's left edge; the
  // edit view's own answer then decides whether the turn is consumed.
  if (Panel2->mapFromGlobal(globalPos).x() > 0) return FEditView->Wheel(globalPos, delta);
  ZoomCamera(GLSceneViewer1->Camera(), FSettings.PreViewZoom, delta);
  GLSceneViewer1->update();
  return true;
}

void TMainFrm::FormKeyUp(int key, Qt::KeyboardModifiers mods) { FEditView->KeyUp(key, mods); }

void TMainFrm::ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y) {
  FEditView->MouseDown(button, mods, x, y);
}
void TMainFrm::ImageMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y) {
  FEditView->MouseMove(buttons, mods, x, y);
}
void TMainFrm::ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y) {
  FEditView->MouseUp(button, mods, x, y);
}

void TMainFrm::FitPreview() { FRefresh->Fit(); }

// A drag in the edit view blocks commands until its release, so no command changes the model under
// it.
bool TMainFrm::CommandsBlocked() const { return FStarting || FEditView->DragState() != dsNone; }

TCommandContext TMainFrm::CommandContext() {
  const TSculptData& model = FDocument.Model();
  return TCommandContext{model.SculptType, model.Aspect, model.SelectedCount, FHandlers->EqualAvailable(model)};
}

// emNone has no slot in FModes, so it maps to the no-mode handlers.
TMode& TMainFrm::ModeFor(TEditMode mode) const { return mode == emNone ? *FNoMode : *FModes[mode]; }

TMode& TMainFrm::OwnerOf(TModeOp op) { return ModeFor(OperationOwner(FModes, op, FMode)); }

TOffsetChoice TMainFrm::ChooseOffset() {
  return FOffsetChooser(FDocument.Model().SculptType, CanRotateQuarter(FDocument.Grid()));
}

void TMainFrm::UpdateActions() {
  // UpdateActions can be reached before the menus are built, for example through FormCreate, so a
  // null FMenus is skipped.
  if (FMenus) FMenus->Update();
}

// Modes that do not edit the model leave nothing to commit. The image is disabled for the update
// so that no mouse input reaches it halfway; the frame is refreshed and drawn before the base is
// committed, then the mesh is marked for a rebuild and one undo step is recorded.
void TMainFrm::ApplyEdit() {
  if (!FHandlers->Traits().EditsModel) return;
  TEditImage* image = FEditView->Image();
  image->setEnabled(false);
  FHandlers->UpdateFrame(FDocument.Model(), false);
  DrawView();
  CommitBase(FDocument.Model(), FDocument.Grid());
  FRefresh->SetMeshDirty();
  FDocument.Record();
  image->setEnabled(true);
  UpdateActions();
}

void TMainFrm::DrawView() {
  TEditImage* image = FEditView->Image();
  FHandlers->Draw(FDocument.Model(), image->Picture());
  // The mode draws into the picture; the image shows the change only after PictureChanged.
  image->PictureChanged();
}

void TMainFrm::NewModel(int type, int aspect) {
  FDocument.Reset(type, aspect);
  // New uses every grid line again wherever a mode thins them out.
  for (auto& mode : FModes)
    if (TLineChoice* lines = mode ? Capability<TLineChoice>(*mode) : nullptr) ResetClayLines(lines->Lines());
  // The preview rebuilds its mesh from the new model on its next turn.
  FRefresh->SetMeshDirty();
  SetStatus(2, "Sculpted Prim:Initial Data");
  RebuildTabs();
}

void TMainFrm::InitTexture() {
  ResetTexture(FTextures, FDocument.Grid());
  SetStatus(3, "Texture:Initial Data");
  if (FHandlers->Traits().ShowsTexture) DrawView();
  FRefresh->RefreshOverlay();
}

bool TMainFrm::ConfirmDiscard() {
  if (!FDocument.Modified()) return true;
  const TSaveAnswer answer =
      FDialogs.AskSave ? FDialogs.AskSave("Save changes to the sculpted prim?") : TSaveAnswer::Discard;
  if (answer == TSaveAnswer::Discard) return true;
  // A cancelled or failed save keeps the work, so the command stops.
  return answer == TSaveAnswer::Save && SaveWithDialog(*this);
}

bool TMainFrm::MeshDirty() const { return FRefresh->MeshDirty(); }
bool TMainFrm::TextureDirty() const { return FRefresh->TextureDirty(); }
int TMainFrm::MeshBuilds() const { return FRefresh->MeshBuilds(); }
int TMainFrm::TextureUploads() const { return FRefresh->TextureUploads(); }
int TMainFrm::ViewerLod() const { return FRefresh->ViewerLod(); }

}  // namespace orvane
