#include <benchmark/benchmark.h>

#include <chrono>

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "platform/display/render/Painter.h"
#include "platform/host/FrameLoop.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "support/app/Game.h"
#include "support/base/AllocationCount.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// From the matching result that opens a solo battle to the battle's first question. The stepped clock runs through
/// the transitions and the banners' waits, so what is measured is the work of the frames: the set-up of the screen,
/// its widgets, fonts, icons and sounds, and the exchange with the battle server over loopback. The first battle is
/// left out, so that the figure is that of a warm cache.
void BattleSetup(benchmark::State& state) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  const auto open = [&game] {
    const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, 1);
    result->questData->background = 1;
    const auto old = Engine::getSceneFromStack<QuestScene>();
    Navigator::get().toQuest(result, false);
    game.waitUntil("the battle's first question", [&old] {
      const auto scene = Engine::getSceneFromStack<QuestScene>();
      return scene && scene != old && scene->isInQuizChoicePhase() && !Engine::isSceneTransitioning();
    });
  };
  open();
  std::int64_t frames = 0;
  std::size_t allocations = 0;
  int draws = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const std::int64_t firstFrame = FrameLoop::frameCount();
    const std::size_t allocated = allocationCount();
    const auto start = std::chrono::steady_clock::now();
    open();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    frames += FrameLoop::frameCount() - firstFrame;
    allocations += allocationCount() - allocated;
    game.screen();
    draws = Display::painter().drawCount();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["drawCalls"] = draws;
}
BENCHMARK(BattleSetup)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
