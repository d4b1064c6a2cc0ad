// Model work behind the commands: undo snapshots, sculpt map and OBJ files, smoothing.
#include <string>

#include <benchmark/benchmark.h>

#include "bench_cases.h"
#include "bench_world.h"
#include "files/obj_export.h"
#include "files/obj_import.h"
#include "grid/grid_ops.h"
#include "grid/undo_history.h"
#include "pictures/sculpt_map_qimage.h"
#include "preview/obj_texture.h"
#include "preview/preview_texture.h"

namespace orvane::bench {

namespace {

// The sculpt map size that both sculpt map cases put into their settings; the registered names
// Save512 and Load512 carry it.
constexpr int kSaveTgaSize = 512;
// Passed as both radii of GaussSmooth.
constexpr double kSmoothRadius = 2.5;

// Drops every warning text it is given, so only the returned bool and the reason decide whether a
// case is skipped.
void IgnoreWarning(const QString&) {}

// Builds one file per case and aspect: stem "save", ar32x32 and ".tga" give ScratchDir() +
// "/save-32x32.tga". Cases therefore never overwrite each other's files.
QString ScratchFile(const std::string& stem, int aspect, const char* ext) {
  return ScratchDir() + "/" + QString::fromStdString(stem + "-" + AspectLabel(aspect)) + ext;
}

// The state after a LATHE drag: every vertex selected and moved a little.
void MakeEdited(TBenchWorld& world) {
  // Every used vertex is selected first, so the selection covers the whole model.
  world.SelectAll();
  // Scales every Z by 0.9, which moves each vertex a tenth of the way toward Z = 0; a Z of 0.5
  // becomes 0.45.
  for (int i = 0; i < world.Grid.ColumnCount; ++i)
    for (int j = 0; j < world.Grid.RowCount; ++j) world.Model.Vertices[i][j].Z *= 0.9;
  // The vertices were written directly, so the selection state is brought up to date afterwards,
  // as TurnHoopRowDiagonal does after its edit.
  UpdateSelection(world.Model, world.Grid);
}

void SnapshotPush(benchmark::State& state, int aspect) {
  TBenchWorld world(stSphere, aspect);
  MakeEdited(world);
  TUndoHistory history;
  StartHistory(history, world.Model);
  // Each pass pushes the same edited model, so what is timed is one full snapshot at this aspect.
  for (auto _ : state) {
    PushSnapshot(history, world.Model);
    benchmark::ClobberMemory();
  }
}

void SnapshotUndo(benchmark::State& state, int aspect) {
  TBenchWorld world(stSphere, aspect);
  MakeEdited(world);
  TUndoHistory history;
  StartHistory(history, world.Model);
  // Pushes after the start until kHistorySize pushes have been made, so the timed loop can step
  // back many times before CanUndo turns false.
  for (int k = 1; k < kHistorySize; ++k) PushSnapshot(history, world.Model);
  for (auto _ : state) {
    // Once the history is walked back to its start, the redo back to the newest state runs with
    // the timer paused. Each timed pass is then exactly one Undo.
    if (!CanUndo(history)) {
      // Walk forward again so that there is something left to undo.
      state.PauseTiming();
      while (CanRedo(history)) Redo(history, world.Model, world.Grid);
      state.ResumeTiming();
    }
    Undo(history, world.Model, world.Grid);
    benchmark::ClobberMemory();
  }
}

void SculptMapSave(benchmark::State& state, int aspect) {
  TBenchWorld world(stSphere, aspect);
  // Only this setting differs from a fresh world, so the map written is 512.
  world.Settings.TgaSize = kSaveTgaSize;
  const QString target = ScratchFile("save", aspect, ".tga");
  for (auto _ : state) {
    // A fresh copy of the target each pass, so any change SaveSculptMap makes to the name it is
    // given cannot carry into the next pass.
    QString name = target;
    QString reason;
    if (!SaveSculptMap(world.Model, world.Grid, name, world.Settings, IgnoreWarning, &reason)) {
      state.SkipWithError(reason.toStdString().c_str());
      // Stops at the first failure instead of timing a failing save over and over.
      break;
    }
  }
}

void SculptMapLoad(benchmark::State& state, int aspect) {
  TBenchWorld source(stSphere, aspect);
  source.Settings.TgaSize = kSaveTgaSize;
  QString name = ScratchFile("load", aspect, ".tga");
  QString reason;
  // The map is written once, untimed, from a sphere at the case's aspect. Only the loading is
  // timed.
  if (!SaveSculptMap(source.Model, source.Grid, name, source.Settings, IgnoreWarning, &reason)) {
    state.SkipWithError(reason.toStdString().c_str());
    return;
  }
  // The target starts as a 32x32 sphere, and each pass loads the same file into the same world
  // with kDetectSculptType passed as the type.
  TBenchWorld world(stSphere, ar32x32);
  for (auto _ : state) {
    const TSculptMapLoad load = LoadSculptMap(name, kDetectSculptType, world.Settings, world.Model, world.Grid);
    if (!load.Ok) {
      state.SkipWithError(load.Reason.toStdString().c_str());
      break;
    }
  }
}

// Writes the mesh, its material and its texture picture, as File Save does for an OBJ name.
bool WriteObj(TBenchWorld& world, const TTextureSet& textures, QString name, QString* reason) {
  return ExportObj(world.Model, world.Grid, textures, name, true, world.Settings, IgnoreWarning, reason);
}

void ObjExport(benchmark::State& state, int aspect) {
  TBenchWorld world(stSphere, aspect);
  TTextureSet textures;
  // Gives the set the grid picture, the texture written beside the mesh.
  ResetTexture(textures, world.Grid);
  const QString name = ScratchFile("export", aspect, ".obj");
  for (auto _ : state) {
    QString reason;
    if (!WriteObj(world, textures, name, &reason)) {
      state.SkipWithError(reason.toStdString().c_str());
      break;
    }
  }
}

void ObjImport(benchmark::State& state, int aspect) {
  TBenchWorld source(stSphere, aspect);
  TTextureSet textures;
  ResetTexture(textures, source.Grid);
  const QString name = ScratchFile("import", aspect, ".obj");
  QString reason;
  // The file is written once, untimed, from the source world. Each pass then imports it into the
  // same 32x32 world.
  if (!WriteObj(source, textures, name, &reason)) {
    state.SkipWithError(reason.toStdString().c_str());
    return;
  }
  TBenchWorld world(stSphere, ar32x32);
  for (auto _ : state) {
    const TObjImport result = ImportObj(world.Model, world.Grid, name);
    if (!result.Ok) {
      state.SkipWithError(result.Reason.toStdString().c_str());
      break;
    }
  }
}

void Smooth(benchmark::State& state, int aspect) {
  TBenchWorld world(stSphere, aspect);
  // GaussSmooth changes the model in place, so each pass smooths the result of the pass before.
  world.SelectAll();
  for (auto _ : state) {
    GaussSmooth(world.Model, world.Grid, kSmoothRadius, kSmoothRadius);
    benchmark::ClobberMemory();
  }
}

}  // namespace

void RegisterModelBenchmarks() {
  // The undo cases take kUndoAspects, whose second aspect is the wide 256x4 rather than the tall
  // 4x256.
  RegisterPerAspect("Undo/PushSnapshot", SnapshotPush, kUndoAspects);
  RegisterPerAspect("Undo/Undo", SnapshotUndo, kUndoAspects);
  RegisterPerAspect("SculptMap/Save512", SculptMapSave, kSculptMapAspects);
  RegisterPerAspect("SculptMap/Load512", SculptMapLoad, kSculptMapAspects);
  RegisterPerAspect("Obj/ExportSphere", ObjExport, kObjExportAspects);
  RegisterPerAspect("Obj/ImportSphere", ObjImport, kObjImportAspects);
  RegisterPerAspect("GaussSmooth/r2.5", Smooth, kSmoothAspects);
}

}  // namespace orvane::bench
