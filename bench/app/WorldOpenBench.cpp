#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/app/LongestFrame.h"
#include "engine/Engine.h"
#include "engine/SceneCaches.h"
#include "journeys/AtHome.h"
#include "platform/display/texture/Texture.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/FrameLoop.h"
#include "scene/world/WorldScene.h"
#include "support/app/Game.h"
#include "support/base/ThreadClock.h"

namespace vyx {
namespace {

using Clock = std::chrono::steady_clock;

/// From the tap on the lower bar's world button to a settled map, with the scene caches let go at home first, as
/// they are after a battle, so that the map's sheet is loaded and uploaded anew each time. The stepped clock runs
/// through the transitions, so what is measured is the work of the frames.
void WorldOpen(benchmark::State& state) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.wait(1);
  std::int64_t frames = 0;
  double cpu = 0;
  double longestCpu = 0;
  double longestWall = 0;
  LongestFrame frame;
  const Action listener = bindStatic([&frame] { frame.tick(); });
  FrameLoop::addFrameListener(listener);
  for ([[maybe_unused]] const auto& iteration : state) {
    SceneCaches::release(true);
    const std::int64_t firstFrame = FrameLoop::frameCount();
    const double cpuStart = threadCpuMillis();
    const auto start = Clock::now();
    frame = {};
    goToTheWorld(game);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    cpu += threadCpuMillis() - cpuStart;
    longestCpu = std::max(longestCpu, frame.cpu);
    longestWall = std::max(longestWall, frame.wall);
    frames += FrameLoop::frameCount() - firstFrame;
    if (std::ranges::none_of(TextureRegistry::all(),
                             [](const Texture* texture) { return texture->name() == "world0"; }))
      state.SkipWithError("the map's sheet is not loaded");
    game.tap("ResidentMenuUI/btn_home");
    game.waitFor("HomeScene");
    settle(game);
  }
  FrameLoop::removeFrameListener(listener);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["threadCpuMs"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["longestFrameCpuMs"] = longestCpu;
  state.counters["longestFrameMs"] = longestWall;
}
BENCHMARK(WorldOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
