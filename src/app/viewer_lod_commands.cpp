// View > Second Life LOD: the preview as the viewer builds it at a level of detail, and the upload check.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include "app/main_window.h"
#include "pictures/sculpt_map_qimage.h"
#include "viewer/upload_checks.h"
#include "viewer/viewer_preview.h"

namespace orvane {

// Each level's number goes into its action's data, which UpdateViewerLodActions compares with
// FViewerLod to set the checks.
void TMainFrm::BuildViewerLodMenu(QMenu* view) {
  QMenu* menu = view->addMenu("Second &Life LOD");
  menu->menuAction()->setObjectName("ViewSlLod");
  // An action group is exclusive by default, so only one of the five levels shows as checked.
  auto* group = new QActionGroup(this);
  struct TChoice {
    const char* Caption;
    const char* Name;
    int Lod;
  };
  // Off uses kViewerLodOff while the levels are the enum cast to int, so FViewerLod holds either
  // kind in one int.
  const TChoice choices[] = {{"&High", "ViewSlLodHigh", int(TViewerLod::High)},
                             {"&Medium", "ViewSlLodMedium", int(TViewerLod::Medium)},
                             {"L&ow", "ViewSlLodLow", int(TViewerLod::Low)},
                             {"Lo&west", "ViewSlLodLowest", int(TViewerLod::Lowest)},
                             {"O&ff", "ViewSlLodOff", kViewerLodOff}};
  for (const TChoice& c : choices) {
    QAction* a = menu->addAction(c.Caption);
    a->setObjectName(c.Name);
    a->setCheckable(true);
    a->setData(c.Lod);
    group->addAction(a);
    // The lambda keeps its own copy of the level, taken while the loop runs.
    connect(a, &QAction::triggered, this, [this, lod = c.Lod] { ViewerLodExecute(lod); });
    FViewerLodActions.push_back(a);
  }
  menu->addSeparator();
  QAction* check = menu->addAction("Upload &Check...");
  check->setObjectName("ViewSlCheck");
  connect(check, &QAction::triggered, this, &TMainFrm::UploadCheckExecute);
  // The checks are brought up to date each time the menu opens.
  connect(menu, &QMenu::aboutToShow, this, &TMainFrm::UpdateActions);
}

void TMainFrm::ViewerLodExecute(int lod) {
  if (CommandsBlocked()) return;
  FViewerLod = lod;
  // Marking the mesh dirty makes the preview be built again for the new level.
  SetMeshDirty();
  UpdateActions();
}

void TMainFrm::UpdateViewerLodActions() {
  for (QAction* a : FViewerLodActions) a->setChecked(a->data().toInt() == FViewerLod);
}

// The ordinary preview, or the viewer's mesh of the map as it would be saved now.
void TMainFrm::BuildPreview() {
  if (FViewerLod == kViewerLodOff) {
    // With the levels off, the preview is built at the settings' view level and the status label
    // is hidden.
    BuildPreviewMesh(FModel, FGrid, FSettings.ViewLevel, FPreviewMesh);
    StatusViewerLod->clear();
    StatusViewerLod->hide();
    return;
  }
  const auto lod = static_cast<TViewerLod>(FViewerLod);
  // The returned faces feed the status text shown for the chosen level.
  const TFaceGrid faces = BuildViewerPreviewMesh(FModel, FGrid, FSettings, lod, FPreviewMesh);
  StatusViewerLod->setText(ViewerLodStatus(lod, faces));
  StatusViewerLod->show();
}

void TMainFrm::UploadCheckExecute() {
  if (CommandsBlocked()) return;
  // The map is made with the current settings, and nothing is shown when it comes back null.
  const QImage map = RenderSculptMap(FModel, FGrid, FSettings);
  if (map.isNull()) return;
  const TUploadCheck check = CheckUpload(map, static_cast<TSculptType>(FModel.SculptType));
  // The heading reports the two settings that shape the saved map: its TGA size and its axes.
  const QString head = QString("The sculpt map as File > Save writes it now (TGA Save Size %1, %2):")
                           .arg(FSettings.TgaSize)
                           .arg(FSettings.SecondLifeCoordinateSystem ? "Second Life axes" : "program axes");
  FDialogs.Message(TMessageKind::Information, head + "\n\n" + UploadCheckLines(check).join('\n'));
}

}  // namespace orvane
