// Edit menu: undo and redo, the mode operations, the whole-grid operations, locks and the
// selection, and the mode's clipboard.
#include "app/commands/command_runs.h"
#include "app/editor.h"
#include "app/render/preview_refresh.h"
#include "drawing/grid_labels.h"
#include "grid/grid_ops.h"

namespace orvane {

namespace {

QString Label(const std::string& s) { return QString::fromStdString(s); }

// Runs an edit when the row's rule offers it in the current tab; records it when it ran.
// The texture tab records no edits, so nothing may change the grid there.
template <class Op>
bool RunOffered(TEditor& editor, const TCommandRow& row, const Op& op) {
  if (editor.CommandsBlocked() || !editor.ActiveMode().Traits().EditsModel) return false;
  const TCommandState state = StateOf(row.Rule, editor.ActiveMode(), editor.CommandContext());
  if (!state.Visible || !state.Enabled) return false;
  const bool ran = op();
  if (ran) editor.ApplyEdit();
  return ran;
}

}  // namespace

void RunUndo(TEditor& editor, const TCommandRow& row) {
  if (editor.CommandsBlocked()) return;
  TDocument& document = editor.Document();
  const int type = document.Model().SculptType;
  const int aspect = document.Model().Aspect;
  if (!(row.Tag == 1 ? document.Redo() : document.Undo())) return;
  // A restored New or load may bring another sculpt type or aspect: the tabs and the status
  // bar follow it, keeping the current mode where the type offers it.
  if (document.Model().SculptType != type || document.Model().Aspect != aspect) editor.RebuildTabs(true);
  editor.RefreshView();
  editor.Refresh().SetMeshDirty();
}

TCommandState UndoState(TEditor& editor) { return {true, editor.Document().CanUndo()}; }
TCommandState RedoState(TEditor& editor) { return {true, editor.Document().CanRedo()}; }

bool RunOfferedOperation(TEditor& editor, const TCommandRow& row) {
  return RunOffered(editor, row, [&] {
    return row.Operation(editor.OwnerOf(row.Rule.Op), editor.Document().Model(), editor.Settings(), row.Tag);
  });
}

void RunModeOperation(TEditor& editor, const TCommandRow& row) { RunOfferedOperation(editor, row); }

void RunGridOperation(TEditor& editor, const TCommandRow& row) {
  RunOffered(editor, row, [&] {
    TSculptData& model = editor.Document().Model();
    const TGridGeometry& grid = editor.Document().Grid();
    switch (row.Tag) {
      case gcFlipHorizontal: FlipHorizontal(model, grid, editor.PlaneChooser()); break;
      case gcFlipVertical: FlipVertical(model, grid, editor.PlaneChooser()); break;
      case gcMaximize: Maximize(model, grid); break;
      case gcMirrorColumns: MirrorColumns(model, grid, editor.PlaneChooser()); break;
      case gcMirrorRows: MirrorRows(model, grid, editor.PlaneChooser()); break;
      case gcInsideOut: InsideOut(model, grid); break;
      case gcOffset: {
        const TOffsetChoice c = editor.ChooseOffset();
        if (c.Rotate180 || c.Rotate90) RotateGrid(model, grid, c.Rotate90, c.Rotate180);
        else OffsetGrid(model, grid, c.X, c.Y);
        break;
      }
      default: return false;
    }
    return true;
  });
}

// Locks and the selection are edits too, and the texture overlay shows them.
void RunFlagCommand(TEditor& editor, const TCommandRow& row) {
  if (editor.CommandsBlocked()) return;
  TSculptData& model = editor.Document().Model();
  const TGridGeometry& grid = editor.Document().Grid();
  switch (row.Tag) {
    case fcLock: LockSelected(model, 1, grid); break;
    case fcUnlock: LockSelected(model, 0, grid); break;
    case fcUnlockAll: FillFlags(model.Locked, 0, grid); break;
    case fcLockReverse: InvertFlags(model.Locked, grid); break;
    case fcSelectAll: FillFlags(model.Selected, 1, grid); break;
    case fcSelectNone: FillFlags(model.Selected, 0, grid); break;
    case fcSelectReverse: InvertFlags(model.Selected, grid); break;
    default: return;
  }
  if (row.Tag >= fcSelectAll) UpdateSelection(model, grid);
  editor.ApplyEdit();
  editor.Refresh().RefreshOverlay();
}

// Only a mode with a clipboard copies; Paste needs an earlier Copy.
void RunCopy(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  if (editor.ActiveMode().Copy(editor.Document().Model())) editor.ClipboardFull() = true;
}

void RunPaste(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked() || !editor.ClipboardFull()) return;
  if (editor.ActiveMode().Paste(editor.Document().Model())) editor.ApplyEdit();
}

// The two mirror commands name the halves they copy, which move with the aspect.
QString HorizontalMirrorText(TEditor& editor) {
  const TGridGeometry& grid = editor.Document().Grid();
  const int m = (grid.ColumnCount - 1) / 2;
  return "Mirror &" + Label(ColumnLabel(grid, m)) + "0-GG from 00-" + Label(ColumnLabel(grid, m - 1)) + "G";
}

QString VerticalMirrorText(TEditor& editor) {
  const TGridGeometry& grid = editor.Document().Grid();
  const int m = (grid.RowCount - 1) / 2;
  return "Mirror &0" + Label(RowLabel(grid, m)) + "-GG from 00-G" + Label(RowLabel(grid, m - 1));
}

bool OpRotate(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag) {
  return mode.Rotate(model, tag * settings.RotateDegree);
}
bool OpAlign(TMode& mode, TSculptData& model, const TAppSettings&, int tag) { return mode.Align(model, tag == 1); }
bool OpEqualIntervals(TMode& mode, TSculptData& model, const TAppSettings&, int) { return mode.EqualIntervals(model); }
bool OpEqualCurves(TMode& mode, TSculptData& model, const TAppSettings&, int) { return mode.EqualCurves(model); }
bool OpTwist(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag) {
  return mode.Twist(model, tag, tag * settings.TwistDegree);
}
bool OpSameWidth(TMode& mode, TSculptData& model, const TAppSettings&, int) { return mode.SameWidth(model); }
bool OpOptimize(TMode& mode, TSculptData& model, const TAppSettings&, int) { return mode.Optimize(model); }
bool OpMagnet(TMode& mode, TSculptData& model, const TAppSettings&, int) { return mode.Magnet(model); }
bool OpSmooth(TMode& mode, TSculptData& model, const TAppSettings& settings, int) {
  return mode.Smooth(model, settings.GaussRadius);
}
bool OpPillar(TMode& mode, TSculptData& model, const TAppSettings&, int tag) { return mode.Pillar(model, tag & 0xF); }
bool OpBall(TMode& mode, TSculptData& model, const TAppSettings&, int tag) { return mode.Ball(model, tag); }
bool OpBevel(TMode& mode, TSculptData& model, const TAppSettings&, int tag) { return mode.Bevel(model, tag); }
bool OpFillPillar(TMode& mode, TSculptData& model, const TAppSettings&, int) { return mode.FillPillar(model); }
bool OpCushion(TMode& mode, TSculptData& model, const TAppSettings&, int) { return mode.Cushion(model); }

}  // namespace orvane
