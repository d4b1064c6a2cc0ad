// Mode text files through File > Save and Load in the real window: EXTRUDE text written from
// its tab and read back into another model; broken or unmarked text files of every kind are
// refused with an error box that names the file, and nothing changes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTabBar>
#include <QTest>

#include "modes/extrude/extrude.h"
#include "support/window_test.h"

namespace orvane {
namespace {

// Fixture that keeps every message with its kind, so the load tests can demand exactly one Error.
// It writes its input files into dir.
class ModeTextFiles : public TWindowTest {
 protected:
  // Messages are kept with their kinds.
  TUserDialogs Dialogs() override {
    TUserDialogs d = TWindowTest::Dialogs();
    d.Message = [this](TMessageKind kind, const QString& text) { messages.push_back({kind, text}); };
    return d;
  }
  // Returns the full path. The QFile closes when it leaves scope, so the file is complete before
  // Trigger loads it.
  QString Write(const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // The four status bar texts, compared as a whole to prove that a refused load leaves all of them
  // as they were.
  QStringList StatusTexts() {
    QStringList texts;
    for (int k = 0; k < 4; ++k) texts << Status(k);
    return texts;
  }

  std::vector<std::pair<TMessageKind, QString>> messages;  // with their kinds, in place of the texts only
};

// Drags EXTRUDE vertex 6,8 by (20, 30) pixels, saves it, and loads the file into a torus. The
// loaded file rebuilds a 32x32 sphere that carries the dragged cap.
TEST_F(ModeTextFiles, ExtrudeTextSavedFromItsTabLoadsBackIntoAnotherModel) {
  ShowTab(emExtrude);
  auto& extrude = *dynamic_cast<TExtrudeMode*>(w->ModeObject(emExtrude));
  const TDbl3D& p = w->Model().Vertices[6][8];
  const QPoint at(extrude.ViewX(p.X), extrude.ViewY(p.Y));
  QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(Image(), at + QPoint(20, 30));
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 30));
  const TDbl3D cap = w->Model().Vertices[6][8], inner = w->Model().Vertices[6][3];

  // The name has no extension; the save adds .txt, as the next check shows.
  next = TFileChoice{dir.filePath("outline"), 5};  // EXTRUDE text
  Trigger("FileSTSave");
  // messages[0] is read only when the assertion fails, that is, when the vector is not empty.
  ASSERT_TRUE(messages.empty()) << messages[0].second.toStdString();
  ASSERT_TRUE(QFile::exists(dir.filePath("outline.txt")));

  Trigger("ResetTorus64");
  ASSERT_EQ(w->Model().SculptType, stTorus);
  // The model, tabs and mode all come from the loaded text and replace the torus.
  next = TFileChoice{dir.filePath("outline.txt"), 1};
  Trigger("FileSTLoad");
  ASSERT_TRUE(messages.empty()) << messages[0].second.toStdString();
  const TSculptData& m = w->Model();
  EXPECT_EQ(m.SculptType, stSphere);
  EXPECT_EQ(m.Aspect, ar32x32);
  EXPECT_EQ(TabTexts(), (QStringList{"LATHE", "EXTRUDE", "BEND", "HOOP", "CLAY", "Bitmap", "Texture"}));
  EXPECT_EQ(w->Mode(), emLathe);
  EXPECT_EQ(StatusTexts()[2], "Sculpted Prim:outline.txt");
  EXPECT_NEAR(m.Vertices[6][8].X, cap.X, 1e-12);
  EXPECT_NEAR(m.Vertices[6][8].Y, cap.Y, 1e-12);
  EXPECT_NEAR(m.Vertices[6][3].X, inner.X, 1e-12);
  // The top cap and the wall come back from the bottom cap.
  EXPECT_NEAR(m.Vertices[6][24].X, cap.X, 1e-12);
  EXPECT_NEAR(m.Vertices[6][16].Y, cap.Y, 1e-12);
}

// Each of four bad files must give one Error message naming the file and leave model, grid,
// history, tabs and status untouched.
TEST_F(ModeTextFiles, ABrokenOrUnmarkedFileChangesNothingAndShowsAnErrorBox) {
  Trigger("ResetCylinder16");
  ShowTab(emExtrude);
  // Something to undo, so the history has a shape of its own.
  auto& extrude = *dynamic_cast<TExtrudeMode*>(w->ModeObject(emExtrude));
  // Drags column 2 of the grid's ExtrudeRow by (-10, 10) pixels, leaving one undo step that must
  // survive the failed loads.
  const int row = w->Grid().ExtrudeRow;
  const TDbl3D start = w->Model().Vertices[2][row];
  const QPoint at(extrude.ViewX(start.X), extrude.ViewY(start.Y));
  QTest::mousePress(Image(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(Image(), at + QPoint(-10, 10));
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, at + QPoint(-10, 10));

  // Marked EXTRUDE and LATHE blocks with 100 and 40 lines, a BEND block with one line, and text
  // with no marker. The test expects every one to be refused.
  QByteArray extrudeShort = "--EXTRUDE DATA V3\r\n";
  for (int n = 0; n < 100; ++n) extrudeShort += "100\t120\r\n";
  extrudeShort += "--END OF EXTRUDE DATA V3\r\n";
  QByteArray latheLong = "--LATHE DATA V3\r\n";
  for (int n = 0; n < 40; ++n) latheLong += "60\t100\r\n";
  latheLong += "--END OF LATHE DATA V3\r\n";
  const struct {
    const char* File;
    QByteArray Text;
  } cases[] = {
      {"short_extrude.txt", extrudeShort},
      {"long_lathe.txt", latheLong},
      {"bend_one_line.txt", "--BEND DATA V1\r\n128\t128\r\n--END OF BEND DATA V1\r\n"},
      {"no_marker.txt", "a shopping list\r\n1\t2\r\n"},
  };
  for (const auto& c : cases) {
    // Copies the model to the heap, so every vertex and selection flag can be compared after the
    // load.
    const auto before = std::make_unique<TSculptData>(w->Model());
    const int current = w->History().Current, newest = w->History().Newest;
    const auto valid = w->History().Valid;
    const QStringList tabs = TabTexts(), status = StatusTexts();
    const int tab = Tabs()->currentIndex();
    const TGridGeometry grid = w->Grid();
    messages.clear();
    next = TFileChoice{Write(c.File, c.Text), 1};
    Trigger("FileSTLoad");
    ASSERT_EQ(messages.size(), 1u) << c.File;
    EXPECT_EQ(messages[0].first, TMessageKind::Error) << c.File;
    EXPECT_TRUE(messages[0].second.contains(c.File)) << messages[0].second.toStdString();
    const TSculptData& m = w->Model();
    EXPECT_EQ(m.SculptType, before->SculptType) << c.File;
    EXPECT_EQ(m.Aspect, before->Aspect) << c.File;
    EXPECT_EQ(w->Grid().ColumnCount, grid.ColumnCount) << c.File;
    EXPECT_EQ(w->Grid().ExtrudeRow, grid.ExtrudeRow) << c.File;
    int differ = 0;
    // Counts cells where the vertex or its selection flag changed, over the whole kGridCapacity
    // square and not only the grid in use.
    for (int i = 0; i < kGridCapacity; ++i)
      for (int k = 0; k < kGridCapacity; ++k)
        differ += m.Vertices[i][k] == before->Vertices[i][k] && m.Selected[i][k] == before->Selected[i][k] ? 0 : 1;
    EXPECT_EQ(differ, 0) << c.File;
    // Unchanged Current, Newest and Valid show that a refused load records no undo step.
    EXPECT_EQ(w->History().Current, current) << c.File;
    EXPECT_EQ(w->History().Newest, newest) << c.File;
    EXPECT_EQ(w->History().Valid, valid) << c.File;
    EXPECT_EQ(TabTexts(), tabs) << c.File;
    EXPECT_EQ(Tabs()->currentIndex(), tab) << c.File;
    EXPECT_EQ(w->Mode(), emExtrude) << c.File;
    EXPECT_EQ(StatusTexts(), status) << c.File;
  }
  // The edit before the loads is still the one undo takes back.
  ASSERT_NE(w->Model().Vertices[2][row], start);
  Trigger("EditUndo");
  EXPECT_EQ(w->Model().Vertices[2][row], start);
}

}  // namespace
}  // namespace orvane
