// The mode controls along the bottom: view planes, the section cursor and the point controls.
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

#include "app/main_window.h"

namespace orvane {

void TMainFrm::SBXYZClick(int plane) {
  if (CommandsBlocked()) return;
  if (TViewPlanes* planes = Capability<TViewPlanes>(*FHandlers)) planes->SetViewPlane(plane);
  else FSettings.ClayMode = plane;
  RefreshView();
}

void TMainFrm::UpdateLineButton() {
  TSectionCursor* section = Capability<TSectionCursor>(*FHandlers);
  if (!section) {
    spBtnGLk->setChecked(false);
    return;
  }
  const int cursor = section->Cursor();
  spBtnGLk->setChecked(cursor >= 0 && cursor < kGridCapacity && section->SectionMarks()[cursor] == 1);
  spBtnGLk->setText(QString::fromStdString(section->SectionLabel()));
}

void TMainFrm::spBtnGLkClick() {
  if (CommandsBlocked()) return;
  if (TSectionCursor* section = Capability<TSectionCursor>(*FHandlers)) {
    const int cursor = section->Cursor();
    TMarkArray& marks = section->SectionMarks();
    if (cursor >= 0 && cursor < kGridCapacity) marks[cursor] = marks[cursor] == 1 ? 0 : 1;
  }
  UpdateLineButton();
}

// "<" and ">": the mode steps its own cursor by its own wrap rule.
void TMainFrm::StepSection(bool up) {
  TSectionCursor* section = Capability<TSectionCursor>(*FHandlers);
  if (CommandsBlocked() || !section) return;
  section->StepSection(FModel, up);
  RefreshView();
  ScrollIntoView(section->SectionArea(FModel));
}

// The three level fields show the one selected vertex; with any other count they are off.
void TMainFrm::UpdatePointFields() {
  for (QLineEdit* e : {NEX, NEY, NEZ}) e->setEnabled(false);
  const TLevelEntry* entry = Capability<TLevelEntry>(*FHandlers);
  const auto levels = entry ? entry->SelectedLevels(FModel) : std::nullopt;
  if (!levels) return;
  QLineEdit* fields[] = {NEX, NEY, NEZ};
  for (int k = 0; k < 3; ++k) {
    fields[k]->setText(QString::number((*levels)[k]));
    fields[k]->setEnabled(true);
  }
}

// A numeric point edit is an edit like any other: committed and undoable.
void TMainFrm::FinishPointEdit() {
  ApplyEdit();
  RefreshTextureOverlay();
  UpdatePointFields();
  if (isVisible()) ScrollBox1->setFocus();
}

void TMainFrm::NudgeClick(int axis, int sign) {
  TLevelEntry* entry = Capability<TLevelEntry>(*FHandlers);
  if (CommandsBlocked() || !entry) return;
  const int d = sign * SE1->value();
  if (entry->Nudge(FModel, axis == 0 ? d : 0, axis == 1 ? d : 0, axis == 2 ? d : 0)) FinishPointEdit();
}

void TMainFrm::BitBtnXYZUpdateClick() {
  TLevelEntry* entry = Capability<TLevelEntry>(*FHandlers);
  if (CommandsBlocked() || !entry) return;
  auto level = [](const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().toInt(&ok);
    return ok ? v : 127;
  };
  if (entry->SetLevels(FModel, level(NEX), level(NEY), level(NEZ))) FinishPointEdit();
}

}  // namespace orvane
