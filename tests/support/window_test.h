// The main window under test with its dialogs answered by the test: what the window tests
// share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QSize>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/file_dialogs.h"
#include "app/edit_view/edit_image.h"
#include "app/main_window.h"
#include "modes/contract/capabilities.h"

namespace orvane {

// Saves the widget when ORVANE_SCREENSHOTS names a folder, for looking at by eye.
inline void Screenshot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOTS");
  if (!folder.isEmpty()) widget->grab().save(folder + "/" + name + ".png");
}

class TWindowTest : public testing::Test {
 protected:
  void SetUp() override { OpenWindow(); }

  // A valid size is set before the window is shown. Opening again replaces the window; the
  // new one is built before the old one is gone, so reset `w` first for a restart that reads
  // what the old one stored at exit.
  void OpenWindow(QSize size = QSize()) {
    MakeWindow();
    ShowWindow(size);
  }
  // Split from OpenWindow for tests that look at the window before its first show, or change
  // it before then.
  void MakeWindow() {
    w = std::make_unique<TMainFrm>(TMainFrmOptions{SettingsPath()});
    w->SetUserDialogs(Dialogs());
  }
  void ShowWindow(QSize size = QSize()) {
    if (size.isValid()) w->resize(size);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  }
  // Keyboard shortcuts reach only the active window.
  void ActivateWindow() {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  // File dialogs answer `next`, messages are kept in `messages`, unsaved work is discarded.
  // A fixture whose tests look at other answers changes them in its own override.
  virtual TUserDialogs Dialogs() {
    TUserDialogs d;
    d.Open = [this](const TFileQuestion&) { return next; };
    d.Save = d.Open;
    d.Message = [this](TMessageKind, const QString& text) { messages.push_back(text); };
    d.AskSave = [](const QString&) { return TSaveAnswer::Discard; };
    return d;
  }
  // The settings file the window reads at start and writes at exit; tests store values in it
  // before they open the window.
  QString SettingsPath() const { return dir.filePath("orvane.ini"); }

  // The next turn of the idle handler; false when none comes within five seconds.
  bool WaitIdle() {
    QSignalSpy idle(w.get(), &TMainFrm::Idle);
    return idle.wait(5000);
  }
  // Waits until the idle handler has given the preview the current mesh and texture.
  void WaitForUpload() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->MeshDirty() && !w->TextureDirty(); }, 5000));
  }

  QTabBar* Tabs() { return w->findChild<QTabBar*>("TabControl"); }
  QStringList TabTexts() {
    QStringList texts;
    for (int k = 0; k < Tabs()->count(); ++k) texts << Tabs()->tabText(k);
    return texts;
  }
  void ShowTab(TEditMode mode) {
    const auto& modes = w->TabModes();
    const auto it = std::find(modes.begin(), modes.end(), mode);
    ASSERT_NE(it, modes.end());
    Tabs()->setCurrentIndex(int(it - modes.begin()));
    ASSERT_EQ(w->Mode(), mode);
  }
  TEditImage* Image() { return w->findChild<TEditImage*>("Image"); }
  QString Status(int k) { return w->findChild<QLabel*>(QString("StatusPanel%1").arg(k))->text(); }
  QAction* Action(const char* name) {
    QAction* a = w->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // Runs a menu action after the update pass, as its menu would, once the action is offered.
  void Trigger(const char* name) {
    w->UpdateActions();
    QAction* a = w->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    ASSERT_TRUE(Offered(*a)) << name;
    a->trigger();
  }
  // What Trigger asks of an action. Some fixtures also ask that it is shown; others ask
  // nothing, because their tests run commands that are off and check that nothing happens.
  virtual bool Offered(const QAction& a) const { return a.isEnabled(); }
  int Steps() const { return w->History().Current; }
  // The section type BEND's rows are rebuilt with.
  int BendSectionType() { return Capability<TSectionTypes>(*w->ModeObject(emBend))->SectionType(); }

  QTemporaryDir dir;
  std::unique_ptr<TMainFrm> w;
  std::optional<TFileChoice> next;
  QStringList messages;
};

}  // namespace orvane
