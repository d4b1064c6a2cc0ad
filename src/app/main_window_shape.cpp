// The Shape, Sides, Section and Help menus, and the dialogs of Sides and Edit Line.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "app/action_helpers.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/edit_line_dialog.h"
#include "app/dialogs/sides_dialog.h"
#include "app/main_window.h"
#include "grid/marks.h"

namespace orvane {

namespace {

// A section outline in black on white, t across 0 .. 15 and h around the middle line 7.5.
QIcon SectionIcon(const TDPoints& profile) {
  // Profile X in 0..1 maps to 0..15. Profile Y in -1..1 maps to 15..0, so up is positive. For
  // example, (0.5, 1) lands at (7.5, 0) and (1, -1) at (15, 15).
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  QPolygonF outline;
  for (const TDPoint& point : profile) outline << QPointF(point.X * 15, 7.5 - point.Y * 7.5);
  p.drawPolyline(outline);
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

void TMainFrm::BuildShapeMenu(QMenuBar* bar) {
  QMenu* shape = bar->addMenu("&Shape");
  connect(shape, &QMenu::aboutToShow, this, &TMainFrm::UpdateActions);
  struct TPillar {
    const char* Caption;
    const char* Name;
    int Corners;
  };
  // Corners is both the action's tag and ShapePillarExecute's count; 0 stands for the cylinder.
  const TPillar pillars[] = {{"C&ylinder", "ShapeCylinder", 0}, {"&Prism", "ShapePrism", 3},
                             {"P&illar", "ShapePillar", 4},     {"Pe&ntagon", "ShapePentagon", 5},
                             {"H&exagon", "ShapeHexagon", 6},   {"&Heptagon", "ShapeHeptagon", 7},
                             {"&Octagon", "ShapeOctagon", 8}};
  for (const TPillar& p : pillars) {
    QAction* a = AddAction(shape, p.Caption, p.Name, {}, p.Corners);
    connect(a, &QAction::triggered, this, [this, name = p.Name, n = p.Corners] { ShapePillarExecute(name, n); });
  }
  // The presets go through AddModeCommand like the Edit mode commands. Ball, Cap and Cone share
  // ShapeBallOp and are told apart by tags 0, 1 and 2.
  auto preset = [&](const char* caption, const char* name, int tag, bool (TMainFrm::*op)(int)) {
    AddModeCommand(shape, caption, name, {}, tag, op);
  };
  preset("&Fill Pillar", "ShapeFillPillar", 0, &TMainFrm::ShapeFillPillarOp);
  preset("C&ushion", "ShapeCushion", 0, &TMainFrm::ShapeCushionOp);
  shape->addSeparator();
  preset("Be&vel", "ShapeBevel", 1, &TMainFrm::ShapeBevelOp);
  preset("&Ball", "ShapeBall", 0, &TMainFrm::ShapeBallOp);
  preset("&Cap", "ShapeCap", 1, &TMainFrm::ShapeBallOp);
  preset("Cone", "ShapeCone", 2, &TMainFrm::ShapeBallOp);
}

void TMainFrm::BuildSidesMenu(QMenuBar* bar) {
  MenuSides = bar->addMenu("S&ides");
  MenuSides->setObjectName("MenuSidesMenu");
  MenuSides->menuAction()->setObjectName("MenuSides");
  // Every entry made here runs its mark edit through SidesCommand. Custom and Smooth have their
  // own handlers.
  auto marks = [&](const char* caption, const char* name, int tag, std::function<void(TMarkArray&)> op) {
    QAction* a = AddAction(MenuSides, caption, name, {}, tag);
    connect(a, &QAction::triggered, this, [this, op] { SidesCommand(op); });
  };
  marks("Select &All", "SidesAll", 0, [](TMarkArray& m) { FillMarks(m, 1); });
  marks("Select &None", "SidesNone", 0, [](TMarkArray& m) { FillMarks(m, 0); });
  marks("&Reverse", "SidesReverse", 0, [](TMarkArray& m) { InvertMarks(m); });
  MenuSides->addSeparator();
  struct TPattern {
    const char* Caption;
    const char* Name;
    int Every;
  };
  // Every is both the tag and the pattern step, so "Every &4 point" calls PatternMarks(m, 4).
  const TPattern patterns[] = {{"Every &16 point", "Sides16", 16}, {"Every &8 point", "Sides08", 8},
                               {"Every &4 point", "Sides04", 4},   {"Every &2 point", "Sides02", 2},
                               {"&Every 1 point", "Sides01", 1}};
  for (const TPattern& p : patterns)
    marks(p.Caption, p.Name, p.Every, [n = p.Every](TMarkArray& m) { PatternMarks(m, n); });
  MenuSides->addSeparator();
  QAction* custom = AddAction(MenuSides, "&Custom", "SidesCustom");
  connect(custom, &QAction::triggered, this, &TMainFrm::SidesCustomExecute);
  QAction* smooth = AddAction(MenuSides, "&Smooth", "SideSmooth");
  connect(smooth, &QAction::triggered, this, &TMainFrm::SideSmoothExecute);
}

// Does nothing while commands are blocked or when SidesMarks gives no array. The dialog is built
// once and kept.
void TMainFrm::SidesCustomExecute() {
  if (CommandsBlocked()) return;
  TMarkArray* marks = SidesMarks();
  if (!marks) return;
  if (!SidesDlg) {
    // The dialog's buttons trigger the Sides menu actions by object name, so they follow the same
    // SidesCommand path. These names must match those given in BuildSidesMenu.
    auto run = [this](const char* name) {
      return [this, name] { findChild<QAction*>(name)->trigger(); };
    };
    SidesDlg = std::make_unique<TSidesDlg>(
        TSidesCommands{run("SidesAll"), run("SidesNone"), run("SidesReverse"), run("SideSmooth"),
                       [this] { RefreshView(); }},
        this);
  }
  const TSectionCursor& section = *Capability<TSectionCursor>(*FHandlers);
  // Passes the section orientation and first side index from the active mode's section cursor,
  // together with the marks and the grid.
  SidesDlg->Execute(section.SectionsAreColumns(), section.SidesFirstIndex(FModel), *marks, FGrid);
}

void TMainFrm::ViewEditLineExecute() {
  if (CommandsBlocked()) return;
  // The line list comes from the active mode. A mode without TLineChoice makes the command do
  // nothing.
  TLineChoice* lines = Capability<TLineChoice>(*FHandlers);
  if (!lines) return;
  if (!EditLineDlg) EditLineDlg = std::make_unique<TEditLineDlg>(this);
  EditLineDlg->Execute(FModel.SculptType, lines->Lines(), FGrid);
  // Reverse and Retry change the flags even when the dialog is closed without OK.
  ApplyEdit();
}

// The section types of the registered mode that has them, each with its outline.
void TMainFrm::BuildSectionMenu(QMenuBar* bar) {
  // The object names stay Bend_Type, not Section.
  QMenu* section = bar->addMenu("Se&ction");
  section->setObjectName("Bend_TypeMenu");
  section->menuAction()->setObjectName("Bend_Type");
  connect(section, &QMenu::aboutToShow, this, &TMainFrm::UpdateActions);
  const TSectionTypes* types = SectionTypes();
  auto* group = new QActionGroup(this);
  // When no mode offers section types, the loop never runs and the menu stays empty.
  for (int type = 0; types && type < types->SectionTypeCount(); ++type) {
    const std::string_view name = types->SectionTypeName(type);
    QAction* a = AddAction(section, QString::fromUtf8(name.data(), qsizetype(name.size())),
                           QString("BendSection%1").arg(type), {}, type);
    a->setCheckable(true);
    // The exclusive group keeps one type checked, starting from the current section type.
    a->setChecked(type == types->SectionType());
    const TDPoints outline = types->SectionTypeOutline(type);
    // A type with an empty outline gets no icon.
    if (!outline.empty()) a->setIcon(SectionIcon(outline));
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, type] { SectionExecute(type); });
    FSectionActions.push_back(a);
  }
}

// Returns the first mode in FModes order that offers TSectionTypes, skipping empty entries, or
// null if none does.
TSectionTypes* TMainFrm::SectionTypes() const {
  for (const auto& mode : FModes)
    if (TSectionTypes* types = mode ? Capability<TSectionTypes>(*mode) : nullptr) return types;
  return nullptr;
}

void TMainFrm::BuildHelpMenu(QMenuBar* bar) {
  QMenu* help = bar->addMenu("&Help");
  QAction* about = AddAction(help, "&About...", "HelpAbout");
  connect(about, &QAction::triggered, this, [this] {
    if (CommandsBlocked()) return;
    // The About dialog is created on first use, kept, and shown modally.
    if (!AboutDlg) AboutDlg = std::make_unique<TAboutDlg>(this);
    AboutDlg->exec();
  });
}

}  // namespace orvane
