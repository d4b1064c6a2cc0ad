/*
 * Lets the user tick marks for either the columns or the rows of the grid, writing each tick
 * straight into a caller-owned TMarkArray. Fill lists the lines from first up to the count, then
 * SetChecks copies the marks into ticks, taking columns in mirrored order. A tick the user changes
 * runs WriteBack, which copies all ticks back, fixes the line left off the list and calls Refresh.
 * The buttons run the caller's commands and then re-tick from the marks. The Filling flag keeps
 * ticks set by code from being written back.
 */
#include "app/dialogs/sides_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/grid_labels.h"

namespace orvane {

TSidesDlg::TSidesDlg(TSidesCommands commands, QWidget* parent) : QDialog(parent), Commands(std::move(commands)) {
  setObjectName("SidesDlg");
  setWindowTitle("Sides");
  setModal(true);
  auto* layout = new QHBoxLayout(this);
  CheckListBox1 = new QListWidget(this);
  CheckListBox1->setObjectName("CheckListBox1");
  layout->addWidget(CheckListBox1);
  auto* buttons = new QVBoxLayout;
  const char* captions[] = {"Select &All", "Select &None", "&Reverse", "Smooth", "Close"};
  for (int k = 0; k < 5; ++k) {
    Buttons[k] = new QPushButton(captions[k], this);
    buttons->addWidget(Buttons[k]);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  Buttons[4]->setDefault(true);

  connect(Buttons[0], &QPushButton::clicked, this, [this] { RunAndRecheck(Commands.SelectAll); });
  connect(Buttons[1], &QPushButton::clicked, this, [this] { RunAndRecheck(Commands.SelectNone); });
  connect(Buttons[2], &QPushButton::clicked, this, [this] { RunAndRecheck(Commands.Reverse); });
  connect(Buttons[3], &QPushButton::clicked, this, [this] { RunAndRecheck(Commands.Smooth); });
  connect(Buttons[4], &QPushButton::clicked, this, &QDialog::accept);
  connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
    if (!Filling) WriteBack();
  });
}

void TSidesDlg::Fill(bool columns, int first, TMarkArray& marks, const TGridGeometry& grid) {
  Columns = columns;
  First = first;
  Marks = &marks;
  ColumnCount = grid.ColumnCount;
  RowCount = grid.RowCount;
  Filling = true;
  CheckListBox1->clear();
  // Items run from first up to count - 1, so first = 1 leaves one line off the list: row 0, or
  // column ColumnCount - 1 once mirrored.
  const int count = columns ? ColumnCount : RowCount;
  for (int n = first; n < count; ++n) {
    const std::string label = (columns ? ColumnLabel(grid, n) : RowLabel(grid, n)) + char('0' + n % 2);
    auto* item = new QListWidgetItem(QString::fromStdString(label), CheckListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  }
  Filling = false;
  SetChecks();
}

void TSidesDlg::Execute(bool columns, int first, TMarkArray& marks, const TGridGeometry& grid) {
  Fill(columns, first, marks, grid);
  exec();
}

// Columns are listed as the view shows them, mirrored.
int TSidesDlg::MarkIndex(int k) const {
  const int n = First + k;
  // With 32 columns and First 1, item 0 is mark 30 and the last item is mark 0.
  return Columns ? ColumnCount - 1 - n : n;
}

void TSidesDlg::SetChecks() {
  // setCheckState emits itemChanged, so the flag is raised to keep the itemChanged handler from
  // running WriteBack.
  Filling = true;
  for (int k = 0; k < CheckListBox1->count(); ++k)
    CheckListBox1->item(k)->setCheckState((*Marks)[MarkIndex(k)] == 1 ? Qt::Checked : Qt::Unchecked);
  Filling = false;
}

void TSidesDlg::WriteBack() {
  for (int k = 0; k < CheckListBox1->count(); ++k)
    (*Marks)[MarkIndex(k)] = CheckListBox1->item(k)->checkState() == Qt::Checked ? 1 : 0;
  // The one line the list leaves out follows its partner across the seam.
  if (First == 1) {
    // Columns copy mark 0 into the last mark, and rows copy the last mark into mark 0.
    if (Columns) (*Marks)[ColumnCount - 1] = (*Marks)[0];
    else (*Marks)[0] = (*Marks)[RowCount - 1];
  }
  // Refresh is optional and runs after every write-back.
  if (Commands.Refresh) Commands.Refresh();
}

void TSidesDlg::RunAndRecheck(const std::function<void()>& command) {
  // A command the caller left empty is skipped, and re-ticking waits until Fill has set Marks.
  if (command) command();
  if (Marks) SetChecks();
}

}  // namespace orvane
