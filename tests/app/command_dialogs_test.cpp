// The small dialogs of the commands: Sides, Edit Line and About.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/edit_line_dialog.h"
#include "app/dialogs/sides_dialog.h"
#include "grid/marks.h"

namespace orvane {
namespace {

// Called with true, the dialog lists columns. The 32 items are expected to run mirrored: the last
// item, labelled "G0", stands for mark 0. Unchecking it has to clear mark 0 and its seam partner
// 32 together, leave mark 1 alone, and run the refresh callback exactly once.
TEST(SidesDialog, ListsColumnsMirroredAndKeepsTheSeam) {
  TGridGeometry grid;
  ApplyAspect(grid, ar32x32);
  TMarkArray marks{};
  FillMarks(marks, 1);
  int refreshed = 0;
  // Only the fifth of the five callbacks is given here, and it counts refreshes. The others stay
  // empty because the test never clicks a button.
  TSidesDlg dialog({{}, {}, {}, {}, [&] { ++refreshed; }});
  dialog.Fill(true, 1, marks, grid);
  ASSERT_EQ(dialog.List()->count(), 32);  // label indexes 1 .. 32
  QListWidgetItem* last = dialog.List()->item(31);
  EXPECT_EQ(last->text(), "G0");
  last->setCheckState(Qt::Unchecked);
  EXPECT_EQ(marks[0], 0);
  EXPECT_EQ(marks[32], 0);  // the seam partner follows
  EXPECT_EQ(marks[1], 1);
  EXPECT_EQ(refreshed, 1);
}

// Called with false, the dialog lists rows 1 to 16 of a 64 x 16 grid. Row 16 is marked before
// Fill, so the test can check that its mark is copied into row 0, which the list never shows.
TEST(SidesDialog, RowsFromOneCopyTheLastRowIntoRowZero) {
  TGridGeometry grid;
  ApplyAspect(grid, ar64x16);
  TMarkArray marks{};
  marks[16] = 1;
  int selectAll = 0;
  // The first callback marks everything and counts its calls. Button(0) is expected to run it and
  // then show the new marks in the list.
  TSidesDlg dialog({[&] {
                      ++selectAll;
                      FillMarks(marks, 1);
                    },
                    {}, {}, {}, {}});
  dialog.Fill(false, 1, marks, grid);
  ASSERT_EQ(dialog.List()->count(), 16);  // rows 1 .. 16
  dialog.List()->item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(marks[3], 1);
  // Mark 0 was never set directly. It is 1 only because row 16 was marked before Fill.
  EXPECT_EQ(marks[0], 1);  // row 16's mark
  // The buttons run the window's commands and show the result.
  dialog.Button(0)->click();
  EXPECT_EQ(selectAll, 1);
  EXPECT_EQ(dialog.List()->item(0)->checkState(), Qt::Checked);
}

TEST(AboutDialog, NamesTheProgramAndItsVersion) {
  TAboutDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), "Version Infomation");
  // The expected text joins a fixed prefix to the ORVANE_VERSION macro, so the check follows
  // whatever version the build defines.
  EXPECT_EQ(dialog.VersionLabel()->text(), QString("ORVANE Ver.") + ORVANE_VERSION);
  EXPECT_FALSE(ProgramIcon().isNull());
}

TEST(EditLineDialog, SphereListsColumnsAndInnerRowsAndKeepsThePoles) {
  TGridGeometry grid;
  ApplyAspect(grid, ar32x32);
  TClayLines lines;
  // Column 30 is expected at item 2, and column 32 at item 0, so items run in reverse: item = 32 -
  // column.
  lines.ClayColumnLines[30] = 1;  // label index 2
  TEditLineDlg dialog;
  dialog.Fill(stSphere, lines, grid);
  ASSERT_EQ(dialog.Columns()->count(), 32);
  ASSERT_EQ(dialog.Rows()->count(), 31);  // rows 1 .. 31
  EXPECT_EQ(dialog.Rows()->item(0)->text(), "01");
  EXPECT_EQ(dialog.Columns()->item(2)->checkState(), Qt::Checked);
  dialog.Columns()->item(0)->setCheckState(Qt::Checked);  // column 32, the seam
  dialog.Rows()->item(4)->setCheckState(Qt::Checked);     // row 5
  dialog.WriteBack();
  EXPECT_EQ(lines.ClayColumnLines[32], 1);
  EXPECT_EQ(lines.ClayColumnLines[0], 1);  // follows its seam partner
  EXPECT_EQ(lines.ClayRowLines[5], 1);
  // Rows 0 and 32 are the poles and have no items, yet WriteBack sets both. The unchecked row 6
  // stays 0.
  EXPECT_EQ(lines.ClayRowLines[0], 1);
  EXPECT_EQ(lines.ClayRowLines[32], 1);
  EXPECT_EQ(lines.ClayRowLines[6], 0);
}

// On a TORUS, Reverse and Retry change the lines as soon as they are clicked, without WriteBack.
// Reverse flips row 0 from 1 to 0 and sets row 16 and column 64, but never touches index 65, which
// lies past the 64-column grid. Retry undoes the flip.
TEST(EditLineDialog, ReverseAndRetryWriteAtOnce) {
  TGridGeometry grid;
  ApplyAspect(grid, ar64x16);
  TClayLines lines;
  lines.ClayRowLines[0] = 1;
  TEditLineDlg dialog;
  dialog.Fill(stTorus, lines, grid);
  EXPECT_EQ(dialog.Columns()->count(), 64);
  EXPECT_EQ(dialog.Rows()->count(), 16);  // rows 0 .. 15
  dialog.ReverseButton()->click();
  EXPECT_EQ(lines.ClayRowLines[0], 0);
  EXPECT_EQ(lines.ClayRowLines[16], 1);
  EXPECT_EQ(lines.ClayColumnLines[64], 1);
  EXPECT_EQ(lines.ClayColumnLines[65], 0);  // past the grid
  // Row 1 was 0 before Reverse, so its item now shows checked.
  EXPECT_EQ(dialog.Rows()->item(1)->checkState(), Qt::Checked);
  dialog.RetryButton()->click();
  EXPECT_EQ(lines.ClayRowLines[0], 1);
  EXPECT_EQ(lines.ClayColumnLines[64], 0);
  // A TORUS keeps its last row equal to its first.
  dialog.WriteBack();
  EXPECT_EQ(lines.ClayRowLines[16], 1);
}

// A PLANE lists every index, including the last one, so 4 columns give 5 items and 256 rows give
// 257.
TEST(EditLineDialog, PlaneListsEveryColumnAndRow) {
  TGridGeometry grid;
  ApplyAspect(grid, ar4x256);
  TClayLines lines;
  TEditLineDlg dialog;
  dialog.Fill(stPlane, lines, grid);
  EXPECT_EQ(dialog.Columns()->count(), 5);
  EXPECT_EQ(dialog.Rows()->count(), 257);
}

}  // namespace
}  // namespace orvane
