// File commands: load and save the sculpted prim, the texture commands, Save Last.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "files/file_names.h"
#include "files/model_formats.h"
#include "pictures/image_files.h"
#include "pictures/picture_reader.h"
#include "pictures/sculpt_map_qimage.h"
#include "preview/obj_texture.h"
#include "viewer/upload_checks.h"

namespace orvane {

namespace {

const char* const kLoadTextureFilter =
    "All File|*.tga;*.bmp;*.jpg;*.png;*.psd|BMP File|*.bmp|TGA File|*.tga|JPEG File|*.jpg|PNG File|*.png|"
    "Photoshop PSD File|*.psd";
const char* const kSaveTextureFilter = "PNG File|*.png|TGA File|*.tga";

QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }
// An empty path stays an empty folder.
QString FolderOf(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absolutePath(); }

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFileQuestion TMainFrm::PrepareOpenDialog(const QString& file) const {
  // The folder and name are filled only when the file still exists; otherwise the question carries
  // neither.
  TFileQuestion q;
  if (!file.isEmpty() && QFileInfo::exists(file)) {
    q.Folder = FolderOf(file);
    q.FileName = NameOf(file);
  }
  return q;
}

void TMainFrm::ShowFileError(const char* verb, const QString& file, const QString& reason) {
  FDialogs.Message(TMessageKind::Error, QString("Cannot %1 \"%2\".\n%3").arg(verb, file, reason));
}

bool TMainFrm::LoadModel(const QString& file, int kind, QString* reason) {
  const TModelFormat& format = FormatForReading(file);
  const TModelRead r = format.Read(file, TReadRequest{FSettings, kind, DecodeAnyPicture}, FModel, FGrid);
  if (!r.Ok) {
    *reason = r.Reason;
    return false;
  }
  // Tabs and status panels follow the model whatever format it came from.
  RebuildTabs();
  // Marks the mesh dirty for the preview; status panel 2 names the loaded file.
  SetMeshDirty();
  SetStatus(2, "Sculpted Prim:" + NameOf(file));
  return true;
}

void TMainFrm::FileSTLoadExecute() {
  // Unsaved work is offered for saving first, and a cancel stops the load before the dialog opens.
  if (CommandsBlocked() || !ConfirmDiscard()) return;
  TFileQuestion q = PrepareOpenDialog(QString::fromStdString(FSettings.SclpFile));
  q.Title = "Load Sculped Prim Texture";
  q.Filter = LoadModelFilter();
  const auto choice = FDialogs.Open(q);
  if (!choice) return;
  QString reason;
  // The reader works on a scratch model: a refused file changes nothing here.
  if (!LoadModel(choice->Path, choice->FilterIndex - 8, &reason)) {
    ShowFileError("load", choice->Path, reason);
    return;
  }
  // After a good load come the remembered name, a fresh texture, the view for the new model, an
  // undo snapshot, and the saved shape, so the loaded model counts as unmodified.
  FSettings.SclpFile = choice->Path.toStdString();
  InitTexture();
  RefreshView();
  PushSnapshot(FUndo, FModel);
  RememberSavedShape();
  UpdateActions();
}

bool TMainFrm::SaveModelAs(const QString& file, int kind) {
  const TModelFormat* format = FormatBySaveIndex(kind);
  // An index with no format saves nothing and returns false.
  if (!format) return false;
  if (!ConfirmMapStorage(*format)) return false;
  QString name = file;
  QString reason;
  const TWarnFunction warn = [this](const QString& text) { FDialogs.Message(TMessageKind::Warning, text); };
  if (!WriteModel(*format, TWriteSource{FModel, FGrid, TexturePictureOf(FTextures), FSettings, warn}, name, &reason)) {
    // This failure is recognised by its message text.
    if (reason == QLatin1String(kOnly32x32Message)) {
      // Nothing is written, but the name is remembered as the user gave it.
      FDialogs.Message(TMessageKind::Error, reason);
      FSettings.SclpFile = name.toStdString();
    } else {
      ShowFileError("save", name, reason);
    }
    return false;
  }
  FSettings.SclpFile = name.toStdString();
  // Only a successful save stores its format index, which enables Save Last with the same format
  // and name.
  FSaveKind = kind;
  RememberSavedShape();
  UpdateActions();
  return true;
}

// A map too large for Second Life's lossless storage comes back damaged: say so first.
bool TMainFrm::ConfirmMapStorage(const TModelFormat& format) {
  // Only formats sharing the tga writer are checked. The map measures CellPixels of the TGA size
  // per cell, times the cells (points less one) each way; with 8-pixel cells and 33 columns, the
  // width is 256.
  if (format.Write != FormatByKey("tga")->Write) return true;
  const int a = CellPixels(FSettings.TgaSize);
  const QString warning = LossyStorageWarning(a * (FGrid.ColumnCount - 1), a * (FGrid.RowCount - 1));
  // When there is no warning, or no question to ask, the save goes on; otherwise the user's answer
  // decides.
  return warning.isEmpty() || !FDialogs.AskGoOn || FDialogs.AskGoOn(warning);
}

void TMainFrm::FileSTSaveExecute() {
  if (CommandsBlocked()) return;
  SaveWithDialog();
}

bool TMainFrm::SaveWithDialog() {
  // The warning is shown but does not stop the save.
  if (FSettings.ViewLevel != 1)
    FDialogs.Message(TMessageKind::Warning,
                     "View Level is not Near.\nPlease set View Level to Near and check the global image of a "
                     "sculpted Prim saved.");
  const QString last = FromStd(FSettings.SclpFile);
  TFileQuestion q{"Save Sclpted Prim", SaveModelFilter(), FolderOf(last), NameOf(last), FSettings.FileOverWrite};
  const auto choice = FDialogs.Save(q);
  if (!choice) return false;
  return SaveModelAs(choice->Path, choice->FilterIndex);
}

// Compares the shape remembered at the last load or save with the current model and grid.
bool TMainFrm::Modified() const { return ShapeDiffers(FSavedShape, FModel, FGrid); }

void TMainFrm::RememberSavedShape() { RememberShape(FSavedShape, FModel, FGrid); }

bool TMainFrm::ConfirmDiscard() {
  if (!Modified()) return true;
  // Without an AskSave question, changes are discarded without asking.
  const TSaveAnswer answer =
      FDialogs.AskSave ? FDialogs.AskSave("Save changes to the sculpted prim?") : TSaveAnswer::Discard;
  if (answer == TSaveAnswer::Discard) return true;
  // A cancelled or failed save keeps the work, so the command stops.
  return answer == TSaveAnswer::Save && SaveWithDialog();
}

void TMainFrm::FileStSaveLastExecute() {
  // Does nothing while FSaveKind is negative, that is, until a save has stored a format index.
  if (CommandsBlocked() || FSaveKind < 0) return;
  SaveModelAs(FromStd(FSettings.SclpFile), FSaveKind);
}

bool TMainFrm::OpenTexture(const QString& file) {
  QString reason;
  // A texture that fails to load leaves the settings and status as they were.
  if (!LoadTexture(FTextures, FGrid, file, &reason)) {
    ShowFileError("load", file, reason);
    return false;
  }
  // Redraws the overlay, names the file in status panel 3, remembers it, and marks the texture
  // dirty for the preview.
  RefreshOverlay(FTextures, FModel, FGrid);
  SetStatus(3, "Texture:" + NameOf(file));
  FSettings.TxtrFile = file.toStdString();
  SetTextureDirty();
  UpdateActions();
  return true;
}

void TMainFrm::FileTxLoadExecute() {
  if (CommandsBlocked()) return;
  TFileQuestion q = PrepareOpenDialog(FromStd(FSettings.TxtrFile));
  q.Title = "Load Texture";
  q.Filter = kLoadTextureFilter;
  const auto choice = FDialogs.Open(q);
  if (!choice) return;
  // The tab change runs again only when the current mode shows the texture, so its view picks up
  // the new one.
  if (OpenTexture(choice->Path) && FHandlers->Traits().ShowsTexture) TabControlChange();
}

void TMainFrm::FileTxSaveExecute() {
  if (CommandsBlocked()) return;
  const QString last = FromStd(FSettings.TxtrFile);
  TFileQuestion q{"Save TexTure", kSaveTextureFilter, FolderOf(last), NameOf(last), FSettings.FileOverWrite};
  const auto choice = FDialogs.Save(q);
  if (!choice) return;
  // With the first filter (PNG), the extension is replaced by .png; otherwise the path is kept as
  // chosen.
  QString name = choice->FilterIndex == 1 ? choice->Path.left(ExtensionStart(choice->Path)) + ".png" : choice->Path;
  QString reason;
  const TWarnFunction warn = [this](const QString& text) { FDialogs.Message(TMessageKind::Warning, text); };
  // SaveImage returns nonzero on failure, and the name is remembered only on success.
  if (SaveImage(name, FTextures.PaintedColour, FTextures.PaintedAlpha, FSettings, warn, &reason) != 0) {
    ShowFileError("save", name, reason);
    return;
  }
  FSettings.TxtrFile = name.toStdString();
  UpdateActions();
}

void TMainFrm::BuildFileMenuCommands(QMenu* file, QAction* before) {
  // Each command is inserted above before, in call order, with its object name and an optional
  // shortcut.
  auto add = [&](const char* caption, const char* name, const QKeySequence& key, void (TMainFrm::*run)()) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    file->insertAction(before, a);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  add("&Load...", "FileSTLoad", {}, &TMainFrm::FileSTLoadExecute);
  FileStSaveLast = add("S&ave Last Sculpted Map File", "FileStSaveLast", QKeySequence(Qt::CTRL | Qt::Key_S),
                       &TMainFrm::FileStSaveLastExecute);
  add("&Save...", "FileSTSave", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), &TMainFrm::FileSTSaveExecute);

  // The texture commands go into the submenu of the menu bar's first action. It updates the
  // actions as it opens, so the Load Last caption and visibility are current.
  QMenu* texture = ActionMainMenuBar1->actions().first()->menu();
  connect(texture, &QMenu::aboutToShow, this, &TMainFrm::UpdateActions);
  auto addTexture = [&](const char* caption, const char* name, auto run) {
    QAction* a = texture->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  addTexture("&Reset", "FileTxInit", [this] {
    if (CommandsBlocked()) return;
    InitTexture();
  });
  FileTxLoadLast = addTexture("L&oad Last Texture", "FileTxLoadLast", [this] {
    // Load Last does nothing without a remembered texture name.
    if (CommandsBlocked() || FSettings.TxtrFile.empty()) return;
    OpenTexture(FromStd(FSettings.TxtrFile));
  });
  addTexture("&Load...", "FileTxLoad", [this] { FileTxLoadExecute(); });
  addTexture("&Save...", "FileTxSave", [this] { FileTxSaveExecute(); });
}

// Save Last and Load Last Texture name the file they will use.
void TMainFrm::UpdateFileActions() {
  if (FileStSaveLast) {
    // Save Last shows only once a format index has been stored; Load Last Texture shows only with
    // a remembered texture name.
    FileStSaveLast->setVisible(FSaveKind >= 0);
    FileStSaveLast->setEnabled(FSaveKind >= 0);
    FileStSaveLast->setText("Save \"" + NameOf(FromStd(FSettings.SclpFile)) + "\"");
  }
  if (FileTxLoadLast) {
    FileTxLoadLast->setVisible(!FSettings.TxtrFile.empty());
    FileTxLoadLast->setText("Load \"" + NameOf(FromStd(FSettings.TxtrFile)) + "\"");
  }
}

}  // namespace orvane
