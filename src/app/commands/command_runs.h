// What the command table's rows run, by menu. Each checks CommandsBlocked itself where the
// command must not act during a drag or before the first show.
#pragma once

#include <QString>

#include "app/commands/command_table.h"

namespace orvane {

class TEditor;

// File and Texture menus (file_commands.cpp).
void RunNew(TEditor& editor, const TCommandRow& row);  // Tag: type * 16 + aspect
void RunLoadModel(TEditor& editor, const TCommandRow& row);
void RunSaveLast(TEditor& editor, const TCommandRow& row);
void RunSave(TEditor& editor, const TCommandRow& row);
void RunSetup(TEditor& editor, const TCommandRow& row);
void RunExit(TEditor& editor, const TCommandRow& row);
void RunTextureReset(TEditor& editor, const TCommandRow& row);
void RunTextureLoadLast(TEditor& editor, const TCommandRow& row);
void RunTextureLoad(TEditor& editor, const TCommandRow& row);
void RunTextureSave(TEditor& editor, const TCommandRow& row);
// The Save dialog and the save; false when cancelled or failed.
bool SaveWithDialog(TEditor& editor);
QString SaveLastCaption(TEditor& editor);
QString LoadLastTextureCaption(TEditor& editor);
TCommandState SaveLastState(TEditor& editor);
TCommandState LoadLastTextureState(TEditor& editor);

// Edit menu (edit_commands.cpp).
void RunUndo(TEditor& editor, const TCommandRow& row);  // Tag 1: redo
TCommandState UndoState(TEditor& editor);
TCommandState RedoState(TEditor& editor);
// A mode operation: runs when the row's rule offers it, recorded when it ran (true then).
bool RunOfferedOperation(TEditor& editor, const TCommandRow& row);
void RunModeOperation(TEditor& editor, const TCommandRow& row);
// The whole-grid operations of every editing tab; Tag picks one (TGridCommand).
void RunGridOperation(TEditor& editor, const TCommandRow& row);
// Lock and select: Tag picks one (TFlagCommand).
void RunFlagCommand(TEditor& editor, const TCommandRow& row);
void RunCopy(TEditor& editor, const TCommandRow& row);
void RunPaste(TEditor& editor, const TCommandRow& row);
QString HorizontalMirrorText(TEditor& editor);
QString VerticalMirrorText(TEditor& editor);

enum TGridCommand : int { gcFlipHorizontal, gcFlipVertical, gcMaximize, gcMirrorColumns, gcMirrorRows, gcInsideOut, gcOffset };
enum TFlagCommand : int { fcLock, fcUnlock, fcUnlockAll, fcLockReverse, fcSelectAll, fcSelectNone, fcSelectReverse };

// The operations behind the mode commands.
bool OpRotate(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpAlign(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpEqualIntervals(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpEqualCurves(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpTwist(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpSameWidth(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpOptimize(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpMagnet(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpSmooth(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpPillar(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpBall(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpBevel(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpFillPillar(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);
bool OpCushion(TMode& mode, TSculptData& model, const TAppSettings& settings, int tag);

// Shape, Sides and Section menus (shape_commands.cpp).
// A pillar preset leaves a second identical entry: the first Undo after it shows no change.
void RunPillarPreset(TEditor& editor, const TCommandRow& row);
void RunSidesMarks(TEditor& editor, const TCommandRow& row);  // Tag: 0 all, -1 none, -2 reverse, n every n-th
void RunSidesCustom(TEditor& editor, const TCommandRow& row);
void RunSideSmooth(TEditor& editor, const TCommandRow& row);
void RunSectionType(TEditor& editor, const TCommandRow& row);
bool SectionTypeChecked(TEditor& editor, const TCommandRow& row);

// View and Help menus (view_commands.cpp).
void RunZoom(TEditor& editor, const TCommandRow& row);
void RunGrid(TEditor& editor, const TCommandRow& row);
void RunDispMesh(TEditor& editor, const TCommandRow& row);
void RunSymmetry(TEditor& editor, const TCommandRow& row);
void RunViewLevel(TEditor& editor, const TCommandRow& row);
void RunViewerLod(TEditor& editor, const TCommandRow& row);
void RunUploadCheck(TEditor& editor, const TCommandRow& row);
void RunEditLine(TEditor& editor, const TCommandRow& row);
void RunDispBackground(TEditor& editor, const TCommandRow& row);
void RunLoadBackground(TEditor& editor, const TCommandRow& row);
void RunFit3D(TEditor& editor, const TCommandRow& row);
void RunShaded(TEditor& editor, const TCommandRow& row);
void RunAbout(TEditor& editor, const TCommandRow& row);
bool NewTypeChecked(TEditor& editor, const TCommandRow& row);
bool NewAspectChecked(TEditor& editor, const TCommandRow& row);
bool ZoomChecked(TEditor& editor, const TCommandRow& row);
bool GridChecked(TEditor& editor, const TCommandRow& row);
bool DispMeshChecked(TEditor& editor, const TCommandRow& row);
bool SymmetryChecked(TEditor& editor, const TCommandRow& row);
bool ViewLevelChecked(TEditor& editor, const TCommandRow& row);
bool ViewerLodChecked(TEditor& editor, const TCommandRow& row);
bool BackgroundChecked(TEditor& editor, const TCommandRow& row);
bool ShadedChecked(TEditor& editor, const TCommandRow& row);
TCommandState BackgroundState(TEditor& editor);

}  // namespace orvane
