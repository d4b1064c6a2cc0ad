/*
 * Builds the menus, the context menu and the shortcut-only actions from the command table, and
 * keeps each action's state in step with the editor. The constructor walks the table in order,
 * tracking the menu open at each nesting level, and records every created action with its row;
 * rows skipped here never get an action. The context menu is then assembled from those records.
 * Update evaluates each row's rule against the active mode, narrows it by the row's Refine, and
 * sets checks and captions. Opening a built menu or running a command calls the editor's
 * UpdateActions.
 */
#include "app/commands/command_menus.h"

#include <algorithm>
#include <map>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "app/editor.h"
#include "modes/contract/capabilities.h"

namespace orvane {

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A section outline in black on white, t across 0 .. 15 and h around the middle line 7.5.
QIcon SectionIcon(const TDPoints& profile) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  QPolygonF outline;
  // Profile X from 0 to 1 spans 0 to 15 pixels, and Y from 1 to -1 spans top to bottom; a point
  // (0.5, 1) lands at (7.5, 0).
  for (const TDPoint& point : profile) outline << QPointF(point.X * 15, 7.5 - point.Y * 7.5);
  p.drawPolyline(outline);
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

// The first mode in the set that exposes section types supplies them; null modes are skipped, and
// null is returned when no mode does.
const TSectionTypes* SectionTypesOf(const TModeSet& modes) {
  for (const auto& mode : modes)
    if (const TSectionTypes* types = mode ? Capability<TSectionTypes>(*mode) : nullptr) return types;
  return nullptr;
}

}  // namespace

TCommandMenus::TCommandMenus(TEditor& editor, QMenuBar* previewBar, QMenuBar* mainBar, QWidget* window)
    : QObject(window), FEditor(editor) {
  std::vector<QMenu*> open;  // the menu open at each level
  for (const TCommandRow& row : CommandTable())
    if (QAction* action = AddRow(row, open, previewBar, mainBar, window)) FActions.push_back({&row, action});
  BuildContextMenu(window);
}

QAction* TCommandMenus::AddRow(const TCommandRow& row, std::vector<QMenu*>& open, QMenuBar* previewBar,
                               QMenuBar* mainBar, QWidget* window) {
  const int level = row.Level;
  // Resizing drops the menus of deeper levels, so a row nests under the most recent menu one level
  // up; a separator at level 0 adds nothing.
  open.resize(level + 1);
  QMenu* parent = level > 0 ? open[level - 1] : nullptr;
  if (row.Kind == TRowKind::Separator) {
    if (parent) parent->addSeparator();
    return nullptr;
  }
  QString caption = Text(row.Caption);
  QIcon icon;
  if (row.NamedBySection) {
    const TSectionTypes* types = SectionTypesOf(FEditor.Modes());
    // Section-named rows without a matching section type get no action and are left out of
    // FActions.
    if (!types || row.Tag >= types->SectionTypeCount()) return nullptr;
    caption = Text(types->SectionTypeName(row.Tag));
    const TDPoints outline = types->SectionTypeOutline(row.Tag);
    if (!outline.empty()) icon = SectionIcon(outline);
  }
  QAction* action = nullptr;
  if (row.Kind == TRowKind::Menu) {
    QMenu* menu = parent ? parent->addMenu(caption) : (row.Bar == TBar::Preview ? previewBar : mainBar)->addMenu(caption);
    connect(menu, &QMenu::aboutToShow, this, [this] { FEditor.UpdateActions(); });
    open[level] = menu;
    action = menu->menuAction();
    // The menu object takes a Menu suffix so its name differs from the one given to its action
    // below.
    if (!row.Name.empty()) menu->setObjectName(Text(row.Name) + "Menu");
  } else if (parent) {
    action = parent->addAction(caption);
  } else {
    // Reached by its shortcut only.
    action = new QAction(caption, window);
    window->addAction(action);
  }
  action->setObjectName(Text(row.Name));
  action->setData(row.Tag);
  if (!icon.isNull()) action->setIcon(icon);
  if (row.Key != 0) {
    action->setShortcut(QKeySequence(QKeyCombination::fromCombined(row.Key)));
    // WindowShortcut lets the key fire anywhere in the window, including for actions that sit in
    // no menu.
    action->setShortcutContext(Qt::WindowShortcut);
  }
  if (row.Checked) {
    action->setCheckable(true);
    // The checked rows of one menu form a group in which one is checked.
    if (row.Radio && parent) {
      auto* group = parent->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
      if (!group) group = new QActionGroup(parent);
      group->addAction(action);
    }
  }
  // The lambda holds a reference to the table row, just as FActions holds its address.
  if (row.Run) connect(action, &QAction::triggered, this, [this, &row] { Trigger(row); });
  return action;
}

void TCommandMenus::Trigger(const TCommandRow& row) {
  row.Run(FEditor, row);
  // Checks, captions and states follow what the command did (or refused to do).
  FEditor.UpdateActions();
}

void TCommandMenus::BuildContextMenu(QWidget* window) {
  FContextMenu = new QMenu(window);
  FContextMenu->setObjectName("PopupMenu1");
  connect(FContextMenu, &QMenu::aboutToShow, this, [this] { FEditor.UpdateActions(); });
  std::map<int, QAction*> places;
  for (const auto& [row, action] : FActions)
    if (row->Popup > 0) places[row->Popup] = action;
  // The map orders entries by place number rather than table order, and a later row with the same
  // place replaces an earlier one.
  for (const auto& [place, action] : places) {
    if (QMenu* menu = action->menu()) FContextMenu->addMenu(menu);
    else FContextMenu->addAction(action);
  }
}

void TCommandMenus::Update() {
  TMode& mode = FEditor.ActiveMode();
  const TCommandContext context = FEditor.CommandContext();
  for (const auto& [row, action] : FActions) {
    TCommandState state = StateOf(row->Rule, mode, context);
    if (row->Refine) {
      const TCommandState more = row->Refine(FEditor);
      // Both must agree: a rule that shows and enables the command, narrowed by a Refine returning
      // Enabled false, leaves it visible but disabled.
      state = {state.Visible && more.Visible, state.Enabled && more.Enabled};
    }
    action->setVisible(state.Visible);
    action->setEnabled(state.Enabled);
    if (row->Checked) action->setChecked(row->Checked(FEditor, *row));
    if (row->Text) action->setText(row->Text(FEditor));
  }
}

}  // namespace orvane
