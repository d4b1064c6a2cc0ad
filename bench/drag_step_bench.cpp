// One drag step of every drawing mode, as the main window runs it for a mouse move while
// points are dragged: DragMove, UpdateFrame, DragFollow, Draw, the read-out and the cursor.
#include <functional>
#include <numbers>
#include <string>

#include <benchmark/benchmark.h>
#include <QImage>

#include "bench_cases.h"
#include "bench_world.h"
#include "modes/contract/capabilities.h"
#include "modes/mode_registry.h"

namespace orvane::bench {

namespace {

// What a mode's drag step starts from: the sculpt type it is offered for, the aspects that
// measured slowest for it, any setup of its own, and its selection (every vertex when none
// is given, as Ctrl+A leaves it).
struct TDragMode {
  TEditMode Mode;
  int SculptType;
  std::vector<int> Aspects;
  std::function<void(TBenchWorld&, TMode&)> Setup;
  std::function<void(TBenchWorld&, TMode&)> Select = nullptr;
};

// The HOOP view is widest (255 root 2 levels) when the edited row's rung runs diagonally.
void TurnHoopRowDiagonal(TBenchWorld& w, TMode&) {
  const int row = w.Grid.HoopRow;
  for (int i = 0; i < w.Grid.ColumnCount; ++i) {
    TDbl3D& v = w.Model.Vertices[i][row];
    v = {(v.X - v.Z) * std::numbers::sqrt2 / 2, v.Y, (v.X + v.Z) * std::numbers::sqrt2 / 2};
  }
  UpdateSelection(w.Model, w.Grid);
}

// A rubber band over the whole view: what the mode shows, all of it (EXTRUDE: the whole
// ring of the section, the whole bottom cap of a SPHERE).
void BandWholeView(TBenchWorld& w, TMode& mode) {
  constexpr int kFar = 1 << 20;
  mode.SelectRect(w.Model, -kFar, -kFar, kFar, kFar, false);
  CommitBase(w.Model, w.Grid);
}

const std::vector<TDragMode>& DragModes() {
  static const std::vector<TDragMode> modes = {
      {emLathe, stSphere, kLatheAspects, nullptr},
      {emExtrude, stSphere, {ar32x32, ar4x256, ar256x4}, [](TBenchWorld& w, TMode&) { w.View.SymmetryMode = 4; },
       BandWholeView},
      {emBend, stSphere, {ar32x32, ar4x256}, nullptr},
      {emHoop, stSphere, {ar32x32, ar4x256}, TurnHoopRowDiagonal},
      {emClay, stSphere, {ar32x32, ar4x256}, nullptr},
      // Its rails are rows: the most columns (256x4) draw and rebuild the most.
      {emBendTorus, stTorus, {ar32x32, ar256x4}, nullptr},
  };
  return modes;
}

struct TDragCase {
  const TDragMode* Mode;
  int Aspect;
  int Zoom;
  bool Background;
};

// The mouse wanders up to 20 pixels either way from the press, as a hand does.
int Wander(std::int64_t step, int period) { return int(step % (2 * period + 1)) - period; }

void DragStep(benchmark::State& state, TDragCase c) {
  TBenchWorld world(c.Mode->SculptType, c.Aspect);
  world.Settings.Zoom = c.Zoom;
  TModeSet modes = CreateModes(world.Context());
  TMode& mode = *modes[c.Mode->Mode];
  if (c.Mode->Setup) c.Mode->Setup(world, mode);
  if (c.Background) {
    QString reason;
    TBackgroundView* background = Capability<TBackgroundView>(mode);
    if (!background || !background->LoadBackgroundPicture(TestPicturePath(), &reason)) {
      state.SkipWithError(("background not loaded: " + reason.toStdString()).c_str());
      return;
    }
  }
  mode.Activate(world.Model);
  if (c.Mode->Select) c.Mode->Select(world, mode);
  else world.SelectAll();
  mode.UpdateFrame(world.Model, true);
  QImage image;
  mode.Draw(world.Model, image);
  mode.Activated(world.Model);
  CommitBase(world.Model, world.Grid);

  // The press point: the middle of the view.
  const int pressX = image.width() / 2, pressY = image.height() / 2;
  const double zoom = c.Zoom;
  std::int64_t step = 0;
  for (auto _ : state) {
    const int x = pressX + Wander(step, 20), y = pressY + Wander(step * 7, 20);
    ++step;
    const double dx = (x - pressX) / zoom;
    const double dy = (pressY - y) / zoom;
    mode.DragMove(world.Model, dx, dy);
    mode.UpdateFrame(world.Model, false);
    mode.DragFollow(world.Model, dx, dy);
    mode.Draw(world.Model, image);
    // The read-out and the cursor shape follow every move as well.
    benchmark::DoNotOptimize(mode.Readout(world.Model, x, y));
    benchmark::DoNotOptimize(mode.HitTest(world.Model, x, y));
    benchmark::ClobberMemory();
  }
  state.counters["view_px"] = double(image.width()) * image.height();
}

}  // namespace

void RegisterDragStepBenchmarks() {
  TBenchWorld names(stSphere, ar32x32);
  const TModeSet named = CreateModes(names.Context());
  for (const TDragMode& m : DragModes()) {
    // Named after the tab; BendTorus shares "BEND" with BEND.
    const std::string tab = m.Mode == emBendTorus ? "BendTorus" : std::string(named[m.Mode]->Traits().Caption);
    for (int aspect : AspectsToRun(m.Aspects))
      for (int zoom : {2, 8})
        for (bool background : {false, true}) {
          const std::string name = "DragStep/" + tab + "/" + AspectLabel(aspect) + "/zoom" + std::to_string(zoom) +
                                   (background ? "/background" : "/plain");
          benchmark::RegisterBenchmark(name.c_str(), DragStep, TDragCase{&m, aspect, zoom, background})
              ->Unit(benchmark::kMicrosecond);
        }
  }
}

}  // namespace orvane::bench
