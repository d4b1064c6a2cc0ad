// The main window under test with its dialogs answered by the test: what the mode tab tests
// share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include <QAction>
#include <QSize>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/file_dialogs.h"
#include "app/edit_image.h"
#include "app/main_window.h"

namespace orvane {

// Saves the widget when ORVANE_SCREENSHOTS names a folder, for looking at by eye.
inline void Screenshot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOTS");
  if (!folder.isEmpty()) widget->grab().save(folder + "/" + name + ".png");
}

class TWindowTest : public testing::Test {
 protected:
  void SetUp() override { OpenWindow(); }

  // File dialogs answer `next`, messages are kept in `messages`, unsaved work is discarded;
  // a valid size is set before the window is shown.
  void OpenWindow(QSize size = QSize()) {
    w = std::make_unique<TMainFrm>(TMainFrmOptions{dir.filePath("orvane.ini")});
    TUserDialogs d;
    d.Open = [this](const TFileQuestion&) { return next; };
    d.Save = d.Open;
    d.Message = [this](TMessageKind, const QString& text) { messages.push_back(text); };
    d.AskSave = [](const QString&) { return TSaveAnswer::Discard; };
    w->SetUserDialogs(d);
    if (size.isValid()) w->resize(size);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  }
  void ShowTab(TEditMode mode) {
    const auto& modes = w->TabModes();
    const auto it = std::find(modes.begin(), modes.end(), mode);
    ASSERT_NE(it, modes.end());
    w->findChild<QTabBar*>("TabControl")->setCurrentIndex(int(it - modes.begin()));
    ASSERT_EQ(w->Mode(), mode);
  }
  TEditImage* Image() { return w->findChild<TEditImage*>("Image"); }
  void Trigger(const char* name) {
    w->UpdateActions();
    QAction* a = w->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
  }
  int Steps() const { return w->History().Current; }

  QTemporaryDir dir;
  std::unique_ptr<TMainFrm> w;
  std::optional<TFileChoice> next;
  QStringList messages;
};

}  // namespace orvane
