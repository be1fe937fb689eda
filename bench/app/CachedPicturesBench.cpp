#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "base/BuiltFolder.h"
#include "bench/app/LongestFrame.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "engine/SceneCaches.h"
#include "journeys/AtHome.h"
#include "platform/host/FrameLoop.h"
#include "protocol/records/GameDef.h"
#include "scene/home/HomeScene.h"
#include "server/Players.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

enum Screen { HOME, BOOK_LIST, COMIC };

/// Gives the player the books whose pictures only the server serves, the first of them as the main book of the deck,
/// so that home and the book list show pictures that come from the cache folder once downloaded.
void giveServedBooks(Game& game) {
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  const auto books = game.server->staticArea.masterData().record<GameDef>()->bookMap;
  bool first = true;
  for (const auto& folder : std::filesystem::directory_iterator(builtFolder("static") + "/rsrc/book")) {
    const auto def = books.get(std::stoi(folder.path().filename().string()));
    if (!def) continue;
    const auto book = server::giveBook(*game.server, *player, *def);
    if (std::exchange(first, false)) player->jobDecks[player->currentDeckIndex]->bookKeys.edit()[0] = book->uniqueKey;
  }
  game.server->accounts.save(player->uid, player);
}

void openHome(Game& game) {
  const auto old = Engine::getSceneFromStack<HomeScene>();
  game.tap("ResidentMenuUI/btn_home");
  game.waitUntil("a new home", [&old] {
    const auto home = Engine::getSceneFromStack<HomeScene>();
    return home && home != old;
  });
  game.waitFor("HomeScene/btn1");
  settle(game);
}

void openBookList(Game& game) {
  game.tap("HomeScene/btn1");
  game.waitFor("ArchiveListScene/list");
  settle(game);
}

void leaveBookList(Game& game) {
  game.tap("ArchiveListScene/btn_back");
  game.waitUntilGone("ArchiveListScene");
  settle(game);
}

/// The comic's first page, shown and at rest.
bool comicStarted(const Game& game) {
  const auto model = game.find("pageGroup/SkeletonSkitModel").as<SkeletonModel>();
  return model && model->isShown() && model->state() == "1_loop";
}

void openComic(Game& game) {
  game.tap("btn_manga");
  game.waitUntil("the comic's first page", [&game] { return comicStarted(game); });
}

void leaveComic(Game& game) {
  game.tap("btn_skip");
  game.tapText("Confirm");
  game.waitFor("TitleScene");
  settle(game);
}

void open(Game& game, Screen screen) {
  if (screen == HOME) return openHome(game);
  if (screen == BOOK_LIST) return openBookList(game);
  openComic(game);
}

void leave(Game& game, Screen screen) {
  if (screen == BOOK_LIST) return leaveBookList(game);
  if (screen == COMIC) leaveComic(game);
}

/// A screen opened with the scene caches let go first, as they are after a battle, so that its pictures are read from
/// the cache folder and decoded anew each time.
void measureOpening(benchmark::State& state, Screen screen) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  giveServedBooks(game);
  // The comic opens from the title; the other screens from home. The first visit downloads the pictures.
  if (screen == COMIC) {
    game.waitFor("TitleScene");
    settle(game);
  } else {
    logInAtHome(game);
  }
  open(game, screen == HOME ? BOOK_LIST : screen);
  leave(game, screen == HOME ? BOOK_LIST : screen);
  measureOpenings(
      state, [&] { open(game, screen); }, [&] { leave(game, screen); });
}
void CachedHomeOpen(benchmark::State& state) {
  measureOpening(state, HOME);
}
BENCHMARK(CachedHomeOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void CachedBookListOpen(benchmark::State& state) {
  measureOpening(state, BOOK_LIST);
}
BENCHMARK(CachedBookListOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// Its four pages, 9 to 15 MiB each decoded, come from the cache folder.
void CachedComicOpen(benchmark::State& state) {
  measureOpening(state, COMIC);
}
BENCHMARK(CachedComicOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
