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

/// From the tap on the lower bar's world button to a settled map, with the scene caches let go at home first, as
/// they are after a battle, so that the map's sheet is loaded and uploaded anew each time.
void WorldOpen(benchmark::State& state) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.wait(1);
  measureOpenings(
      state, [&] { goToTheWorld(game); },
      [&] {
        if (std::ranges::none_of(TextureRegistry::all(),
                                 [](const Texture* texture) { return texture->name() == "world0"; }))
          state.SkipWithError("the map's sheet is not loaded");
        game.tap("ResidentMenuUI/btn_home");
        game.waitFor("HomeScene");
        settle(game);
      });
}
BENCHMARK(WorldOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
