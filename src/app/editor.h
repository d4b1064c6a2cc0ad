// What the main window offers the parts it assembles (the commands, the edit view's input
// routing, the mode controls): the document and the state around it, the active mode, and
// the shared tails every edit ends with.
#pragma once

#include <QString>

#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/offset_dialog.h"
#include "grid/grid_ops.h"
#include "grid/document.h"
#include "grid/settings.h"
#include "modes/contract/mode_handlers.h"
#include "modes/mode_registry.h"
#include "preview/preview_texture.h"

class QWidget;

namespace orvane {

class TEditView;
class TModeControls;
class TPreviewRefresh;

class TEditor {
 public:
  virtual ~TEditor() = default;

  virtual TDocument& Document() = 0;
  virtual TAppSettings& Settings() = 0;
  virtual TTextureSet& Textures() = 0;
  virtual TViewState& ViewState() = 0;
  virtual TUserDialogs& Dialogs() = 0;
  // The window dialogs are shown over.
  virtual QWidget* Window() = 0;

  // The mode of the current tab, and the registered modes.
  virtual TMode& ActiveMode() = 0;
  virtual const TModeSet& Modes() const = 0;
  // The mode that carries out the operation in the current tab (it may be borrowed).
  virtual TMode& OwnerOf(TModeOp op) = 0;
  // What the command rules look at now.
  virtual TCommandContext CommandContext() = 0;
  // The questions the whole-grid commands ask; tests answer them without a person.
  virtual const TPlaneChooser& PlaneChooser() = 0;
  virtual TOffsetChoice ChooseOffset() = 0;
  // Whether Copy has filled the mode's clipboard, so Paste has something to paste.
  virtual bool& ClipboardFull() = 0;

  virtual TEditView& EditView() = 0;
  virtual TModeControls& Controls() = 0;
  virtual TPreviewRefresh& Refresh() = 0;

  // True until the window has been shown once: nothing reacts before.
  virtual bool Starting() const = 0;
  // Commands are ignored before the first show and while a drag is on.
  virtual bool CommandsBlocked() const = 0;
  // The end of every edit: the frame, the view, the commit, the preview and one undo step.
  virtual void ApplyEdit() = 0;
  // The tab change again: the mode is activated and the view and controls redrawn.
  virtual void RefreshView() = 0;
  // The mode redraws the view.
  virtual void DrawView() = 0;
  // The commands' shown, offered and checked states, and their captions.
  virtual void UpdateActions() = 0;
  // The tabs and the status bar follow the model's sculpt type and aspect, from the first
  // tab or, with keepMode, on the current mode's tab where the type offers it.
  virtual void RebuildTabs(bool keepMode = false) = 0;
  // A new default model (File > New, and at start).
  virtual void NewModel(int type, int aspect) = 0;
  // The texture back to its start, and the view where it shows the texture.
  virtual void InitTexture() = 0;
  virtual void SetStatus(int panel, const QString& text) = 0;
  // Asks to save changed work first; false when the user cancels (or the save fails).
  virtual bool ConfirmDiscard() = 0;
};

}  // namespace orvane
