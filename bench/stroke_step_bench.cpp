// One step of a pen stroke in the Texture tab, as the main window runs it for a mouse move:
// the pen's move (StrokeMove) and the view's redraw (Draw).
#include <string>

#include <benchmark/benchmark.h>
#include <QImage>

#include "bench_cases.h"
#include "bench_world.h"
#include "modes/contract/capabilities.h"
#include "modes/mode_registry.h"

namespace orvane::bench {

namespace {

struct TStrokeCase {
  int Aspect;
  TPenTool Tool;  // ptLine: a Shift-press, so every move redraws the XOR preview twice
  int Width;      // the pen width, or the eraser's half side
};

void StrokeStep(benchmark::State& state, TStrokeCase c) {
  TBenchWorld world(stSphere, c.Aspect);
  ResetTexture(world.Textures, world.Grid);
  world.Settings.PenWidth = c.Width;
  world.Settings.EraseWidth = c.Width;
  TModeSet modes = CreateModes(world.Context());
  TMode& mode = *modes[emTexture];
  TPenStrokes& pen = *Capability<TPenStrokes>(mode);
  mode.Activate(world.Model);
  QImage image;
  mode.Draw(world.Model, image);
  if (c.Tool == ptEraser) pen.ChoosePenTool(ptEraser);
  const int w = image.width(), h = image.height();
  pen.StrokeBegin(w / 2, h / 2, c.Tool == ptLine);
  std::int64_t step = 0;
  for (auto _ : state) {
    // A hand moves a few pixels per event, wandering over the texture.
    const int x = int((w / 2 + 3 * step) % w), y = int((h / 2 + (step * 7) % 41 - 20 + h) % h);
    ++step;
    pen.StrokeMove(x, y);
    mode.Draw(world.Model, image);
    benchmark::ClobberMemory();
  }
  pen.StrokeEnd(0, 0);
  state.counters["view_px"] = double(w) * h;
}

}  // namespace

void RegisterStrokeStepBenchmarks() {
  const std::pair<TPenTool, const char*> tools[] = {{ptPen, "pen"}, {ptLine, "line"}, {ptEraser, "eraser"}};
  for (int aspect : AspectsToRun({ar64x16, ar256x4}))
    for (const auto& [tool, toolName] : tools)
      for (int width : {3, 30}) {
        const std::string name =
            "StrokeStep/Texture/" + AspectLabel(aspect) + "/" + toolName + std::to_string(width);
        benchmark::RegisterBenchmark(name.c_str(), StrokeStep, TStrokeCase{aspect, tool, width})
            ->Unit(benchmark::kMicrosecond);
      }
}

}  // namespace orvane::bench
