// The main window: owns the model, the grid geometry and the settings for the whole run.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "app/command_rules.h"
#include "app/cursors.h"
#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/offset_dialog.h"
#include "drawing/selection_frame.h"
#include "grid/grid_geometry.h"
#include "grid/grid_ops.h"
#include "grid/saved_shape.h"
#include "grid/sculpt_data.h"
#include "grid/settings.h"
#include "grid/undo_history.h"
#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"
#include "modes/mode_registry.h"
#include "preview/preview_mesh.h"
#include "preview/preview_texture.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTabBar;
class QTimer;
class QToolButton;

namespace orvane {

class TAboutDlg;
class TEditLineDlg;
class TEditImage;
class TPreviewView;
class TSetupDlg;
class TSidesDlg;
class TSpaceMouseDevice;
struct TModelFormat;

struct TMainFrmOptions {
  QString SettingsPath;  // the settings store's file
};

// Drag state of the 2D view.
enum TDragState : std::uint8_t {
  dsNone = 0,
  dsMove = 1,
  dsRubberBand = 2,
  dsBitmapRubberBand = 3,
  dsPaint = 4,
  dsHandle = 5,
  dsPivot = 6,
};

// A read-out value as three digits, clamped to 0 .. 255.
QString FormatCoord(int v);

// The rebuilt captions of the two mirror commands for the grid's aspect.
QString HorizontalMirrorCaption(const TGridGeometry& grid);
QString VerticalMirrorCaption(const TGridGeometry& grid);

// Pen widths offered for the texture pens, in pixels.
inline constexpr int PenWidths[] = {1, 3, 5, 10, 20, 25, 30};

class TMainFrm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainFrm(const TMainFrmOptions& options, QWidget* parent = nullptr);
  ~TMainFrm() override;

  // Shared tails of commands and input handlers.
  void ApplyEdit();
  void RefreshView();
  void NewModel(int type, int aspect);
  void FinishNew();
  void InitTexture();
  void RebuildTabs();
  void TabControlChange();

  // Read access for the commands, the modes' hosts and the tests.
  const TSculptData& Model() const { return FModel; }
  const TGridGeometry& Grid() const { return FGrid; }
  const TAppSettings& Settings() const { return FSettings; }
  TEditMode Mode() const { return FMode; }
  bool Starting() const { return FStarting; }
  bool MeshDirty() const { return FMeshDirty; }
  bool TextureDirty() const { return FTextureDirty; }
  const std::vector<TEditMode>& TabModes() const { return FTabModes; }
  // How often the idle handler has rebuilt the mesh and uploaded the texture.
  int MeshBuilds() const { return FMeshBuilds; }
  int TextureUploads() const { return FTextureUploads; }
  const TUndoHistory& History() const { return FUndo; }
  TPreviewView* Preview() const { return GLSceneViewer1; }
  const TTextureSet& Textures() const { return FTextures; }
  const TViewState& ViewState() const { return FViewState; }
  // The preview's Second Life level of detail (a TViewerLod), -1 when off.
  int ViewerLod() const { return FViewerLod; }

  // The dialogs that the edit commands ask; tests answer them without a person.
  using TOffsetChooser = std::function<TOffsetChoice(int sculptType, bool squareGrid)>;
  void SetPlaneChooser(TPlaneChooser chooser) { FPlaneChooser = std::move(chooser); }
  void SetOffsetChooser(TOffsetChooser chooser) { FOffsetChooser = std::move(chooser); }
  void SetUserDialogs(TUserDialogs dialogs) { FDialogs = std::move(dialogs); }
  int SaveKind() const { return FSaveKind; }
  // Refreshes the enabled and visible states of the commands.
  void UpdateActions();
  // What the command rules look at now.
  TCommandContext CommandContext() const;
  // The model differs from what was last saved or loaded (or started with).
  bool Modified() const;
  TDragState DragState() const { return FDragState; }
  int HandleCode() const { return FHandleCode; }
  double ZoomFactor() const { return FZoom; }
  TMode* ModeObject(TEditMode mode) const { return FModes[mode].get(); }
  // Replaces a mode's handlers (the modes register here; tests install probes).
  void SetMode(TEditMode mode, std::unique_ptr<TMode> handlers);

  // Input routing of the 2D view, public so that tests can drive it like the events do.
  void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  void ImageMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y);
  void ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  // True when the turn was used (the 2D zoom or the camera), so nothing else takes it.
  bool FormMouseWheel(const QPoint& globalPos, int delta);
  void FormKeyUp(int key, Qt::KeyboardModifiers mods);
  // The zoom keeps the image point at anchor (a point of the scroll area's viewport)
  // in place; without one, the viewport's centre.
  void ZoomBy(double d, std::optional<QPoint> anchor = std::nullopt);
  void ZoomOutBy(double d, std::optional<QPoint> anchor = std::nullopt);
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
  void BuildBottomControls(QWidget* page);
  void BuildMenus();
  void BuildEditMenu(QMenuBar* bar);
  void BuildFileMenuCommands(QMenu* file, QAction* before);
  void UpdateFileActions();
  void BuildViewChoices(QMenu* view, QAction* before);
  void BuildPreviewChoices(QMenu* view);
  void UpdateViewActions();
  void BuildBackgroundCommands(QMenu* view);
  void ViewLoadBkgroundExecute();
  void UpdateBackgroundActions();
  TFileQuestion PrepareOpenDialog(const QString& file) const;
  void ShowFileError(const char* verb, const QString& file, const QString& reason);
  bool LoadModel(const QString& file, int kind, QString* reason);
  bool SaveModelAs(const QString& file, int kind);
  bool ConfirmMapStorage(const TModelFormat& format);
  bool OpenTexture(const QString& file);
  void FileSTLoadExecute();
  void FileSTSaveExecute();
  bool SaveWithDialog();
  void FileStSaveLastExecute();
  void FileTxLoadExecute();
  void FileTxSaveExecute();
  void EditUndoExecute(bool redo);
  void FlagCommand(const std::function<void()>& op);
  void BuildShapeMenu(QMenuBar* bar);
  void BuildSidesMenu(QMenuBar* bar);
  void BuildSectionMenu(QMenuBar* bar);
  // The section types the Section menu lists, from the registered mode that has them.
  TSectionTypes* SectionTypes() const;
  void BuildHelpMenu(QMenuBar* bar);
  void NewExecute(int type, int aspect);
  void CollectRuledActions();
  // Commands are ignored before the first show and while a drag is on.
  bool CommandsBlocked() const;
  bool Offered(std::string_view action) const;
  // Runs a mode operation when the action's rule offers it; records the edit when it ran,
  // and says whether it did.
  bool ModeCommand(std::string_view action, const std::function<bool()>& op);
  // A menu action that runs the mode operation op with its tag through ModeCommand.
  QAction* AddModeCommand(QMenu* menu, const char* caption, const char* name, const QKeySequence& key, int tag,
                          bool (TMainFrm::*op)(int tag));
  TMode& ModeFor(TEditMode mode) const;
  // The mode that carries out a borrowed operation in the current tab.
  TMode& OwnerOf(TModeOp op) const;
  bool EditRotateOp(int tag);
  bool EditAlignOp(int tag);
  bool EditEqualOp(int tag);
  bool EditEqualCurvesOp(int tag);
  bool EditTwistOp(int tag);
  bool EditSameWidthOp(int tag);
  bool EditOptimizeOp(int tag);
  bool EditMagnetOp(int tag);
  bool EditSmoothOp(int tag);
  void EditCopyExecute();
  void EditPasteExecute();
  bool ShapePillarOp(int tag);
  void ShapePillarExecute(std::string_view action, int tag);
  bool ShapeBallOp(int tag);
  bool ShapeBevelOp(int tag);
  bool ShapeFillPillarOp(int tag);
  bool ShapeCushionOp(int tag);
  TMarkArray* SidesMarks() const;
  void SidesCommand(const std::function<void(TMarkArray&)>& op);
  void SidesCustomExecute();
  void ViewEditLineExecute();
  void SideSmoothExecute();
  void SectionExecute(int type);
  // Asks to save changed work first; false when the user cancels (or the save fails).
  bool ConfirmDiscard();
  void RememberSavedShape();
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void ShowModeControls();
  void ActivateMode();
  void DrawView();
  void UpdatePenButtons();
  // Presses one pen button (0 .. 3), or the eraser for 4, or none for -1.
  void PressPenButton(int button);
  void SpBtnPenClick(int tag);
  void SpBtnEraseClick();
  void CBPenWidthChange(int index);
  void UpdateLineButton();
  void ShowReadout(int x, int y);
  void DrawRubberBand();
  int DrawZoom() const;
  // What a press on the 2D view starts in the current tab.
  TPressKind PressKind() const;
  // The zoom factor and setting of the current tab; null where the view has no zoom.
  double* ZoomFactorOfMode();
  int* ZoomSettingOfMode();
  void SetZoomKeeping(double factor, std::optional<QPoint> anchor);
  void ScrollIntoView(const QRect& area);
  void SBXYZClick(int plane);
  void spBtnGLkClick();
  void StepSection(bool up);
  void UpdatePointFields();
  void FinishPointEdit();
  void NudgeClick(int axis, int sign);
  void BitBtnXYZUpdateClick();
  void DrawPenGlyphs();
  void SetStatus(int panel, const QString& text);
  void SetMeshDirty();
  void SetTextureDirty();
  void ArmIdle();
  void IdleHandler();
  void UploadTexture();
  void RefreshTextureOverlay();
  void FileSetupExecute();
  void ViewLevelExecute(int level);
  void BuildViewerLodMenu(QMenu* view);
  void ViewerLodExecute(int lod);
  void UpdateViewerLodActions();
  void BuildPreview();
  void UploadCheckExecute();

  TMainFrmOptions FOptions;
  TAppSettings FSettings;
  TGridGeometry FGrid;
  TSculptData FModel;

  std::vector<TEditMode> FTabModes;
  int FViewerX = 0, FViewerY = 0;
  int FPressX = 0, FPressY = 0;
  int FCurX = 0, FCurY = 0;
  bool FStarting = true;
  TDragState FDragState = dsNone;
  int FHandleCode = fhNone;
  TEditMode FMode = emNone;
  bool FTextureDirty = false;
  bool FMeshDirty = false;
  double FZoom = 2.0;
  // The wheel's fractional zoom beside each other zoom setting.
  std::vector<std::pair<int TAppSettings::*, double>> FZoomFactors;
  bool FClipboardFull = false;
  int FSaveKind = -1;
  int FMeshBuilds = 0;
  int FTextureUploads = 0;
  // The level of detail whose viewer mesh the preview shows (a TViewerLod), or off.
  static constexpr int kViewerLodOff = -1;
  int FViewerLod = kViewerLodOff;

  // Components, named as the rest of the program refers to them.
  QSplitter* Splitter1 = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QMenuBar* ActionMainMenuBar1 = nullptr;
  QMenuBar* ActionMainMenuBar2 = nullptr;
  TPreviewView* GLSceneViewer1 = nullptr;
  QTabBar* TabControl = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  TEditImage* Image = nullptr;
  std::vector<QLabel*> StatusPanels;
  QToolButton *SBXZ = nullptr, *SBYZ = nullptr, *SBXY = nullptr;
  QToolButton *spBtnGLk = nullptr, *spBtnGDn = nullptr, *spBtnGUp = nullptr;
  QToolButton *SpBtnPen[4] = {}, *SpBtnErase = nullptr;
  QComboBox* CBPenWidth = nullptr;
  QLabel *LBX = nullptr, *LBY = nullptr, *LBZ = nullptr, *LBS = nullptr;
  QSpinBox* SE1 = nullptr;
  QLineEdit *NEX = nullptr, *NEY = nullptr, *NEZ = nullptr;
  QToolButton* spBtnXYZUpdate = nullptr;
  QToolButton *spBtnXUp = nullptr, *spBtnXDn = nullptr, *spBtnYUp = nullptr, *spBtnYDn = nullptr,
              *spBtnZUp = nullptr, *spBtnZDn = nullptr;
  QAction* ViewLevel01 = nullptr;
  QAction* ViewLevel02 = nullptr;
  QAction* ViewLevel04 = nullptr;
  std::vector<QAction*> FViewerLodActions;  // View > Second Life LOD, High .. Off
  QLabel* StatusViewerLod = nullptr;        // the level and face grid while one is shown
  QAction* FileStSaveLast = nullptr;
  QAction* FileTxLoadLast = nullptr;
  TUserDialogs FDialogs;
  QAction* EditUndo = nullptr;
  QAction* EditRedo = nullptr;
  std::vector<QAction*> FNewTypeActions;    // File > New > Sphere .. Cylinder
  std::vector<QAction*> FNewAspectActions;  // their aspects, type after type
  std::vector<QAction*> FSectionActions;
  std::vector<std::pair<std::string_view, QAction*>> FRuledActions;
  std::array<QAction*, 2> FMirrorActions{};
  std::vector<QAction*> FZoomActions;
  QAction* FShadedAction = nullptr;
  std::vector<QAction*> FGridActions;
  std::vector<QAction*> FSymmetryActions;
  QMenu* MenuSymmetry = nullptr;
  QAction* ViewDispBkground = nullptr;
  QAction* ViewLoadBkground = nullptr;
  TViewState FViewState;
  TUndoHistory FUndo;
  TPlaneChooser FPlaneChooser;
  TOffsetChooser FOffsetChooser;
  QTimer* FIdleTimer = nullptr;
  std::unique_ptr<TSetupDlg> SetupDlg;
  std::unique_ptr<TSidesDlg> SidesDlg;
  std::unique_ptr<TAboutDlg> AboutDlg;
  std::unique_ptr<TEditLineDlg> EditLineDlg;
  TSavedShape FSavedShape;
  QMenu* PopupMenu1 = nullptr;
  QMenu* MenuSides = nullptr;

  TModeSet FModes;
  std::unique_ptr<TMode> FNoMode;  // the handlers until the first tab change
  TMode* FHandlers = nullptr;
  std::array<std::pair<double, double>, 8> FScrollMemory{};
  TCursorSet FCursors;
  TPreviewMesh FPreviewMesh;
  TTextureSet FTextures;
  TSpaceMouseDevice* FSpaceMouse = nullptr;
};

}  // namespace orvane
