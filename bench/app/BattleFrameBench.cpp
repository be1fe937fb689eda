#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "effects/player/EffectPlayerManager.h"
#include "layout/CacheObject.h"
#include "layout/LayoutLoader.h"
#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"
#include "scene/quest/QuestScene.h"
#include "sound/SoundManager.h"
#include "support/app/Game.h"
#include "support/app/SteadyBattle.h"
#include "support/base/AllocationCount.h"

namespace vyx {
namespace {

/// The frames measured: well within the question's time, so that it stays open throughout.
constexpr int FRAMES = 600;
constexpr int WARM_UP_FRAMES = 60;

/// A steady frame of a battle of four players against three enemies, with a question open: its timer and the
/// enemies' gauges run, and nothing else happens, since the stand-in is held still once the question is up. First
/// frames laid out and batched but not drawn, the client's own work up to the GL calls (`ownMs`), then frames drawn
/// with the machine's GL, which the iterations time. One story per process, so both are measured in the same run.
void BattleFrame(benchmark::State& state) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  // From the first turn on the battle only plays: whatever is built or loaded then was not ready at the set-up.
  std::uint64_t layouts = 0;
  std::uint64_t textures = 0;
  std::uint64_t effects = 0;
  std::uint64_t sounds = 0;
  const Ref<QuestScene> scene = openSteadyBattle(game, [&] {
    layouts = LayoutLoader::buildCount();
    textures = CacheObject::loadCount();
    effects = EffectPlayerManager::buildCount();
    sounds = SoundManager::effectLoadCount();
  });
  game.step(WARM_UP_FRAMES);

  using Clock = std::chrono::steady_clock;
  // First the client's own work, on frames that are not drawn.
  std::size_t before = allocationCount();
  const std::int64_t drawnBefore = Display::framesDrawn();
  const auto dry = Clock::now();
  for (int frame = 0; frame < FRAMES / 2; ++frame) game.step();
  const auto dryDrawn = static_cast<double>(Display::framesDrawn() - drawnBefore);
  const double ownMs = std::chrono::duration<double, std::milli>(Clock::now() - dry).count() / (FRAMES / 2);
  const double ownAllocations = static_cast<double>(allocationCount() - before) / (FRAMES / 2);
  // Then whole frames, drawn.
  Display::setPaintsFrames(true);
  game.step(WARM_UP_FRAMES);
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  int draws = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    before = allocationCount();
    const auto painted = Clock::now();
    game.step();
    glFinish();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - painted).count());
    allocations += allocationCount() - before;
    draws = Display::painter().drawCount();
    ++frames;
  }
  Display::setPaintsFrames(false);
  state.counters["allocations"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
  state.counters["ownMs"] = ownMs;
  state.counters["ownAllocations"] = ownAllocations;
  state.counters["ownFramesDrawn"] = dryDrawn;
  state.counters["drawCalls"] = draws;
  state.counters["enemies"] = static_cast<double>(scene->getEnemyModels().size());
  state.counters["players"] = static_cast<double>(scene->getPlayerModels().size());
  state.counters["layoutsBuiltInPlay"] = static_cast<double>(LayoutLoader::buildCount() - layouts);
  state.counters["texturesLoadedInPlay"] = static_cast<double>(CacheObject::loadCount() - textures);
  state.counters["effectsBuiltInPlay"] = static_cast<double>(EffectPlayerManager::buildCount() - effects);
  state.counters["soundsLoadedInPlay"] = static_cast<double>(SoundManager::effectLoadCount() - sounds);
  game.server.paused = false;
}
BENCHMARK(BattleFrame)->Iterations(FRAMES / 2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
