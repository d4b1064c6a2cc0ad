// File and Texture menus: new models, loading and saving the sculpted prim and the texture,
// Save Last, Setup.
#include <QFileInfo>
#include <QWidget>

#include "app/commands/command_runs.h"
#include "app/controls/mode_controls.h"
#include "app/dialogs/setup_dialog.h"
#include "app/editor.h"
#include "app/render/preview_refresh.h"
#include "files/file_names.h"
#include "files/model_formats.h"
#include "pictures/image_files.h"
#include "pictures/picture_reader.h"
#include "pictures/sculpt_map_qimage.h"
#include "preview/obj_texture.h"
#include "viewer/upload_checks.h"

namespace orvane {

namespace {

// Each pair is a description followed by its patterns, and pairs are separated by |. Patterns
// within one pair are separated by ;, so the first pair covers all five picture types.
const char* const kLoadTextureFilter =
    "All File|*.tga;*.bmp;*.jpg;*.png;*.psd|BMP File|*.bmp|TGA File|*.tga|JPEG File|*.jpg|PNG File|*.png|"
    "Photoshop PSD File|*.psd";
// RunTextureSave treats filter index 1 as the PNG pair, so PNG must stay first.
const char* const kSaveTextureFilter = "PNG File|*.png|TGA File|*.tga";

QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }
// An empty path yields an empty folder instead of asking QFileInfo about it.
QString FolderOf(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absolutePath(); }
QString FromStd(const std::string& s) { return QString::fromStdString(s); }

// Fills in the folder and name only when the remembered file still exists; otherwise the dialog
// opens with the question's defaults.
TFileQuestion OpenQuestion(const QString& file) {
  TFileQuestion q;
  if (!file.isEmpty() && QFileInfo::exists(file)) {
    q.Folder = FolderOf(file);
    q.FileName = NameOf(file);
  }
  return q;
}

void ShowFileError(TEditor& editor, const char* verb, const QString& file, const QString& reason) {
  editor.Dialogs().Message(TMessageKind::Error, QString("Cannot %1 \"%2\".\n%3").arg(verb, file, reason));
}

// The returned function keeps a reference to the editor, so it must not outlive it.
TWarnFunction Warner(TEditor& editor) {
  return [&editor](const QString& text) { editor.Dialogs().Message(TMessageKind::Warning, text); };
}

// The reader works on a scratch model: a refused file changes nothing here.
bool LoadModel(TEditor& editor, const QString& file, int kind, QString* reason) {
  TDocument& document = editor.Document();
  const TModelFormat& format = FormatForReading(file);
  const TModelRead r = format.Read(file, TReadRequest{editor.Settings(), kind, DecodeAnyPicture}, document.Model(),
                                   document.Grid());
  if (!r.Ok) {
    *reason = r.Reason;
    return false;
  }
  // Tabs and status panels follow the model whatever format it came from.
  editor.RebuildTabs();
  editor.Refresh().SetMeshDirty();
  // Status panel 2 shows the model's file name; OpenTexture uses panel 3 for the texture.
  editor.SetStatus(2, "Sculpted Prim:" + NameOf(file));
  return true;
}

// A map too large for Second Life's lossless storage comes back damaged: say so first.
bool ConfirmMapStorage(TEditor& editor, const TModelFormat& format) {
  // Only a format that shares the TGA writer is checked; every other format goes ahead without a
  // question.
  if (format.Write != FormatByKey("tga")->Write) return true;
  const int a = CellPixels(editor.Settings().TgaSize);
  const TGridGeometry& grid = editor.Document().Grid();
  // The map size is the cell pixel size times the grid's intervals, columns - 1 by rows - 1. For
  // example, 2 pixels per cell on a 33 by 33 grid asks about a 64 by 64 map.
  const QString warning = LossyStorageWarning(a * (grid.ColumnCount - 1), a * (grid.RowCount - 1));
  // Saving goes on when there is no warning, when no AskGoOn callback is set, or when the user
  // agrees.
  return warning.isEmpty() || !editor.Dialogs().AskGoOn || editor.Dialogs().AskGoOn(warning);
}

bool SaveModelAs(TEditor& editor, const QString& file, int kind) {
  const TModelFormat* format = FormatBySaveIndex(kind);
  if (!format || !ConfirmMapStorage(editor, *format)) return false;
  TDocument& document = editor.Document();
  TAppSettings& settings = editor.Settings();
  QString name = file;
  QString reason;
  const TWriteSource source{document.Model(), document.Grid(), TexturePictureOf(editor.Textures()), settings,
                            Warner(editor)};
  if (!WriteModel(*format, source, name, &reason)) {
    // This reason is shown as it stands, not in the Cannot save form.
    if (reason == QLatin1String(kOnly32x32Message)) {
      // Nothing is written, but the name is remembered as the user gave it.
      editor.Dialogs().Message(TMessageKind::Error, reason);
      settings.SclpFile = name.toStdString();
    } else {
      ShowFileError(editor, "save", name, reason);
    }
    return false;
  }
  // The name is read after the write, so the settings keep whatever WriteModel left in it.
  settings.SclpFile = name.toStdString();
  // A save kind of 0 or more is what Save Last's state and its run both test for.
  document.SetSaveKind(kind);
  document.RememberSaved();
  return true;
}

bool OpenTexture(TEditor& editor, const QString& file) {
  QString reason;
  TTextureSet& textures = editor.Textures();
  if (!LoadTexture(textures, editor.Document().Grid(), file, &reason)) {
    ShowFileError(editor, "load", file, reason);
    return false;
  }
  editor.SetStatus(3, "Texture:" + NameOf(file));
  editor.Settings().TxtrFile = file.toStdString();
  editor.Refresh().RefreshOverlay();
  return true;
}

}  // namespace

void RunNew(TEditor& editor, const TCommandRow& row) {
  if (editor.CommandsBlocked() || !editor.ConfirmDiscard()) return;
  editor.NewModel(row.Tag / 16, row.Tag % 16);
  editor.RefreshView();
  editor.InitTexture();
  // Record comes after the new model and its texture are in place, so the history holds the new
  // model as a step. RunUndo rebuilds the tabs when an undo brings back another type or aspect.
  editor.Document().Record();
  editor.Document().RememberSaved();
}

void RunLoadModel(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked() || !editor.ConfirmDiscard()) return;
  TFileQuestion q = OpenQuestion(FromStd(editor.Settings().SclpFile));
  q.Title = "Load Sculped Prim Texture";
  q.Filter = LoadModelFilter();
  const auto choice = editor.Dialogs().Open(q);
  if (!choice) return;
  QString reason;
  if (!LoadModel(editor, choice->Path, choice->FilterIndex - 8, &reason)) {
    ShowFileError(editor, "load", choice->Path, reason);
    return;
  }
  // The path is remembered only after a successful load, so a failed file leaves the next dialog's
  // folder and Save Last's target as they were.
  editor.Settings().SclpFile = choice->Path.toStdString();
  editor.InitTexture();
  editor.RefreshView();
  editor.Document().Record();
  editor.Document().RememberSaved();
}

bool SaveWithDialog(TEditor& editor) {
  const TAppSettings& settings = editor.Settings();
  // The warning does not stop the save; the dialog still follows.
  if (settings.ViewLevel != 1)
    editor.Dialogs().Message(TMessageKind::Warning,
                             "View Level is not Near.\nPlease set View Level to Near and check the global image of "
                             "a sculpted Prim saved.");
  const QString last = FromStd(settings.SclpFile);
  // Unlike OpenQuestion, the folder and name are filled from the last path even when that file no
  // longer exists.
  const TFileQuestion q{"Save Sclpted Prim", SaveModelFilter(), FolderOf(last), NameOf(last), settings.FileOverWrite};
  const auto choice = editor.Dialogs().Save(q);
  if (!choice) return false;
  return SaveModelAs(editor, choice->Path, choice->FilterIndex);
}

void RunSave(TEditor& editor, const TCommandRow&) {
  if (!editor.CommandsBlocked()) SaveWithDialog(editor);
}

void RunSaveLast(TEditor& editor, const TCommandRow&) {
  // Nothing happens until a save has set a save kind. After that, the last name and kind are
  // reused without a dialog.
  if (editor.CommandsBlocked() || editor.Document().SaveKind() < 0) return;
  SaveModelAs(editor, FromStd(editor.Settings().SclpFile), editor.Document().SaveKind());
}

void RunSetup(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  TSetupDlg dialog(editor.Window());
  if (!dialog.Execute(editor.Settings())) return;
  editor.Controls().DrawPenGlyphs();
  // The save size and axes shape the map the Second Life preview is built from.
  if (editor.Refresh().ViewerLod() != TPreviewRefresh::kViewerLodOff) editor.Refresh().SetMeshDirty();
  editor.RefreshView();
}

// Exit is not held back by CommandsBlocked; it only asks the window to close.
void RunExit(TEditor& editor, const TCommandRow&) { editor.Window()->close(); }

void RunTextureReset(TEditor& editor, const TCommandRow&) {
  if (!editor.CommandsBlocked()) editor.InitTexture();
}

void RunTextureLoadLast(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked() || editor.Settings().TxtrFile.empty()) return;
  OpenTexture(editor, FromStd(editor.Settings().TxtrFile));
}

void RunTextureLoad(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  TFileQuestion q = OpenQuestion(FromStd(editor.Settings().TxtrFile));
  q.Title = "Load Texture";
  q.Filter = kLoadTextureFilter;
  const auto choice = editor.Dialogs().Open(q);
  if (!choice) return;
  // OpenTexture has already refreshed the overlay; the view is redrawn only when the active mode
  // shows the texture.
  if (OpenTexture(editor, choice->Path) && editor.ActiveMode().Traits().ShowsTexture) editor.RefreshView();
}

void RunTextureSave(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  TAppSettings& settings = editor.Settings();
  const QString last = FromStd(settings.TxtrFile);
  const TFileQuestion q{"Save TexTure", kSaveTextureFilter, FolderOf(last), NameOf(last), settings.FileOverWrite};
  const auto choice = editor.Dialogs().Save(q);
  if (!choice) return;
  // With the PNG filter, the name is cut at ExtensionStart and given .png; with TGA, the path is
  // kept as chosen.
  QString name =
      choice->FilterIndex == 1 ? choice->Path.left(ExtensionStart(choice->Path)) + ".png" : choice->Path;
  QString reason;
  const TTextureSet& textures = editor.Textures();
  // A nonzero result is a failure. The remembered texture path changes only after a write
  // succeeds.
  if (SaveImage(name, textures.PaintedColour, textures.PaintedAlpha, settings, Warner(editor), &reason) != 0) {
    ShowFileError(editor, "save", name, reason);
    return;
  }
  settings.TxtrFile = name.toStdString();
}

// Save Last and Load Last Texture name the file they will use.
QString SaveLastCaption(TEditor& editor) { return "Save \"" + NameOf(FromStd(editor.Settings().SclpFile)) + "\""; }

QString LoadLastTextureCaption(TEditor& editor) {
  return "Load \"" + NameOf(FromStd(editor.Settings().TxtrFile)) + "\"";
}

TCommandState SaveLastState(TEditor& editor) {
  // Both fields are true only once a save kind of 0 or more has been set.
  const bool saved = editor.Document().SaveKind() >= 0;
  return {saved, saved};
}

// The first field is true only while a texture path is remembered, and the second is always true;
// RunTextureLoadLast still returns early on an empty path.
TCommandState LoadLastTextureState(TEditor& editor) { return {!editor.Settings().TxtrFile.empty(), true}; }

}  // namespace orvane
