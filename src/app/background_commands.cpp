// View ▸ Disp Background and Load Background..., for the modes that show a picture.
#include <QAction>
#include <QMenu>

#include "app/edit_image.h"
#include "app/main_window.h"

namespace orvane {

namespace {

// The mode's background picture, where its view takes one.
TBackgroundView* Background(TMode& mode) {
  return mode.Traits().BackgroundTitle.empty() ? nullptr : Capability<TBackgroundView>(mode);
}

}  // namespace

void TMainFrm::BuildBackgroundCommands(QMenu* view) {
  view->addSeparator();
  ViewDispBkground = view->addAction("D&isp Background");
  ViewDispBkground->setObjectName("ViewDispBkground");
  ViewDispBkground->setCheckable(true);
  connect(ViewDispBkground, &QAction::triggered, this, [this] {
    TBackgroundView* background = Background(*FHandlers);
    if (CommandsBlocked() || !background) return;
    // Only a loaded picture can be switched on.
    background->SetShowBackground(!background->ShowBackground() && background->HasBackground());
    DrawView();
    UpdateActions();
  });
  ViewLoadBkground = view->addAction("&Load Background...");
  ViewLoadBkground->setObjectName("ViewLoadBkground");
  connect(ViewLoadBkground, &QAction::triggered, this, &TMainFrm::ViewLoadBkgroundExecute);
}

void TMainFrm::ViewLoadBkgroundExecute() {
  TBackgroundView* background = Background(*FHandlers);
  if (CommandsBlocked() || !background) return;
  TFileQuestion q = PrepareOpenDialog(QString::fromStdString(FSettings.BkgdFile));
  q.Title = QString::fromLatin1(FHandlers->Traits().BackgroundTitle.data(), FHandlers->Traits().BackgroundTitle.size());
  q.Filter = "All File|*.jpg;*.png;*.bmp;*.gif;*.psd";
  const auto choice = FDialogs.Open(q);
  if (!choice) return;
  QString reason;
  if (!background->LoadBackgroundPicture(choice->Path, &reason)) {
    ShowFileError("load", choice->Path, reason);
    return;
  }
  DrawView();
  FSettings.BkgdFile = choice->Path.toStdString();
  UpdateActions();
}

void TMainFrm::UpdateBackgroundActions() {
  if (!ViewDispBkground) return;
  // Shown where the rules say; offered once the mode can actually hold a picture.
  const TBackgroundView* background = Background(*FHandlers);
  ViewDispBkground->setEnabled(ViewDispBkground->isEnabled() && background);
  ViewLoadBkground->setEnabled(ViewLoadBkground->isEnabled() && background);
  ViewDispBkground->setChecked(background && background->ShowBackground());
}

}  // namespace orvane
