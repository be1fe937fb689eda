#include <cstdlib>
#include <sstream>

#include "engine/Engine.h"
#include "journeys/storm/RandomPlayer.h"
#include "journeys/storm/Saboteur.h"
#include "net/HttpConnector.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/home/HomeScene.h"
#include "scene/matching/MatchingScene.h"
#include "scene/opening/OpeningScene.h"
#include "server/Players.h"
#include "sorv/display/ContainerButton.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

/// In seconds: longer than any answer is delayed or waited for.
constexpr double AFTERMATH = 20;
constexpr int PATIENT_TAPS = 300;

/// VYX_STORM="FIRST COUNT FRAMES" chooses the seeds and the length of each storm.
struct Plan {
  Plan() {
    if (const char* chosen = std::getenv("VYX_STORM")) std::istringstream(chosen) >> first >> count >> frames;
  }

  std::uint32_t first = 0;
  std::uint32_t count = 8;
  int frames = 4000;
};

Device deviceOf(std::uint32_t seed) {
  const auto [width, height] = Dice(seed).among(std::vector<std::pair<int, int>>{{640, 1136}, {360, 780}, {768, 1024}});
  return {std::array{"other", "ios", "android", "windows"}[seed % 4], width, height};
}

Game newOrSavedGame(std::uint32_t seed) {
  if (seed % 3 == 0) return Game(deviceOf(seed));
  return Game(savedAt(Dice(seed).below(NoticeFlagData::PROGRESS_SECOND_STORY + 1)), deviceOf(seed));
}

/// The battles have journeys of their own: here a chapter that would start alone is refused, which the story's room
/// answers with its error, and a ready in a party room counts for nothing, so that no party's quest starts.
void keepOutOfBattles(server::Server& server) {
  server.on(Requests::GENERAL_FORCE_START_SOLO_QUEST, [] { return Value(); });
  server.on(Requests::GENERAL_READY_QUEST, [] { return Value::ofInt(0); });
}

/// The stand-in has no rooms, so a guest would never get to the later answers.
void openRoom(server::Server& server) {
  server.on(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, [](server::Request& request) {
    return Value::array({server::loadPlayer(request.server, request.uid), Value::ofInts({1, 0, 1})});
  });
  server.on(Requests::GENERAL_DETAIL_MATCHING_ROOM, [polls = 0]() mutable {
    return Value::array({Value::ofInt(++polls % 2), make<MatchingRoomInfo>()});
  });
}

bool isSettled() {
  return !Engine::isTouchInputLocked() && !Engine::isScreenCovered() && !HttpConnector::main().isResponseWaiting();
}

bool isAtTheTitle(const Game& game) {
  const auto field = game.find("TitleScene/quad");
  return field && shown::reach(*field) && isSettled();
}

bool isAtHome(const Game& game) {
  const auto button = game.find("ResidentMenuUI/btn_home");
  return button && shown::reach(*button) && Engine::containsSceneStack<HomeScene>() && !game.find("MessageDialog") &&
         isSettled();
}

class Storm : public testing::TestWithParam<std::uint32_t> {};

TEST_P(Storm, LeavesAGameThatCanBePlayed) {
  const std::uint32_t seed = GetParam();
  Game game = newOrSavedGame(seed);
  game.allowAnyWarning();
  openRoom(*game.server);
  keepOutOfBattles(*game.server);
  const std::string code = game.server->takeoverCodes.issue(game.server->accounts.findOrCreate("other"), "secret12");
  RandomPlayer player(game, seed);
  player.answers = {{"playerName", "Robin"}, {"number", "1234"}, {"codeInput", code}, {"passInput", "secret12"}};

  Saboteur saboteur(game.server, ~seed);
  while (FrameLoop::frameCount() < Plan().frames) player.actWildly();
  saboteur.dispose();
  player.calmDown();
  player.idle(AFTERMATH);

  // A dialog may come back a moment after its screen looked settled, so the end has to hold a while.
  const auto hasEnded = [&] {
    if (!isAtTheTitle(game) && !isAtHome(game)) return false;
    player.idle(1);
    return isAtTheTitle(game) || isAtHome(game);
  };
  for (int taps = 0; !hasEnded(); ++taps) {
    ASSERT_LT(taps, PATIENT_TAPS) << "There is no way back to the title or home.\n" << game.describe();
    player.actPatiently();
  }
  if (isAtHome(game)) {
    // A guided step of the tutorial may hold the home button: home is then where the player belongs.
    if (!game.find("ResidentMenuUI/btn_home").as<ContainerButton>()->enabled()) return;
    const int visits = game.server.count(Requests::GENERAL_ENTER_HOME);
    game.tap("ResidentMenuUI/btn_home");
    game.waitUntil("a new home", [&] { return game.server.count(Requests::GENERAL_ENTER_HOME) == visits + 1; });
    game.waitFor("HomeScene");
    return;
  }
  const int logins = game.server.count(Requests::GENERAL_INIT_AT_LOGIN);
  game.tap("TitleScene/quad");
  game.waitUntil("the screen after the login", [&] {
    // A new player at the first story chapter goes on to its room and its talk.
    return Engine::containsSceneStack<OpeningScene>() || Engine::containsSceneStack<HomeScene>() ||
           Engine::containsSceneStack<MatchingScene>() || game.sees("still being built");
  });
  EXPECT_EQ(game.server.count(Requests::GENERAL_INIT_AT_LOGIN), logins + 1);
}

INSTANTIATE_TEST_SUITE_P(, Storm, testing::Range(Plan().first, Plan().first + Plan().count),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vyx
