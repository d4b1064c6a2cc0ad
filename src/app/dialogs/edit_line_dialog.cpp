/*
 * Lets the user tick which grid columns and rows the CLAY mode uses, editing a caller-owned
 * TClayLines in place. Fill stores the sculpt type and grid size, keeps a copy of the flags for
 * Retry, and builds one checkable item per listed column and row. SetChecks copies flags into
 * ticks, and WriteBack copies ticks into flags and keeps the seam and pole lines consistent.
 * Reverse and Retry change the flags at once and re-tick, while OK runs WriteBack. Fill, or
 * Execute, must run before any button is used, because Lines is set only there.
 */
#include "app/dialogs/edit_line_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "drawing/grid_labels.h"

namespace orvane {

TEditLineDlg::TEditLineDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("EditLineDlg");
  setWindowTitle("Edit Line");
  setModal(true);
  setSizeGripEnabled(true);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Columns:", this), 0, 0);
  layout->addWidget(new QLabel("Rows:", this), 0, 1);
  CLBLnI = new QListWidget(this);
  CLBLnI->setObjectName("CLBLnI");
  CLBlnJ = new QListWidget(this);
  CLBlnJ->setObjectName("CLBlnJ");
  layout->addWidget(CLBLnI, 1, 0);
  layout->addWidget(CLBlnJ, 1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  Reverse = buttons->addButton("Reverse", QDialogButtonBox::ActionRole);
  Retry = buttons->addButton("Retry", QDialogButtonBox::ActionRole);
  layout->addWidget(buttons, 2, 0, 1, 2);

  connect(Reverse, &QPushButton::clicked, this, [this] {
    // Every flag is flipped, including the seam column and the pole or wrap rows that the lists
    // leave out; XOR with 1 turns 1 into 0 and 0 into 1.
    for (int i = 0; i < ColumnCount; ++i) Lines->ClayColumnLines[i] ^= 1;
    for (int j = 0; j < RowCount; ++j) Lines->ClayRowLines[j] ^= 1;
    SetChecks();
  });
  connect(Retry, &QPushButton::clicked, this, [this] {
    *Lines = Saved;
    SetChecks();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // Ticks are written back before accept, so the caller sees them once exec returns.
    WriteBack();
    accept();
  });
}

// SPHERE rows start after the pole.
int TEditLineDlg::RowOffset() const { return Type == stSphere ? 1 : 0; }

// The seam column repeats column 0 except on a PLANE.
int TEditLineDlg::ColumnItems() const { return Type == stPlane ? ColumnCount : ColumnCount - 1; }

// A sphere leaves out both pole rows and a torus leaves out its last row. With 32 rows, a sphere
// lists 30, a torus 31 and a plane 32.
int TEditLineDlg::RowItems() const {
  switch (Type) {
    case stSphere: return RowCount - 2;
    case stTorus: return RowCount - 1;
    default: return RowCount;
  }
}

void TEditLineDlg::Fill(int sculptType, TClayLines& lines, const TGridGeometry& grid) {
  Type = sculptType;
  ColumnCount = grid.ColumnCount;
  RowCount = grid.RowCount;
  Lines = &lines;
  Saved = lines;
  CLBLnI->clear();
  CLBlnJ->clear();
  auto add = [](QListWidget* list, const std::string& label, int n) {
    // Each label ends in the parity digit of its index, so index 3 gets '1'.
    auto* item = new QListWidgetItem(QString::fromStdString(label + char('0' + n % 2)), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  };
  for (int n = 0; n < ColumnItems(); ++n) add(CLBLnI, ColumnLabel(grid, n), n);
  // For a sphere, item k is row k + 1, so the first item is row 1, just past the pole.
  for (int k = 0; k < RowItems(); ++k) add(CLBlnJ, RowLabel(grid, k + RowOffset()), k + RowOffset());
  SetChecks();
}

void TEditLineDlg::Execute(int sculptType, TClayLines& lines, const TGridGeometry& grid) {
  Fill(sculptType, lines, grid);
  exec();
}

// Columns are listed as the view shows them, mirrored.
void TEditLineDlg::SetChecks() {
  auto state = [](std::uint8_t flag) { return flag == 1 ? Qt::Checked : Qt::Unchecked; };
  // Item n shows column ColumnCount - 1 - n. With 32 columns, item 0 is column 31, and except on a
  // plane the list stops at column 1.
  for (int n = 0; n < CLBLnI->count(); ++n)
    CLBLnI->item(n)->setCheckState(state(Lines->ClayColumnLines[ColumnCount - 1 - n]));
  for (int k = 0; k < CLBlnJ->count(); ++k) CLBlnJ->item(k)->setCheckState(state(Lines->ClayRowLines[k + RowOffset()]));
}

void TEditLineDlg::WriteBack() {
  auto flag = [](QListWidgetItem* item) -> std::uint8_t { return item->checkState() == Qt::Checked ? 1 : 0; };
  for (int n = 0; n < CLBLnI->count(); ++n) Lines->ClayColumnLines[ColumnCount - 1 - n] = flag(CLBLnI->item(n));
  for (int k = 0; k < CLBlnJ->count(); ++k) Lines->ClayRowLines[k + RowOffset()] = flag(CLBlnJ->item(k));
  // Column 0 is not listed except on a plane, so it takes the flag of its seam partner, the last
  // column.
  if (Type != stPlane) Lines->ClayColumnLines[0] = Lines->ClayColumnLines[ColumnCount - 1];
  if (Type == stSphere) {
    // The poles are always used.
    Lines->ClayRowLines[0] = 1;
    Lines->ClayRowLines[RowCount - 1] = 1;
  }
  // A torus's last row is not listed, so it copies row 0 to keep the wrap closed.
  if (Type == stTorus) Lines->ClayRowLines[RowCount - 1] = Lines->ClayRowLines[0];
}

}  // namespace orvane
