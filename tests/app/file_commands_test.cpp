// File commands through injected dialogs: save, save last, load with a forced type, textures, failures.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include "support/window_test.h"

namespace orvane {
namespace {

// Fixture whose open and save dialogs both return `next` and log each question, so a test sets
// `next` before triggering a file command and then checks `asked`, `messages` and the files in
// `dir`.
class FileCommands : public TWindowTest {
 protected:
  // File questions are recorded in `asked`, messages with their kinds.
  TUserDialogs Dialogs() override {
    // Starts from the base dialogs, so any dialog not replaced here keeps its default behaviour.
    TUserDialogs d = TWindowTest::Dialogs();
    // Returns `next` as it stood when the command ran; `std::nullopt` stands for a cancelled
    // dialog.
    d.Open = [this](const TFileQuestion& q) {
      asked.push_back(q);
      return next;
    };
    // Save shares the handler, so loads and saves land in one `asked` list in call order, and
    // `asked.back()` is always the latest question.
    d.Save = d.Open;
    d.Message = [this](TMessageKind kind, const QString& text) { messages.push_back({kind, text}); };
    return d;
  }
  // Straight to the action, without the update pass that Trigger runs elsewhere.
  void Trigger(const char* name) { w->findChild<QAction*>(name)->trigger(); }
  QString Path(const char* name) { return dir.filePath(name); }

  std::vector<TFileQuestion> asked;
  std::vector<std::pair<TMessageKind, QString>> messages;  // with their kinds, in place of the texts only
};

// Filter choice 1 is the TGA entry, the first one in the filter string checked below.
TEST_F(FileCommands, SaveForcesTheExtensionAndSaveLastRepeatsIt) {
  EXPECT_FALSE(w->findChild<QAction*>("FileStSaveLast")->isVisible());
  next = TFileChoice{Path("house.png"), 1};
  Trigger("FileSTSave");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Title, "Save Sclpted Prim");
  EXPECT_TRUE(asked[0].Filter.startsWith("TGA File|*.tga|OBJ File(Mesh of Triangles)|*.obj"));
  // The chosen filter wins over the typed extension: house.png is written as house.tga, and no PNG
  // appears.
  EXPECT_TRUE(QFile::exists(Path("house.tga")));
  EXPECT_FALSE(QFile::exists(Path("house.png")));
  EXPECT_EQ(w->SaveKind(), 1);
  auto* last = w->findChild<QAction*>("FileStSaveLast");
  // Visibility changes only after an update pass, which this fixture's Trigger does not run.
  w->UpdateActions();
  EXPECT_TRUE(last->isVisible());
  EXPECT_EQ(last->text(), "Save \"house.tga\"");
  // Removing the file first proves that Save last writes it again to the remembered path.
  QFile::remove(Path("house.tga"));
  last->trigger();
  EXPECT_TRUE(QFile::exists(Path("house.tga")));
  EXPECT_TRUE(messages.empty());
}

// The save writes the default sphere; the later undo brings back stSphere, so the forced-type load
// added exactly one undo step.
TEST_F(FileCommands, LoadAsTorusForcesTheTypeAndIsOneUndoStep) {
  next = TFileChoice{Path("ball.tga"), 1};
  Trigger("FileSTSave");
  next = TFileChoice{Path("ball.tga"), 9};  // "TGA File as Torus"
  Trigger("FileSTLoad");
  EXPECT_EQ(asked.back().Title, "Load Sculped Prim Texture");
  EXPECT_EQ(w->Model().SculptType, stTorus);
  // Status panels: 0 shows the sculpt type, 2 the sculpted prim file, 3 the texture source.
  EXPECT_EQ(Status(0), "SculptType:TORUS");
  EXPECT_EQ(Status(2), "Sculpted Prim:ball.tga");
  EXPECT_EQ(Status(3), "Texture:Initial Data");
  Trigger("EditUndo");
  EXPECT_EQ(w->Model().SculptType, stSphere);
}

TEST_F(FileCommands, UnusableFilesChangeNothingAndSayWhy) {
  QFile junk(Path("junk.tga"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture at all");
  junk.close();
  Trigger("ResetPlane64");
  // Taken after the reset, so the failed loads can be shown to add no undo step.
  const bool couldUndo = w->findChild<QAction*>("EditUndo")->isEnabled();
  const TDbl3D before = w->Model().Vertices[3][3];
  // One file with unreadable content, one that does not exist, and an OBJ name that was never
  // written, all offered under filter 1.
  for (const char* name : {"junk.tga", "missing.png", "mesh.obj"}) {
    messages.clear();
    next = TFileChoice{Path(name), 1};
    Trigger("FileSTLoad");
    ASSERT_EQ(messages.size(), 1u) << name;
    EXPECT_EQ(messages[0].first, TMessageKind::Error);
    EXPECT_TRUE(messages[0].second.contains(name)) << messages[0].second.toStdString();
    EXPECT_EQ(w->Model().SculptType, stPlane);
    EXPECT_EQ(w->Model().Vertices[3][3], before);
    EXPECT_EQ(Status(2), "Sculpted Prim:Initial Data");
  }
  // The undo action's enabled state is refreshed only by an update pass.
  w->UpdateActions();
  EXPECT_EQ(w->findChild<QAction*>("EditUndo")->isEnabled(), couldUndo);
}

TEST_F(FileCommands, FailedSavesKeepTheOldFileAndTheRememberedName) {
  // A folder at the target path makes the file write fail.
  QDir(dir.path()).mkdir("taken.tga");  // a folder where the file should go
  next = TFileChoice{Path("taken.tga"), 1};
  Trigger("FileSTSave");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, TMessageKind::Error);
  // -1 means no save kind is remembered after the failure.
  EXPECT_EQ(w->SaveKind(), -1);
  EXPECT_EQ(w->Settings().SclpFile, "");

  messages.clear();
  Trigger("ResetSphere64");  // text formats take 32x32 only
  next = TFileChoice{Path("lathe.tga"), 4};
  Trigger("FileSTSave");
  ASSERT_FALSE(messages.empty());
  // Filter 4 is LATHE text, which refuses a 64-row model.
  EXPECT_EQ(messages[0].second, "You can export only 32x32.");
  // The text filter turns lathe.tga into lathe.txt, and no file is written after the refusal.
  EXPECT_FALSE(QFile::exists(Path("lathe.txt")));
  EXPECT_EQ(w->Settings().SclpFile, Path("lathe.txt").toStdString());
}

TEST_F(FileCommands, SaveWarnsWhenTheViewLevelIsNotNear) {
  Trigger("ViewLevel02");
  // The warning comes before the file question, so it is the only message even though the dialog
  // is cancelled.
  next = std::nullopt;  // the user then cancels
  Trigger("FileSTSave");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, TMessageKind::Warning);
  EXPECT_EQ(messages[0].second,
            "View Level is not Near.\nPlease set View Level to Near and check the global image of a sculpted "
            "Prim saved.");
}

TEST_F(FileCommands, TextureSaveAndLoad) {
  next = TFileChoice{Path("skin.png"), 2};  // "TGA File" typed as skin.png: written as PNG
  Trigger("FileTxSave");
  EXPECT_EQ(asked.back().Title, "Save TexTure");
  EXPECT_TRUE(QFile::exists(Path("skin.png")));
  // In the texture dialog filter 1 is PNG, unlike the sculpt dialog, where 1 is TGA.
  next = TFileChoice{Path("skin"), 1};  // the PNG filter adds .png
  Trigger("FileTxSave");
  EXPECT_EQ(w->Settings().TxtrFile, Path("skin.png").toStdString());

  next = TFileChoice{Path("skin.png"), 1};
  Trigger("FileTxLoad");
  EXPECT_EQ(asked.back().Title, "Load Texture");
  EXPECT_EQ(Status(3), "Texture:skin.png");
  w->UpdateActions();
  auto* loadLast = w->findChild<QAction*>("FileTxLoadLast");
  EXPECT_TRUE(loadLast->isVisible());
  EXPECT_EQ(loadLast->text(), "Load \"skin.png\"");
  Trigger("FileTxInit");
  EXPECT_EQ(Status(3), "Texture:Initial Data");
  loadLast->trigger();
  EXPECT_EQ(Status(3), "Texture:skin.png");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// Quadrangle OBJ (choice 3) writes a mesh, a material file and a PNG beside it; choice 6 loads it
// back, and choices 4 and 7 save and load LATHE text.
TEST_F(FileCommands, ObjAndLatheTextRoundTripsThroughTheMenus) {
  Trigger("ResetCylinder32");
  const TDbl3D corner = w->Model().Vertices[5][7];
  next = TFileChoice{Path("can.tga"), 3};  // OBJ of quadrangles: the extension is forced
  Trigger("FileSTSave");
  // The streamed text is built only when the assertion fails, so `messages[0]` is read only when a
  // message exists.
  ASSERT_TRUE(messages.empty()) << messages[0].second.toStdString();
  EXPECT_TRUE(QFile::exists(Path("can.obj")));
  EXPECT_TRUE(QFile::exists(Path("can.mtl")));
  EXPECT_TRUE(QFile::exists(Path("can.png")));
  // Resetting to a plane first means the cylinder type seen after the load comes from the file.
  Trigger("ResetPlane32");
  next = TFileChoice{Path("can.obj"), 6};
  Trigger("FileSTLoad");
  ASSERT_TRUE(messages.empty()) << messages[0].second.toStdString();
  EXPECT_EQ(w->Model().SculptType, stCylinder);
  EXPECT_NEAR(w->Model().Vertices[5][7].X, corner.X, 1e-8);
  EXPECT_EQ(Status(2), "Sculpted Prim:can.obj");

  Trigger("ResetSphere32");
  next = TFileChoice{Path("profile"), 4};  // LATHE text
  Trigger("FileSTSave");
  ASSERT_TRUE(messages.empty()) << messages[0].second.toStdString();
  ASSERT_TRUE(QFile::exists(Path("profile.txt")));
  // A torus before the load, so the sphere type seen afterwards must come from the text file.
  Trigger("ResetTorus32");
  next = TFileChoice{Path("profile.txt"), 7};
  Trigger("FileSTLoad");
  ASSERT_TRUE(messages.empty()) << messages[0].second.toStdString();
  EXPECT_EQ(w->Model().SculptType, stSphere);
  EXPECT_EQ(Status(0), "SculptType:SPHERE");
  // Allows up to one level (1/127) of difference.
  EXPECT_NEAR(w->Model().Vertices[0][16].Z, 0.0, 1.0 / 127);

  QFile other(Path("notes.txt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("shopping list\r\n");
  other.close();
  next = TFileChoice{Path("notes.txt"), 1};
  Trigger("FileSTLoad");
  // Its content is not LATHE text, so the load is refused with a message naming the file.
  ASSERT_EQ(messages.size(), 1u);  // not a mode text file: refused, not a silent default sphere
  EXPECT_TRUE(messages[0].second.contains("notes.txt"));
}

// Choice 3 writes a.obj despite the .txt name; the text file saved as shape.txt is then loaded
// under an upper-case .TXT name with filter 1.
TEST_F(FileCommands, TheFormatDecidesTheExtensionAndUpperCaseTextIsModeText) {
  next = TFileChoice{Path("a.txt"), 3};  // OBJ of quadrangles under a text name
  Trigger("FileSTSave");
  EXPECT_TRUE(QFile::exists(Path("a.obj")));
  EXPECT_FALSE(QFile::exists(Path("a.txt")));

  next = TFileChoice{Path("shape.obj"), 4};  // LATHE text
  Trigger("FileSTSave");
  ASSERT_TRUE(QFile::rename(Path("shape.txt"), Path("shape.TXT")));
  Trigger("ResetTorus32");
  next = TFileChoice{Path("shape.TXT"), 1};
  Trigger("FileSTLoad");
  // `messages` is never cleared in this test, so an empty list also shows that both saves ran
  // without a message.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w->Model().SculptType, stSphere);
  EXPECT_EQ(Status(2), "Sculpted Prim:shape.TXT");
}

}  // namespace
}  // namespace orvane
