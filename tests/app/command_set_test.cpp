// The command set in the window: menus, captions, shortcuts, what runs and what is recorded.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "app/dialogs/edit_line_dialog.h"
#include "app/dialogs/sides_dialog.h"
#include "app/commands/command_rules.h"
#include "grid/marks.h"
#include "support/window_test.h"

namespace orvane {
namespace {

// A mode whose commands report what they were asked and change one vertex when told to.
class TCommandProbe : public TBlankMode, public TSectionCursor, public TLineChoice {
 public:
  using TBlankMode::TBlankMode;
  // Records "Rotate" with the degrees asked for through Ran, so the call list shows what the
  // window passed and the return value says whether the model changed.
  bool Rotate(TSculptData& m, double degrees) override { return Ran("Rotate", degrees, m); }
  // Tag and degrees are packed into one number as tag * 1000 + degrees, so one recorded value
  // carries both; for example a tag of -1 with -60 degrees is stored as -1060, the value the Twist
  // check expects.
  bool Twist(TSculptData& m, int tag, double degrees) override { return Ran("Twist", tag * 1000 + degrees, m); }
  // The corner count is recorded as the value; the Pillar test expects 4.
  bool Pillar(TSculptData& m, int corners) override { return Ran("Pillar", corners, m); }
  bool Smooth(TSculptData& m, double radius) override { return Ran("Smooth", radius, m); }
  // Copy gets the model read-only, so it only records the call and reports success without
  // touching any vertex.
  bool Copy(const TSculptData&) override {
    Calls.push_back({"Copy", 0});
    return true;
  }
  bool Paste(TSculptData& m) override { return Ran("Paste", 0, m); }
  // Cursor returns a reference to Row, so the window can move the probe's cursor by writing
  // through it.
  int& Cursor() override { return Row; }
  void StepSection(const TSculptData&, bool) override {}
  std::string SectionLabel() const override { return "00"; }
  // SectionMarks hands out Marks by reference; the Sides menu commands write into it and the tests
  // read the result back from Marks.
  TMarkArray& SectionMarks() override { return Marks; }
  // Standing in for LATHE, the probe's lines are columns as LATHE's are.
  bool SectionsAreColumns() const override { return Traits().Key == "LATHE"; }
  // The Edit Line dialog writes into FLines through this reference, which is how the test later
  // sees the checked rows.
  TClayLines& Lines() override { return FLines; }

  // When false, every command routed through Ran reports no change and leaves the model alone, so
  // a test can check that nothing is recorded.
  bool Changes = true;
  // Each command call appends its name and value in call order; Copy always records 0.
  std::vector<std::pair<std::string, double>> Calls;
  // Value-initialised, so every mark starts at 0 before a Sides command sets any.
  TMarkArray Marks{};
  TClayLines FLines;
  int Row = 0;

 private:
  // Shared body of the editing commands: it records the call and, when Changes is set, nudges
  // vertex [4][4] so the history has a real difference to store and undo.
  bool Ran(const char* name, double value, TSculptData& m) {
    Calls.push_back({name, value});
    if (Changes) m.Vertices[4][4].Z += 0.25;
    return Changes;
  }
};

class CommandSet : public TWindowTest {
 protected:
  // Activating the window lets QTest key clicks reach the window's shortcuts.
  void SetUp() override {
    OpenWindow();
    ActivateWindow();
  }
  // The save question is recorded and answered with `answer`.
  TUserDialogs Dialogs() override {
    // Starts from the base dialogs so every other prompt keeps its usual test behaviour and only
    // AskSave is replaced.
    TUserDialogs d = TWindowTest::Dialogs();
    // Each save question is appended to questions, and `answer` is read at call time, so a test
    // can change it between commands.
    d.AskSave = [this](const QString& text) {
      questions.push_back(text);
      return answer;
    };
    return d;
  }
  // Commands run even when not offered: tests check that they then do nothing.
  bool Offered(const QAction&) const override { return true; }
  // Installs a probe in place of the mode's real object, with the window's grid and settings and a
  // null third context member.
  TCommandProbe* Probe(TEditMode mode) {
    auto probe = std::make_unique<TCommandProbe>(
        TModeContext{const_cast<TGridGeometry&>(w->Grid()), const_cast<TAppSettings&>(w->Settings()), nullptr},
        w->ModeObject(mode)->Traits());
    // The raw pointer is taken before the unique_ptr is moved into the window; it stays usable
    // until that mode is replaced again.
    TCommandProbe* raw = probe.get();
    w->SetMode(mode, std::move(probe));
    return raw;
  }
  // Puts the real mode back in place of a probe.
  void RestoreMode(TEditMode mode) {
    // A complete mode set is built, but only the entry for `mode` is moved into the window; the
    // rest are dropped at the end of the call.
    TModeSet modes = CreateModes(TModeContext{const_cast<TGridGeometry&>(w->Grid()),
                                              const_cast<TAppSettings&>(w->Settings()),
                                              const_cast<TViewState*>(&w->ViewState()),
                                              const_cast<TTextureSet*>(&w->Textures())});
    w->SetMode(mode, std::move(modes[mode]));
  }
  // The history index wraps at kHistorySize, which is why the tests compare against (newest + n) %
  // kHistorySize.
  int Newest() const { return w->History().Newest; }
  QStringList Captions(QMenu* menu) {
    QStringList out;
    // Separators become "-" so the expected caption lists show where the dividers sit.
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? "-" : a->text());
    return out;
  }

  // Discard by default, so commands that ask about saving go on without writing anything unless a
  // test says otherwise.
  TSaveAnswer answer = TSaveAnswer::Discard;
  std::vector<QString> questions;
};

TEST_F(CommandSet, MenuBarsAndMenusInOrder) {
  auto titles = [](QMenuBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) out << a->text();
    return out;
  };
  // The first menu bar holds only the Texture menu; the second holds the rest in the order listed.
  EXPECT_EQ(titles(w->findChild<QMenuBar*>("ActionMainMenuBar1")), QStringList{"&Texture"});
  EXPECT_EQ(titles(w->findChild<QMenuBar*>("ActionMainMenuBar2")),
            (QStringList{"&File", "&Edit", "&Shape", "&View", "S&ides", "Se&ction", "&Help"}));
  // The captions are read after UpdateActions, so state-dependent captions such as the mirror ones
  // match the current model.
  w->UpdateActions();
  // Each menu is reached as the parent of one of its actions, here EditUndo for the Edit menu.
  EXPECT_EQ(Captions(qobject_cast<QMenu*>(Action("EditUndo")->parent())),
            (QStringList{"&Undo", "&Redo", "-", "R&otate+", "Ro&tate-", "&Horizontal Align", "&Vertical Align",
                         "&Equal Intervals", "E&qual Curves", "T&Wist+", "TW&ist-", "&Same Width", "O&ptimize",
                         "F&lip Horizontal ", "&Flip Vertical ", "&Maximize", "Mirror &80-GG from 00-7G",
                         "Mirror &08-GG from 00-G7", "I&nside Out", "Offset", "M&agnet", "Loc&k / Unlock",
                         "Sele&ct", "Smooth"}));
  EXPECT_EQ(Captions(qobject_cast<QMenu*>(Action("ShapeCylinder")->parent())),
            (QStringList{"C&ylinder", "&Prism", "P&illar", "Pe&ntagon", "H&exagon", "&Heptagon", "&Octagon",
                         "&Fill Pillar", "C&ushion", "-", "Be&vel", "&Ball", "&Cap", "Cone"}));
  EXPECT_EQ(Captions(qobject_cast<QMenu*>(Action("ViewDispCtrl")->parent())),
            (QStringList{"&Zoom", "&Grid", "Dis&p Mesh", "&Symmetry", "Level of &Detail", "Second &Life LOD",
                         "&Edit Line...", "-", "D&isp Background", "&Load Background...", "-", "&Fit 3D View",
                         "S&haded"}));
  EXPECT_EQ(Captions(qobject_cast<QMenu*>(Action("ViewSlLodHigh")->parent())),
            (QStringList{"&High", "&Medium", "L&ow", "Lo&west", "O&ff", "-", "Upload &Check..."}));
  EXPECT_EQ(Captions(qobject_cast<QMenu*>(Action("SidesAll")->parent())),
            (QStringList{"Select &All", "Select &None", "&Reverse", "-", "Every &16 point", "Every &8 point",
                         "Every &4 point", "Every &2 point", "&Every 1 point", "-", "&Custom", "&Smooth"}));
  EXPECT_EQ(Captions(qobject_cast<QMenu*>(Action("BendSection0")->parent())),
            (QStringList{"Normal", "Chamfer", "SQUARE", "ROUND", "ROUND-SQUARE1", "ROUND-SQUARE2", "BLADE"}));
  // The popup menu reuses Edit commands in its own order, with Smooth placed before the twists.
  EXPECT_EQ(Captions(w->findChild<QMenu*>("PopupMenu1")),
            (QStringList{"Loc&k / Unlock", "Sele&ct", "R&otate+", "Ro&tate-", "&Horizontal Align",
                         "&Vertical Align", "&Equal Intervals", "E&qual Curves", "Smooth", "T&Wist+", "TW&ist-",
                         "&Same Width", "M&agnet"}));
  // Only the section types from SQUARE on have a drawn outline.
  EXPECT_TRUE(Action("BendSection1")->icon().isNull());
  EXPECT_FALSE(Action("BendSection2")->icon().isNull());
  // Every rule names an action or submenu that exists.
  for (std::string_view name : RuledCommands())
    EXPECT_NE(w->findChild<QAction*>(QString::fromUtf8(name.data(), name.size())), nullptr) << name;
}

TEST_F(CommandSet, ShortcutsAreTheListedOnesAndUnique) {
  const std::map<QString, QString> expected = {
      {"Ctrl+Z", "EditUndo"},       {"Ctrl+Y", "EditRedo"},     {"Ctrl+R", "EditRotate0"},
      {"Ctrl+T", "EditRotate1"},    {"Ctrl+W", "EditHorizontal"}, {"Ctrl+E", "EditVertical"},
      {"Ctrl+D", "EditEqual"},      {"Ctrl+L", "EditLock"},     {"Ctrl+A", "ActSelectAll"},
      {"Ctrl+N", "ActSelectNone"},  {"Ctrl+F", "EditSmooth"},   {"Ctrl+S", "FileStSaveLast"},
      {"Ctrl+Alt+S", "FileSTSave"}, {"Ctrl+C", "EditCopy"},     {"Ctrl+V", "EditPaste"}};
  std::map<QString, QString> found;
  // Every action in the window is scanned; a key already in found means a second action uses it,
  // and the message names both.
  for (QAction* a : w->findChildren<QAction*>()) {
    if (a->shortcut().isEmpty()) continue;
    // toString gives the text form such as "Ctrl+Z", which is what the keys of expected are
    // written in.
    const QString key = a->shortcut().toString();
    EXPECT_FALSE(found.count(key)) << key.toStdString() << " on " << found[key].toStdString() << " and "
                                   << a->objectName().toStdString();
    found[key] = a->objectName();
  }
  // Comparing whole maps fails on any missing, extra or reassigned shortcut.
  EXPECT_EQ(found, expected);
}

TEST_F(CommandSet, NewTorus64x16) {
  // Starting in the Texture tab shows that a new model also switches the mode to LATHE.
  ShowTab(emTexture);
  Trigger("ResetTorus64");
  EXPECT_EQ(w->Model().SculptType, stTorus);
  EXPECT_EQ(w->Model().Aspect, ar64x16);
  EXPECT_EQ(w->Mode(), emLathe);
  EXPECT_EQ(w->findChild<QTabBar*>("TabControl")->tabText(0), "LATHE");
  EXPECT_EQ(w->findChild<QLabel*>("StatusPanel3")->text(), "Texture:Initial Data");
  w->UpdateActions();
  // Both the type item and the size item of the new model are checked; the other types and sizes
  // are not.
  EXPECT_TRUE(Action("ResetTorus")->isChecked());
  EXPECT_FALSE(Action("ResetSphere")->isChecked());
  EXPECT_TRUE(Action("ResetTorus64")->isChecked());
  EXPECT_FALSE(Action("ResetTorus32")->isChecked());
  EXPECT_FALSE(Action("ResetSphere64")->isChecked());
  // A new model is a history step, so Undo becomes available.
  EXPECT_TRUE(Action("EditUndo")->isEnabled());
  // The mirror captions name the middle of the new aspect: 65 columns, 17 rows.
  EXPECT_EQ(Action("EditHorizontalMirror")->text(), "Mirror &00-GG from 00-FG");
  EXPECT_EQ(Action("EditVerticalMirror")->text(), "Mirror &04-GG from 00-G3");
  // Going back to a 32 sphere brings back the captions of the default model.
  Trigger("ResetSphere32");
  EXPECT_EQ(Action("EditHorizontalMirror")->text(), "Mirror &80-GG from 00-7G");
  EXPECT_EQ(Action("EditVerticalMirror")->text(), "Mirror &08-GG from 00-G7");
}

TEST_F(CommandSet, TextureTabKeepsOnlyHistoryLockAndSelect) {
  // Selecting everything first means the commands that stay enabled have something to act on.
  Trigger("ActSelectAll");
  ShowTab(emTexture);
  w->UpdateActions();
  for (const char* name : {"EditRotate0", "EditHorizontal", "EditVertical", "EditEqual", "EditSmooth",
                           "EditFlipHorizontal", "EditMaximize", "EditHorizontalMirror", "EditInsideOut", "EditOffset",
                           "EditMagnet", "ShapeBall", "ShapeFillPillar"})
    EXPECT_FALSE(Action(name)->isVisible()) << name;
  // Pillar is disabled rather than hidden in this tab.
  EXPECT_FALSE(Action("ShapePillar")->isEnabled());
  for (const char* name : {"EditUndo", "EditLock", "ActSelectNone"}) EXPECT_TRUE(Action(name)->isEnabled()) << name;
  // Shortcuts of hidden commands change nothing either.
  const int newest = Newest();
  // Ctrl+F is EditSmooth's shortcut.
  QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Newest(), newest);
}

TEST_F(CommandSet, ModeCommandsRunWithTheirArgumentsAndRecordOnlyWhatRan) {
  TCommandProbe* lathe = Probe(emLathe);
  ShowTab(emLathe);
  Trigger("ActSelectAll");
  int newest = Newest();
  Trigger("EditRotate1");  // RotateDegree 30 by default
  ASSERT_EQ(lathe->Calls.size(), 1u);
  // EditRotate1 is Rotate-, so the mode gets the default 30 degrees negated.
  EXPECT_EQ(lathe->Calls[0], (std::pair<std::string, double>{"Rotate", -30}));
  EXPECT_EQ(Newest(), (newest + 1) % kHistorySize);

  // A mode without the operation records nothing.
  lathe->Changes = false;
  newest = Newest();
  Trigger("EditRotate0");
  EXPECT_EQ(Newest(), newest);
  // The mode is still asked; only the recording is skipped because it reported no change.
  EXPECT_EQ(lathe->Calls.size(), 2u);

  // TWist on a SPHERE in LATHE needs a selection: without one the mode is not asked.
  Trigger("ActSelectNone");
  newest = Newest();
  Trigger("EditTWist0");
  // Calls stays at 2, showing the window never reached the mode without a selection.
  EXPECT_EQ(lathe->Calls.size(), 2u);
  EXPECT_EQ(Newest(), newest);
  Trigger("ActSelectAll");
  Trigger("EditTwist1");
  EXPECT_EQ(lathe->Calls.back(), (std::pair<std::string, double>{"Twist", -1000 - 60}));
}

TEST_F(CommandSet, PillarLeavesTwoEntriesAndIsOffOnACylinderInLathe) {
  TCommandProbe* lathe = Probe(emLathe);
  ShowTab(emLathe);
  // Vertex [4][4] is the one the probe changes, so it shows which history step holds the edit.
  const TDbl3D before = w->Model().Vertices[4][4];
  const int newest = Newest();
  Trigger("ShapePillar");
  ASSERT_EQ(lathe->Calls.size(), 1u);
  // With no extra input the pillar is asked for four corners.
  EXPECT_EQ(lathe->Calls[0].second, 4);
  EXPECT_EQ(Newest(), (newest + 2) % kHistorySize);
  const TDbl3D after = w->Model().Vertices[4][4];
  Trigger("EditUndo");  // the first step shows no change
  EXPECT_EQ(w->Model().Vertices[4][4], after);
  Trigger("EditUndo");
  EXPECT_EQ(w->Model().Vertices[4][4], before);

  // The model is replaced by a cylinder and a fresh probe is installed before checking that Pillar
  // is off.
  Trigger("ResetCylinder32");
  lathe = Probe(emLathe);
  ShowTab(emLathe);
  w->UpdateActions();
  EXPECT_FALSE(Action("ShapePillar")->isEnabled());
  Action("ShapePillar")->trigger();
  EXPECT_TRUE(lathe->Calls.empty());
}

TEST_F(CommandSet, SmoothAndMagnetInTheBitmapTabUseTheGridOperations) {
  TCommandProbe* bitmap = Probe(emBitmap);
  ShowTab(emBitmap);
  Trigger("ActSelectAll");
  // In the Bitmap tab Ctrl+F reaches the mode's Smooth with the GaussRadius setting as its radius.
  QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(bitmap->Calls.size(), 1u);
  EXPECT_EQ(bitmap->Calls[0], (std::pair<std::string, double>{"Smooth", w->Settings().GaussRadius}));

  // Copy and Paste have only their shortcuts; Paste waits for a Copy.
  QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
  // Paste before any Copy does not reach the mode.
  EXPECT_EQ(bitmap->Calls.size(), 1u);
  QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(bitmap->Calls.size(), 3u);
  EXPECT_EQ(bitmap->Calls[1].first, "Copy");
  EXPECT_EQ(bitmap->Calls[2].first, "Paste");

  // Magnet pulls toward the selection centre with the Bitmap mode's whole-grid operation.
  RestoreMode(emBitmap);
  const int newest = Newest();
  Trigger("EditMagnet");
  EXPECT_EQ(Newest(), (newest + 1) % kHistorySize);
}

TEST_F(CommandSet, SidesMenuEditsTheModeMarks) {
  TCommandProbe* lathe = Probe(emLathe);
  ShowTab(emLathe);
  // The marks come in alternating blocks of four: 0..3 marked, 4..7 not, 8..11 marked, and so on,
  // as the checks below spell out.
  Trigger("Sides04");
  for (int i : {0, 3, 8, 11, 16}) EXPECT_EQ(lathe->Marks[i], 1) << i;
  for (int i : {4, 7, 12, 15}) EXPECT_EQ(lathe->Marks[i], 0) << i;
  // Reverse flips every mark, so 0 becomes unmarked and 4 marked.
  Trigger("SidesReverse");
  EXPECT_EQ(lathe->Marks[0], 0);
  EXPECT_EQ(lathe->Marks[4], 1);
  Trigger("SidesAll");
  // Select All marks every one of the kGridCapacity entries.
  EXPECT_EQ(CountMarks(lathe->Marks), kGridCapacity);
  // Outside LATHE, EXTRUDE and HOOP the menu is off.
  ShowTab(emBitmap);
  w->UpdateActions();
  EXPECT_FALSE(Action("MenuSides")->isEnabled());
}

TEST_F(CommandSet, SidesCustomAndEditLineOpenOnTheModeData) {
  TCommandProbe* lathe = Probe(emLathe);
  ShowTab(emLathe);
  int items = -1;
  // The zero-delay timer fires once the modal dialog's event loop is running, so this lambda edits
  // and closes the dialog that Trigger is waiting on.
  QTimer::singleShot(0, w.get(), [&] {
    auto* dialog = w->findChild<TSidesDlg*>();
    items = dialog->List()->count();
    dialog->List()->item(0)->setCheckState(Qt::Checked);  // label index 1: column 31
    dialog->accept();
  });
  Trigger("SidesCustom");
  // The Sides dialog lists 32 entries for the default model.
  EXPECT_EQ(items, 32);
  EXPECT_EQ(lathe->Marks[31], 1);
  // Only the checked entry's column is marked; its neighbour stays clear.
  EXPECT_EQ(lathe->Marks[30], 0);

  TCommandProbe* clay = Probe(emClay);
  ShowTab(emClay);
  const int newest = Newest();
  QTimer::singleShot(0, w.get(), [&] {
    auto* dialog = w->findChild<TEditLineDlg*>();
    items = dialog->Rows()->count();
    dialog->Rows()->item(2)->setCheckState(Qt::Checked);  // row 3
    dialog->WriteBack();  // what OK does
    dialog->accept();
  });
  Trigger("ViewEditLine");
  // The Edit Line dialog lists 31 rows.
  EXPECT_EQ(items, 31);
  EXPECT_EQ(clay->FLines.ClayRowLines[3], 1);
  // Checking row 3 sets both entry 3 and entry 32 of ClayRowLines.
  EXPECT_EQ(clay->FLines.ClayRowLines[32], 1);
  // Writing the lines back is one history step.
  EXPECT_EQ(Newest(), (newest + 1) % kHistorySize);
}

TEST_F(CommandSet, SectionTypesAreChosenInTheBendTab) {
  ShowTab(emBend);
  Trigger("BendSection4");
  // The chosen type is read back through BendSectionType.
  EXPECT_EQ(BendSectionType(), 4);
  w->UpdateActions();
  EXPECT_TRUE(Action("BendSection4")->isChecked());
  EXPECT_FALSE(Action("BendSection0")->isChecked());
  ShowTab(emLathe);
  Trigger("BendSection2");  // not offered outside BEND
  // The type chosen in BEND is kept unchanged.
  EXPECT_EQ(BendSectionType(), 4);
}

TEST_F(CommandSet, ChangedWorkIsOfferedForSavingBeforeItIsReplaced) {
  // Unchanged: New, Load and closing ask nothing.
  Trigger("ResetPlane32");
  EXPECT_TRUE(questions.empty());
  EXPECT_FALSE(w->Modified());

  Trigger("EditInsideOut");  // a PLANE opens in CLAY; any whole-grid edit is work
  ASSERT_TRUE(w->Modified());
  // Cancel on the save question must stop the command that asked it.
  answer = TSaveAnswer::Cancel;
  Trigger("ResetSphere32");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Save changes to the sculpted prim?");
  EXPECT_EQ(w->Model().SculptType, stPlane);  // Cancel stops the command
  // The next file dialog will pick x.png, but the save question comes first and Cancel stops the
  // load too.
  next = TFileChoice{dir.filePath("x.png"), 1};
  Trigger("FileSTLoad");
  EXPECT_EQ(questions.size(), 2u);
  // close() returns false and the window stays open, since Cancel refuses the close.
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());

  // Save writes the file through the Save dialog, then the command goes on.
  answer = TSaveAnswer::Save;
  next = TFileChoice{dir.filePath("work.tga"), 1};
  // Save writes work.tga through the Save dialog and then the reset goes ahead to a 64x16 sphere.
  Trigger("ResetSphere64");
  EXPECT_TRUE(QFile::exists(dir.filePath("work.tga")));
  EXPECT_EQ(w->Model().Aspect, ar64x16);

  // An edit undone leaves nothing to save; a selection is not work.
  EXPECT_FALSE(w->Modified());
  Trigger("EditInsideOut");
  EXPECT_TRUE(w->Modified());
  Trigger("EditUndo");
  // Undoing the only edit returns to the saved state, so there is nothing left to save.
  EXPECT_FALSE(w->Modified());
  Trigger("ActSelectAll");
  EXPECT_FALSE(w->Modified());

  // Discard goes on without saving.
  Trigger("EditInsideOut");
  answer = TSaveAnswer::Discard;
  const std::size_t asked = questions.size();
  // Discard lets the close go ahead after one more question.
  EXPECT_TRUE(w->close());
  EXPECT_EQ(questions.size(), asked + 1);
}

TEST_F(CommandSet, AFailedSaveInThePromptKeepsTheWork) {
  Trigger("EditInsideOut");
  answer = TSaveAnswer::Save;
  // The folder does not exist, so writing the file fails.
  next = TFileChoice{dir.filePath("missing-folder/work.tga"), 1};
  // The failed save refuses the close, reports one message and keeps the model marked as changed.
  EXPECT_FALSE(w->close());
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(w->Modified());
}

}  // namespace
}  // namespace orvane
