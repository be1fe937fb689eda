#include <algorithm>
#include <cstdlib>

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/System.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

/// The sanitizers' allocator, where it takes the place of the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace vyx {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool SANITIZED = true;
constexpr int ROUNDS = 200;
/// For lists that have not yet seen their longest. One small allocation that stays in each round is more.
constexpr std::size_t HEAP_SLACK = ROUNDS * 16;
#else
constexpr bool SANITIZED = false;
/// Only this build's heap is seen to pass the engine's threshold, so that its rounds load their pictures again.
constexpr int ROUNDS = 15;
/// The C library counts the blocks in its own caches as used.
constexpr std::size_t HEAP_SLACK = 64 << 10;
#endif
/// What a round of battle may add for good, the stand-in of this process included: measured at under 1 KiB a round
/// over 200 rounds of the release build, once the stand-in keeps only a session's latest answers. A screen left
/// behind would be megabytes.
constexpr std::size_t HEAP_PER_BATTLE = 8 << 10;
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
  logInAtHome(game);
  goToTheWorld(game);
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

/// The first zone's rooms and back, a battle there that the player wins, its result, the map and home again. Returns
/// the most memory resident while the battle ran.
std::size_t playBattleRound(Game& game) {
  goToTheFirstZonesRooms(game);
  game.tap("MatchingScene/btn_back");
  game.waitFor("WorldScene/btn_story");
  settle(game);

  const auto matching = game.server->battles.open(UserDataWrapper::data()->uid, 1);
  matching->questData->background = 1;
  const auto battle = game.server->battles.find(matching->sessionId);
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = 1;
  const auto scene = startBattle(game, matching);
  std::size_t resident = 0;
  for (int turn = 0; turn < 400 && !battle->isOver(); ++turn) {
    resident = std::max(resident, System::privateMemory());
    answerATurnRightly(game, *scene, *battle);
    game.wait(0.5);
  }
  EXPECT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *scene);
  tapThroughPages(game, phase, "long-session-result");
  leaveResult(game);
  settle(game);
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
  game.wait(20 / TIME_SCALE);
  game.log.lines.clear();
  game.server.forgetRequests();
  return resident;
}

TEST(LongSession, RoundsOfRoomsBattlesAndResultsLeaveNothingBehind) {
  setenv("LP_NUM_THREADS", "0", 1);
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  const auto player = game.account();
  Bytes& zones = player->playableZones.edit();
  if (zones.size() < 2) zones.resize(2);
  zones[1] |= UserData::ZONE_PLAYABLE_MASK;
  game.server->accounts.save(player->uid, player);
  Display::setTimeScale(TIME_SCALE);
  logInAtHome(game);

  // The stand-in, in the same process, keeps its latest battles: the rounds are counted from when it keeps its most.
  std::size_t resident = 0;
  for (std::size_t round = 0; round < server::Battles::KEPT_BATTLES; ++round)
    resident = std::max(resident, playBattleRound(game));
  const int rounds = SANITIZED ? ROUNDS : 8;
  resident = std::max(resident, playBattleRound(game));
  const Usage first;
  resident = std::max(resident, playBattleRound(game));
  const Usage second;
  for (int round = 3; round < rounds; ++round) resident = std::max(resident, playBattleRound(game));
  resident = std::max(resident, playBattleRound(game));
  const Usage last;

  EXPECT_LE(last.objects, std::min(first.objects, second.objects));
  EXPECT_LE(last.callbacks, std::min(first.callbacks, second.callbacks));
  EXPECT_EQ(last.textures, first.textures);
  EXPECT_EQ(last.textureBytes, first.textureBytes);
  EXPECT_LE(last.heap, std::min(first.heap, second.heap) + HEAP_SLACK + rounds * HEAP_PER_BATTLE);
  // A figure for the record, not a bound: it holds the stand-in and the fixtures of this process as well, and under
  // the sanitizers their shadows.
  RecordProperty("residentInABattleMiB", static_cast<int>(resident >> 20));
  std::printf("resident in a battle: %.1f MiB; heap %zu -> %zu bytes, objects %zu -> %zu, textures %zu -> %zu\n",
              static_cast<double>(resident) / (1 << 20), first.heap, last.heap, first.objects, last.objects,
              first.textures, last.textures);
}

}  // namespace
}  // namespace vyx
