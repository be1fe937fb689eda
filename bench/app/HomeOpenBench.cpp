#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "net/HttpConnector.h"
#include "platform/display/render/Painter.h"
#include "platform/host/FrameLoop.h"
#include "scene/home/HomeScene.h"
#include "support/app/Game.h"
#include "support/base/AllocationCount.h"

namespace vyx {
namespace {

constexpr int STEADY_FRAMES = 60;

bool settledAt(const Ref<HomeScene>& home) {
  return home && !Engine::isSceneTransitioning() && !Engine::isScreenCovered() && !Engine::isTouchInputLocked() &&
         !HttpConnector::main().isResponseWaiting();
}

/// From the tap on the lower bar's home button to a new home that has settled, with its day's present checked. The
/// stepped clock runs through the transitions, so what is measured is the work of the frames.
void HomeOpen(benchmark::State& state) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  // The day's gift and the mails come first, and would cover the home button.
  logInAtHome(game);
  game.wait(1);
  std::int64_t frames = 0;
  std::size_t allocations = 0;
  std::size_t steadyAllocations = 0;
  int draws = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const auto old = Engine::getSceneFromStack<HomeScene>();
    const std::int64_t firstFrame = FrameLoop::frameCount();
    const std::size_t allocated = allocationCount();
    const auto start = std::chrono::steady_clock::now();
    game.tap("ResidentMenuUI/btn_home");
    game.waitUntil("a new home", [&old] {
      const auto home = Engine::getSceneFromStack<HomeScene>();
      return home != old && settledAt(home);
    });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    frames += FrameLoop::frameCount() - firstFrame;
    allocations += allocationCount() - allocated;
    // A settled home still moves its sky and its keeper.
    const std::size_t settled = allocationCount();
    game.step(STEADY_FRAMES);
    steadyAllocations += allocationCount() - settled;
    game.screen();
    draws = Display::painter().drawCount();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["steadyFrameAllocations"] =
      benchmark::Counter(static_cast<double>(steadyAllocations) / STEADY_FRAMES, benchmark::Counter::kAvgIterations);
  state.counters["drawCalls"] = draws;
}
BENCHMARK(HomeOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
