// The menu bars, the edit view's context menu and the shortcut-only commands, built from
// the command table, and the update pass that gives every action its state.
#pragma once

#include <utility>
#include <vector>

#include <QObject>

#include "app/commands/command_table.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace orvane {

class TEditor;

class TCommandMenus : public QObject {
  Q_OBJECT
 public:
  // Builds every row of the table: menus of level 0 on their bar, shortcut-only commands
  // on the window.
  TCommandMenus(TEditor& editor, QMenuBar* previewBar, QMenuBar* mainBar, QWidget* window);

  // The edit view's context menu: the rows with a place in it, in that order.
  QMenu* ContextMenu() const { return FContextMenu; }
  // Shown, offered and checked states and the captions that follow the model, for every row.
  void Update();

 private:
  QAction* AddRow(const TCommandRow& row, std::vector<QMenu*>& open, QMenuBar* previewBar, QMenuBar* mainBar,
                  QWidget* window);
  void Trigger(const TCommandRow& row);
  void BuildContextMenu(QWidget* window);

  TEditor& FEditor;
  std::vector<std::pair<const TCommandRow*, QAction*>> FActions;
  QMenu* FContextMenu = nullptr;
};

}  // namespace orvane
