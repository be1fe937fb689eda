#include "data/player/UserDataWrapper.h"
#include "net/HttpConnector.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// A solo battle of the first zone against the stand-in, played to its end and into the result.
struct FinishedQuest {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  Ref<QuestMatchingResult> matching;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;
  /// Rank-up screens closed by the last walk through the pages.
  int rankUps = 0;

  /// The first zone is won by the party even when the player does nothing; the last one is lost.
  explicit FinishedQuest(std::int32_t zoneId = 1) {
    game.waitFor("TitleScene");
    game.tap("TitleScene/quad");
    game.waitFor("HomeScene");
    matching = game.server->battles.open(UserDataWrapper::data()->uid, zoneId);
    matching->questData->background = 1;
    Navigator::get().toQuest(matching, false);
    game.waitFor("QuestScene");
    scene = game.find("QuestScene").as<QuestScene>();
    game.waitUntil("the battle's start", [&] { return scene->isInQuizChoicePhase(); });
    battle = game.server->battles.find(matching->sessionId);
  }

  /// Answers every question rightly, or lets the enemies win.
  void playToTheEnd(bool win) {
    for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) {
      if (win && scene->isInQuizChoicePhase() && game.find("choice0/choice")) {
        game.tap("choice0/choice");
        // A choice that crosses the server's turn is refused, and the next turn brings new cards.
        for (int frame = 0; frame < 300 && !battle->isOver(); ++frame) {
          if (scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER) break;
          game.step();
        }
        const std::int32_t correct = battle->humanCorrectOption();
        if (scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER && correct >= 0) {
          game.tap("option" + std::to_string(correct) + "/option");
        }
      }
      game.wait(0.5);
    }
    ASSERT_TRUE(battle->isOver());
    ASSERT_EQ(battle->result(), win ? 1 : 0);
  }

  /// What the battle server's notice of the end starts: the result's request, and the hand-off.
  ResultPhase& enterResult() {
    game.wait(4);
    const Ref<Packet> notice =
        PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_START_RESULT, {battle->result(), 0, 0, 0});
    HttpConnector::main().sendRequest(PacketUtil::create(VyxServletConstants::QUEST_START_RESULT_SCENE),
                                      bindStatic([scene = scene, notice](const Value& answer) {
                                        scene->processChangeToResult(notice, answer.record<QuestResult>());
                                      }));
    game.waitUntil("the result", [&] { return scene->isInResultPhase(); });
    auto* phase = dynamic_cast<ResultPhase*>(scene->getCurrentPhase());
    EXPECT_TRUE(phase);
    game.waitUntil("the result's reveal", [&] { return phase->isRevealed(); });
    return *phase;
  }

  /// Taps through each page, one tap a panel, until the last page is reached.
  void tapThroughPages(ResultPhase& phase, const std::string& shotPrefix) {
    rankUps = 0;
    int page = -1;
    for (int tap = 0; tap < 40 && !phase.isFreeScroll(); ++tap) {
      game.wait(1.5);
      if (phase.getPageIndex() != page) {
        page = phase.getPageIndex();
        game.shot(shotPrefix + "-page" + std::to_string(page));
      }
      if (game.find("RankupSkit/quad")) {
        game.waitFor("closeText");
        // The rank after is the player's now, once the whole result is credited.
        const std::int32_t job = UserDataWrapper::wrapper().getCurrentDeckIndex();
        EXPECT_EQ(game.find("after").as<ColorTextField>()->text(),
                  std::to_string(UserDataWrapper::jobPart().getRank(job)));
        EXPECT_TRUE(game.sees("Starstones")) << "the new rank's reward";
        game.shot(shotPrefix + "-rankup");
        game.tap("RankupSkit/quad");
        rankUps += 1;
      } else if (!phase.isFreeScroll()) {
        // The pages' column reaches far below the screen, so the tap goes to the middle of what shows of it.
        game.tap(Point(320, 600));
      }
    }
  }
};

TEST(Result, ADefeatShowsThreePagesAndLeavesForTheWorldMap) {
  FinishedQuest quest{7};
  quest.playToTheEnd(false);
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  ResultPhase& phase = quest.enterResult();
  // Rank points and money, experience, and the check.
  EXPECT_EQ(phase.getPages().size(), 3U);
  EXPECT_FALSE(phase.isFreeScroll());
  quest.tapThroughPages(phase, "result-defeat");
  ASSERT_TRUE(phase.isFreeScroll());
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money);
  // The zone is one for a party, so leaving asks first.
  quest.game.tap("check/btn_leave");
  quest.game.tapText("Confirm");
  quest.game.waitFor("WorldScene");
}

TEST(Result, AWonSoloQuestCreditsItsGainsShowsFivePagesAndReturnsToTheMap) {
  FinishedQuest quest;
  quest.playToTheEnd(true);
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  ResultPhase& phase = quest.enterResult();
  EXPECT_GT(UserDataWrapper::wrapper().getMoney(), money);
  EXPECT_EQ(quest.game.account()->money, UserDataWrapper::wrapper().getMoney());
  // No time attack in the first zone: rank, rewards, experience, score, and the check.
  EXPECT_EQ(phase.getPages().size(), 5U);
  // One tap ends one panel: the first page waits on its touch panel, not on the next page.
  quest.game.wait(2);
  EXPECT_EQ(phase.getPageIndex(), 0);
  quest.tapThroughPages(phase, "result-victory");
  ASSERT_TRUE(phase.isFreeScroll());
  EXPECT_EQ(quest.rankUps, 1);
  quest.game.shot("result-victory-last");
  quest.game.tap("check/btn_leave");
  quest.game.tapText("Confirm");
  quest.game.waitFor("WorldScene");
}

TEST(Result, AWonQuestOfAZoneWithTimeAttackShowsSixPages) {
  FinishedQuest quest{4};
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  EXPECT_EQ(phase.getPages().size(), 6U);
  // Well inside every target: all three are beaten, and their rewards come with the result.
  EXPECT_EQ(UserDataWrapper::wrapper().getClearedTimeAttackFlags().getOr(4), 0b111);
  quest.tapThroughPages(phase, "result-timeattack");
  EXPECT_TRUE(phase.isFreeScroll());
}

TEST(Result, APartyThatStaysTogetherIsMovedOnOnceEveryMemberHasChecked) {
  FinishedQuest quest;
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, "result-stay");
  quest.game.tap("check/btn0");
  // The player's check, then the cast's, each on the panels; then the server moves the party.
  quest.game.waitUntil("everybody's check", [&] { return phase.chosenAllPlayers; });
  for (const Ref<PlayerModel>& player : quest.scene->getPlayerModels()) {
    EXPECT_EQ(phase.getPlayerPanel(player->getPlayerIndex())->getStatus(), 3) << player->getPlayerName();
  }
  quest.game.waitForText("The party stays together.");
  quest.game.shot("result-stay-decided");
  // Without a room on the stand-in the move finds none, and the result ends as after a leave.
  quest.game.waitFor("WorldScene");
}

}  // namespace
}  // namespace vyx
