#include <benchmark/benchmark.h>

#include "platform/display/render/Painter.h"
#include "runtime/EngineCore.h"
#include "support/app/Game.h"
#include "support/app/PaintedFrame.h"

namespace vyx {
namespace {

/// One game for the process, which a run cannot have twice.
Game& game() {
  static Game* const shared = [] {
    auto* made = new Game;
    made->waitFor("TitleScene");
    return made;
  }();
  return *shared;
}

/// Sixty frames of the news page once it has settled.
void IdleFrames(benchmark::State& state) {
  Game& player = game();
  if (!player.find("WebViewDialog")) player.tap("btn_info");
  player.waitFor("WebViewDialog");
  player.wait(1);
  Display::setPaintsFrames(true);
  paintedFrame(game());
  int draws = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    for (int frame = 0; frame < 60; ++frame) draws += paintedFrame(game());
  }
  Display::setPaintsFrames(false);
  state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
}
BENCHMARK(IdleFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The title standing still but for the four stars by its figure, which each frame scales anew. It ends the title's
/// tweens for good.
void sparkleFrames(benchmark::State& state, bool whole) {
  Game& player = game();
  if (player.find("WebViewDialog")) player.tap("WebViewDialog/close");
  player.waitUntilGone("WebViewDialog");
  std::vector<Ref<DisplayObject>> stars;
  const auto logo = player.waitFor("TitleScene/logo").as<DisplayObjectContainer>();
  for (const auto& child : logo->children()) {
    if (child->pivotX() > 0) stars.push_back(child);
  }
  if (stars.empty()) return state.SkipWithError("the title has no stars");
  // Everything else on the title stands still: its tweens end, and the particles' time stops.
  EngineCore::tweenJuggler().purge();
  Display::setSuspended(true);
  Display::setPaintsFrames(true);
  paintedFrame(game());
  double area = 0;
  int frame = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    for (const auto& star : stars) star->setScale(0.65 + 0.05 * (++frame % 7));
    if (whole) Display::painter().redrawWhole();
    if (paintedFrame(game()) > 0) area += Display::painter().redrawnArea();
  }
  Display::setPaintsFrames(false);
  Display::setSuspended(false);
  state.counters["redrawnShare"] =
      benchmark::Counter(area / (Window::bufferWidth() * Window::bufferHeight()), benchmark::Counter::kAvgIterations);
}

void SparkleFrame(benchmark::State& state) {
  sparkleFrames(state, false);
}
BENCHMARK(SparkleFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void SparkleFrameWhole(benchmark::State& state) {
  sparkleFrames(state, true);
}
BENCHMARK(SparkleFrameWhole)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
