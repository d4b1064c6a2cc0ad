// Mode dispatch: the tabs of each sculpt type, the tab change, mode controls and scroll memory.
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include "app/edit_image.h"
#include "app/main_window.h"
#include "grid/rounding.h"

namespace orvane {

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

double Fraction(const QScrollBar* bar) {
  return bar->maximum() > bar->minimum() ? double(bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum())
                                         : 0.0;
}

void RestoreFraction(QScrollBar* bar, double fraction) {
  const int range = bar->maximum() - bar->minimum();
  if (range != 0) bar->setValue(bar->minimum() + RoundToInt(range * fraction, 0, range));
}

void SetTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

}  // namespace

void TMainFrm::RebuildTabs() {
  // Rebuilding the strip fires change signals; the caller runs the tab change once.
  const QSignalBlocker block(TabControl);
  while (TabControl->count() > 0) TabControl->removeTab(0);
  FTabModes.clear();
  for (TEditMode mode : TabsForSculptType(FModes, FModel.SculptType)) {
    FTabModes.push_back(mode);
    TabControl->addTab(Latin1(FModes[mode]->Traits().Caption));
  }
  TabControl->setCurrentIndex(FTabModes.empty() ? -1 : 0);
  TabControl->updateGeometry();
  const auto type = SculptTypeName(FModel.SculptType);
  if (!type.empty()) SetStatus(0, "SculptType:" + Latin1(type));
  const auto aspect = AspectName(FModel.Aspect);
  if (!aspect.empty()) SetStatus(1, "Aspect Ratio:" + Latin1(aspect));
}

void TMainFrm::TabControlChange() {
  Image->setEnabled(false);
  if (FStarting) return;
  const int index = TabControl->currentIndex();
  if (index >= 0 && index < int(FTabModes.size())) {
    if (FHandlers->Traits().KeepsScroll)
      FScrollMemory[FMode] = {Fraction(ScrollBox1->horizontalScrollBar()), Fraction(ScrollBox1->verticalScrollBar())};
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    FMode = FTabModes[index];
    ActivateMode();
    ShowModeControls();
    UpdateLineButton();
    SBXZ->setChecked(FSettings.ClayMode == 0);
    SBYZ->setChecked(FSettings.ClayMode == 1);
    SBXY->setChecked(FSettings.ClayMode == 2);
    UpdatePenButtons();
  }
  Image->move(0, 0);
  if (isVisible()) ScrollBox1->setFocus();
  RefreshTextureOverlay();
  // Let the scroll area take the image's new size before the position is restored.
  ScrollBox1->widget()->adjustSize();
  ScrollBox1->updateGeometry();
  if (QLayout* layout = ScrollBox1->layout()) layout->activate();
  if (FHandlers->Traits().KeepsScroll) {
    const auto [h, v] = FScrollMemory[FMode];
    RestoreFraction(ScrollBox1->horizontalScrollBar(), h);
    RestoreFraction(ScrollBox1->verticalScrollBar(), v);
  }
  Image->setEnabled(true);
  UpdateActions();
}

void TMainFrm::ActivateMode() {
  FHandlers = FModes[FMode].get();
  FHandlers->Activate(FModel);
  FHandlers->UpdateFrame(FModel, true);
  DrawView();
  FHandlers->Activated(FModel);
  if (Capability<TLevelEntry>(*FHandlers)) UpdatePointFields();
}

void TMainFrm::DrawView() {
  FHandlers->Draw(FModel, Image->Picture());
  Image->PictureChanged();
}

void TMainFrm::ShowModeControls() {
  TMode& mode = *FHandlers;
  const bool levels = Capability<TLevelEntry>(mode) != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{spBtnXUp, spBtnXDn, spBtnYUp, spBtnYDn, spBtnZUp, spBtnZDn, SE1,
                                                    LBX, LBS, spBtnXYZUpdate, NEX, NEY, NEZ})
    w->setVisible(levels);
  LBY->setVisible(mode.Traits().ShowsReadout);
  LBZ->setVisible(mode.Traits().ShowsReadout);
  for (QWidget* w : std::initializer_list<QWidget*>{spBtnGUp, spBtnGDn, spBtnGLk})
    w->setVisible(Capability<TSectionCursor>(mode) != nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{SBXZ, SBYZ, SBXY})
    w->setVisible(Capability<TViewPlanes>(mode) != nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{SpBtnPen[0], SpBtnPen[1], SpBtnPen[2], SpBtnPen[3], SpBtnErase,
                                                    CBPenWidth})
    w->setVisible(Capability<TPenStrokes>(mode) != nullptr);

  // The read-out colours name the model axes the view shows: X red, Y green, Z blue.
  const auto colours = FHandlers->ReadoutColours();
  QLabel* labels[] = {LBX, LBY, LBZ};
  for (int k = 0; k < 3; ++k) SetTextColour(labels[k], QColor::fromRgb(colours[k]));
}

// The eraser's button when it is chosen, else the first pen button of the current pen
// colour; none while a straight line is drawn or when no pen has that colour.
void TMainFrm::UpdatePenButtons() {
  const TPenStrokes* pens = Capability<TPenStrokes>(*FHandlers);
  const TPenTool tool = pens ? pens->PenTool() : ptPen;
  int pressed = tool == ptEraser ? 4 : -1;
  for (int k = 3; k >= 0 && tool == ptPen; --k)
    if (FSettings.PenColors[k] == FSettings.PenColor) pressed = k;
  PressPenButton(pressed);
}

// The buttons form one group of which at most one is down; a click never lifts the
// pressed one.
void TMainFrm::PressPenButton(int button) {
  for (int k = 0; k < 4; ++k) SpBtnPen[k]->setChecked(k == button);
  SpBtnErase->setChecked(button == 4);
}

void TMainFrm::SpBtnPenClick(int tag) {
  FSettings.PenColor = FSettings.PenColors[tag];
  if (TPenStrokes* pens = Capability<TPenStrokes>(*FHandlers)) pens->ChoosePenTool(ptPen);
  PressPenButton(tag);
}

void TMainFrm::SpBtnEraseClick() {
  if (TPenStrokes* pens = Capability<TPenStrokes>(*FHandlers)) pens->ChoosePenTool(ptEraser);
  PressPenButton(4);
}

void TMainFrm::CBPenWidthChange(int index) {
  if (index >= 0 && index < int(std::size(PenWidths))) FSettings.PenWidth = PenWidths[index];
}

}  // namespace orvane
