// Qt's file dialogs and message boxes behind the dialog seam.
#include "app/dialogs/file_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace orvane {

// Pairs the parts two by two and drops a trailing name without a pattern: "Images|*.png;*.bmp"
// becomes "Images (*.png *.bmp)", and an empty filter gives an empty string.
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  for (int k = 0; k + 1 < parts.size(); k += 2)
    out << parts[k] + " (" + QString(parts[k + 1]).replace(';', ' ') + ")";
  return out.join(";;");
}

namespace {

std::optional<TFileChoice> Ask(QWidget* parent, const TFileQuestion& q, bool save) {
  QFileDialog dialog(parent, q.Title, q.Folder, QtFilter(q.Filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's overwrite confirmation stays on unless a save question turns it off.
  if (save && !q.ConfirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!q.FileName.isEmpty()) dialog.selectFile(q.FileName);
  // Cancelling, or accepting with no file selected, gives no choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QStringList filters = QtFilter(q.Filter).split(";;");
  // The index is found in the same converted list the dialog was given. With filters "A;;B" and B
  // chosen it is 2, and a filter not found gives 0.
  return TFileChoice{dialog.selectedFiles().first(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace

TUserDialogs PlatformDialogs(QWidget* parent) {
  TUserDialogs d;
  d.Open = [parent](const TFileQuestion& q) { return Ask(parent, q, false); };
  d.Save = [parent](const TFileQuestion& q) { return Ask(parent, q, true); };
  d.Message = [parent](TMessageKind kind, const QString& text) {
    // Error, and any kind not named here, shows the critical icon.
    const QMessageBox::Icon icon = kind == TMessageKind::Warning       ? QMessageBox::Warning
                                   : kind == TMessageKind::Information ? QMessageBox::Information
                                                                       : QMessageBox::Critical;
    QMessageBox box(icon, "ORVANE", text, QMessageBox::Ok, parent);
    // Reports line their columns up.
    if (kind == TMessageKind::Information) box.setStyleSheet("QLabel { font-family: monospace; }");
    box.exec();
  };
  d.AskSave = [parent](const QString& text) {
    QMessageBox box(QMessageBox::Question, "ORVANE", text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
      case QMessageBox::Save: return TSaveAnswer::Save;
      case QMessageBox::Discard: return TSaveAnswer::Discard;
      // Any answer but Save or Discard, including closing the box, counts as Cancel.
      default: return TSaveAnswer::Cancel;
    }
  };
  d.AskGoOn = [parent](const QString& text) {
    QMessageBox box(QMessageBox::Warning, "ORVANE", text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Cancel is the default button, so going on takes a deliberate OK.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
  };
  return d;
}

}  // namespace orvane
