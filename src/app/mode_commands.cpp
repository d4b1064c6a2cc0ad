// What the Edit, Shape, Sides and Section commands do in each mode. A command runs only
// when its rule offers it; the edit is recorded only when a mode operation ran.
#include <QAction>

#include "app/action_helpers.h"
#include "app/command_rules.h"
#include "app/main_window.h"
#include "grid/grid_ops.h"

namespace orvane {

bool TMainFrm::CommandsBlocked() const { return FStarting || FDragState != dsNone; }

TCommandContext TMainFrm::CommandContext() const {
  return TCommandContext{FModel.SculptType, FModel.Aspect, FModel.SelectedCount, FHandlers->EqualAvailable(FModel)};
}

bool TMainFrm::Offered(std::string_view action) const {
  const TCommandState s = CommandState(action, *FHandlers, CommandContext());
  return s.Visible && s.Enabled;
}

bool TMainFrm::ModeCommand(std::string_view action, const std::function<bool()>& op) {
  // The Texture tab records no edits, so nothing may change the grid there.
  if (CommandsBlocked() || !FHandlers->Traits().EditsModel || !Offered(action)) return false;
  const bool ran = op();
  if (ran) ApplyEdit();
  UpdateActions();
  return ran;
}

QAction* TMainFrm::AddModeCommand(QMenu* menu, const char* caption, const char* name, const QKeySequence& key,
                                  int tag, bool (TMainFrm::*op)(int tag)) {
  QAction* a = AddAction(menu, caption, name, key, tag);
  connect(a, &QAction::triggered, this,
          [this, name, tag, op] { ModeCommand(name, [this, op, tag] { return (this->*op)(tag); }); });
  return a;
}

TMode& TMainFrm::ModeFor(TEditMode mode) const { return mode == emNone ? *FNoMode : *FModes[mode]; }

TMode& TMainFrm::OwnerOf(TModeOp op) const { return ModeFor(OperationOwner(FModes, op, FMode)); }

bool TMainFrm::EditRotateOp(int tag) { return FHandlers->Rotate(FModel, tag * FSettings.RotateDegree); }
bool TMainFrm::EditAlignOp(int tag) { return FHandlers->Align(FModel, tag == 1); }
bool TMainFrm::EditEqualOp(int) { return FHandlers->EqualIntervals(FModel); }
bool TMainFrm::EditEqualCurvesOp(int) { return FHandlers->EqualCurves(FModel); }
bool TMainFrm::EditTwistOp(int tag) { return FHandlers->Twist(FModel, tag, tag * FSettings.TwistDegree); }
bool TMainFrm::EditSameWidthOp(int) { return FHandlers->SameWidth(FModel); }
bool TMainFrm::EditOptimizeOp(int) { return FHandlers->Optimize(FModel); }

bool TMainFrm::EditMagnetOp(int) { return OwnerOf(TModeOp::Magnet).Magnet(FModel); }

bool TMainFrm::EditSmoothOp(int) { return OwnerOf(TModeOp::Smooth).Smooth(FModel, FSettings.GaussRadius); }

// Only a mode with a clipboard (Bitmap) copies; Paste needs an earlier Copy.
void TMainFrm::EditCopyExecute() {
  if (CommandsBlocked()) return;
  if (FHandlers->Copy(FModel)) FClipboardFull = true;
}

void TMainFrm::EditPasteExecute() {
  if (CommandsBlocked() || !FClipboardFull) return;
  if (FHandlers->Paste(FModel)) ApplyEdit();
}

// The pillar presets: which mode shapes the grid depends on the tab.
bool TMainFrm::ShapePillarOp(int tag) {
  return OwnerOf(TModeOp::Pillar).Pillar(FModel, tag & 0xF);
}

void TMainFrm::ShapePillarExecute(std::string_view action, int tag) {
  if (!ModeCommand(action, [this, tag] { return ShapePillarOp(tag); })) return;
  // A second identical entry: the first Undo after a preset shows no change.
  CommitBase(FModel, FGrid);
  SetMeshDirty();
  PushSnapshot(FUndo, FModel);
  UpdateActions();
}

bool TMainFrm::ShapeBallOp(int tag) { return OwnerOf(TModeOp::Ball).Ball(FModel, tag); }
bool TMainFrm::ShapeBevelOp(int tag) { return OwnerOf(TModeOp::Bevel).Bevel(FModel, tag); }
bool TMainFrm::ShapeFillPillarOp(int) { return OwnerOf(TModeOp::FillPillar).FillPillar(FModel); }
bool TMainFrm::ShapeCushionOp(int) { return OwnerOf(TModeOp::Cushion).Cushion(FModel); }

// The marks the Sides menu edits: LATHE columns, EXTRUDE rows; HOOP has its own.
TMarkArray* TMainFrm::SidesMarks() const {
  TSectionCursor* section = Capability<TSectionCursor>(*FHandlers);
  return section ? &section->SectionMarks() : nullptr;
}

void TMainFrm::SidesCommand(const std::function<void(TMarkArray&)>& op) {
  if (CommandsBlocked()) return;
  if (TMarkArray* marks = SidesMarks()) op(*marks);
  RefreshView();
}

void TMainFrm::SideSmoothExecute() {
  if (CommandsBlocked()) return;
  if (!FHandlers->Traits().EditsModel) return;
  if (OwnerOf(TModeOp::SideSmooth).SideSmooth(FModel)) ApplyEdit();
}

void TMainFrm::SectionExecute(int type) {
  if (CommandsBlocked() || !Offered(QString("BendSection%1").arg(type).toStdString())) return;
  if (TSectionTypes* types = SectionTypes()) types->SetSectionType(type);
  if (OwnerOf(TModeOp::Section).ApplySectionToAll(FModel)) ApplyEdit();
  UpdateActions();
}

}  // namespace orvane
