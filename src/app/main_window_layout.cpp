// Builds the main window's widgets: the two halves, the tab strip, the edit page with its
// view and mode controls, the status bar.
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/controls/mode_controls.h"
#include "app/main_window.h"
#include "app/render/preview_view.h"
#include "app/widget_names.h"

namespace orvane {

void TMainFrm::BuildLayout() {
  setWindowTitle("ORVANE -Sculpted Prim Editor-");
  resize(987, 674);

  Splitter1 = Named(new QSplitter(Qt::Horizontal, this), "Splitter1");
  setCentralWidget(Splitter1);

  Panel1 = Named(new QWidget(Splitter1), "Panel1");
  auto* left = new QVBoxLayout(Panel1);
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(0);
  ActionMainMenuBar1 = Named(new QMenuBar(Panel1), "ActionMainMenuBar1");
  ActionMainMenuBar1->setNativeMenuBar(false);
  GLSceneViewer1 = Named(new TPreviewView(Panel1), "GLSceneViewer1");
  GLSceneViewer1->HoldResizes();  // until the first idle turn, when the layout has settled
  left->addWidget(ActionMainMenuBar1);
  left->addWidget(GLSceneViewer1, 1);

  Panel2 = Named(new QWidget(Splitter1), "Panel2");
  auto* right = new QVBoxLayout(Panel2);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(0);
  ActionMainMenuBar2 = Named(new QMenuBar(Panel2), "ActionMainMenuBar2");
  ActionMainMenuBar2->setNativeMenuBar(false);
  TabControl = Named(new QTabBar(Panel2), "TabControl");
  TabControl->setExpanding(false);
  TabControl->setDrawBase(true);

  auto* page = Named(new QWidget(Panel2), "TabPage");
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(2, 2, 2, 2);
  FEditView = new TEditView(*this, page);
  pageLayout->addWidget(FEditView->ScrollArea(), 1);
  FControls = new TModeControls(*this, page);
  pageLayout->addWidget(FControls);

  right->addWidget(ActionMainMenuBar2);
  right->addWidget(TabControl);
  right->addWidget(page, 1);

  Splitter1->addWidget(Panel1);
  Splitter1->addWidget(Panel2);
  // Both halves stretch: a resized window shares its new width in proportion to the
  // halves' current widths, so the preview grows with the window too.
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({441, 546});
  BuildStatusBar();
}

// Sculpt type, aspect, model source, texture source, and the Second Life level of detail
// the preview shows, only while it shows one.
void TMainFrm::BuildStatusBar() {
  const int widths[] = {140, 120, 250, 50};
  const char* texts[] = {"Sculpt Type:", "Aspect Ratio:", "Sculpted Prim:Initial", "Texture:Initial"};
  for (int k = 0; k < 4; ++k) {
    auto* panel = new QLabel(texts[k], statusBar());
    panel->setObjectName(QString("StatusPanel%1").arg(k));
    panel->setMinimumWidth(widths[k]);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(panel, k == 3 ? 1 : 0);
    StatusPanels.push_back(panel);
  }
  StatusViewerLod = new QLabel(statusBar());
  StatusViewerLod->setObjectName("StatusViewerLod");
  StatusViewerLod->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusViewerLod->setMinimumWidth(StatusViewerLod->fontMetrics().horizontalAdvance(
                                       QString::fromUtf8("SL Medium 256\u00D7256 faces")) + 12);
  statusBar()->addPermanentWidget(StatusViewerLod);
  StatusViewerLod->hide();
  statusBar()->setSizeGripEnabled(true);
}

void TMainFrm::SetStatus(int panel, const QString& text) { StatusPanels[panel]->setText(text); }

}  // namespace orvane
