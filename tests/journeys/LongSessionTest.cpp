#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/System.h"
#include "protocol/VyxServletConstants.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

/// The sanitizers' allocator, where it takes the place of the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace vyx {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int ROUNDS = 200;
/// For lists that have not yet seen their longest. One small allocation that stays in each round is more.
constexpr std::size_t HEAP_SLACK = ROUNDS * 16;
#else
/// Only this build's heap is seen to pass the engine's threshold, so that its rounds load their pictures again.
constexpr int ROUNDS = 15;
/// The C library counts the blocks in its own caches as used.
constexpr std::size_t HEAP_SLACK = 64 << 10;
#endif
/// Nothing here is about how the animations look, so they may as well hurry.
constexpr double TIME_SCALE = 20;

struct Usage {
  std::size_t objects = Object::liveCount();
  std::size_t callbacks = CallbackTarget::liveCount();
  std::size_t textures = TextureRegistry::count();
  std::size_t textureBytes = TextureRegistry::bytes();
  std::size_t heap =
      __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : System::heapInUse();
};

void visitDialogs(Game& game) {
  game.tap("btn_info");
  game.tap("WebViewDialog/close");

  game.tap("btn_migration");
  game.tap("codeInput");
  game.type("ABC");
  game.tap("btn_back");

  game.tap("btn_trial");
  game.tap("number");
  game.type("12");
  game.tap("TitleScene/btn1");
}

void readComic(Game& game) {
  game.tap("btn_manga");
  game.waitFor("ComicScene");
  while (!game.find("TitleScene")) game.tap(Point(320, 500));
}

/// Home, the world map, and home again.
void logIn(Game& game) {
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  closeTheWelcome(game);
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene/btn_story");
  settle(game);
  const int visits = game.server.count(VyxServletConstants::GENERAL_ENTER_HOME);
  game.tap("ResidentMenuUI/btn_home");
  game.waitUntil("a new home", [&] {
    return game.server.count(VyxServletConstants::GENERAL_ENTER_HOME) > visits && !Engine::isSceneTransitioning() &&
           !Engine::isScreenCovered();
  });
  Navigator::get().toTitle();
}

Usage playRound(Game& game) {
  visitDialogs(game);
  readComic(game);
  logIn(game);
  game.waitFor("TitleScene");
  // The timers of answered requests run out by themselves.
  game.wait(20 / TIME_SCALE);

  // The fixtures keep logs of their own.
  game.log.lines.clear();
  game.server.forgetRequests();
  return {};
}

TEST(LongSession, NothingAccumulates) {
  // The software renderer's threads would take and free their memory whenever they get to it.
  setenv("LP_NUM_THREADS", "0", 1);
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  Display::setTimeScale(TIME_SCALE);
  const Usage first = playRound(game);
  const Usage second = playRound(game);
  for (int round = 3; round < ROUNDS; ++round) playRound(game);
  const Usage last = playRound(game);

  // What the first round's downloads leave behind for a while must not hide a slow growth.
  EXPECT_LE(last.objects, std::min(first.objects, second.objects));
  EXPECT_LE(last.callbacks, std::min(first.callbacks, second.callbacks));
  EXPECT_EQ(last.textures, first.textures);
  EXPECT_EQ(last.textureBytes, first.textureBytes);
  EXPECT_LE(last.heap, std::min(first.heap, second.heap) + HEAP_SLACK);
}

}  // namespace
}  // namespace vyx
