#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "net/SocketConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "server/Players.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

TEST(Quest, ASoloBattlePlaysToItsEndAgainstTheStandIn) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  result->questData->background = 1;
  const Ref<QuestScene> scene = enterBattle(game, result);
  ASSERT_TRUE(scene);
  game.shot("quest-battle");
  ASSERT_EQ(scene->getPlayerModels().size(), 4);
  EXPECT_EQ(scene->getMyPlayerModel()->getPlayerInfo()->encodedUid, UserDataWrapper::data()->encodedUid);
  EXPECT_EQ(scene->getNumRealPlayers(), 1);

  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  // The last blows have come, and the result is not due before three seconds have passed.
  game.wait(1);
  ASSERT_TRUE(game.find("QuestScene"));
  // The client's models followed every blow and revival of the server's battle.
  const Ref<BattleSetupInfo>& truth = battle->setup();
  for (const auto& player : truth->players) {
    EXPECT_EQ(scene->getPlayerModel(player->index)->getPlayerInfo()->hp, player->hp) << player->index;
  }
  for (int i = 0; i < truth->enemies.size(); ++i) {
    EXPECT_EQ(scene->getEnemyModel(i)->getEnemyInfo()->hp, truth->enemies[i]->hp) << i;
  }
  EXPECT_EQ(scene->getConnectionState(), 0);
  // Then the result is fetched, once; a client that comes back while the party decides finds it again, and once the
  // result is finished the quest is over for good.
  waitForResult(game, *scene);
  EXPECT_EQ(game.server.count(VyxServletConstants::QUEST_START_RESULT_SCENE), 1);
  EXPECT_TRUE(battle->isResumable());
  scene->sendFinishResult();
  game.waitFor("WorldScene");
  EXPECT_FALSE(battle->isResumable());
  EXPECT_FALSE(game.server->battles.resumeOf(UserDataWrapper::data()->uid));
}

TEST(Quest, ThePlayerChoosesAndAnswersQuizzesTurnAfterTurn) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  const Ref<BattlePlayerInfo> own = battle->setup()->players[battle->humanIndex()];
  game.shot("quest-quiz-choice");

  // A right answer, then a wrong one: each turn ends back at the cards.
  for (const bool right : {true, false}) {
    const std::int32_t correctBefore = own->correctCount;
    game.tap("choice0/choice");
    game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
    const auto* answer = dynamic_cast<QuizAnswerPhase*>(scene->getCurrentPhase());
    ASSERT_TRUE(answer);
    const std::int32_t correct = battle->humanCorrectOption();
    ASSERT_GE(correct, 0);
    if (right) game.shot("quest-quiz-answer");
    game.tap("option" + std::to_string(right ? correct : (correct + 1) % 4) + "/option");
    game.waitUntil("the next turn", [&] { return scene->isInQuizChoicePhase(); });
    EXPECT_EQ(own->correctCount, correctBefore + (right ? 1 : 0));
    EXPECT_EQ(battle->humanCorrectOption(), -1);
  }
}

TEST(Quest, AServerThatStopsAnsweringEndsTheQuestAtTheTitle) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<QuestScene> scene = enterBattle(game, result);

  game.server.paused = true;
  scene->syncServerTime();
  game.wait(10);
  EXPECT_EQ(scene->getConnectionState(), 2);
  game.waitForText("stopped answering");
  game.server.paused = false;
  game.tap("MessageDialog/btn0");
  game.waitFor("TitleScene");
}

TEST(Quest, ABattleItemIsSpentOnItsAnswerAndNothingIsAskedWhileItsCooldownRuns) {
  // Honey Tea, for two starstones.
  constexpr std::int32_t ITEM = 2;
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  // The battle brings the stock that the server holds; the client's purse is the one it logged in with.
  const Ref<UserData> account = game.account();
  auto& items = account->battleItems.edit();
  if (items.size() <= ITEM) items.resize(ITEM + 1);
  items[ITEM] = 3;
  account->freeMetal = UserDataWrapper::data()->freeMetal = 10;
  game.server->accounts.save(account->uid, account);
  const Ref<QuestMatchingResult> result = game.server->battles.open(account->uid, 1);
  const Ref<QuestScene> scene = enterBattle(game, result);
  // Hurt, so that the tea has something to heal.
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  battle->setup()->players[battle->humanIndex()]->hp = 1;
  UserDataWrapper& player = UserDataWrapper::wrapper();
  const std::int32_t stock = player.getBattleItemNum(ITEM);
  ASSERT_GT(stock, 0);
  const std::int32_t metal = player.getMetal();
  int called = 0;
  const Action done = bindStatic([&called] { ++called; });

  scene->useBattleItem(ITEM, done);
  EXPECT_EQ(called, 0);
  game.waitUntil("the item's answer", [&] { return called == 1; });
  EXPECT_EQ(player.getBattleItemNum(ITEM), stock - 1);
  // The server keeps the count that the client shows, so that the next login does not hand the tea back.
  EXPECT_EQ(server::loadPlayer(*game.server, account->uid)->battleItems[ITEM], stock - 1);
  EXPECT_TRUE(scene->getUILayer().isInBattleItemColldown());
  // While the cooldown runs each call answers at once, and asks and spends nothing.
  scene->useBattleItem(ITEM, done);
  scene->purchaseAndUseBattleItem(ITEM, done);
  EXPECT_EQ(called, 3);
  game.wait(1);
  EXPECT_EQ(called, 3);
  EXPECT_EQ(player.getBattleItemNum(ITEM), stock - 1);
  EXPECT_EQ(game.server.count(VyxServletConstants::QUEST_PURCHASE_AND_USE_BATTLE_ITEM), 0);

  game.waitUntil("the cooldown's end", [&] { return !scene->getUILayer().isInBattleItemColldown(); });
  scene->purchaseAndUseBattleItem(ITEM, done);
  game.waitUntil("the purchase's answer", [&] { return called == 4; });
  EXPECT_EQ(player.getMetal(), metal - 2);
  EXPECT_EQ(player.getBattleItemNum(ITEM), stock - 1);
  EXPECT_EQ(game.server.count(VyxServletConstants::QUEST_PURCHASE_AND_USE_BATTLE_ITEM), 1);
  EXPECT_TRUE(scene->getUILayer().isInBattleItemColldown());
}

TEST(Quest, APlayerWhoLeavesTheBattleReportsItAndReachesTheZonesRooms) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<QuestScene> scene = enterBattle(game, result);
  scene->leaveQuest();
  EXPECT_FALSE(scene->getSocketConnector());
  game.waitFor("MatchingScene");
  EXPECT_EQ(game.server.count(VyxServletConstants::QUEST_LEAVE), 1);
}

TEST(Quest, AResumeThatFindsNoBattleGoesOnAsANewOne) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  // The host has no battle to go back to.
  game.server->battle.on(VyxPacketConstants::QUEST_CS_GET_BATTLE_SETUP_INFO,
                         bindStatic([](server::BattleLink& link, const Packet& request) {
                           link.send(PacketUtil::createWithInt(request.type, VyxPacketConstants::RESPONSE_SUCCESS));
                         }));
  Navigator::get().toQuest(result, true);
  const Ref<QuestScene> scene = waitForTheFirstChoice(game);
  EXPECT_EQ(scene->getResumeState(), QuestScene::RESUME_NONE);
  EXPECT_EQ(scene->getPlayerModels().size(), 4);
}

/// Enters a battle that cannot be joined: its dialog, then the world map.
void expectNoEntry(Game& game, const Ref<QuestMatchingResult>& result, std::string_view text) {
  Navigator::get().toQuest(result, false);
  game.waitForText(text);
  game.tap("MessageDialog/btn0");
  game.waitFor("WorldScene");
}

TEST(Quest, AnEntryThatTheHostRefusesEndsInItsDialogAndTheWorldMap) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  ++result->sessionId;
  // The set-up goes on without the entry's answer, and tells its readiness to a host that has refused it.
  game.expectWarning("no handler for battle packet");
  expectNoEntry(game, result, "already over");
}

TEST(Quest, ABattleHostThatCannotBeReachedEndsInTheDialogOfAnEntryRefused) {
  // Before the entry nothing awaits an answer, so no watch of the connection would end the wait: the set-up would
  // stand under the loading sign for good.
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  // A port on which nothing listens.
  result->hostGlobal = "127.0.0.1:1";
  expectNoEntry(game, result, "could not be joined");
}

}  // namespace
}  // namespace vyx
