// The mode controls along the bottom: CLAY view planes and the section cursor buttons.
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

#include "app/main_window.h"
#include "drawing/view_transform.h"
#include "modes/bitmap/bitmap_points.h"

namespace orvane {

void TMainFrm::SBXYZClick(int plane) {
  if (CommandsBlocked()) return;
  FSettings.ClayMode = plane;
  RefreshView();
}

void TMainFrm::UpdateLineButton() {
  int* cursor = FHandlers->SectionCursor();
  TMarkArray* marks = FHandlers->SectionMarks();
  spBtnGLk->setChecked(cursor && marks && *cursor >= 0 && *cursor < kGridCapacity && (*marks)[*cursor] == 1);
  if (cursor) spBtnGLk->setText(QString::fromStdString(FHandlers->SectionLabel()));
}

void TMainFrm::spBtnGLkClick() {
  if (CommandsBlocked()) return;
  int* cursor = FHandlers->SectionCursor();
  TMarkArray* marks = FHandlers->SectionMarks();
  if (cursor && marks && *cursor >= 0 && *cursor < kGridCapacity) (*marks)[*cursor] = (*marks)[*cursor] == 1 ? 0 : 1;
  UpdateLineButton();
}

// "<" and ">": the mode steps its own cursor by its own wrap rule.
void TMainFrm::StepSection(bool up) {
  if (CommandsBlocked() || !FHandlers->SectionCursor()) return;
  FHandlers->StepSection(FModel, up);
  RefreshView();
  ScrollIntoView(FHandlers->SectionArea(FModel));
}

}  // namespace orvane

namespace orvane {

// The three level fields show the one selected vertex; with any other count they are off.
void TMainFrm::UpdatePointFields() {
  for (QLineEdit* e : {NEX, NEY, NEZ}) e->setEnabled(false);
  int i = 0, j = 0;
  if (FModel.SelectedCount != 1 || !FirstSelectedVertex(FModel, FGrid, i, j)) return;
  const auto levels = VertexLevels(FModel.Vertices, i, j);
  QLineEdit* fields[] = {NEX, NEY, NEZ};
  for (int k = 0; k < 3; ++k) {
    fields[k]->setText(QString::number(levels[k]));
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
  if (CommandsBlocked()) return;
  const int d = sign * SE1->value();
  if (FHandlers->Nudge(FModel, axis == 0 ? d : 0, axis == 1 ? d : 0, axis == 2 ? d : 0)) FinishPointEdit();
}

void TMainFrm::BitBtnXYZUpdateClick() {
  if (CommandsBlocked()) return;
  auto level = [](const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().toInt(&ok);
    return ok ? v : 127;
  };
  if (FHandlers->SetLevels(FModel, level(NEX), level(NEY), level(NEZ))) FinishPointEdit();
}

}  // namespace orvane
