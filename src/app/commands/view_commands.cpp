// View and Help menus: zoom, grid, symmetry, the preview's level of detail and framing,
// the background picture, the line choice and the upload check.
#include <QFileInfo>

#include "app/commands/command_runs.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/edit_line_dialog.h"
#include "app/edit_view/edit_view.h"
#include "app/editor.h"
#include "app/render/preview_refresh.h"
#include "app/render/preview_view.h"
#include "modes/contract/capabilities.h"
#include "pictures/sculpt_map_qimage.h"
#include "viewer/upload_checks.h"

namespace orvane {

namespace {

// The mode's background picture, where its view takes one.
TBackgroundView* Background(TMode& mode) {
  // A mode needs both a non-empty BackgroundTitle and the capability. The title also becomes the
  // open dialog's title in RunLoadBackground.
  return mode.Traits().BackgroundTitle.empty() ? nullptr : Capability<TBackgroundView>(mode);
}

// The length is passed explicitly because a string_view need not end in a null character.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

void RunZoom(TEditor& editor, const TCommandRow& row) {
  // The tag is negated, so a row with tag 1 calls ZoomBy(-1).
  if (!editor.CommandsBlocked()) editor.EditView().ZoomBy(-row.Tag);
}

void RunGrid(TEditor& editor, const TCommandRow& row) {
  if (editor.CommandsBlocked()) return;
  editor.Settings().Grid = row.Tag;
  editor.RefreshView();
}

void RunDispMesh(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  // Only the overlay is redrawn; the mesh is left as it is.
  editor.Textures().ShowOverlay = !editor.Textures().ShowOverlay;
  editor.Refresh().RefreshOverlay();
}

// This row is not stopped by the blocked check, and nothing is redrawn here.
void RunSymmetry(TEditor& editor, const TCommandRow& row) { editor.ViewState().SymmetryMode = row.Tag; }

void RunViewLevel(TEditor& editor, const TCommandRow& row) {
  if (editor.CommandsBlocked()) return;
  // The level of detail changes the mesh, so it is marked for rebuilding before the view is
  // redrawn.
  editor.Settings().ViewLevel = row.Tag;
  editor.Refresh().SetMeshDirty();
  editor.RefreshView();
}

void RunViewerLod(TEditor& editor, const TCommandRow& row) {
  if (!editor.CommandsBlocked()) editor.Refresh().SetViewerLod(row.Tag);
}

void RunUploadCheck(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  const TAppSettings& settings = editor.Settings();
  const QImage map = RenderSculptMap(editor.Document().Model(), editor.Document().Grid(), settings);
  // When the map cannot be rendered, the command ends with no message.
  if (map.isNull()) return;
  const TUploadCheck check = CheckUpload(map, static_cast<TSculptType>(editor.Document().Model().SculptType));
  // For example, a TgaSize of 64 without Second Life axes gives "... (TGA Save Size 64, program
  // axes):".
  const QString head = QString("The sculpt map as File > Save writes it now (TGA Save Size %1, %2):")
                           .arg(settings.TgaSize)
                           .arg(settings.SecondLifeCoordinateSystem ? "Second Life axes" : "program axes");
  editor.Dialogs().Message(TMessageKind::Information, head + "\n\n" + UploadCheckLines(check).join('\n'));
}

void RunEditLine(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  TLineChoice* lines = Capability<TLineChoice>(editor.ActiveMode());
  if (!lines) return;
  TEditLineDlg dialog(editor.Window());
  dialog.Execute(editor.Document().Model().SculptType, lines->Lines(), editor.Document().Grid());
  // Reverse and Retry change the flags even when the dialog is closed without OK.
  editor.ApplyEdit();
}

void RunDispBackground(TEditor& editor, const TCommandRow&) {
  TBackgroundView* background = Background(editor.ActiveMode());
  if (editor.CommandsBlocked() || !background) return;
  // Only a loaded picture can be switched on.
  background->SetShowBackground(!background->ShowBackground() && background->HasBackground());
  editor.DrawView();
}

void RunLoadBackground(TEditor& editor, const TCommandRow&) {
  TBackgroundView* background = Background(editor.ActiveMode());
  if (editor.CommandsBlocked() || !background) return;
  TAppSettings& settings = editor.Settings();
  TFileQuestion q;
  const QString last = QString::fromStdString(settings.BkgdFile);
  // The last picture's folder and name are offered only while that file still exists.
  if (!last.isEmpty() && QFileInfo::exists(last)) {
    q.Folder = QFileInfo(last).absolutePath();
    q.FileName = QFileInfo(last).fileName();
  }
  q.Title = Latin1(editor.ActiveMode().Traits().BackgroundTitle);
  q.Filter = "All File|*.jpg;*.png;*.bmp;*.gif;*.psd";
  const auto choice = editor.Dialogs().Open(q);
  if (!choice) return;
  QString reason;
  // When loading fails, the reason is shown and BkgdFile keeps the previous path.
  if (!background->LoadBackgroundPicture(choice->Path, &reason)) {
    editor.Dialogs().Message(TMessageKind::Error, QString("Cannot load \"%1\".\n%2").arg(choice->Path, reason));
    return;
  }
  editor.DrawView();
  // The path is stored only after a load succeeds, so the next open starts from it.
  settings.BkgdFile = choice->Path.toStdString();
}

// The first value is always true; the second is true only when the active mode offers a background
// picture.
TCommandState BackgroundState(TEditor& editor) { return {true, Background(editor.ActiveMode()) != nullptr}; }

bool BackgroundChecked(TEditor& editor, const TCommandRow&) {
  const TBackgroundView* background = Background(editor.ActiveMode());
  return background && background->ShowBackground();
}

void RunFit3D(TEditor& editor, const TCommandRow&) {
  if (!editor.CommandsBlocked()) editor.Refresh().Fit();
}

// Acts on the preview only, never on the model.
void RunShaded(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  TAppSettings& settings = editor.Settings();
  settings.ShadedPreview = !settings.ShadedPreview;
  // The setting is flipped first, then sent to the preview so the two agree.
  editor.Refresh().View().SetShaded(settings.ShadedPreview);
}

void RunAbout(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  TAboutDlg dialog(editor.Window());
  dialog.exec();
}

bool NewTypeChecked(TEditor& editor, const TCommandRow& row) {
  return editor.Document().Model().SculptType == row.Tag;
}

bool NewAspectChecked(TEditor& editor, const TCommandRow& row) {
  const TSculptData& model = editor.Document().Model();
  // The tag packs the type and aspect as type * 16 + aspect. For example, tag 35 checks type 2
  // with aspect 3.
  return model.SculptType == row.Tag / 16 && model.Aspect == row.Tag % 16;
}

bool ZoomChecked(TEditor& editor, const TCommandRow& row) { return editor.EditView().DrawZoom() == row.Tag; }
bool GridChecked(TEditor& editor, const TCommandRow& row) { return editor.Settings().Grid == row.Tag; }
bool DispMeshChecked(TEditor& editor, const TCommandRow&) { return editor.Textures().ShowOverlay; }
bool SymmetryChecked(TEditor& editor, const TCommandRow& row) { return editor.ViewState().SymmetryMode == row.Tag; }
bool ViewLevelChecked(TEditor& editor, const TCommandRow& row) { return editor.Settings().ViewLevel == row.Tag; }
bool ViewerLodChecked(TEditor& editor, const TCommandRow& row) { return editor.Refresh().ViewerLod() == row.Tag; }
bool ShadedChecked(TEditor& editor, const TCommandRow&) { return editor.Settings().ShadedPreview; }

}  // namespace orvane
