// The View menu's zoom, grid and symmetry choices.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/main_window.h"
#include "app/render/preview_view.h"
#include "preview/camera_fit.h"

namespace orvane {

// Zoom and Grid are inserted before `before`; Symmetry is appended at the menu's end.
void TMainFrm::BuildViewChoices(QMenu* view, QAction* before) {
  QMenu* zoom = new QMenu("&Zoom", view);
  zoom->menuAction()->setObjectName("ViewZoom");
  view->insertMenu(before, zoom);
  auto* zoomGroup = new QActionGroup(this);
  for (int n = 2; n <= 8; ++n) {
    QAction* a = zoom->addAction(QString("x&%1").arg(n));
    // Object names are zero-padded to two digits, as in Zoom02. UpdateViewActions checks entry k
    // when k+2 equals DrawZoom, so this order must be kept.
    a->setObjectName(QString("Zoom%1").arg(n, 2, 10, QChar('0')));
    a->setCheckable(true);
    zoomGroup->addAction(a);
    a->setData(n);
    connect(a, &QAction::triggered, this, [this, n] {
      if (CommandsBlocked()) return;
      ZoomBy(-n);
    });
    FZoomActions.push_back(a);
  }

  QMenu* grid = new QMenu("&Grid", view);
  grid->menuAction()->setObjectName("ViewGrid");
  view->insertMenu(before, grid);
  auto* gridGroup = new QActionGroup(this);
  // UpdateViewActions matches these actions by position against the same 0, 1, 4, 8 list, so the
  // two lists must stay in step.
  const std::pair<const char*, int> grids[] = {{"&None", 0}, {"&1", 1}, {"&4", 4}, {"&8", 8}};
  for (const auto& entry : grids) {
    // Plain names, not a structured binding: clang 14 cannot capture those in lambdas.
    const int levels = entry.second;
    QAction* a = grid->addAction(entry.first);
    a->setObjectName(QString("Grid%1").arg(levels, 2, 10, QChar('0')));
    a->setCheckable(true);
    gridGroup->addAction(a);
    a->setData(levels);
    connect(a, &QAction::triggered, this, [this, levels] {
      if (CommandsBlocked()) return;
      FSettings.Grid = levels;
      RefreshView();
    });
    FGridActions.push_back(a);
  }

  // Symmetry follows Disp Mesh.
  MenuSymmetry = new QMenu("&Symmetry", view);
  MenuSymmetry->menuAction()->setObjectName("ViewSymmetry");
  view->addMenu(MenuSymmetry);
  auto* symmetryGroup = new QActionGroup(this);
  const char* symmetries[] = {"&None", "&Mirror Image", "&Rotation", "&4 Mirror", "4 R&otation"};
  const char* names[] = {"ViewSymmetryNone", "ViewSymmetryMirror", "ViewSymmetryRotation", "ViewSymmetry4Mirror",
                         "ViewSymmetry4Rotation"};
  for (int tag = 0; tag < 5; ++tag) {
    QAction* a = MenuSymmetry->addAction(symmetries[tag]);
    a->setObjectName(names[tag]);
    a->setCheckable(true);
    symmetryGroup->addAction(a);
    a->setData(tag);
    // Only stores the symmetry mode; no redraw happens here.
    connect(a, &QAction::triggered, this, [this, tag] { FViewState.SymmetryMode = tag; });
    FSymmetryActions.push_back(a);
  }
  connect(view, &QMenu::aboutToShow, this, &TMainFrm::UpdateActions);
}

// The 3D preview's framing and light; both act on the preview only, never on the model.
void TMainFrm::BuildPreviewChoices(QMenu* view) {
  QAction* fit = view->addAction("&Fit 3D View");
  fit->setObjectName("ViewFit3D");
  connect(fit, &QAction::triggered, this, [this] {
    if (CommandsBlocked()) return;
    FitPreview();
  });
  QAction* shaded = view->addAction("S&haded");
  shaded->setObjectName("ViewShaded");
  shaded->setCheckable(true);
  // When commands are blocked, the check mark Qt has already toggled is put back to match the
  // setting.
  connect(shaded, &QAction::triggered, this, [this, shaded] {
    if (CommandsBlocked()) {
      shaded->setChecked(FSettings.ShadedPreview);
      return;
    }
    FSettings.ShadedPreview = !FSettings.ShadedPreview;
    shaded->setChecked(FSettings.ShadedPreview);
    GLSceneViewer1->SetShaded(FSettings.ShadedPreview);
  });
  FShadedAction = shaded;
}

// The bounds come from the model and grid, so the fit frames the current shape.
void TMainFrm::FitPreview() {
  GLSceneViewer1->SetBounds(PreviewBounds(FModel, FGrid));
  GLSceneViewer1->FitView();
}

// Sets every check mark from the current settings. The three level actions are assigned together,
// so testing the first covers all of them.
void TMainFrm::UpdateViewActions() {
  const int zoom = DrawZoom();
  for (int k = 0; k < int(FZoomActions.size()); ++k) FZoomActions[k]->setChecked(k + 2 == zoom);
  const int grids[] = {0, 1, 4, 8};
  for (int k = 0; k < int(FGridActions.size()); ++k) FGridActions[k]->setChecked(grids[k] == FSettings.Grid);
  for (int k = 0; k < int(FSymmetryActions.size()); ++k) FSymmetryActions[k]->setChecked(k == FViewState.SymmetryMode);
  if (FShadedAction) FShadedAction->setChecked(FSettings.ShadedPreview);
  if (ViewLevel01) {
    ViewLevel01->setChecked(FSettings.ViewLevel == 1);
    ViewLevel02->setChecked(FSettings.ViewLevel == 2);
    ViewLevel04->setChecked(FSettings.ViewLevel == 4);
  }
  UpdateViewerLodActions();
}

}  // namespace orvane
