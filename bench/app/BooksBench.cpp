#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "journeys/AtHome.h"
#include "platform/controls/list/List.h"
#include "platform/display/render/Painter.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "support/app/Game.h"
#include "support/base/AllocationCount.h"
#include "support/base/ThreadClock.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

/// Names the benchmark that a child process measures.
constexpr const char* MEASURE = "VYX_BOOKS_MEASURE";
constexpr int FRAMES = 240;

struct Figures {
  double cpuMillisPerFrame = 0;
  double allocationsPerFrame = 0;
  double drawCallsPerFrame = 0;
  /// Pixels of the kept picture painted again.
  double redrawnAreaPerFrame = 0;
};

/// A player at the end of the tutorial with that many books, logged in at home with the welcome closed.
void logInWithBooks(Game& game, int count) {
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  auto defs = game.server->staticArea.masterData().record<GameDef>()->bookMap.values();
  std::ranges::sort(defs, {}, [](const auto& def) { return def->id; });
  for (int i = player->bookMap.size(); i < count; ++i) {
    const Ref<BookData> book = server::giveBook(*game.server, *player, *defs[i % defs.size()]);
    book->level = 1 + i % 40;
  }
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
}

/// Steps frames while `change` moves something each frame, and counts what they cost.
template <class Change>
Figures measureFrames(Game& game, Change change) {
  Display::setPaintsFrames(true);
  for (int frame = 0; frame < 30; ++frame) {
    change(frame);
    game.step();
  }
  double cpu = 0;
  std::size_t allocations = 0;
  std::int64_t draws = 0;
  double area = 0;
  for (int frame = 0; frame < FRAMES; ++frame) {
    const double start = threadCpuMillis();
    const std::size_t allocated = allocationCount();
    change(frame);
    game.step();
    cpu += threadCpuMillis() - start;
    allocations += allocationCount() - allocated;
    draws += Display::painter().drawCount();
    area += Display::painter().redrawnArea();
  }
  Display::setPaintsFrames(false);
  return {cpu / FRAMES, static_cast<double>(allocations) / FRAMES, static_cast<double>(draws) / FRAMES, area / FRAMES};
}

Figures scrollArchive(int books) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInWithBooks(game, books);
  game.tap("HomeScene/btn1");
  const auto list = game.waitFor("ArchiveListScene/list").as<List>();
  // A grid that fits its view would not follow the finger at all, and its frames would draw nothing. Held scrollable, a
  // short grid gives at its edge, so that every figure is of frames that move the grid.
  list->setVerticalScrollPolicy(ScrollPolicy::On);
  game.wait(1);
  // A finger that drags the grid down and up again, as one that keeps scrolling would; a short list gives at its edge.
  const Rect area = list->getBounds(nullptr);
  const Point middle(area.x + area.width / 2, area.y + area.height / 2);
  game.press(middle);
  return measureFrames(game, [&game, middle](int frame) {
    const int phase = frame % 80;
    game.moveTo(middle + Point(0, 6.0 * (phase < 40 ? -phase : phase - 80)));
  });
}

Figures dragOverSlots() {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInWithBooks(game, 64);
  game.tap("HomeScene/btn0");
  const Point from = shown::reach(*game.waitFor("FormationScene/sel0")).value();
  std::vector<Point> over;
  for (const char* slot : {"main0", "main1", "main2", "sub0", "sub1", "sub2", "sub3", "selection"}) {
    over.push_back(shown::reach(*game.find(std::string("FormationScene/") + slot)).value());
  }
  game.press(from);
  game.moveTo(from + Point(4, 4));
  game.step();
  return measureFrames(game, [&](int frame) {
    const Point& a = over[(frame / 10) % over.size()];
    const Point& b = over[(frame / 10 + 1) % over.size()];
    game.moveTo(a + (b - a) * ((frame % 10) / 10.0));
  });
}

/// Runs one measurement in a process of its own, which is the only way to have a game of its own.
std::optional<Figures> measureInNewProcess(const std::string& name) {
  const std::string program = std::filesystem::canonical("/proc/self/exe");
  const std::string command =
      std::string(MEASURE) + "='" + name + "' '" + program + "' --benchmark_filter='^" + name + "/' 2>/dev/null";
  std::FILE* output = popen(command.c_str(), "r");
  if (!output) return std::nullopt;
  Figures figures;
  const bool read = std::fread(&figures, sizeof figures, 1, output) == 1;
  return pclose(output) == 0 && read ? std::optional(figures) : std::nullopt;
}

template <class Measure>
void report(benchmark::State& state, const std::string& name, Measure measure) {
  if (const char* asked = std::getenv(MEASURE); asked && name == asked) {
    const Figures figures = measure();
    std::fflush(nullptr);
    _exit(write(STDOUT_FILENO, &figures, sizeof figures) == sizeof figures ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  for ([[maybe_unused]] const auto& iteration : state) {
    const std::optional<Figures> figures = measureInNewProcess(name);
    if (!figures) return state.SkipWithError("the measurement did not finish");
    state.SetIterationTime(figures->cpuMillisPerFrame / 1e3);
    state.counters["allocations"] = figures->allocationsPerFrame;
    state.counters["drawCalls"] = figures->drawCallsPerFrame;
    state.counters["redrawnArea"] = figures->redrawnAreaPerFrame;
  }
}

/// A scrolling frame of the archive list with that many books, in CPU time of the main thread.
void ArchiveScroll(benchmark::State& state) {
  const int books = static_cast<int>(state.range(0));
  report(state, "ArchiveScroll/" + std::to_string(books), [books] { return scrollArchive(books); });
}
// 16 books fill two fifths of the view and 64 fill it, as 256 do: 64 against 256 shows what the number of books costs,
// 16 against 256 what a full view costs besides: more tiles in view, the rows that enter as the grid moves (each
// filled, its face drawn and its picture put in the sheet) and more pixels painted again.
BENCHMARK(ArchiveScroll)->Arg(16)->Arg(64)->Arg(256)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// A frame of the deck editor while a book is dragged over its slots, in CPU time of the main thread.
void DeckDragFrame(benchmark::State& state) {
  report(state, "DeckDragFrame", [] { return dragOverSlots(); });
}
BENCHMARK(DeckDragFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
