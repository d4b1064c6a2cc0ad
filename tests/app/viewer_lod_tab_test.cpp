// View > Second Life LOD in the real window: the preview shows the viewer's mesh at a level,
// the status bar names it, edits follow, the texture stays; Upload Check shows the check.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <numbers>

#include "app/render/preview_view.h"
#include "grid/sculpt_data.h"
#include "pictures/sculpt_map_qimage.h"
#include "support/window_test.h"

namespace orvane {
namespace {

// A vase turned on the lathe: a closed foot, a round belly, a narrow neck and a flared lip.
void BuildVase(TSculptData& m, TGridGeometry& g) {
  ResetModel(m, g, stCylinder, ar32x32);
  for (int i = 0; i < g.ColumnCount; ++i) {
    const double a = 2.0 * std::numbers::pi * (i % (g.ColumnCount - 1)) / (g.ColumnCount - 1);
    for (int j = 0; j < g.RowCount; ++j) {
      const double u = double(j) / (g.RowCount - 1);
      const double lip = std::max(0.0, (u - 0.8) / 0.2);
      const double r = j == 0 ? 0.0 : 0.22 + 0.55 * std::exp(-std::pow((u - 0.35) / 0.22, 2)) + 0.3 * lip * lip;
      m.Vertices[i][j] = {r * std::cos(a), r * std::sin(a), 1.8 * u - 0.9};
    }
  }
  Stitch(m, g);
}

class ViewerLodTab : public TWindowTest {
 protected:
  // Each test opens the window itself, with its own TGA Save Size.
  void SetUp() override {}
  void Open(int tgaSize = 128) {
    QSettings(SettingsPath(), QSettings::IniFormat).setValue("Setup/TgaSize", tgaSize);
    OpenWindow();
    WaitForUpload();
  }
  // Messages are kept with their kinds; the question before a lossy save is recorded and
  // answered with `goOn`.
  TUserDialogs Dialogs() override {
    TUserDialogs d = TWindowTest::Dialogs();
    d.Message = [this](TMessageKind kind, const QString& text) { messages.push_back({kind, text}); };
    d.AskGoOn = [this](const QString& text) {
      questions.push_back(text);
      return goOn;
    };
    return d;
  }
  // Straight to the action, without the update pass, then until the preview has the result.
  void Trigger(const char* name) {
    auto* a = w->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
    WaitForUpload();
  }
  QLabel* LodStatus() { return w->findChild<QLabel*>("StatusViewerLod"); }
  int Vertices() { return w->Preview()->Mesh().VertexCount(); }
  void LoadVase() {
    auto m = std::make_unique<TSculptData>();
    TGridGeometry g;
    BuildVase(*m, g);
    QString name = dir.filePath("vase.tga");
    TAppSettings s;
    s.FileOverWrite = true;
    ASSERT_TRUE(SaveSculptMap(*m, g, name, s, [](const QString&) {}));
    next = TFileChoice{name, 11};  // "TGA File as Cylinder"
    Trigger("FileSTLoad");
    ASSERT_EQ(w->Model().SculptType, stCylinder);
  }
  void Shot(const QString& name) {
    const QString folder = qEnvironmentVariable("ORVANE_SHOT_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w->grab().save(QDir(folder).filePath(name + "_window.png"));
    w->Preview()->grabFramebuffer().save(QDir(folder).filePath(name + ".png"));
  }

  std::vector<std::pair<TMessageKind, QString>> messages;  // with their kinds, in place of the texts only
  std::vector<QString> questions;
  bool goOn = true;
};

TEST_F(ViewerLodTab, EachLevelShowsTheViewersMeshAndNamesItsFaces) {
  Open();
  EXPECT_EQ(w->ViewerLod(), -1);
  EXPECT_TRUE(w->findChild<QAction*>("ViewSlLodOff")->isChecked());
  EXPECT_FALSE(LodStatus()->isVisible());
  EXPECT_EQ(Vertices(), 33 * 33);
  const QImage texture = w->Preview()->Texture();
  const int uploads = w->TextureUploads();

  struct TCase {
    const char* Action;
    int Points;  // a side
    const char* Status;
  };
  const TCase cases[] = {{"ViewSlLodHigh", 33, "SL High 32\u00D732 faces"},
                         {"ViewSlLodMedium", 17, "SL Medium 16\u00D716 faces"},
                         {"ViewSlLodLow", 9, "SL Low 8\u00D78 faces"},
                         {"ViewSlLodLowest", 7, "SL Lowest 6\u00D76 faces"}};
  for (const TCase& c : cases) {
    Trigger(c.Action);
    EXPECT_TRUE(w->findChild<QAction*>(c.Action)->isChecked()) << c.Action;
    EXPECT_EQ(Vertices(), c.Points * c.Points) << c.Action;
    EXPECT_TRUE(LodStatus()->isVisible()) << c.Action;
    EXPECT_EQ(LodStatus()->text(), QString::fromUtf8(c.Status));
  }
  // The texture is not touched by the level.
  EXPECT_EQ(w->TextureUploads(), uploads);
  EXPECT_EQ(w->Preview()->Texture(), texture);

  // Edits reach the viewer's mesh, and the View Level has no say over it.
  const std::vector<float> before = w->Preview()->Mesh().Positions;
  Trigger("EditInsideOut");
  EXPECT_NE(w->Preview()->Mesh().Positions, before);
  Trigger("ViewLevel04");
  EXPECT_EQ(Vertices(), 49);

  Trigger("ViewSlLodOff");
  EXPECT_FALSE(LodStatus()->isVisible());
  EXPECT_EQ(Vertices(), 9 * 9);  // back to the View Level's own mesh
}

TEST_F(ViewerLodTab, TheMeshFollowsTheSaveSize) {
  // A 64 x 16 grid saved at 64 is 128 x 32 pixels: still 1024 vertices at High.
  Open(64);
  Trigger("ResetSphere64");
  Trigger("ViewSlLodHigh");
  EXPECT_EQ(LodStatus()->text(), QString::fromUtf8("SL High 64\u00D716 faces"));
  EXPECT_EQ(Vertices(), 65 * 17);
  Trigger("ViewSlLodLowest");
  EXPECT_EQ(LodStatus()->text(), QString::fromUtf8("SL Lowest 9\u00D74 faces"));
}

TEST_F(ViewerLodTab, UploadCheckShowsTheBlockForTheMapAsSavedNow) {
  Open(256);
  Trigger("ViewSlCheck");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, TMessageKind::Information);
  const QString& text = messages[0].second;
  EXPECT_TRUE(text.startsWith("The sculpt map as File > Save writes it now (TGA Save Size 256, Second Life axes):"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("High    32x32 faces   ok"));
  EXPECT_TRUE(text.contains("storage: lossy: 256x256 pixels"));
  EXPECT_TRUE(text.contains("facing: outward"));
  EXPECT_TRUE(text.contains("result: 1 problem"));
}

TEST_F(ViewerLodTab, ALatheVaseAtEachLevel) {
  Open();
  LoadVase();
  EXPECT_EQ(w->Mode(), emLathe);
  Shot("vase_off");
  const char* levels[] = {"High", "Medium", "Low", "Lowest"};
  std::vector<std::vector<float>> meshes;
  for (const char* level : levels) {
    Trigger(qPrintable(QString("ViewSlLod") + level));
    meshes.push_back(w->Preview()->Mesh().Positions);
    Shot(QString("vase_") + level);
  }
  // Every level is a mesh of its own.
  for (std::size_t k = 1; k < meshes.size(); ++k) EXPECT_NE(meshes[k], meshes[k - 1]);
  Trigger("ViewSlCheck");
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().second.contains("facing: outward")) << messages.back().second.toStdString();
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

using LossySaveWarning = ViewerLodTab;

TEST_F(LossySaveWarning, AMapOverTheLosslessLimitAsksFirstAndCanBeStopped) {
  Open(256);
  const QString path = dir.filePath("big.tga");
  next = TFileChoice{path, 1};
  goOn = false;
  Trigger("FileSTSave");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].startsWith("The sculpt map will be 256 x 256 pixels, more than the 128 x 128 pixels (16384)"))
      << questions[0].toStdString();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(w->SaveKind(), -1);

  goOn = true;
  Trigger("FileSTSave");
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(w->SaveKind(), 1);
  // Save Last asks again; an OBJ is not a map and is not asked about.
  QFile::remove(path);
  goOn = false;
  Trigger("FileStSaveLast");
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_FALSE(QFile::exists(path));
  next = TFileChoice{dir.filePath("big.obj"), 2};
  Trigger("FileSTSave");
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_TRUE(QFile::exists(dir.filePath("big.obj")));
}

TEST_F(LossySaveWarning, MapsWithinTheLimitAreSavedWithoutAQuestion) {
  for (int aspect : {0, 1, 3, 6}) {
    Open(128);
    Trigger(aspect == 0 ? "ResetSphere32" : aspect == 1 ? "ResetSphere64" : aspect == 3 ? "ResetSphere256" : "ResetSphere4");
    next = TFileChoice{dir.filePath(QString("m%1.tga").arg(aspect)), 1};
    Trigger("FileSTSave");
    EXPECT_TRUE(questions.empty()) << aspect;
    EXPECT_TRUE(QFile::exists(dir.filePath(QString("m%1.tga").arg(aspect))));
  }
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST_F(ViewerLodTab, TheCheckBoxOfThePlatformDialogs) {
  Open(256);
  w->SetUserDialogs(PlatformDialogs(w.get()));
  QString shown;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The box is modal: look at it and close it from the event loop it runs.
  QTimer::singleShot(200, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text();
    icon = box->icon();
    const QString folder = qEnvironmentVariable("ORVANE_SHOT_DIR");
    if (!folder.isEmpty()) box->grab().save(QDir(folder).filePath("upload_check_box.png"));
    box->accept();
  });
  w->findChild<QAction*>("ViewSlCheck")->trigger();
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_TRUE(shown.contains("storage: lossy: 256x256 pixels")) << shown.toStdString();
}

}  // namespace
}  // namespace orvane
