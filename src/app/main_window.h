// The main window: assembles the document, the edit view's controller, the mode controls, the
// preview refresh and the command menus, and owns the settings and the modes for the run.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "app/editor.h"
#include "app/edit_view/edit_view.h"

class QLabel;
class QMenuBar;
class QSplitter;
class QTabBar;

namespace orvane {

class TCommandMenus;
class TPreviewView;

struct TMainFrmOptions {
  QString SettingsPath;  // the settings store's file
};

class TMainFrm : public QMainWindow, public TEditor {
  Q_OBJECT
 public:
  explicit TMainFrm(const TMainFrmOptions& options, QWidget* parent = nullptr);
  ~TMainFrm() override;

  // What the parts use (TEditor).
  TDocument& Document() override { return FDocument; }
  TAppSettings& Settings() override { return FSettings; }
  TTextureSet& Textures() override { return FTextures; }
  TViewState& ViewState() override { return FViewState; }
  TUserDialogs& Dialogs() override { return FDialogs; }
  QWidget* Window() override { return this; }
  TMode& ActiveMode() override { return *FHandlers; }
  const TModeSet& Modes() const override { return FModes; }
  TMode& OwnerOf(TModeOp op) override;
  TCommandContext CommandContext() override;
  const TPlaneChooser& PlaneChooser() override { return FPlaneChooser; }
  TOffsetChoice ChooseOffset() override;
  bool& ClipboardFull() override { return FClipboardFull; }
  TEditView& EditView() override { return *FEditView; }
  TModeControls& Controls() override { return *FControls; }
  TPreviewRefresh& Refresh() override { return *FRefresh; }
  bool Starting() const override { return FStarting; }
  bool CommandsBlocked() const override;
  void ApplyEdit() override;
  void RefreshView() override { TabControlChange(); }
  void DrawView() override;
  void UpdateActions() override;
  void RebuildTabs(bool keepMode = false) override;
  void NewModel(int type, int aspect) override;
  void InitTexture() override;
  void SetStatus(int panel, const QString& text) override;
  bool ConfirmDiscard() override;

  // Read access for the tests.
  const TSculptData& Model() const { return FDocument.Model(); }
  const TGridGeometry& Grid() const { return FDocument.Grid(); }
  const TAppSettings& Settings() const { return FSettings; }
  const TTextureSet& Textures() const { return FTextures; }
  const TViewState& ViewState() const { return FViewState; }
  const TUndoHistory& History() const { return FDocument.History(); }
  int SaveKind() const { return FDocument.SaveKind(); }
  // The model differs from what was last saved or loaded (or started with).
  bool Modified() const { return FDocument.Modified(); }
  TEditMode Mode() const { return FMode; }
  const std::vector<TEditMode>& TabModes() const { return FTabModes; }
  TMode* ModeObject(TEditMode mode) const { return FModes[mode].get(); }
  // Replaces a mode's handlers (tests install probes).
  void SetMode(TEditMode mode, std::unique_ptr<TMode> handlers);
  TPreviewView* Preview() const { return GLSceneViewer1; }
  bool MeshDirty() const;
  bool TextureDirty() const;
  int MeshBuilds() const;
  int TextureUploads() const;
  // The preview's Second Life level of detail (a TViewerLod), -1 when off.
  int ViewerLod() const;
  TDragState DragState() const { return FEditView->DragState(); }
  int HandleCode() const { return FEditView->HandleCode(); }
  double ZoomFactor() const { return FEditView->ZoomFactor(); }

  // The dialogs that the commands ask; tests answer them without a person.
  using TOffsetChooser = std::function<TOffsetChoice(int sculptType, bool squareGrid)>;
  void SetPlaneChooser(TPlaneChooser chooser) { FPlaneChooser = std::move(chooser); }
  void SetOffsetChooser(TOffsetChooser chooser) { FOffsetChooser = std::move(chooser); }
  void SetUserDialogs(TUserDialogs dialogs) { FDialogs = std::move(dialogs); }

  // Input on the 2D view, public so that tests can drive it like the events do.
  void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  void ImageMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y);
  void ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  // True when the turn was used (the 2D zoom or the camera), so nothing else takes it.
  bool FormMouseWheel(const QPoint& globalPos, int delta);
  void FormKeyUp(int key, Qt::KeyboardModifiers mods);
  void ZoomBy(double d, std::optional<QPoint> anchor = std::nullopt) { FEditView->ZoomBy(d, anchor); }
  void ZoomOutBy(double d, std::optional<QPoint> anchor = std::nullopt) { FEditView->ZoomOutBy(d, anchor); }
  // View > Fit 3D View: the preview's start direction, at the distance that frames the model.
  void FitPreview();
  // Emitted after each idle turn that found nothing left to do.
  Q_SIGNAL void Idle();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void BuildStatusBar();
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void TabControlChange();
  void ActivateMode();
  TMode& ModeFor(TEditMode mode) const;

  TMainFrmOptions FOptions;
  TAppSettings FSettings;
  TDocument FDocument;
  TViewState FViewState;
  TTextureSet FTextures;
  TUserDialogs FDialogs;
  TPlaneChooser FPlaneChooser;
  TOffsetChooser FOffsetChooser;
  bool FClipboardFull = false;
  bool FStarting = true;

  TModeSet FModes;
  std::unique_ptr<TMode> FNoMode;  // the handlers until the first tab change
  TMode* FHandlers = nullptr;
  TEditMode FMode = emNone;
  std::vector<TEditMode> FTabModes;
  std::array<std::pair<double, double>, kEditModeCount> FScrollMemory{};

  // Components, named as the rest of the program refers to them.
  QSplitter* Splitter1 = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QMenuBar* ActionMainMenuBar1 = nullptr;
  QMenuBar* ActionMainMenuBar2 = nullptr;
  TPreviewView* GLSceneViewer1 = nullptr;
  QTabBar* TabControl = nullptr;
  std::vector<QLabel*> StatusPanels;
  QLabel* StatusViewerLod = nullptr;  // the level and face grid while one is shown

  // The parts.
  TEditView* FEditView = nullptr;
  TModeControls* FControls = nullptr;
  TPreviewRefresh* FRefresh = nullptr;
  TCommandMenus* FMenus = nullptr;
};

}  // namespace orvane
