#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "effects/movie/MoviePlayer.h"
#include "engine/Engine.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "net/SocketConnector.h"
#include "platform/display/Display.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/ScriptRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/phase/QuizChoicePhase.h"
#include "scene/quest/phase/SkillMoviePhase.h"
#include "scene/quest/phase/SkillTargetChoicePhase.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/PopupBattleLogManager.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;
using Requests = VyxServletConstants;

/// Enemies that fall at the first blow.
void fallAtTheFirstBlow(BattleSetupInfo& setup) {
  for (const auto& enemy : setup.enemies) enemy->hp = 1;
}

/// A book that a deck may hold. The enemies are books of the master data too, but have no art of a deck's book.
bool isReadersBook(std::int32_t id) {
  const Ref<BookDef> book = GameSetting::getBook(id);
  return book && !book->organizeDisabled;
}

/// A readers' book whose skill goes off on the enemies without its party quiz, and is no chance quiz's: the last of
/// the master data's, or 0.
std::int32_t instantSkillOnTheEnemies() {
  std::int32_t instant = 0;
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    if (skill->skipCollaboQuiz && (skill->target & SkillDef::TARGETMASK_OPPONENT) != 0 && !skill->chanceQuizSkill &&
        isReadersBook(id)) {
      instant = id;
    }
  }
  return instant;
}

/// Whether a skill's movie plays with its power counting up.
bool isCounting(const QuestScene& scene) {
  const auto* movie = dynamic_cast<const SkillMoviePhase*>(scene.getOverwrapPhase());
  if (!movie || movie->getCount().ratio() <= 0) return false;
  const Ref<Sprite>& power = movie->getPowerSkitSprite();
  return power && power->parent() && power->visible();
}

/// A solo battle against the stand-in, from its first turn.
struct WholeBattle {
  /// Between the end of a battle and the server's notice that its result can be fetched, in seconds.
  static constexpr double RESULT_DELAY = server::Battle::RESULT_DELAY / 1000.0;

  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  Ref<QuestMatchingResult> result;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;

  /// `arrange` changes the server's battle of `zone` before the client has seen it.
  explicit WholeBattle(const std::function<void(BattleSetupInfo&)>& arrange = {}, std::int32_t zone = 1) {
    result = openBattleFromHome(game, zone);
    result->questData->background = 1;
    if (arrange) arrange(*game.server->battles.find(result->sessionId)->setup());
    Navigator::get().toQuest(result, false);
    enter();
  }

  /// Waits for the quest scene to take the first turn.
  void enter() {
    scene = waitForTheFirstChoice(game);
    battle = game.server->battles.find(result->sessionId);
  }

  /// Chooses the first open card and answers it; false when the battle ended first.
  bool answer(bool right, const std::string& shots = {}) {
    const auto& slots = scene->getChoosableQuizzes();
    int open = 0;
    while (open < 4 && !slots[static_cast<std::size_t>(open)]) ++open;
    if (open == 4) {
      game.wait(1);
      return !battle->isOver();
    }
    // The last blow may still be on its way, and end the battle while the card waits for its touch.
    const std::string card = "choice" + std::to_string(open) + "/choice";
    if (!waitToTap(game, card, [&] { return battle->isOver(); })) return false;
    game.tap(card);
    // A card that a party member took a moment before is refused, and the player chooses again.
    for (int frame = 0; frame < 180 && scene->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER; ++frame) {
      if (battle->isOver()) return false;
      game.step();
    }
    if (scene->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER) return !battle->isOver();
    if (!shots.empty()) game.shot(shots + "-quiz-answer");
    const std::int32_t correct = battle->humanCorrectOption();
    if (correct < 0) return !battle->isOver();
    game.tap("option" + std::to_string(right ? correct : (correct + 1) % 4) + "/option");
    game.waitUntil("the next turn or the end", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
    return !battle->isOver();
  }

  /// The own skill that is charged and unused, or -1.
  std::int32_t chargedSkill() const {
    const auto& books = scene->getMyPlayerModel()->getSkillBooks();
    for (std::size_t i = 0; i < books.size(); ++i) {
      if (books[i]->isCharged() && !books[i]->isUsedSkill()) return static_cast<std::int32_t>(i);
    }
    return -1;
  }

  /// Uses a skill as its button does, aims it and confirms it.
  void useSkill(std::int32_t index, const std::string& shots) {
    std::int32_t answered = 99;
    scene->sendUseSkill(index, bindStatic([&answered](std::int32_t result) { answered = result; }));
    game.waitUntil("the skill's answer", [&] { return answered != 99; });
    ASSERT_EQ(answered, P::RESPONSE_SUCCESS);
    scene->changePhase(Phase::PHASE_SKILL_TARGET_CHOICE,
                       {scene->getMyPlayerModel()->getSkillBook(index)->getSkillDef(), index});
    game.wait(1);
    game.shot(shots + "-skill-target");
    game.tap("challenge");
    if (!scene->getMyPlayerModel()->getSkillBook(index)->getSkillDef()->skipCollaboQuiz) {
      // A cooperative skill plays its party quiz first; the player lets it run out.
      game.waitUntil("the party quiz", [&] {
        return scene->getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER || battle->isOver();
      });
      game.wait(20);
      game.waitUntil("the quiz's end",
                     [&] { return !battle->collabo() || battle->collabo()->isOver() || battle->isOver(); });
      // After a won quiz the skill's movie counts its power.
      for (int frame = 0; frame < 600 && !scene->isInQuizChoicePhase() && !battle->isOver(); ++frame) {
        game.step();
        if (isCounting(*scene)) {
          game.shot(shots + "-skill-movie");
          break;
        }
      }
    }
    game.waitUntil("the turns again", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
  }
};

TEST(BattleWhole, EverySeatsSkillPointsStayTheServersAndNeverGoBelowZeroWhileSkillsCrowdEachOther) {
  // In this chapter's battle the cast's quick skills land while an enemy's party quiz skill is still landing.
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> matching = openBattleFromHome(game, 14);
  const Ref<QuestScene> scene = enterBattle(game, matching);
  const Ref<server::Battle> battle = game.server->battles.find(matching->sessionId);
  battle->letCastSkillsCrowd();
  int compared = 0;
  // Past the crowded skills, before the last blows.
  for (int turn = 0; turn < 160 && !battle->isOver(); ++turn) {
    answerATurnRightly(game, *scene, *battle);
    for (int frame = 0; frame < 30 && !battle->isOver(); ++frame) {
      game.step();
      for (const Ref<PlayerModel>& player : scene->getPlayerModels()) {
        ASSERT_GE(player->getSkillPoint(), 0) << player->getPlayerName() << " at turn " << turn;
      }
    }
    game.wait(0.3);
    // The server pays for a party quiz as it starts, the client a moment later; between turns both agree.
    if (!scene->isInQuizChoicePhase() || scene->isInCollaboQuizCountdown()) continue;
    for (const Ref<PlayerModel>& player : scene->getPlayerModels()) {
      EXPECT_EQ(player->getSkillPoint(), battle->setup()->players[player->getPlayerIndex()]->skillPoint)
          << player->getPlayerName() << " at turn " << turn;
    }
    ++compared;
  }
  EXPECT_GT(compared, 20);
}

TEST(BattleWhole, TheSkillPointAbilityCountsAlikeOnBothSidesForEverySeat) {
  // Every main book of the player's deck holds the ability at a sure chance; the cast's seats hold it too.
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  {
    const Ref<UserData> player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
    const Ref<JobData> deck = player->jobDecks.getOr(player->currentDeckIndex);
    ASSERT_TRUE(deck);
    for (int slot = 0; slot < 3; ++slot) {
      const Ref<BookData> book = player->bookMap.get(deck->bookKeys.getOr(slot));
      ASSERT_TRUE(book) << slot;
      auto ability = make<AbilityParam>();
      ability->type = AbilityParam::TYPE_CORRECT_SP_BONUS;
      ability->power = 1000;
      if (book->abilities.isNull()) book->abilities = RecordList<AbilityParam>::makeEmpty();
      book->abilities.push_back(ability);
    }
    server::savePlayer(*game.server, player);
  }
  const Ref<QuestMatchingResult> matching = openBattleFromHome(game, 14);
  const Ref<server::Battle> battle = game.server->battles.find(matching->sessionId);
  // A long battle in which nobody falls, so that every seat's points grow all along.
  for (const auto& seat : battle->setup()->players) {
    if (seat->index != battle->humanIndex()) seat->abilities.push_back({AbilityParam::TYPE_CORRECT_SP_BONUS, 1000});
    seat->hp = seat->status->maxHp = seat->status->maxHp * 20;
  }
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = enemy->status->maxHp * 10;
  const Ref<QuestScene> scene = enterBattle(game, matching);
  const std::string name = VyxUtil::getAbilityNameText(AbilityParam::TYPE_CORRECT_SP_BONUS);
  const auto fired = [&] {
    const auto& lines = scene->getUILayer().getPopupBattleLog()->getBattleLogList();
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(name) != std::string::npos; });
  };
  const auto serverPoints = [&](const PlayerModel& player) {
    return battle->setup()->players[player.getPlayerIndex()]->skillPoint;
  };
  const auto agree = [&] {
    return std::ranges::all_of(scene->getPlayerModels(), [&](const Ref<PlayerModel>& player) {
      return player->getSkillPoint() == serverPoints(*player);
    });
  };
  const auto told = fired();
  int compared = 0;
  // The cast's party quizzes come often with so many points; the turns between them are compared.
  for (int turn = 0; turn < 300 && compared < 30 && !battle->isOver(); ++turn) {
    answerATurnRightly(game, *scene, *battle);
    game.wait(1.5);
    // The server pays for a party quiz as it starts, the client a moment later; between turns both agree.
    if (!scene->isInQuizChoicePhase() || scene->isInCollaboQuizCountdown()) continue;
    // A blow or an answer of the cast may be on its way to the client.
    for (int frame = 0; frame < 10 && !agree(); ++frame) game.step();
    for (const Ref<PlayerModel>& player : scene->getPlayerModels()) {
      EXPECT_EQ(player->getSkillPoint(), serverPoints(*player)) << player->getPlayerName() << " at turn " << turn;
    }
    ++compared;
  }
  EXPECT_EQ(compared, 30);
  // The start tells each seat's abilities once; every line after it is the ability at work.
  EXPECT_GT(fired() - told, 20);
}

TEST(BattleWhole, ABattleWonWithASkillEndsAtItsResult) {
  WholeBattle run;
  run.game.shot("won-quiz-choice");
  bool skilled = false;
  bool shotAnswer = false;
  for (int turn = 0; turn < 200 && !run.battle->isOver(); ++turn) {
    if (!skilled && run.chargedSkill() >= 0) {
      const std::int32_t index = run.chargedSkill();
      const Ref<SkillDef> skill = run.scene->getMyPlayerModel()->getSkillBook(index)->getSkillDef();
      const std::int32_t pointsBefore = run.scene->getMyPlayerModel()->getSkillPoint();
      run.useSkill(index, "won");
      skilled = true;
      if (run.battle->isOver()) break;
      const BattlePlayerInfo& truth = *run.battle->setup()->players[run.battle->humanIndex()];
      run.game.wait(2);
      // Client and server count the skill's points alike; the owner pays, whatever its party quiz came to.
      EXPECT_EQ(run.scene->getMyPlayerModel()->getSkillPoint(), truth.skillPoint) << skill->name;
      EXPECT_EQ(truth.skillPoint, pointsBefore - skill->skillPoint);
      run.game.shot("won-after-skill");
    }
    run.answer(true, shotAnswer ? "" : "won");
    shotAnswer = true;
  }
  ASSERT_TRUE(run.battle->isOver());
  EXPECT_EQ(run.battle->result(), 1);
  EXPECT_TRUE(skilled);
  run.game.wait(1);
  run.game.shot("won-finish");
  playThroughResult(run.game, *run.scene, "won-result");
  EXPECT_EQ(run.game.server.count(Requests::QUEST_START_RESULT_SCENE), 1);
}

TEST(BattleWhole, ABattleLostToTheEnemiesEndsAtItsResult) {
  // Enemies that no party can wear down in the battle's time.
  WholeBattle run{[](BattleSetupInfo& setup) {
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
  }};
  run.game.shot("lost-quiz-choice");
  // A few wrong answers, then the player gives no more, until the party falls or the time runs out.
  for (int turn = 0; turn < 3 && !run.battle->isOver(); ++turn) run.answer(false, turn == 0 ? "lost" : "");
  for (int second = 0; second < 400 && !run.battle->isOver(); ++second) run.game.wait(1);
  ASSERT_TRUE(run.battle->isOver());
  EXPECT_EQ(run.battle->result(), 0);
  run.game.wait(2);
  run.game.shot("lost-finish");
  playThroughResult(run.game, *run.scene, "lost-result");
  EXPECT_EQ(run.game.server.count(Requests::QUEST_START_RESULT_SCENE), 1);
}

TEST(BattleWhole, TheResultWaitsForRunningAnimationsButNoLongerThanFiveSeconds) {
  WholeBattle run{fallAtTheFirstBlow};
  // Two animations that never end, while the party wins without the player.
  run.scene->notifyStartSkit();
  run.scene->notifyStartSkit();
  run.game.waitUntil("the battle's end", [&] { return run.battle->isOver(); });
  // The server's notice comes after its delay, and the scene's wait gives up at five seconds.
  run.game.wait(WholeBattle::RESULT_DELAY + 4.7);
  EXPECT_EQ(run.game.server.count(Requests::QUEST_START_RESULT_SCENE), 0);
  run.game.wait(0.6);
  EXPECT_EQ(run.game.server.count(Requests::QUEST_START_RESULT_SCENE), 1);
  waitForResult(run.game, *run.scene);
}

TEST(BattleWhole, TheResultIsAskedForAsSoonAsTheAnimationsEnd) {
  WholeBattle run{fallAtTheFirstBlow};
  run.scene->notifyStartSkit();
  run.game.waitUntil("the battle's end", [&] { return run.battle->isOver(); });
  run.game.wait(WholeBattle::RESULT_DELAY + 1);
  EXPECT_EQ(run.game.server.count(Requests::QUEST_START_RESULT_SCENE), 0);
  run.scene->notifyFinishedSkit();
  run.game.wait(0.3);
  EXPECT_EQ(run.game.server.count(Requests::QUEST_START_RESULT_SCENE), 1);
  waitForResult(run.game, *run.scene);
}

TEST(BattleWhole, AResultTalkPlaysBetweenTheBattlesEndAndItsResult) {
  WholeBattle run{fallAtTheFirstBlow};
  run.game.server.rewrite(Requests::QUEST_START_RESULT_SCENE, [](server::Answer& answer) {
    const Ref<QuestResult> result = answer.value.as<QuestResult>();
    if (!result) return;
    auto speaks = make<TalkSentenceParam>();
    speaks->speaker = TalkDef::CENTER;
    speaks->voiceId = -1;
    speaks->event = TalkDef::EVENT_NONE;
    speaks->words = "Well fought, reader.";
    result->resultTalkDef = make<TalkDef>();
    result->resultTalkDef->speakerFrontId = 1;
    result->resultTalkDef->paragraph = make<TalkParagraphParam>();
    result->resultTalkDef->paragraph->sentences.push_back(speaks);
  });
  for (int turn = 0; turn < 50 && !run.battle->isOver(); ++turn) run.answer(true);
  ASSERT_TRUE(run.battle->isOver());
  run.game.waitForText("Well fought, reader.");
  EXPECT_FALSE(run.scene->isInResultPhase());
  EXPECT_FALSE(run.scene->getUILayer().visible());
  // A tap completes the line, the next one ends the talk.
  for (int tap = 0; tap < 5 && run.game.find("TalkScene") && !run.scene->isInResultPhase(); ++tap) {
    run.game.tap(Point(320, 1000));
    run.game.wait(1);
  }
  waitForResult(run.game, *run.scene);
  EXPECT_FALSE(run.game.find("TalkScene"));
  EXPECT_TRUE(run.scene->getUILayer().visible());
}

TEST(BattleWhole, TwoExitsInOneFramePerformOnlyTheFirst) {
  WholeBattle run;
  run.scene->forceExitWithoutLeaveQuest("The battle went away.");
  run.scene->reenterQuest();
  run.scene->leaveQuest();
  run.game.waitForText("The battle went away.");
  run.game.wait(2);
  EXPECT_EQ(run.game.server.count(Requests::GENERAL_CHECK_QUEST_RESUME), 1);  // the login's own
  EXPECT_EQ(run.game.server.count(Requests::QUEST_LEAVE), 0);
  run.game.tap("MessageDialog/btn0");
  run.game.waitFor("TitleScene");
}

TEST(BattleWhole, AClientThatVanishedMidBattleResumesItAfterItsRestart) {
  WholeBattle run;
  run.answer(true);
  const std::int32_t correctBefore = run.battle->setup()->players[run.battle->humanIndex()]->correctCount;
  // The client goes without a word, as a killed one does, and comes back through the title.
  Engine::recoverScene();
  run.game.waitFor("TitleScene");
  run.game.wait(3);
  run.game.tap("TitleScene/quad");
  run.enter();
  EXPECT_EQ(run.scene->getResumeState(), QuestScene::RESUME_RESUMED);
  run.game.shot("resumed-quiz-choice");
  // The resumed models are the server's battle as it stood.
  const auto& truth = *run.battle->setup();
  EXPECT_EQ(run.scene->getMyPlayerModel()->getCorrectCount(), correctBefore);
  for (int i = 0; i < truth.enemies.size(); ++i) {
    EXPECT_EQ(run.scene->getEnemyModel(i)->getEnemyInfo()->hp, truth.enemies[i]->hp) << i;
  }
  // And the battle goes on.
  EXPECT_TRUE(run.answer(true) || run.battle->isOver());
}

TEST(BattleWhole, AChainGoesOnToTheZonesNextWaveOnTheSameConnection) {
  WholeBattle run{fallAtTheFirstBlow};
  const SocketConnector* connection = run.scene->getSocketConnector();
  for (int turn = 0; turn < 50 && !run.battle->isOver(); ++turn) run.answer(true);
  ASSERT_TRUE(run.battle->isOver());
  // What the vote after a battle does when the party goes on.
  auto next = make<QuestData>();
  next->background = 2;
  run.battle->restartChain(next);
  const Ref<QuestScene> first = run.scene;
  run.game.waitUntil("the next battle", [&] {
    const Ref<QuestScene> scene = run.game.find("QuestScene").as<QuestScene>();
    return scene && scene != first && scene->isInQuizChoicePhase();
  });
  run.scene = run.game.find("QuestScene").as<QuestScene>();
  run.game.shot("chain-next-battle");
  EXPECT_EQ(run.scene->getSocketConnector(), connection);
  EXPECT_EQ(run.scene->getBackground(), 2);
  EXPECT_EQ(run.scene->getEnemyModels().size(), run.battle->setup()->enemies.size());
  EXPECT_EQ(run.game.server.count(Requests::QUEST_START_RESULT_SCENE), 0);
  // The first scene has gone without closing the connection that it handed on.
  EXPECT_TRUE(connection->isConnected());
  EXPECT_TRUE(run.answer(true) || run.battle->isOver());
}

TEST(BattleWhole, ADroppedConnectionComesBackAndReplaysWhatItMissed) {
  WholeBattle run;
  run.answer(true);
  const std::size_t links = run.game.server->battle.links().size();
  // The server's end goes, and the client connects again at once and names the last packet it took.
  run.game.server->battle.links().back()->peer->close();
  run.game.wait(5);
  EXPECT_EQ(run.game.find("QuestScene").as<QuestScene>(), run.scene);
  EXPECT_EQ(run.scene->getResumeState(), QuestScene::RESUME_NONE);
  EXPECT_EQ(run.game.server->battle.links().size(), links);
  // Nothing that the battle sent meanwhile was lost.
  const auto& truth = *run.battle->setup();
  for (const auto& player : truth.players) {
    EXPECT_EQ(run.scene->getPlayerModel(player->index)->getPlayerInfo()->hp, player->hp) << player->index;
  }
  EXPECT_TRUE(run.answer(true) || run.battle->isOver());
}

TEST(BattleWhole, APlayersCooperativeSkillCountsDownFiresAndStartsItsQuizPhase) {
  WholeBattle run;
  QuestScene& scene = *run.scene;
  const std::int32_t own = scene.getMyPlayerIndex();
  const Ref<SkillDef> skill = scene.getMyPlayerModel()->getSkillBook(0)->getSkillDef();
  const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(skill->collaboQuiz);
  ASSERT_TRUE(quiz);
  scene.getMyPlayerModel()->addSkillPoint(skill->skillPoint);
  // The server's notices, in the order that it sends them for a skill of this player.
  scene.processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_COUNTDOWN, {0, own, 0, 1}));
  EXPECT_TRUE(scene.isInCollaboQuizCountdown());
  EXPECT_FALSE(scene.isSkillByEnemy());
  EXPECT_EQ(scene.getCollaboQuizOnwerIndex(), own);
  scene.processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_PLAYER_SKILL, {own, 0}));
  EXPECT_EQ(scene.getCollaboQuizSkillIndex(), 0);
  const auto start = PacketUtil::createWithInt(P::QUEST_S_COLLABO_START, {own, quiz->id, skill->id});
  start->payloadObj0 = collaboStartData(*quiz);
  scene.processPacket(start);
  run.game.wait(3);
  const std::int32_t expected =
      quiz->type == 0 ? Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER : Phase::PHASE_COLLABO_COLLECTLETTERS + quiz->type;
  EXPECT_EQ(scene.getCurrentPhaseIndex(), expected);
  EXPECT_TRUE(scene.isCollaboQuizOwnerOrTarget());
  EXPECT_FALSE(scene.isInCollaboQuizCountdown());
  // The quiz's start is where the owner pays for the skill.
  EXPECT_EQ(scene.getMyPlayerModel()->getSkillPoint(), run.battle->setup()->players[own]->skillPoint);
}

TEST(BattleWhole, APartyQuizInATimedBattleHidesTheCounterAndLeavesItsSpanOutOfTheTime) {
  // The player's first book is a cooperative skill; the cast has none to use, and the enemies outlast it.
  constexpr std::int32_t TIMED_ZONE = 4;
  WholeBattle run{[](BattleSetupInfo& setup) {
                    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
                    for (const auto& player : setup.players) {
                      player->skillPoint = player->pseudoPlayer ? 0 : 500;
                      player->hp = player->status->maxHp = 1000000;
                    }
                  },
                  TIMED_ZONE};
  ASSERT_EQ(run.chargedSkill(), 0);
  ASSERT_FALSE(run.scene->getMyPlayerModel()->getSkillBook(0)->getSkillDef()->skipCollaboQuiz);
  TimeAttackUI& counter = *run.scene->getUILayer().getTimeAttackUI();
  run.game.waitUntil("the counter", [&] { return counter.getDisplaySprite()->visible(); });
  std::int32_t answered = 99;
  run.scene->sendUseSkill(0, bindStatic([&answered](std::int32_t result) { answered = result; }));
  run.game.waitUntil("the skill's answer", [&] { return answered != 99; });
  run.scene->changePhase(Phase::PHASE_SKILL_TARGET_CHOICE,
                         {run.scene->getMyPlayerModel()->getSkillBook(0)->getSkillDef(), 0});
  run.game.wait(1);
  const auto inQuiz = [&] { return run.scene->getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER; };
  run.game.tap("challenge");
  run.game.wait(1);
  if (!inQuiz() && run.game.sees("Use it")) run.game.tapText("Use it");
  run.game.waitUntil("the party quiz", inQuiz);
  // The quiz's cards take the top of the screen, where the counter stands.
  EXPECT_FALSE(counter.getDisplaySprite()->visible());
  const std::int32_t before = counter.getElapsedTime();
  const double since = run.scene->getSceneJuggler().elapsedTime();
  run.game.wait(20);
  run.game.waitUntil("the quiz's end", [&] { return !run.battle->collabo() || run.battle->collabo()->isOver(); });
  const double quizSpan = (run.scene->getSceneJuggler().elapsedTime() - since) * 1000;
  for (int frame = 0; frame < 1200 && !run.scene->isInQuizChoicePhase(); ++frame) run.game.step();
  run.game.waitUntil("the turns again", [&] { return run.scene->isInQuizChoicePhase(); });
  EXPECT_TRUE(counter.getDisplaySprite()->visible());
  // The counter goes on from where the quiz stopped it, leaving at least the quiz itself out.
  constexpr double FRAME_SLACK = 100;
  const double passed = (run.scene->getSceneJuggler().elapsedTime() - since) * 1000;
  EXPECT_LE(counter.getElapsedTime() - before, passed - quizSpan + FRAME_SLACK) << "quiz " << quizSpan;
  EXPECT_FALSE(run.battle->isOver());
}

TEST(BattleWhole, ACooperativeQuizThatFindsEveryEnemyDeadStartsNoPhase) {
  WholeBattle run;
  QuestScene& scene = *run.scene;
  const std::int32_t own = scene.getMyPlayerIndex();
  const Ref<SkillDef> skill = scene.getMyPlayerModel()->getSkillBook(0)->getSkillDef();
  scene.processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_COUNTDOWN, {0, own, 0, 1}));
  scene.processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_PLAYER_SKILL, {own, 0}));
  for (const Ref<EnemyModel>& enemy : scene.getEnemyModels()) enemy->decreaseHp(enemy->getEnemyInfo()->hp);
  scene.processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_START, {own, skill->collaboQuiz, skill->id}));
  run.game.allowLock();
  run.game.wait(3);
  EXPECT_EQ(scene.getCurrentPhaseIndex(), Phase::PHASE_QUIZ_CHOICE);
  EXPECT_TRUE(Engine::isTouchInputLocked());
}

TEST(BattleWhole, APlayerAloneSeesTheCastsSkillsWithTheirPowerCountedOverTheMovie) {
  // Cast seats whose skills are all charged, the first of them an attack whose party quiz the cast wins with the
  // player's one answer and whose movie is a full one, over which the power is counted (a small one shows the result
  // at once); and enemies that outlast them.
  WholeBattle run{[](BattleSetupInfo& setup) {
    std::int32_t fullMovieAttack = 0;
    for (const auto& [id, skill] : GameSetting::def()->skillMap) {
      const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(skill->collaboQuiz);
      const Ref<BookDef> book = GameSetting::getBook(id);
      if (!skill->skipCollaboQuiz && skill->type == SkillDef::TYPE_ATTACK_NORMAL && quiz && isReadersBook(id) &&
          book->skillMovieType == BookDef::SKILL_MOVIE_NORMAL) {
        fullMovieAttack = id;
      }
    }
    ASSERT_NE(fullMovieAttack, 0);
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : setup.players) {
      if (!player->pseudoPlayer) continue;
      if (!player->skillBookIds.empty()) player->skillBookIds[0] = fullMovieAttack;
      player->skillPoint = 500;
      player->correctCount = player->consecutiveCorrectCount = 50;
      for (std::int32_t& count : player->correctCountDifficulty) count = 50;
    }
  }};
  const std::int32_t own = run.scene->getMyPlayerIndex();
  const auto castUsedASkill = [&] {
    for (const auto& player : run.battle->setup()->players) {
      if (player->index == own) continue;
      for (const std::int32_t used : player->usedSkillBooks) {
        if (used != 0) return true;
      }
    }
    return false;
  };
  // The player answers once, so that the cast counts on the player in a party quiz, and then only watches: the cast
  // plays its skills, a party quiz among them, and the movie of its skill counts the skill's power.
  run.answer(true);
  bool sawMovie = false;
  bool sawCount = false;
  for (int frame = 0; frame < 60 * 240 && !(sawCount && castUsedASkill()) && !run.battle->isOver(); ++frame) {
    run.game.step();
    if (!run.scene->isInSkillMoviePhase()) continue;
    sawMovie = true;
    if (sawCount || !isCounting(*run.scene)) continue;
    sawCount = true;
    run.game.shot("cast-skill-movie");
  }
  EXPECT_TRUE(castUsedASkill());
  EXPECT_TRUE(sawMovie);
  EXPECT_TRUE(sawCount);
  EXPECT_FALSE(run.battle->isOver());
}

TEST(BattleWhole, TheCastsSkippedQuizMoviesAreNotReportedOverByThePlayersClient) {
  // Every seat holds a charged skill on the enemies that goes off without its party quiz; the enemies outlast it.
  WholeBattle run{[](BattleSetupInfo& setup) {
    const std::int32_t instant = instantSkillOnTheEnemies();
    ASSERT_NE(instant, 0);
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : setup.players) {
      if (!player->skillBookIds.empty()) player->skillBookIds[0] = instant;
      player->skillPoint = 500;
      player->hp = player->status->maxHp = 1000000;
    }
  }};
  const std::int32_t own = run.scene->getMyPlayerIndex();
  const auto castUsedASkill = [&] {
    for (const auto& player : run.battle->setup()->players) {
      if (player->index != own && !player->usedSkillBooks.empty() && player->usedSkillBooks[0] != 0) return true;
    }
    return false;
  };
  // The cast's movies play on this client too, yet their end is the cast's to tell.
  run.game.waitUntil("a skill of the cast", castUsedASkill);
  run.game.wait(6);
  EXPECT_EQ(run.battle->receivedCount(P::QUEST_C_CHANCEQUIZ_MOVIE_FINISH), 0);
  EXPECT_FALSE(run.battle->isOver());
}

TEST(BattleWhole, TheCastsSkippedQuizMoviesLeaveThePlayersQuestionAndOptionsInSight) {
  // The cast's seats hold a charged skill that goes off without its party quiz, which they use whenever they can;
  // the player has none, the enemies use none, and nobody falls.
  WholeBattle run{[](BattleSetupInfo& setup) {
    const std::int32_t instant = instantSkillOnTheEnemies();
    ASSERT_NE(instant, 0);
    for (const auto& enemy : setup.enemies) {
      enemy->hp = enemy->status->maxHp = 1000000;
      enemy->skillInterval = 0;
    }
    for (const auto& player : setup.players) {
      player->skillPoint = 0;
      player->hp = player->status->maxHp = 1000000;
      if (!player->pseudoPlayer || player->skillBookIds.empty()) continue;
      player->skillBookIds[0] = instant;
      player->skillPoint = 500;
    }
  }};
  QuestUILayer& layer = run.scene->getUILayer();
  const auto movieShown = [&]() -> Ref<DisplayObject> {
    const Sprite& front = *layer.getFrontestContainer();
    for (int i = 0; i < front.numChildren(); ++i) {
      const Ref<DisplayObject> child = front.getChildAt(i);
      if (dynamic_cast<const MoviePlayer*>(child.get()) && child->visible()) return child;
    }
    return nullptr;
  };
  // The player takes a question and lets it run while the cast's movies play over the battle.
  bool seen = false;
  for (int turn = 0; turn < 8 && !seen; ++turn) {
    run.game.waitUntil("the cards", [&] { return run.scene->isInQuizChoicePhase(); });
    run.game.wait(0.6);
    const auto& slots = run.scene->getChoosableQuizzes();
    const auto open = std::ranges::find_if(slots, [](const auto& quiz) { return quiz != nullptr; });
    if (open == slots.end()) continue;
    run.game.tap("choice" + std::to_string(open - slots.begin()) + "/choice");
    run.game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
    for (int frame = 0; frame < 60 * 16 && !run.scene->isInQuizChoicePhase(); ++frame) {
      run.game.step();
      const Ref<DisplayObject> movie = movieShown();
      if (!movie || run.scene->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER) continue;
      const Ref<Sprite> answer = run.scene->getCurrentPhase()->getDisplaySprite();
      const Rect band = movie->getBounds(&Display::stage());
      if (band.height <= 0) continue;
      if (!seen) run.game.shot("cast-skill-movie-over-a-question");
      seen = true;
      for (const std::string name : {"QuestionGroup", "option0", "option1", "option2", "option3"}) {
        const Rect part = DisplayTreeUtil::get(*answer, name)->getBounds(&Display::stage());
        ASSERT_TRUE(band.intersection(part).isEmpty())
            << name << " under the movie at " << band.y << " to " << band.bottom() << ", its own " << part.y << " to "
            << part.bottom();
      }
    }
  }
  EXPECT_TRUE(seen) << "no movie of the cast over a question";
  EXPECT_FALSE(run.battle->isOver());
}

TEST(BattleWhole, APlayersSkillWithoutItsPartyQuizReportsTheEndOfItsMovieOnce) {
  // The player's first book is a charged skill on the enemies that goes off without its party quiz; the cast has
  // none to use, and the enemies outlast it.
  std::int32_t instant = 0;
  WholeBattle run{[&instant](BattleSetupInfo& setup) {
    instant = instantSkillOnTheEnemies();
    ASSERT_NE(instant, 0);
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : setup.players) {
      if (player->pseudoPlayer) {
        player->skillPoint = 0;
        continue;
      }
      if (!player->skillBookIds.empty()) player->skillBookIds[0] = instant;
      player->skillPoint = 500;
      player->hp = player->status->maxHp = 1000000;
    }
  }};
  ASSERT_EQ(run.chargedSkill(), 0);
  run.useSkill(0, "instant");
  run.game.wait(6);
  EXPECT_EQ(run.battle->receivedCount(P::QUEST_C_CHANCEQUIZ_MOVIE_FINISH), 1);
  EXPECT_TRUE(run.scene->getMyPlayerModel()->getSkillBook(0)->isUsedSkill());
  EXPECT_FALSE(run.battle->isOver());
}

// Found by a player: a second row tapped while the first one's skill was on its way to the server was used too, and
// the skill dialog named one skill while the battle held the other.
TEST(BattleWhole, TheSkillDialogNamesTheSkillTheBattleHoldsWhenTwoRowsAreTappedInTurn) {
  WholeBattle run{[](BattleSetupInfo& setup) {
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    // Only the player's own skills are charged: the cast's movies would come over the list.
    for (const auto& player : setup.players) {
      player->skillPoint = 0;
      if (player->pseudoPlayer) continue;
      player->skillPoint = 500;
      player->correctCount = player->consecutiveCorrectCount = 50;
      for (std::int32_t& count : player->correctCountDifficulty) count = 50;
    }
  }};
  PlayerModel& me = *run.scene->getMyPlayerModel();
  std::vector<std::string> names;
  for (const Ref<SkillBook>& book : me.getSkillBooks()) names.push_back(book->getSkillDef()->name);
  ASSERT_GE(names.size(), 2U);
  ASSERT_NE(names[0], names[1]);
  const auto rowOf = [](const std::string& name) -> std::optional<Point> {
    for (const Ref<TextField>& field : shown::texts()) {
      if (field->text() == name) return shown::reach(*field);
    }
    return std::nullopt;
  };
  // Both orders, the second tap a frame after the first and again a little later, while the list fades.
  for (const auto& [first, second, gap] :
       std::vector<std::tuple<std::size_t, std::size_t, double>>{{0, 1, 0}, {1, 0, 0}, {0, 1, 0.15}}) {
    run.game.tap("skillButton/button");
    run.game.wait(1);
    const std::optional<Point> a = rowOf(names[first]);
    const std::optional<Point> b = rowOf(names[second]);
    ASSERT_TRUE(a && b);
    run.game.tap(*a);
    run.game.wait(gap);
    run.game.tap(*b);
    run.game.wait(2);
    ASSERT_EQ(run.scene->getCurrentPhaseIndex(), Phase::PHASE_SKILL_TARGET_CHOICE) << first << second << gap;
    const std::int32_t held = run.battle->humanUsingSkill();
    ASSERT_GE(held, 0);
    EXPECT_EQ(run.game.find("skillName").as<ColorTextField>()->text(), me.getSkillBook(held)->getSkillDef()->name)
        << first << second << gap;
    EXPECT_EQ(held, static_cast<std::int32_t>(first)) << "the first tap chooses";
    run.game.tap("cancel");
    run.game.waitUntil("the turns again", [&] { return run.scene->isInQuizChoicePhase(); });
    run.game.wait(1);
  }
}

TEST(BattleWhole, ASkillLooksForItsTargetWithMarksAndHintsAndPutsTheFieldBackAfter) {
  // Two enemies; the player holds a charged skill on any one enemy and one on any party member.
  std::int32_t onAnEnemy = 0;
  std::int32_t onAMember = 0;
  WholeBattle run{[&](BattleSetupInfo& setup) {
                    for (const auto& [id, skill] : GameSetting::def()->skillMap) {
                      if (!isReadersBook(id)) continue;
                      if (skill->target == (SkillDef::TARGETMASK_OPPONENT | SkillDef::TARGETMASK_ANY)) onAnEnemy = id;
                      if (skill->target == SkillDef::TARGET_FRIEND_ANY) onAMember = id;
                    }
                    ASSERT_NE(onAnEnemy, 0);
                    ASSERT_NE(onAMember, 0);
                    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
                    for (const auto& player : setup.players) {
                      player->skillPoint = 0;
                      if (player->pseudoPlayer || player->skillBookIds.size() < 2) continue;
                      player->skillBookIds[0] = onAnEnemy;
                      player->skillBookIds[1] = onAMember;
                      player->skillPoint = 500;
                      player->correctCount = player->consecutiveCorrectCount = 50;
                      for (std::int32_t& count : player->correctCountDifficulty) count = 50;
                    }
                  },
                  2};
  QuestUILayer& ui = run.scene->getUILayer();
  const Ref<EnemyGroupUI>& enemies = ui.getEnemyGroup();
  const Ref<PlayerGroupUI>& party = ui.getPlayerGroup();
  ASSERT_GE(enemies->getEnemyCount(), 2);
  const auto players = static_cast<std::int32_t>(run.scene->getPlayerModels().size());
  ASSERT_GE(players, 2);
  const auto aim = [&](std::int32_t index) {
    std::int32_t answered = 99;
    run.scene->sendUseSkill(index, bindStatic([&answered](std::int32_t result) { answered = result; }));
    run.game.waitUntil("the skill's answer", [&] { return answered != 99; });
    ASSERT_EQ(answered, P::RESPONSE_SUCCESS);
    run.scene->changePhase(Phase::PHASE_SKILL_TARGET_CHOICE,
                           {run.scene->getMyPlayerModel()->getSkillBook(index)->getSkillDef(), index});
    run.game.wait(1);
  };
  const auto ringsShown = [&] {
    std::vector<bool> shown;
    for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i)
      shown.push_back(enemies->getEnemyUI(i)->isTargetRingShown());
    return shown;
  };
  const auto marksShown = [&] {
    std::vector<bool> shown;
    for (std::int32_t slot = 0; slot < players; ++slot) {
      shown.push_back(party->getPlayerUIAt(slot)->isTargetMarkShown());
    }
    return shown;
  };
  const auto cancel = [&] {
    run.game.tap("cancel");
    run.game.waitUntil("the turns again", [&] { return run.scene->isInQuizChoicePhase(); });
    run.game.wait(1);
  };

  // On any enemy: the enemies step into their target layout, the front one is marked and each hints at a tap.
  aim(0);
  EXPECT_TRUE(enemies->isSkillTargetMode());
  const std::int32_t front = enemies->getFrontEnemyIndex();
  std::vector<bool> expected(static_cast<std::size_t>(enemies->getEnemyCount()), false);
  expected[static_cast<std::size_t>(front)] = true;
  EXPECT_EQ(ringsShown(), expected);
  for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i) EXPECT_TRUE(enemies->getEnemyUI(i)->isFingerShown()) << i;
  run.game.shot("target-enemy");
  // Another enemy chosen: the mark moves to it alone.
  auto* phase = dynamic_cast<SkillTargetChoicePhase*>(run.scene->getCurrentPhase());
  ASSERT_NE(phase, nullptr);
  const std::int32_t other = (front + 1) % enemies->getEnemyCount();
  phase->enemyTriggered(other);
  EXPECT_EQ(phase->getCurrentTargetIndex(), other);
  std::fill(expected.begin(), expected.end(), false);
  expected[static_cast<std::size_t>(other)] = true;
  EXPECT_EQ(ringsShown(), expected);
  cancel();
  EXPECT_FALSE(enemies->isSkillTargetMode());
  std::fill(expected.begin(), expected.end(), false);
  EXPECT_EQ(ringsShown(), expected);
  for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i)
    EXPECT_FALSE(enemies->getEnemyUI(i)->isFingerShown()) << i;

  // On any member: the own panel is marked first, and a tap moves the mark to the member tapped.
  aim(1);
  const std::int32_t own = run.scene->getMyPlayerIndex();
  std::vector<bool> marks(static_cast<std::size_t>(players), false);
  marks[0] = true;
  EXPECT_EQ(marksShown(), marks);
  phase = dynamic_cast<SkillTargetChoicePhase*>(run.scene->getCurrentPhase());
  ASSERT_NE(phase, nullptr);
  EXPECT_EQ(phase->getCurrentTargetIndex(), own);
  const std::int32_t next = (own + 1) % players;
  phase->playerTriggered(next);
  std::fill(marks.begin(), marks.end(), false);
  marks[static_cast<std::size_t>(run.scene->getPlayerPosition(next))] = true;
  EXPECT_EQ(marksShown(), marks);
  run.game.shot("target-member");
  cancel();
  std::fill(marks.begin(), marks.end(), false);
  EXPECT_EQ(marksShown(), marks);
}

TEST(BattleWhole, ABannedCancelLooksDisabledAndTakesNoTapAtTheNextAim) {
  std::int32_t onAnEnemy = 0;
  WholeBattle run{[&](BattleSetupInfo& setup) {
    for (const auto& [id, skill] : GameSetting::def()->skillMap) {
      if (isReadersBook(id) && skill->target == (SkillDef::TARGETMASK_OPPONENT | SkillDef::TARGETMASK_ANY))
        onAnEnemy = id;
    }
    ASSERT_NE(onAnEnemy, 0);
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : setup.players) {
      player->skillPoint = 0;
      if (player->pseudoPlayer || player->skillBookIds.empty()) continue;
      player->skillBookIds[0] = onAnEnemy;
      player->skillPoint = 500;
      player->correctCount = player->consecutiveCorrectCount = 50;
      for (std::int32_t& count : player->correctCountDifficulty) count = 50;
    }
  }};
  const auto aim = [&] {
    std::int32_t answered = 99;
    run.scene->sendUseSkill(0, bindStatic([&answered](std::int32_t result) { answered = result; }));
    run.game.waitUntil("the skill's answer", [&] { return answered != 99; });
    ASSERT_EQ(answered, P::RESPONSE_SUCCESS);
    run.scene->changePhase(Phase::PHASE_SKILL_TARGET_CHOICE,
                           {run.scene->getMyPlayerModel()->getSkillBook(0)->getSkillDef(), 0});
    run.game.wait(1);
  };
  // A point of the button's face beside its label.
  const auto face = [&] {
    const Ref<ContainerButton> cancel = run.game.find("cancel").as<ContainerButton>();
    const Rect box = cancel->getBounds(cancel->stage());
    return run.game.pixelAt(box.x + 12, box.y + box.height / 2);
  };
  const auto brightness = [](std::uint32_t rgb) { return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF); };

  aim();
  const std::uint32_t live = face();
  run.game.tap("cancel");
  run.game.waitUntil("the turns again", [&] { return run.scene->isInQuizChoicePhase(); });
  // The ban comes between two aims, as the lesson gives it, and holds at the next.
  run.scene->disableSkillCancelButton();
  aim();
  const Ref<ContainerButton> cancel = run.game.find("cancel").as<ContainerButton>();
  EXPECT_FALSE(cancel->enabled());
  EXPECT_DOUBLE_EQ(cancel->alpha(), cancel->alphaWhenDisabled());
  EXPECT_LT(brightness(face()), brightness(live) * 0.8) << std::hex << face() << " beside " << live;
  run.game.shot("banned-cancel");
  run.game.tap("cancel");
  run.game.wait(1);
  EXPECT_EQ(run.scene->getCurrentPhaseIndex(), Phase::PHASE_SKILL_TARGET_CHOICE);
}

TEST(BattleWhole, AChanceQuizThatABarrierStopsShowsTheShieldAndChangesNothing) {
  WholeBattle run;
  const Ref<Sprite>& effects = run.scene->getUILayer().getEffectContainer();
  const Ref<PlayerModel> own = run.scene->getMyPlayerModel();
  const Ref<EnemyModel> enemy = run.scene->getEnemyModel(0);
  const std::int32_t ownHp = own->getPlayerInfo()->hp;
  const std::int32_t ownPoints = own->getSkillPoint();
  const std::int32_t enemyHp = enemy->getEnemyInfo()->hp;
  for (const bool onPlayers : {true, false}) {
    auto param = make<ChanceQuizParam>();
    param->type = onPlayers ? SkillDef::CHANCEQUIZ_TYPE_HEAL : SkillDef::CHANCEQUIZ_TYPE_ATTACK;
    param->playerTarget = onPlayers;
    const auto packet = PacketUtil::createWithInt(P::QUEST_S_CHANCEQUIZ_PERFORMED, {own->getPlayerIndex()});
    packet->payloadObj0 = param;
    if (onPlayers) {
      IntList values{0, 0, 0, 0};
      values[own->getPlayerIndex()] = -1;
      packet->payloadObj1 = values;
    } else {
      auto hits = make<SkillAttackResult>();
      hits->damage = IntList{-1};
      hits->heavyDamage = IntList{0};
      hits->elementLength = 1;
      packet->payloadObj1 = hits;
    }
    // A panel shows its effects in its own layer over the figure.
    const Ref<Sprite> shown =
        onPlayers
            ? DisplayTreeUtil::get<Sprite>(
                  *run.scene->getUILayer().getPlayerUI(own->getPlayerIndex())->getDisplaySprite(), "effectContainer")
            : effects;
    const int before = shown->numChildren();
    run.scene->processPacket(packet);
    EXPECT_EQ(shown->numChildren(), before + 1) << (onPlayers ? "on the party" : "on an enemy");
  }
  EXPECT_EQ(own->getPlayerInfo()->hp, ownHp);
  EXPECT_EQ(own->getSkillPoint(), ownPoints);
  EXPECT_EQ(enemy->getEnemyInfo()->hp, enemyHp);
}

TEST(BattleWhole, AChanceSkillHandsThePlayerAChanceCardThatTellsItsEffectAndItsGiver) {
  // The player's first book is a charged chance skill that heals; the cast has nothing to use.
  WholeBattle run{[](BattleSetupInfo& setup) {
    std::int32_t healing = 0;
    for (const auto& [id, skill] : GameSetting::def()->skillMap) {
      if (skill->chanceQuizSkill && skill->typeParam.getOr(0) == SkillDef::CHANCEQUIZ_TYPE_HEAL && isReadersBook(id)) {
        healing = id;
      }
    }
    ASSERT_NE(healing, 0);
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : setup.players) {
      player->skillPoint = 0;
      if (player->pseudoPlayer || player->skillBookIds.empty()) continue;
      player->skillBookIds[0] = healing;
      player->skillPoint = 500;
      // A name that the player typed: the card shows its markup as text.
      player->playerName = "@[ff0000]" + player->playerName;
      player->hp = player->status->maxHp = 1000000;
    }
  }};
  run.useSkill(0, "chance");
  run.game.waitUntil("the chance card", [&] {
    for (const auto& quiz : run.scene->getMyPlayerModel()->getChanceQuizzes()) {
      if (quiz) return run.scene->isInQuizChoicePhase();
    }
    return false;
  });
  run.game.wait(1);
  auto* choice = dynamic_cast<QuizChoicePhase*>(run.scene->getCurrentPhase());
  ASSERT_NE(choice, nullptr);
  const auto& chances = run.scene->getMyPlayerModel()->getChanceQuizzes();
  std::int32_t slot = 0;
  while (slot < 3 && !chances[static_cast<std::size_t>(slot)]) ++slot;
  const Ref<ChanceChoiceOptionUI>& card = choice->getChanceChoiceOption(slot);
  EXPECT_TRUE(card->isVisible());
  EXPECT_FALSE(choice->getChoiceOption(slot)->isVisible());
  // The healing that a right answer brings, in the line of the card, and the player who gave it.
  EXPECT_EQ(card->getEffectText(),
            GameSetting::getUIText("skilloption.corrected") + GameSetting::getUIText("skilloption.chance.type.10"));
  const std::string name = run.scene->getMyPlayerModel()->getPlayerName();
  ASSERT_TRUE(name.starts_with("@[ff0000]"));
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*card->getDisplaySprite(), "givePlayerName")->text(),
            "@ [ff0000]" + name.substr(9));
  // So does the player's own panel.
  const Ref<PlayerUI> panel = run.scene->getUILayer().getPlayerUI(run.scene->getMyPlayerIndex());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getNameField()->text(), "@ [ff0000]" + name.substr(9));
  const Ref<CollaboPlayerUI> party = run.scene->getUILayer().getCollaboPlayerUI(run.scene->getMyPlayerIndex());
  ASSERT_TRUE(party);
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*party->getDisplaySprite(), "name")->text(),
            "@ [ff0000]" + name.substr(9));
  run.game.shot("chance-card");
}

TEST(BattleWhole, AFallenPlayersRightAnswerToAHealChanceCardLeavesHerDownAsTheBattleKeepsHer) {
  // The player's first book is a charged chance skill that heals; everyone else stands whatever the enemies do.
  WholeBattle run{[](BattleSetupInfo& setup) {
    std::int32_t healing = 0;
    for (const auto& [id, skill] : GameSetting::def()->skillMap) {
      if (skill->chanceQuizSkill && skill->typeParam.getOr(0) == SkillDef::CHANCEQUIZ_TYPE_HEAL && isReadersBook(id)) {
        healing = id;
      }
    }
    ASSERT_NE(healing, 0);
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : setup.players) {
      player->hp = player->status->maxHp = 1000000;
      if (player->pseudoPlayer || player->skillBookIds.empty()) continue;
      player->skillBookIds[0] = healing;
      player->skillPoint = 500;
    }
  }};
  run.useSkill(0, "fallen-chance");
  const Ref<PlayerModel> own = run.scene->getMyPlayerModel();
  const auto cardSlot = [&] {
    const auto& chances = own->getChanceQuizzes();
    for (std::size_t slot = 0; slot < chances.size(); ++slot) {
      if (chances[slot]) return static_cast<std::int32_t>(slot);
    }
    return -1;
  };
  run.game.waitUntil("the chance card", [&] { return cardSlot() >= 0 && run.scene->isInQuizChoicePhase(); });
  // One hit point left on both sides, and the enemies strike until a blow fells her.
  BattlePlayerInfo& seat = *run.battle->setup()->players[own->getPlayerIndex()];
  seat.hp = own->getPlayerInfo()->hp = 1;
  for (int blow = 0; blow < 60 && seat.hp > 0; ++blow) {
    run.battle->strikeIn(0);
    run.game.wait(0.3);
  }
  ASSERT_EQ(seat.hp, 0);
  run.game.waitUntil("her fall", [&] { return !own->isAlive() && run.scene->isInQuizChoicePhase(); });
  auto* choice = dynamic_cast<QuizChoicePhase*>(run.scene->getCurrentPhase());
  ASSERT_NE(choice, nullptr);
  ASSERT_GE(cardSlot(), 0);
  choice->choicechanceQuiz(cardSlot());
  run.game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  const std::int32_t correct = run.battle->humanCorrectOption();
  ASSERT_GE(correct, 0);
  run.game.tap("option" + std::to_string(correct) + "/option");
  run.game.waitUntil("the next turn", [&] { return run.scene->isInQuizChoicePhase() || run.battle->isOver(); });
  run.game.wait(1);
  ASSERT_FALSE(run.battle->isOver());
  // The heal did not reach her: the battle keeps her down, and so do her model and her panel.
  EXPECT_EQ(seat.hp, 0);
  EXPECT_EQ(own->getPlayerInfo()->hp, 0);
  EXPECT_FALSE(own->isAlive());
  EXPECT_GT(own->getRevivalCountdown(), 0);
  const Ref<PlayerUI> panel = run.scene->getUILayer().getPlayerUI(own->getPlayerIndex());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getHpField()->text(), "0");
  run.game.shot("fallen-chance-answered");
}

TEST(BattleWhole, TheSkillButtonCountsThePointsOfEachRightAnswer) {
  WholeBattle run{[](BattleSetupInfo& setup) {
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
  }};
  const Ref<PlayerModel> own = run.scene->getMyPlayerModel();
  const std::int32_t before = own->getSkillPoint();
  for (int turn = 0; turn < 2; ++turn) ASSERT_TRUE(run.answer(true));
  run.game.wait(2);
  ASSERT_GT(own->getSkillPoint(), before);
  EXPECT_EQ(run.game.find("skillpoint").as<ColorTextField>()->text(), std::to_string(own->getSkillPoint()));
}

TEST(BattleWhole, APartyQuizsEndPutsTheOwnPanelBackToRestWithItsPinchAlertAsTheHitPointsStand) {
  WholeBattle run;
  const Ref<PlayerModel> own = run.scene->getMyPlayerModel();
  const Ref<PlayerUI> panel = run.scene->getUILayer().getPlayerUI(own->getPlayerIndex());
  const Ref<DisplayObject> alert = DisplayTreeUtil::get(*panel->getDisplaySprite(), "redalert");
  const std::int32_t maxHp = own->getPlayerInfo()->status->maxHp;
  // The hit points change behind the panel's back, as they do while a party quiz covers the field.
  struct Case {
    std::int32_t type;
    std::int32_t hp;
    bool pinch;
  };
  for (const Case& c : {Case{P::QUEST_S_COLLABO_RESULT, 1, true}, Case{P::QUEST_S_COLLABO_TIMEOVER, maxHp, false}}) {
    own->getPlayerInfo()->hp = c.hp;
    run.scene->processPacket(PacketUtil::createWithInt(c.type, {0}));
    EXPECT_EQ(alert->visible(), c.pinch) << std::hex << c.type;
  }
}

TEST(BattleWhole, DeathEmptiesTheSkillPointsOnTheDeadPlayersPanel) {
  WholeBattle run;
  const std::int32_t own = run.scene->getMyPlayerIndex();
  const std::int32_t other = own == 0 ? 1 : 0;
  const Ref<PlayerModel> model = run.scene->getPlayerModel(other);
  const Ref<PlayerUI> panel = run.scene->getUILayer().getPlayerUI(other);
  const Ref<ColorTextField> points = DisplayTreeUtil::get<ColorTextField>(*panel->getDisplaySprite(), "skillpoint");
  model->addSkillPoint(5);
  panel->onSkillPointChanged();
  ASSERT_EQ(points->text(), std::to_string(model->getSkillPoint()));
  run.scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_PLAYER_DEAD, {other, 3}));
  EXPECT_EQ(model->getSkillPoint(), 0);
  EXPECT_EQ(points->text(), "0");
  EXPECT_EQ(model->getRevivalCountdown(), 3);
}

TEST(BattleWhole, APartyQuizsSkillRewardsTheOtherPlayersAndTheirPanelsShowIt) {
  WholeBattle run;
  const std::int32_t own = run.scene->getMyPlayerIndex();
  const std::int32_t owner = own == 0 ? 1 : 0;
  std::int32_t fallen = 0;
  while (fallen == own || fallen == owner) ++fallen;
  std::int32_t skillIndex = -1;
  const auto& books = run.scene->getPlayerModel(owner)->getSkillBooks();
  for (std::size_t i = 0; i < books.size() && skillIndex < 0; ++i) {
    const SkillDef& skill = *books[i]->getSkillDef();
    if (!skill.chanceQuizSkill && !skill.skipCollaboQuiz) skillIndex = static_cast<std::int32_t>(i);
  }
  ASSERT_GE(skillIndex, 0) << "the owner has a skill with a party quiz";
  const auto& rule = *GameSetting::rule();
  constexpr std::int32_t COUNTDOWN = 5;
  run.scene->getPlayerModel(fallen)->getPlayerInfo()->hp = 0;
  run.scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_PLAYER_DEAD, {fallen, COUNTDOWN}));
  const Ref<PlayerUI> panel = run.scene->getUILayer().getPlayerUI(fallen);
  const DisplayObject& root = *panel->getDisplaySprite();
  // The movie first, then the performance once the server names the phase to come back to. No party quiz set the
  // movie up here, so it reports its end at once.
  run.game.expectWarning("no skill movie was set up");
  run.scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_SKILL_PERFORMED, {owner, skillIndex}));
  run.scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_RESTORE_PHASE, {0, 1}));
  const Ref<PlayerModel> model = run.scene->getPlayerModel(fallen);
  EXPECT_EQ(model->getSkillPoint(), rule.collaboQuizCorrectIncreaseSkillPoint);
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(root, "skillpoint")->text(), std::to_string(model->getSkillPoint()));
  const std::int32_t left = std::max(0, COUNTDOWN - rule.collaboQuizCorrectAdvanceRevivalCount);
  EXPECT_EQ(model->getRevivalCountdown(), left);
  if (left > 0) {
    EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(root, "RevivalCount")->text(), std::to_string(left));
  }
  // The enemies hold their places from the performance's start until a second after its blows.
  const Ref<EnemyGroupUI>& enemies = run.scene->getUILayer().getEnemyGroup();
  EXPECT_TRUE(enemies->isRotationLocked());
  run.game.wait(rule.skillEffectWaitTime / 1000.0 + 1.2);
  EXPECT_FALSE(enemies->isRotationLocked());
}

TEST(BattleWhole, APartyQuizsSkillTotalHasGoneWhenTheCardsComeBack) {
  // The total stands over the middle of the screen, where the next question would be typed: the cards come back
  // only once it has left, whether the skill hurt the enemies or healed the party.
  WholeBattle run;
  const std::int32_t own = run.scene->getMyPlayerIndex();
  std::map<bool, std::pair<std::int32_t, std::int32_t>> skills;  // by whether it heals: owner and skill index
  for (std::int32_t player = 0; player < 4; ++player) {
    if (player == own) continue;
    const auto& books = run.scene->getPlayerModel(player)->getSkillBooks();
    for (std::size_t i = 0; i < books.size(); ++i) {
      const SkillDef& skill = *books[i]->getSkillDef();
      const bool heal = skill.type == SkillDef::TYPE_HEAL || skill.type == SkillDef::TYPE_HEAL_EACH;
      if (!skill.chanceQuizSkill && !skill.skipCollaboQuiz) skills.try_emplace(heal, player, i);
    }
  }
  ASSERT_TRUE(skills.count(false)) << "the cast has an attack with a party quiz";
  QuestUILayer& layer = run.scene->getUILayer();
  for (const auto& [heals, skill] : skills) {
    SCOPED_TRACE(heals ? "a heal" : "an attack");
    // No party quiz set the movie up here, so it reports its end at once.
    run.game.expectWarning("no skill movie was set up");
    run.scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_SKILL_PERFORMED, {skill.first, skill.second}));
    run.scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_RESTORE_PHASE, {0, 1}));
    run.game.waitUntil("the total", [&] { return layer.isSkillResultPlaying(); });
    run.game.waitUntil("the cards again", [&] { return run.scene->isInQuizChoicePhase(); });
    EXPECT_FALSE(layer.isSkillResultPlaying());
    run.game.waitUntil("the total's end", [&] { return !layer.isSkillResultPlaying(); });
  }
}

TEST(BattleWhole, AWatcherSeesThePlayersTurnsAndLeavesByItsExit) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  // The watched seat has no client here: the stand-in plays it and relays its turns.
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  result->galleryMode = true;
  Navigator::get().toQuest(result, true);
  const Ref<QuestScene> scene = questScene(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  game.waitUntil("the watched question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.shot("gallery-quiz-answer");
  const std::int32_t watched = battle->humanIndex();
  EXPECT_EQ(scene->getMyPlayerIndex(), watched);
  game.waitUntil("the watched answer", [&] { return scene->isInQuizChoicePhase(); });
  game.wait(1);
  // The watched player's judged answer counts in the watcher's models as on the server.
  EXPECT_EQ(scene->getMyPlayerModel()->getCorrectCount(), battle->setup()->players[watched]->correctCount);
  EXPECT_FALSE(scene->getUILayer().touchable());
  // The watched player asks for a skill it has not charged: the watcher sees the refusal on the skill list and
  // stays in the quiz choice.
  const Ref<SkillListUI>& skills = scene->getUILayer().getSkillListUI();
  ASSERT_TRUE(skills);
  const Ref<Sprite> information = DisplayTreeUtil::get<Sprite>(*skills->getDisplaySprite(), "informationSprite");
  information->setVisible(false);
  battle->askSkillForAbsent(0);
  game.waitUntil("the refusal", [&] { return information->visible(); });
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*information, "information")->text(),
            GameSetting::getUIText("skilllist.info.notpress"));
  EXPECT_TRUE(scene->isInQuizChoicePhase());
  game.tap("galleryExit");
  game.waitFor("TitleScene");
  EXPECT_EQ(game.server.count(Requests::QUEST_LEAVE), 0);
}

}  // namespace
}  // namespace vyx
