/*
 * Builds a two-row strip of buttons, read-out labels and level fields, and ties each group to one
 * capability of the editor's active mode. ShowFor shows a group only where `Capability<...>` finds
 * that capability on the mode, and sets the pressed states and read-out colours. Every click goes
 * back through FEditor: most handlers stop while commands are blocked, look the capability up
 * again on the active mode, act on it, then refresh the view or apply an edit. The pen colour, the
 * pen colours and the pen width live in the editor's settings, and the section marks and levels
 * live in the mode and the model. The constructor builds the widgets before it connects them, and
 * SettingsLoaded and ShowFor bring the controls up to date afterwards.
 */
#include "app/controls/mode_controls.h"

#include <initializer_list>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/controls/pen_glyphs.h"
#include "app/dialogs/num_edit.h"
#include "app/edit_view/edit_view.h"
#include "app/editor.h"
#include "app/render/preview_refresh.h"
#include "app/widget_names.h"
#include "modes/contract/capabilities.h"
#include "pictures/sculpt_map_qimage.h"

namespace orvane {

namespace {

// Named sets the object name. Checkable buttons keep their down state, which the view-plane,
// section-line and pen groups rely on.
QToolButton* Button(QWidget* parent, const char* name, const QString& caption, bool checkable = false) {
  auto* b = Named(new QToolButton(parent), name);
  b->setText(caption);
  b->setCheckable(checkable);
  return b;
}

QToolButton* ArrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
  auto* b = Named(new QToolButton(parent), name);
  b->setArrowType(arrow);
  return b;
}

// Only the one palette role changes. Labels use WindowText, and the line edits pass Text because
// their typed text is drawn in that role.
void SetTextColour(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::WindowText) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

}  // namespace

// The result always has three digits. For example, 7 gives "007", -3 gives "000" and 300 gives
// "255".
QString FormatCoord(int v) {
  if (v <= 0) return "000";
  if (v >= 255) return "255";
  return QString("%1").arg(v, 3, 10, QChar('0'));
}

TModeControls::TModeControls(TEditor& editor, QWidget* parent) : QWidget(parent), FEditor(editor) {
  setObjectName("ModeControls");
  BuildWidgets();
  ConnectWidgets();
}

void TModeControls::BuildWidgets() {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row1 = new QHBoxLayout;
  auto* row2 = new QHBoxLayout;
  rows->addLayout(row1);
  rows->addLayout(row2);

  // View planes; exclusivity is ours, since "none pressed" is a valid state.
  SBXZ = Button(this, "SBXZ", "XZ", true);
  SBYZ = Button(this, "SBYZ", "YZ", true);
  SBXY = Button(this, "SBXY", "XY", true);
  // The "10" caption lasts only until UpdateLineButton writes the mode's section label.
  spBtnGLk = Button(this, "spBtnGLk", "10", true);
  spBtnGDn = Button(this, "spBtnGDn", "<");
  spBtnGUp = Button(this, "spBtnGUp", ">");
  const char* penNames[] = {"SpBtnPen0", "SpBtnPen1", "SpBtnPen2", "SpBtnPen3"};
  // The pen buttons get no caption, because DrawPenGlyphs gives them their icons.
  for (int k = 0; k < 4; ++k) SpBtnPen[k] = Button(this, penNames[k], QString(), true);
  SpBtnErase = Button(this, "SpBtnErase", QString(), true);
  SpBtnErase->setIcon(QPixmap::fromImage(EraserGlyph()));
  SpBtnErase->setToolTip("Eraser");
  CBPenWidth = Named(new QComboBox(this), "CBPenWidth");
  // Items are added in PenWidths order, so a combo index is a PenWidths index, both in the change
  // handler and in SettingsLoaded.
  for (int w : PenWidths) CBPenWidth->addItem(QString("%1px").arg(w));

  const QColor axisColours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
  LBX = Named(new QLabel("000", this), "LBX");
  LBY = Named(new QLabel("000", this), "LBY");
  LBZ = Named(new QLabel("000", this), "LBZ");
  QLabel* readout[] = {LBX, LBY, LBZ};
  // These colours are only initial values; ShowFor replaces them with the mode's read-out colours.
  for (int k = 0; k < 3; ++k) SetTextColour(readout[k], axisColours[k]);
  LBS = Named(new QLabel("Step size", this), "LBS");
  SE1 = Named(new QSpinBox(this), "SE1");
  // The step is 1 .. 255, and Nudge multiplies it by the button's sign.
  SE1->setRange(1, 255);
  SE1->setValue(1);

  NEX = Named(new TNumEdit(this), "NEX");
  NEY = Named(new TNumEdit(this), "NEY");
  NEZ = Named(new TNumEdit(this), "NEZ");
  QLineEdit* edits[] = {NEX, NEY, NEZ};
  for (int k = 0; k < 3; ++k) {
    // Each field starts as "000"; UpdatePointFields fills it with a level and enables it.
    edits[k]->setText("000");
    edits[k]->setFixedWidth(40);
    SetTextColour(edits[k], axisColours[k], QPalette::Text);
  }
  spBtnXYZUpdate = Button(this, "spBtnXYZUpdate", "Update");
  spBtnXUp = ArrowButton(this, "spBtnXUp", Qt::UpArrow);
  spBtnXDn = ArrowButton(this, "spBtnXDn", Qt::DownArrow);
  spBtnYUp = ArrowButton(this, "spBtnYUp", Qt::UpArrow);
  spBtnYDn = ArrowButton(this, "spBtnYDn", Qt::DownArrow);
  spBtnZUp = ArrowButton(this, "spBtnZUp", Qt::UpArrow);
  spBtnZDn = ArrowButton(this, "spBtnZDn", Qt::DownArrow);

  // Row one holds the view planes, the section buttons, the pens and the width, then a stretch,
  // then the read-out at the right. Row two holds the step controls and arrows, a stretch, then
  // the level fields and Update.
  for (QWidget* w : std::initializer_list<QWidget*>{SBXZ, SBYZ, SBXY, spBtnGLk, spBtnGDn, spBtnGUp, SpBtnPen[0],
                                                    SpBtnPen[1], SpBtnPen[2], SpBtnPen[3], SpBtnErase, CBPenWidth})
    row1->addWidget(w);
  row1->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{LBX, LBY, LBZ}) row1->addWidget(w);
  for (QWidget* w :
       std::initializer_list<QWidget*>{LBS, SE1, spBtnXUp, spBtnXDn, spBtnYUp, spBtnYDn, spBtnZUp, spBtnZDn})
    row2->addWidget(w);
  row2->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{NEX, NEY, NEZ, spBtnXYZUpdate}) row2->addWidget(w);
}

void TModeControls::ConnectWidgets() {
  // The plane numbers 0, 1 and 2 are XZ, YZ and XY, the same indices ShowFor compares with
  // ViewPlane().
  connect(SBXZ, &QToolButton::clicked, this, [this] { ChooseViewPlane(0); });
  connect(SBYZ, &QToolButton::clicked, this, [this] { ChooseViewPlane(1); });
  connect(SBXY, &QToolButton::clicked, this, [this] { ChooseViewPlane(2); });
  connect(spBtnGLk, &QToolButton::clicked, this, &TModeControls::ToggleSectionLine);
  connect(spBtnGDn, &QToolButton::clicked, this, [this] { StepSection(false); });
  connect(spBtnGUp, &QToolButton::clicked, this, [this] { StepSection(true); });
  // The nudge buttons: X and Z run against their arrows, as the map's colours do.
  connect(spBtnXUp, &QToolButton::clicked, this, [this] { Nudge(0, -1); });
  connect(spBtnXDn, &QToolButton::clicked, this, [this] { Nudge(0, 1); });
  // Unlike X and Z, Y runs with its arrows: up adds the step.
  connect(spBtnYUp, &QToolButton::clicked, this, [this] { Nudge(1, 1); });
  connect(spBtnYDn, &QToolButton::clicked, this, [this] { Nudge(1, -1); });
  connect(spBtnZUp, &QToolButton::clicked, this, [this] { Nudge(2, -1); });
  connect(spBtnZDn, &QToolButton::clicked, this, [this] { Nudge(2, 1); });
  connect(spBtnXYZUpdate, &QToolButton::clicked, this, &TModeControls::EnterLevels);
  for (int k = 0; k < 4; ++k) connect(SpBtnPen[k], &QToolButton::clicked, this, [this, k] { ChoosePen(k); });
  connect(SpBtnErase, &QToolButton::clicked, this, &TModeControls::ChooseEraser);
  connect(CBPenWidth, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The index check passes over -1, which the combo reports when it has no current item.
    if (index >= 0 && index < int(std::size(PenWidths))) FEditor.Settings().PenWidth = PenWidths[index];
  });
  connect(SE1, &QAbstractSpinBox::editingFinished, this, [this] {
    // Once the step is entered, focus goes back to the edit view so the keys reach it again.
    if (!FEditor.CommandsBlocked()) FEditor.EditView().FocusView();
  });
}

void TModeControls::SettingsLoaded() {
  // The stored width shows without being stored again.
  const QSignalBlocker block(CBPenWidth);
  // Starting from -1 leaves the combo blank when no offered width matches the stored one, rather
  // than showing a stale width.
  CBPenWidth->setCurrentIndex(-1);
  for (int k = 0; k < int(std::size(PenWidths)); ++k)
    if (PenWidths[k] == FEditor.Settings().PenWidth) CBPenWidth->setCurrentIndex(k);
  DrawPenGlyphs();
}

void TModeControls::ShowFor(TMode& mode) {
  // The level group includes LBX but not LBY and LBZ; those two follow the mode's ShowsReadout
  // trait instead.
  const bool levels = Capability<TLevelEntry>(mode) != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{spBtnXUp, spBtnXDn, spBtnYUp, spBtnYDn, spBtnZUp, spBtnZDn, SE1,
                                                    LBX, LBS, spBtnXYZUpdate, NEX, NEY, NEZ})
    w->setVisible(levels);
  LBY->setVisible(mode.Traits().ShowsReadout);
  LBZ->setVisible(mode.Traits().ShowsReadout);
  for (QWidget* w : std::initializer_list<QWidget*>{spBtnGUp, spBtnGDn, spBtnGLk})
    w->setVisible(Capability<TSectionCursor>(mode) != nullptr);
  const TViewPlanes* planes = Capability<TViewPlanes>(mode);
  QToolButton* planeButtons[] = {SBXZ, SBYZ, SBXY};
  for (int k = 0; k < 3; ++k) {
    planeButtons[k]->setVisible(planes != nullptr);
    // A plane button is pressed only for the plane the mode reports. If the mode has no planes,
    // all three are hidden and none is pressed.
    planeButtons[k]->setChecked(planes && planes->ViewPlane() == k);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{SpBtnPen[0], SpBtnPen[1], SpBtnPen[2], SpBtnPen[3], SpBtnErase,
                                                    CBPenWidth})
    w->setVisible(Capability<TPenStrokes>(mode) != nullptr);

  // The read-out colours name the model axes the view shows: X red, Y green, Z blue.
  const auto colours = mode.ReadoutColours();
  QLabel* labels[] = {LBX, LBY, LBZ};
  for (int k = 0; k < 3; ++k) SetTextColour(labels[k], QColor::fromRgb(colours[k]));
  UpdateLineButton();
  UpdatePenButtons();
}

void TModeControls::ShowReadout(const TReadout& r) {
  QLabel* labels[] = {LBX, LBY, LBZ};
  // Values fill the labels from the right, at index 3 - Count + k. With Count 2, the first value
  // goes to LBY and the second to LBZ. With Count 0 nothing changes.
  for (int k = 0; k < r.Count && k < 3; ++k) labels[3 - r.Count + k]->setText(FormatCoord(r.Values[k]));
}

void TModeControls::ChooseViewPlane(int plane) {
  if (FEditor.CommandsBlocked()) return;
  if (TViewPlanes* planes = Capability<TViewPlanes>(FEditor.ActiveMode())) planes->SetViewPlane(plane);
  // The view is refreshed even when the mode has no view planes.
  FEditor.RefreshView();
}

void TModeControls::UpdateLineButton() {
  TSectionCursor* section = Capability<TSectionCursor>(FEditor.ActiveMode());
  if (!section) {
    spBtnGLk->setChecked(false);
    return;
  }
  const int cursor = section->Cursor();
  // The button is pressed only for a cursor inside 0 .. kGridCapacity-1 whose mark is exactly 1.
  spBtnGLk->setChecked(cursor >= 0 && cursor < kGridCapacity && section->SectionMarks()[cursor] == 1);
  spBtnGLk->setText(QString::fromStdString(section->SectionLabel()));
}

void TModeControls::ToggleSectionLine() {
  if (FEditor.CommandsBlocked()) return;
  if (TSectionCursor* section = Capability<TSectionCursor>(FEditor.ActiveMode())) {
    const int cursor = section->Cursor();
    TMarkArray& marks = section->SectionMarks();
    // A mark of 1 becomes 0 and any other value becomes 1. A cursor out of range changes nothing.
    // Only the button is redrawn here, not the view.
    if (cursor >= 0 && cursor < kGridCapacity) marks[cursor] = marks[cursor] == 1 ? 0 : 1;
  }
  UpdateLineButton();
}

// "<" and ">": the mode steps its own cursor by its own wrap rule.
void TModeControls::StepSection(bool up) {
  TSectionCursor* section = Capability<TSectionCursor>(FEditor.ActiveMode());
  if (FEditor.CommandsBlocked() || !section) return;
  // The mode may move and wrap the cursor. The view is then redrawn and scrolled so the new
  // section's area is visible.
  section->StepSection(FEditor.Document().Model(), up);
  FEditor.RefreshView();
  FEditor.EditView().ScrollIntoView(section->SectionArea(FEditor.Document().Model()));
}

void TModeControls::UpdatePointFields() {
  // The fields are switched off first, so every early return leaves them disabled with their old
  // text.
  for (QLineEdit* e : {NEX, NEY, NEZ}) e->setEnabled(false);
  const TLevelEntry* entry = Capability<TLevelEntry>(FEditor.ActiveMode());
  const auto levels = entry ? entry->SelectedLevels(FEditor.Document().Model()) : std::nullopt;
  if (!levels) return;
  QLineEdit* fields[] = {NEX, NEY, NEZ};
  for (int k = 0; k < 3; ++k) {
    fields[k]->setText(QString::number((*levels)[k]));
    fields[k]->setEnabled(true);
  }
}

// A numeric point edit is an edit like any other: committed and undoable.
void TModeControls::FinishPointEdit() {
  // The edit is committed first, then the overlay is redrawn and the fields are reloaded from the
  // model. Focus goes back to the view so the arrow keys keep nudging.
  FEditor.ApplyEdit();
  FEditor.Refresh().RefreshOverlay();
  UpdatePointFields();
  FEditor.EditView().FocusView();
}

void TModeControls::Nudge(int axis, int sign) {
  TLevelEntry* entry = Capability<TLevelEntry>(FEditor.ActiveMode());
  if (FEditor.CommandsBlocked() || !entry) return;
  // For example, a step of 5 with Nudge(0, -1) passes dx = -5, dy = 0 and dz = 0.
  const int d = sign * SE1->value();
  if (entry->Nudge(FEditor.Document().Model(), axis == 0 ? d : 0, axis == 1 ? d : 0, axis == 2 ? d : 0))
    FinishPointEdit();
}

void TModeControls::EnterLevels() {
  TLevelEntry* entry = Capability<TLevelEntry>(FEditor.ActiveMode());
  if (FEditor.CommandsBlocked() || !entry) return;
  auto level = [](const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().toInt(&ok);
    // A field that does not parse as an integer, such as "abc", counts as 127.
    return ok ? v : 127;
  };
  // The edit is finished only when the mode reports that SetLevels changed something.
  if (entry->SetLevels(FEditor.Document().Model(), level(NEX), level(NEY), level(NEZ))) FinishPointEdit();
}

bool TModeControls::PressNudgeKey(int key) {
  // Each key maps to the button that carries the same sign. click() emits clicked, so a key press
  // takes the button's own path, including the blocked check and the capability check.
  const std::pair<int, QToolButton*> keys[] = {{Qt::Key_Left, spBtnXUp},   {Qt::Key_Right, spBtnXDn},
                                               {Qt::Key_Up, spBtnYUp},     {Qt::Key_Down, spBtnYDn},
                                               {Qt::Key_PageUp, spBtnZUp}, {Qt::Key_PageDown, spBtnZDn}};
  for (const auto& [k, button] : keys)
    if (k == key) {
      button->click();
      return true;
    }
  return false;
}

void TModeControls::DrawPenGlyphs() {
  const TAppSettings& settings = FEditor.Settings();
  for (int k = 0; k < 4; ++k)
    SpBtnPen[k]->setIcon(QPixmap::fromImage(PenGlyph(PackedToRgb(TPackedColour(settings.PenColors[k])))));
}

// The eraser's button when it is chosen, else the first pen button of the current pen
// colour; none while a straight line is drawn or when no pen has that colour.
void TModeControls::UpdatePenButtons() {
  const TPenStrokes* pens = Capability<TPenStrokes>(FEditor.ActiveMode());
  const TPenTool tool = pens ? pens->PenTool() : ptPen;
  const TAppSettings& settings = FEditor.Settings();
  // The loop runs from 3 down to 0, so the lowest matching index wins. For example, with matches
  // at 1 and 3, button 1 is pressed. Any tool other than pen or eraser leaves -1, so no button is
  // pressed.
  int pressed = tool == ptEraser ? 4 : -1;
  for (int k = 3; k >= 0 && tool == ptPen; --k)
    if (settings.PenColors[k] == settings.PenColor) pressed = k;
  PressPenButton(pressed);
}

// The buttons form one group of which at most one is down; a click never lifts the
// pressed one.
void TModeControls::PressPenButton(int button) {
  // Each button's checked state is set here after every click, which re-checks a button the click
  // toggled off and clears all the others.
  for (int k = 0; k < 4; ++k) SpBtnPen[k]->setChecked(k == button);
  SpBtnErase->setChecked(button == 4);
}

void TModeControls::ChoosePen(int tag) {
  TAppSettings& settings = FEditor.Settings();
  // The tag is 0 .. 3 and indexes PenColors; the chosen colour becomes the current pen colour in
  // the settings.
  settings.PenColor = settings.PenColors[tag];
  // The button is pressed even when the mode has no pen capability and no tool is chosen.
  if (TPenStrokes* pens = Capability<TPenStrokes>(FEditor.ActiveMode())) pens->ChoosePenTool(ptPen);
  PressPenButton(tag);
}

void TModeControls::ChooseEraser() {
  if (TPenStrokes* pens = Capability<TPenStrokes>(FEditor.ActiveMode())) pens->ChoosePenTool(ptEraser);
  PressPenButton(4);
}

}  // namespace orvane
