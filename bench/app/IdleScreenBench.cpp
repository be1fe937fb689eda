#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <functional>

#include "journeys/AtHome.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Window.h"
#include "support/app/Game.h"
#include "support/app/PaintedFrame.h"
#include "support/app/SteadyBattle.h"
#include "support/platform/host/VirtualScreen.h"

namespace vyx {
namespace {

/// The screen of a phone held upright, on which the window opens at its full size.
constexpr int SCREEN_WIDTH = 720;
constexpr int SCREEN_HEIGHT = 1280;
constexpr int FRAMES = 120;

double cpuSeconds(clockid_t clock) {
  timespec time = {};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// One game for the process in a real window, which travels from screen to screen as the benchmarks come.
Game& game() {
  static Game* const shared = [] {
    static VirtualScreen screen(SCREEN_WIDTH, SCREEN_HEIGHT);
    Window::open();
    auto* made = new Game{savedAt(NoticeFlagData::PROGRESS_MAX)};
    made->waitFor("TitleScene");
    return made;
  }();
  return *shared;
}

/// What so many frames cost, drawn as they come or each one whole.
struct Frames {
  /// Of all the process's threads, the rasteriser's among them.
  double cpu = 0;
  /// Of the thread that runs the game.
  double ownCpu = 0;
  int draws = 0;
  /// Pixels drawn again, and pixels shown anew in the window, over all the frames.
  double drawnPixels = 0;
  double shownPixels = 0;
};

Frames frames(bool whole) {
  Frames spent;
  const double start = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double ownStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int frame = 0; frame < FRAMES; ++frame) {
    if (whole) Display::painter().redrawWhole();
    const int draws = paintedFrame(game());
    spent.draws += draws;
    if (draws == 0) continue;
    spent.drawnPixels += Display::painter().redrawnArea();
    for (const Rect& area : Display::painter().shownAreas()) spent.shownPixels += area.width * area.height;
  }
  spent.cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;
  spent.ownCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - ownStart;
  return spent;
}

/// A screen that has settled, in which only its own play goes on, shown in the window: the CPU of its frames and, as
/// `share`, that CPU over the CPU of the same frames each drawn whole.
void idleScreen(benchmark::State& state, const std::function<void(Game&)>& reach) {
  reach(game());
  settle(game());
  Display::setPaintsFrames(true);
  paintedFrame(game());
  Frames kept;
  double wholeCpu = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const Frames drawn = frames(false);
    kept.cpu += drawn.cpu;
    kept.ownCpu += drawn.ownCpu;
    kept.draws += drawn.draws;
    kept.drawnPixels += drawn.drawnPixels;
    kept.shownPixels += drawn.shownPixels;
    wholeCpu += frames(true).cpu;
  }
  Display::setPaintsFrames(false);
  const auto perFrame = [&state](double seconds) {
    return seconds * 1000 / static_cast<double>(state.iterations() * FRAMES);
  };
  state.counters["share"] = kept.cpu / wholeCpu;
  state.counters["cpuMsPerFrame"] = perFrame(kept.cpu);
  state.counters["ownCpuMsPerFrame"] = perFrame(kept.ownCpu);
  state.counters["wholeCpuMsPerFrame"] = perFrame(wholeCpu);
  state.counters["draws"] = benchmark::Counter(kept.draws, benchmark::Counter::kAvgIterations);
  // What share of the screen a frame draws again, and sends to the window, on the mean.
  const double screenFrames =
      static_cast<double>(state.iterations() * FRAMES) * Window::bufferWidth() * Window::bufferHeight();
  state.counters["drawnArea"] = kept.drawnPixels / screenFrames;
  state.counters["shownArea"] = kept.shownPixels / screenFrames;
}

// Each way leads on from the screen before, or from the start when it runs alone, and stays where it is when it is
// there already, for repetitions.
// The title's dust reaches its full number over the longest life of a mote; before then it would cost less than it
// does to a player who stays on it.
void toTitle(Game& player) {
  player.wait(6);
}

void toHome(Game& player) {
  if (!player.find("HomeScene")) logInAtHome(player);
}

/// For a screen measured on its own, which starts at the title.
void leaveTitle(Game& player) {
  if (player.find("TitleScene")) logInAtHome(player);
}

void toGacha(Game& player) {
  if (player.find("GachaScene")) return;
  leaveTitle(player);
  player.tap("ResidentMenuUI/btn_shop");
  player.waitFor("GachaScene/btn_gacha0/button");
}

void toBattle(Game& player) {
  if (player.find("QuestScene")) return;
  leaveTitle(player);
  player.tap("ResidentMenuUI/btn_home");
  player.waitFor("HomeScene");
  settle(player);
  enterSteadyBattle(player);
}

void oneRun(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

// In the order of a player's way: the title, home, the shop's draws, a battle that waits for an answer.
BENCHMARK_CAPTURE(idleScreen, title, toTitle)->Name("IdleScreen/title")->Apply(oneRun);
BENCHMARK_CAPTURE(idleScreen, home, toHome)->Name("IdleScreen/home")->Apply(oneRun);
BENCHMARK_CAPTURE(idleScreen, gacha, toGacha)->Name("IdleScreen/gacha")->Apply(oneRun);
BENCHMARK_CAPTURE(idleScreen, battle, toBattle)->Name("IdleScreen/battle")->Apply(oneRun);

}  // namespace
}  // namespace vyx
