#include <cstdlib>
#include <set>
#include <sstream>

#include "base/TypeName.h"

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/ResultWalk.h"
#include "journeys/storm/RandomPlayer.h"
#include "journeys/storm/Saboteur.h"
#include "net/HttpConnector.h"
#include "net/SocketConnector.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/PacketFrames.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/home/HomeScene.h"
#include "scene/matching/MatchingScene.h"
#include "scene/opening/OpeningScene.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/TutorialUI.h"
#include "scene/world/WorldScene.h"
#include "server/Players.h"
#include "sorv/display/ContainerButton.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/Navigator.h"
#include "ui/menu/GuideCalloutUI.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

/// In seconds: longer than any answer is delayed or waited for.
constexpr double AFTERMATH = 20;
constexpr int PATIENT_TAPS = 300;
/// About a second each: longer than the enemies of a tutorial's battle need to end it.
constexpr int TUTORIAL_BATTLE_TAPS = 900;

/// VYX_STORM="FIRST COUNT FRAMES" chooses the seeds and the length of each storm; VYX_STORM_REACH=1 prints the scenes
/// and dialogs that each storm brought on show.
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

/// A new player, one within the tutorial's first chapters, or one past the tutorial, whom every screen is open to.
Game newOrSavedGame(std::uint32_t seed) {
  if (seed % 3 == 0) return Game(deviceOf(seed));
  if (seed % 3 == 2) return Game(savedAt(NoticeFlagData::PROGRESS_MAX), deviceOf(seed));
  return Game(savedAt(Dice(seed).below(NoticeFlagData::PROGRESS_SECOND_STORY + 1)), deviceOf(seed));
}

/// The stand-in keeps no room for a guest, so a guest would never get to the later answers. The room that a guest
/// enters is then the stand-in's own answer to its detail: gone.
void openRoom(server::Server& server) {
  server.on(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, [](server::Request& request) {
    return Value::array({server::loadPlayer(request.server, request.uid), Value::ofInts({1, 0, 1})});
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

/// A player whom the tutorial holds in a story chapter until it is won goes from its room to its talk and its battle
/// and back: the room is then as far back as the player can go.
bool isInATutorialsRoom(const Game& game) {
  // The player's record is whatever the server sent last, spoilt or not.
  const auto& player = UserDataWrapper::data();
  const bool inTutorial =
      player && player->noticeFlagData && player->noticeFlagData->tutorialProgress < NoticeFlagData::PROGRESS_MAX;
  return inTutorial && Engine::containsSceneStack<MatchingScene>() && !Engine::containsSceneStack<QuestScene>() &&
         !game.find("MessageDialog") && isSettled();
}

/// The tutorial's pointer shows the one control that leads on.
bool isAtAGuidedStep(const Game& game) {
  return Engine::containsSceneStack<GuideCalloutUI>() && game.sees("Here!") && !game.find("MessageDialog") &&
         isSettled();
}

/// A tutorial's battle, such as the first story chapter's, has no exit: it is left by its end.
Ref<QuestScene> tutorialBattle() {
  const auto scene = Engine::getSceneFromStack<QuestScene>();
  return scene && scene->isTutorialQuest() && !scene->isInResultPhase() ? scene : nullptr;
}

/// The scenes and dialogs on show, by their class.
void noteScreens(std::set<std::string>& reached) {
  for (const auto& object : shown::all()) {
    const DisplayObject& shown = *object;
    const std::string name = typeName(typeid(shown));
    if (name.ends_with("Scene") || name.ends_with("Dialog") || name.ends_with("UI")) reached.insert(name);
  }
}

class Storm : public testing::TestWithParam<std::uint32_t> {};

TEST_P(Storm, LeavesAGameThatCanBePlayed) {
  const std::uint32_t seed = GetParam();
  Game game = newOrSavedGame(seed);
  game.allowAnyWarning();
  openRoom(*game.server);
  const std::string code = game.server->takeoverCodes.issue(game.server->accounts.findOrCreate("other"), "secret12");
  RandomPlayer player(game, seed);
  player.answers = {{"playerName", "Robin"}, {"number", "1234"}, {"codeInput", code}, {"passInput", "secret12"}};

  Saboteur saboteur(game.server, ~seed);
  std::set<std::string> reached;
  const bool noting = std::getenv("VYX_STORM_REACH") != nullptr;
  while (FrameLoop::frameCount() < Plan().frames) {
    player.actWildly();
    if (noting) noteScreens(reached);
  }
  if (noting) {
    std::string line = "Reached:";
    for (const std::string& name : reached) line += " " + name;
    std::printf("%s\n", line.c_str());
  }
  saboteur.dispose();
  player.calmDown();
  player.idle(AFTERMATH);

  // A dialog may come back a moment after its screen looked settled, so the end has to hold a while.
  const auto isAtAnEnd = [&] {
    return isAtTheTitle(game) || isAtHome(game) || isInATutorialsRoom(game) || isAtAGuidedStep(game);
  };
  const auto hasEnded = [&] {
    if (!isAtAnEnd()) return false;
    player.idle(1);
    return isAtAnEnd();
  };
  for (int taps = 0; !hasEnded(); ++taps) {
    if (tutorialBattle()) {
      // Its end must come, however the player plays; the result after it leads on as any other.
      for (int turns = 0; tutorialBattle(); ++turns) {
        ASSERT_LT(turns, TUTORIAL_BATTLE_TAPS) << "A tutorial's battle does not end.\n" << game.describe();
        player.actPatiently();
      }
      taps = 0;
    }
    ASSERT_LT(taps, PATIENT_TAPS) << "There is no way back to the title or home.\n" << game.describe();
    player.actPatiently(taps >= PATIENT_TAPS / 2);
  }
  if (isInATutorialsRoom(game) || isAtAGuidedStep(game)) return;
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
    // A tutorial may lead to the map first, and a battle left behind is offered again.
    return Engine::containsSceneStack<OpeningScene>() || Engine::containsSceneStack<HomeScene>() ||
           Engine::containsSceneStack<MatchingScene>() || Engine::containsSceneStack<WorldScene>() ||
           Engine::containsSceneStack<QuestScene>() || game.sees("still being built");
  });
  EXPECT_EQ(game.server.count(Requests::GENERAL_INIT_AT_LOGIN), logins + 1);
}

// Found by a storm: a spoilt start turned a player into the watcher of a battle that then never began.
TEST(Watcher, LeavesByItsExitABattleThatNeverBegins) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, 1);
  result->galleryMode = true;
  // Not even the answer to the entry comes.
  game.server->hooks.beforeMessage = bindStatic([](server::Outgoing& message) { message.copies = 0; });
  Navigator::get().toQuest(result, true);
  game.waitFor("QuestScene/galleryExit");
  game.wait(3);
  game.tap("galleryExit");
  game.waitFor("TitleScene");
}

std::int32_t typeOf(const Bytes& frame) {
  PacketFrames frames;
  frames.append(frame);
  const Ref<Packet> packet = frames.next();
  return packet ? packet->type : -1;
}

/// A player at home, with a new battle of a zone, the first unless named, open for them on the stand-in.
struct OpenBattle {
  explicit OpenBattle(std::int32_t zoneId = 1) {
    game.waitFor("TitleScene");
    game.tap("TitleScene/quad");
    game.waitFor("HomeScene");
    result = game.server->battles.open(UserDataWrapper::data()->uid, zoneId);
    battle = game.server->battles.find(result->sessionId);
  }

  Ref<QuestScene> scene() const { return game.find("QuestScene").as<QuestScene>(); }

  void waitForTheTurns() {
    game.waitUntil("the turns", [&] { return scene() && scene()->isInQuizChoicePhase(); });
  }

  /// Chooses the first card and answers it right.
  void answerRight() {
    game.tap("choice0/choice");
    game.waitUntil("the question", [&] {
      return scene()->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER && battle->humanCorrectOption() >= 0;
    });
    game.tap("option" + std::to_string(battle->humanCorrectOption()) + "/option");
    game.waitUntil("the next turn or the end", [&] { return scene()->isInQuizChoicePhase() || battle->isOver(); });
  }

  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  Ref<QuestMatchingResult> result;
  Ref<server::Battle> battle;
};

// Found by a storm: a battle packet lost on the way, while the connection stayed, left the battle waiting for good;
// one that came twice was played twice.
TEST(LossyBattle, TakesEachPacketOnceAndFetchesWhatTheStreamLost) {
  int lost = 0;
  bool repeating = false;
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel) return;
    if (repeating) message.copies = 2;
    if (lost == 0 && typeOf(message.bytes) == VyxPacketConstants::QUEST_S_START_READY) {
      ++lost;
      message.copies = 0;
    }
  });
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  EXPECT_EQ(lost, 1);

  // From here on the stand-in sends everything twice: each hit still counts once.
  repeating = true;
  run.answerRight();
  run.game.wait(3);
  const auto& truth = *run.battle->setup();
  for (int i = 0; i < truth.enemies.size(); ++i) {
    EXPECT_EQ(run.scene()->getEnemyModel(i)->getEnemyInfo()->hp, truth.enemies[i]->hp) << i;
  }
  for (const auto& player : truth.players) {
    EXPECT_EQ(run.scene()->getPlayerModel(player->index)->getPlayerInfo()->hp, player->hp) << player->index;
  }
}

/// From the packet of that type on, a battle's host sends nothing more.
struct Silence {
  const char* name;
  bool resumed;
  std::int32_t from;
};

// Found by storms: a battle whose host fell silent before the battle stood, new or resumed, stayed under the loading
// sign for good, since nothing was asked for that the watch could see late.
class SilentHost : public testing::TestWithParam<Silence> {};

TEST_P(SilentHost, EndsAtTheTitle) {
  bool silent = false;
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel) return;
    silent = silent || typeOf(message.bytes) == GetParam().from;
    if (silent) message.copies = 0;
  });
  Navigator::get().toQuest(run.result, GetParam().resumed);
  run.game.waitUntil("the silence", [&] { return silent; });
  run.game.wait(30);
  run.game.waitForText("The battle server stopped answering.");
  run.game.tap("MessageDialog/btn0");
  run.game.waitFor("TitleScene");
}

using P = VyxPacketConstants;
INSTANTIATE_TEST_SUITE_P(LossyBattle, SilentHost,
                         testing::Values(Silence{"AtTheEntry", false, P::GENERAL_CS_ENTER_QUEST},
                                         Silence{"AtTheStart", false, P::QUEST_S_START},
                                         Silence{"AtTheSetUp", false, P::QUEST_S_START_READY},
                                         Silence{"AtTheBattlesStart", false, P::QUEST_S_START_BATTLE},
                                         Silence{"AtTheResume", true, P::QUEST_S_RESUME},
                                         Silence{"AtTheResumesEnd", true, P::QUEST_CS_FINISH_RESUME}),
                         [](const testing::TestParamInfo<Silence>& info) { return std::string(info.param.name); });

// Found by an independent host: a battle that started late took the time from the host again and again while it
// waited, after the clock's own series had ended, and each of those answers could move the battle's clock.
TEST(LossyBattle, ALateStartAsksTheTimeOnlyInTheClocksOwnSeries) {
  constexpr std::int64_t LATE_MILLIS = 14000;
  constexpr std::int32_t SERIES = 3;
  bool held = false;
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel || held || typeOf(message.bytes) != VyxPacketConstants::QUEST_S_START_BATTLE) return;
    held = true;
    message.delay = LATE_MILLIS;
  });
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  EXPECT_TRUE(held);
  EXPECT_LE(run.battle->receivedCount(VyxPacketConstants::QUEST_CS_SYNC), SERIES);
}

// A host that is gone while the opening waits, with nothing asked for: its port refuses the reconnection, and a
// failed attempt calls nothing.
TEST(LossyBattle, AHostThatIsGoneBeforeTheBattleStartsEndsAtTheTitle) {
  bool lost = false;
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel || typeOf(message.bytes) != VyxPacketConstants::QUEST_S_START_BATTLE) return;
    lost = true;
    message.copies = 0;
  });
  Navigator::get().toQuest(run.result, false);
  run.game.waitUntil("the battle's start, lost", [&] { return lost; });
  run.game.server.stop();
  run.game.wait(30);
  run.game.waitForText("The battle server stopped answering.");
  run.game.tap("MessageDialog/btn0");
  run.game.waitFor("TitleScene");
}

TEST(LossyBattle, ACutAtTheStartComesBackAndTheBattleBegins) {
  int cuts = 0;
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel || cuts > 0 || typeOf(message.bytes) != VyxPacketConstants::GENERAL_CS_ENTER_QUEST) return;
    ++cuts;
    message.cut = true;
  });
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  EXPECT_EQ(cuts, 1);
}

// A step of the opening that goes again after a reconnection awaits only what the host has yet to send: it answers
// each step once, and a wait for what had come already would end the battle as if the host were silent.
class CutInTheOpening : public testing::TestWithParam<std::int32_t> {};

TEST_P(CutInTheOpening, ComesBackAndTheBattleStays) {
  int cuts = 0;
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel || cuts > 0 || typeOf(message.bytes) != GetParam()) return;
    ++cuts;
    message.cut = true;
  });
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  run.game.wait(AFTERMATH + 5);
  EXPECT_EQ(cuts, 1);
  EXPECT_FALSE(run.game.sees("stopped answering"));
  EXPECT_EQ(run.game.find("QuestScene"), run.scene());
}

INSTANTIATE_TEST_SUITE_P(LossyBattle, CutInTheOpening,
                         testing::Values(VyxPacketConstants::QUEST_S_START_READY,
                                         VyxPacketConstants::QUEST_S_START_BATTLE),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                           return info.param == VyxPacketConstants::QUEST_S_START_READY ? "AfterTheSetUp"
                                                                                        : "AfterTheBattlesStart";
                         });

// Found by a storm: a spoilt judgement of the player's own answer put the question aside and then led nowhere; in a
// guided quest the host waited for good for the guide's point of the judgement, which never came.
TEST(SpoiltBattle, AJudgementThatIsNoneOfTheCodesEndsInTheErrorDialog) {
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([](server::Outgoing& message) {
    if (message.onChannel || typeOf(message.bytes) != VyxPacketConstants::QUEST_CS_ANSWER_QUIZ) return;
    PacketFrames frames;
    frames.append(message.bytes);
    const Ref<Packet> answer = frames.next();
    answer->payloadInt = IntList{138, -1, -1};
    message.bytes = PacketFrames::frame(CompatibleDataIO::encodeAsServer(answer));
  });
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  run.game.tap("choice0/choice");
  run.game.waitUntil("the question", [&] { return run.scene()->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  run.game.expectWarning("QUEST_CS_ANSWER_QUIZ judged 138");
  run.game.tap("option0/option");
  run.game.waitFor("MessageDialog");
  run.game.tap("MessageDialog/btn0");
  run.game.waitUntil("a screen that can be left", [&] { return isAtTheTitle(run.game) || isAtHome(run.game); });
}

/// A spoilt answer to the player's choice of a quiz, and the warning that it leaves.
struct SpoiltChoice {
  const char* name;
  IntList ints;
  const char* warning;
};

// Found by a storm: a choice whose answer had lost its result read as refused, while the host had taken it and waited
// for the answer; the player chose again and again, and in a guided quest, where no time runs out, for good.
class SpoiltChoiceAnswer : public testing::TestWithParam<SpoiltChoice> {};

TEST_P(SpoiltChoiceAnswer, EndsInTheErrorDialog) {
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([](server::Outgoing& message) {
    if (message.onChannel || typeOf(message.bytes) != VyxPacketConstants::QUEST_CS_CHOOSE_QUIZ) return;
    PacketFrames frames;
    frames.append(message.bytes);
    const Ref<Packet> answer = frames.next();
    answer->payloadInt = GetParam().ints;
    message.bytes = PacketFrames::frame(CompatibleDataIO::encodeAsServer(answer));
  });
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  run.game.expectWarning(GetParam().warning);
  run.game.tap("choice0/choice");
  run.game.waitFor("MessageDialog");
  run.game.tap("MessageDialog/btn0");
  run.game.waitUntil("a screen that can be left", [&] { return isAtTheTitle(run.game) || isAtHome(run.game); });
}

INSTANTIATE_TEST_SUITE_P(
    SpoiltBattle, SpoiltChoiceAnswer,
    testing::Values(SpoiltChoice{"WithoutAResult", IntList(), "QUEST_CS_CHOOSE_QUIZ without a result"},
                    SpoiltChoice{"WithNoneOfTheCodes", IntList{7}, "QUEST_CS_CHOOSE_QUIZ answered 7"}),
    [](const testing::TestParamInfo<SpoiltChoice>& info) { return std::string(info.param.name); });

// The guide of a tutorial's battle speaks of the judgement that the stand-in made. A right answer told as wrong on its
// way leaves the guide's word on it unplayed, and the stand-in holds the battle for it; the next right answer plays it.
TEST(SpoiltBattle, AGuidedRightAnswerToldAsWrongHoldsTheBattleOnlyUntilTheNextRightOne) {
  constexpr std::int32_t FIRST_STORY_QUEST = 11;
  bool spoilt = false;
  OpenBattle run(FIRST_STORY_QUEST);
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel || spoilt || typeOf(message.bytes) != VyxPacketConstants::QUEST_CS_ANSWER_QUIZ) return;
    spoilt = true;
    PacketFrames frames;
    frames.append(message.bytes);
    const Ref<Packet> answer = frames.next();
    answer->payloadInt = IntList{VyxPacketConstants::RESPONSE_QUIZ_INCORRECT, 0, answer->payloadInt.getOr(2, 0)};
    message.bytes = PacketFrames::frame(CompatibleDataIO::encodeAsServer(answer));
  });
  Navigator::get().toQuest(run.result, false);
  run.game.waitFor("QuestScene");
  const auto tapIfThere = [&](const std::string& path) {
    const auto found = shown::at(path);
    const auto point = found.empty() ? std::nullopt : shown::reach(*found.front());
    if (point) run.game.tap(*point);
    return point.has_value();
  };
  // Whatever the guide says is tapped through; every card is answered right.
  bool praisedLate = false;
  for (int frame = 0; frame < 20000 && !run.battle->isOver(); ++frame) {
    const auto& guide = run.scene()->getUILayer().getTutorialUI();
    const auto& sentence = guide ? guide->currentSentence() : nullptr;
    // The guide has but one word on a right answer, and the spoilt judgement was the first.
    praisedLate = praisedLate || (spoilt && sentence && sentence->words.starts_with("Right!"));
    if (guide && guide->isPlaying() && tapIfThere("QuestScene/quad")) {
      run.game.wait(0.5);
    } else if (run.scene()->isInQuizChoicePhase() && tapIfThere("choice0/choice")) {
      run.game.wait(0.5);
    } else if (run.battle->humanCorrectOption() >= 0 &&
               tapIfThere("option" + std::to_string(run.battle->humanCorrectOption()) + "/option")) {
      run.game.wait(0.5);
    } else {
      run.game.step();
    }
  }
  EXPECT_TRUE(spoilt);
  EXPECT_TRUE(praisedLate);
  EXPECT_TRUE(run.battle->isOver());
  EXPECT_EQ(run.battle->result(), 1);
}

// Found by a storm: a resumed battle that had yet to start, cut as its state came, lost the readiness that it had sent,
// and its host never started it.
TEST(LossyBattle, AResumeCutBeforeTheBattleStartedComesBackAndTheBattleBegins) {
  int cuts = 0;
  OpenBattle run;
  run.game.server->hooks.beforeMessage = bindStatic([&](server::Outgoing& message) {
    if (message.onChannel || cuts > 0 || typeOf(message.bytes) != VyxPacketConstants::QUEST_S_RESUME) return;
    ++cuts;
    message.bytes.resize(message.bytes.size() / 2);
    message.cut = true;
  });
  Navigator::get().toQuest(run.result, true);
  run.waitForTheTurns();
  EXPECT_EQ(cuts, 1);
}

/// A party's result, on its last page, whose battle connection then breaks for good: it stays closed.
void breakAtTheResult(OpenBattle& run) {
  for (const auto& enemy : run.battle->setup()->enemies) enemy->hp = 1;
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  for (int turn = 0; turn < 20 && !run.battle->isOver(); ++turn) run.answerRight();
  ResultPhase& phase = waitForResult(run.game, *run.scene());
  tapThroughPages(run.game, phase, "broken-result");
  ASSERT_TRUE(phase.isFreeScroll());
  run.scene()->getSocketConnector()->close();
}

// Found by a storm: a result whose battle connection had broken could not be left, and its check never timed out.
TEST(LossyBattle, AResultWhoseConnectionBrokeIsLeftAllTheSame) {
  OpenBattle run;
  breakAtTheResult(run);
  leaveResult(run.game);
}

TEST(LossyBattle, AStayThatABrokenConnectionRefusesEndsInTheLeaveDialog) {
  OpenBattle run;
  breakAtTheResult(run);
  run.game.expectWarning("the battle connection is not open");
  run.game.tapText("Stay with the party");
  // The check's confirmation is awaited for 10 s.
  run.game.wait(10);
  run.game.waitForText("The party could not be reached.");
  run.game.tap("MessageDialog/btn0");
  run.game.waitFor("WorldScene");
}

// Found by a storm: a result whose summary named a job without a deck stayed covered for good. The player's record is
// whatever the server sent last: here an earlier answer left the fighting job's deck empty.
TEST(SpoiltResult, ASummaryForAJobWithoutADeckEndsInTheErrorDialog) {
  OpenBattle run;
  for (const auto& enemy : run.battle->setup()->enemies) enemy->hp = 1;
  server::Server& server = *run.game.server;
  server.on(Requests::QUEST_START_RESULT_SCENE,
            [answer = server.handlerOf(Requests::QUEST_START_RESULT_SCENE)](server::Request& request) {
              Value result = answer(request);
              if (const Ref<QuestResult> spoilt = result.as<QuestResult>(); spoilt && spoilt->resultData) {
                UserDataWrapper::data()->jobDecks[spoilt->resultData->deckJob] = nullptr;
              }
              return result;
            });
  Navigator::get().toQuest(run.result, false);
  run.waitForTheTurns();
  for (int turn = 0; turn < 20 && !run.battle->isOver(); ++turn) run.answerRight();
  run.game.expectWarning("a quest result for a job without a deck");
  run.game.waitFor("MessageDialog");
  run.game.tap("MessageDialog/btn0");
  run.game.waitUntil("a screen that can be left", [&] { return isAtTheTitle(run.game) || isAtHome(run.game); });
}

INSTANTIATE_TEST_SUITE_P(, Storm, testing::Range(Plan().first, Plan().first + Plan().count),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vyx
