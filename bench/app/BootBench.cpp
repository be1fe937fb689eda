#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/display/render/Painter.h"
#include "support/app/Game.h"
#include "support/base/ThreadClock.h"

namespace vyx {
namespace {

/// Set for the process that boots.
constexpr const char* BOOT_ONCE = "VYX_BOOT_ONCE";

struct Figures {
  double seconds = 0;
  /// Of the main thread, which says more on a busy machine.
  double cpuMillis = 0;
  double residentMiB = 0;
  int drawCalls = 0;
};

double residentMiB() {
  double total = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * getpagesize() / (1 << 20);
}

Figures boot() {
  Game game;
  game.waitFor("TitleScene");
  game.screen();
  return {0, threadCpuMillis(), residentMiB(), Display::painter().drawCount()};
}

std::optional<Figures> bootInNewProcess() {
  const std::string program = std::filesystem::canonical("/proc/self/exe");
  const std::string command =
      std::string(BOOT_ONCE) + "=1 '" + program + "' --benchmark_filter=BootToTitle 2>/dev/null";
  const auto start = std::chrono::steady_clock::now();
  std::FILE* output = popen(command.c_str(), "r");
  if (!output) return std::nullopt;
  Figures figures;
  const bool read = std::fread(&figures, sizeof figures, 1, output) == 1;
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return pclose(output) == 0 && read ? std::optional(figures) : std::nullopt;
}

/// A first start, from the start of the process to the pixels of the revealed title. The stand-in server's start and
/// memory are counted too. A process boots only once, so each iteration has its own.
void BootToTitle(benchmark::State& state) {
  if (std::getenv(BOOT_ONCE)) {
    const Figures figures = boot();
    _exit(write(STDOUT_FILENO, &figures, sizeof figures) == sizeof figures ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  for ([[maybe_unused]] const auto& iteration : state) {
    const std::optional<Figures> figures = bootInNewProcess();
    if (!figures) return state.SkipWithError("the game did not reach its title");
    state.SetIterationTime(figures->seconds);
    state.counters["cpuMillis"] = figures->cpuMillis;
    state.counters["residentMiB"] = figures->residentMiB;
    state.counters["drawCalls"] = figures->drawCalls;
  }
}
BENCHMARK(BootToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
