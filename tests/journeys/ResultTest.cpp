#include <set>
#include <vector>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "net/SocketConnector.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "scene/quest/result/VotePanels.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Hub.h"
#include "ui/Navigator.h"
#include "ui/menu/ResidentMenuUI.h"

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
  explicit FinishedQuest(std::int32_t zoneId = 1, std::int32_t storyGroupId = 0, std::int32_t storyId = 0) {
    matching = openBattleFromHome(game, zoneId);
    matching->questData->background = 1;
    matching->storyGroupId = storyGroupId;
    matching->storyId = storyId;
    scene = enterBattle(game, matching);
    battle = game.server->battles.find(matching->sessionId);
  }

  /// Answers every question rightly, or lets the enemies win.
  void playToTheEnd(bool win) {
    for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) {
      if (win) answerATurnRightly(game, *scene, *battle);
      game.wait(0.5);
    }
    ASSERT_TRUE(battle->isOver());
    ASSERT_EQ(battle->result(), win ? 1 : 0);
  }

  /// The battle's own end leads into the result.
  ResultPhase& enterResult() { return waitForResult(game, *scene); }

  /// Whether the last page's leave button wears the gold of a screen's one main action, in ink.
  bool leaveIsGilded() const {
    const Ref<DisplayObject> gold = game.find("check/btn_leave/gold");
    const auto text = game.find("check/btn_leave/text").as<ColorTextField>();
    return gold && text && gold->alpha() == 1 && gold->visible() && (text->color() & 0xFFFFFF) == INK;
  }
  static constexpr std::uint32_t INK = 0x2b1d0e;

  void tapThroughPages(ResultPhase& phase, const std::string& shotPrefix) {
    rankUps = vyx::tapThroughPages(game, phase, shotPrefix);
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
  leaveResult(quest.game);
}

TEST(Result, AWonSoloQuestCreditsItsGainsShowsFivePagesAndReturnsToTheMap) {
  FinishedQuest quest;
  quest.playToTheEnd(true);
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  ResultPhase& phase = quest.enterResult();
  EXPECT_GT(UserDataWrapper::wrapper().getMoney(), money);
  EXPECT_EQ(quest.game.account()->money, UserDataWrapper::wrapper().getMoney());
  // The starstones of the rank that the quest reached are held from the result on, as the server holds them.
  EXPECT_GT(quest.game.account()->freeMetal, 0);
  EXPECT_EQ(quest.game.account()->freeMetal, UserDataWrapper::wrapper().getMetal());
  // A book that levelled has the figures of its new level, which are above those it started with.
  int levelled = 0;
  for (const auto& [key, book] : UserDataWrapper::wrapper().getBooks()) {
    if (book->level <= 1) continue;
    ++levelled;
    SCOPED_TRACE(key);
    ASSERT_TRUE(book->status);
    const auto before = server::figuresAt(*GameSetting::getBook(book->bookId), book->level - 1);
    EXPECT_EQ(book->status->level, book->level);
    EXPECT_GT(book->status->maxHp, before->maxHp);
    EXPECT_GT(book->status->atk, before->atk);
    EXPECT_GT(book->status->def, before->def);
    EXPECT_GT(book->status->mnd, before->mnd);
  }
  EXPECT_GT(levelled, 0);
  // The zone after the first opens with its clearing, its rank being long reached.
  EXPECT_TRUE(UserDataWrapper::wrapper().isPlayableZone(2));
  // No time attack in the first zone: rank, rewards, experience, score, and the check.
  EXPECT_EQ(phase.getPages().size(), 5U);
  // One tap ends one panel: the first page waits on its touch panel, not on the next page.
  quest.game.wait(2);
  EXPECT_EQ(phase.getPageIndex(), 0);
  quest.tapThroughPages(phase, "result-victory");
  ASSERT_TRUE(phase.isFreeScroll());
  EXPECT_EQ(quest.rankUps, 1);
  // Each book's level and points gained stand clear of its figure and of each other, in the large boxes and the small.
  int books = 0;
  for (const auto& page : phase.getPages()) {
    const Ref<Sprite> exp = DisplayTreeUtil::find<Sprite>(*page.sprite, "getExp");
    if (!exp) continue;
    for (const char* box : {"main0", "main1", "main2", "sub0", "sub1", "sub2", "sub3"}) {
      const Ref<Sprite> parts = DisplayTreeUtil::get<Sprite>(*DisplayTreeUtil::get(*exp, box), "BookSprite");
      const auto area = [&](const char* name) {
        return DisplayTreeUtil::getBounds(*DisplayTreeUtil::get(*parts, name), *parts);
      };
      SCOPED_TRACE(box);
      books += !DisplayTreeUtil::get<ColorTextField>(*parts, "getPoint")->text().empty();
      EXPECT_TRUE(area("getPoint").intersection(area("book")).isEmpty());
      EXPECT_TRUE(area("level").intersection(area("book")).isEmpty());
      EXPECT_TRUE(area("level").intersection(area("getPoint")).isEmpty());
    }
  }
  EXPECT_GT(books, 0);
  quest.game.shot("result-victory-last");
  leaveResult(quest.game);
}

// Played: a member who won with a sliver of hit points stood on the result in the battle's red pinch glow, the name in
// its job's red on red and hardly readable.
TEST(Result, AMemberWhoWonInDangerShowsNoPinchAlertOnTheResult) {
  FinishedQuest quest;
  quest.playToTheEnd(true);
  const Ref<PlayerModel> own = quest.scene->getMyPlayerModel();
  own->getPlayerInfo()->hp = 1;
  ASSERT_TRUE(own->isAlive());
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, "result-pinch");
  const Ref<ResultPlayerUI> panel = phase.getPlayerPanel(own->getPlayerIndex());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getHpField()->text(), "1");
  EXPECT_FALSE(DisplayTreeUtil::get(*panel->getDisplaySprite(), "redalert")->visible());
  quest.game.shot("result-pinch-panel");
}

TEST(Result, FourDigitHitPointsAreSeparatedAndFitThePanel) {
  FinishedQuest quest;
  quest.playToTheEnd(true);
  const Ref<PlayerModel> own = quest.scene->getMyPlayerModel();
  own->getPlayerInfo()->status->maxHp = 9999;
  own->getPlayerInfo()->hp = 9999;
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, "result-hp");
  const Ref<ResultPlayerUI> panel = phase.getPlayerPanel(own->getPlayerIndex());
  ASSERT_TRUE(panel);
  const Ref<ColorTextField>& hp = panel->getHpField();
  EXPECT_EQ(hp->text(), "9,999");
  const Rect letters = hp->textBounds();
  EXPECT_GE(letters.x, 0);
  EXPECT_LE(letters.right(), hp->areaWidth());
}

/// The experience panel's plate, and how far it reaches below the lowest of its rows that is shown.
struct ExpPanelFoot {
  bool totalsShown = false;
  double below = 0;
};
ExpPanelFoot footOfTheExpPanel(const ResultPhase& phase) {
  for (const auto& page : phase.getPages()) {
    const Ref<Sprite> exp = DisplayTreeUtil::find<Sprite>(*page.sprite, "getExp");
    if (!exp) continue;
    ExpPanelFoot foot;
    double lowest = 0;
    for (const char* row : {"sub0", "sub1", "sub2", "sub3", "status"}) {
      const Ref<DisplayObject> part = DisplayTreeUtil::find(*exp, row);
      if (!part || part->alpha() == 0) continue;
      foot.totalsShown = foot.totalsShown || std::string_view(row) == "status";
      lowest = std::max(lowest, DisplayTreeUtil::getBounds(*part, *exp).bottom());
    }
    foot.below = DisplayTreeUtil::getBounds(*DisplayTreeUtil::get(*exp, "mat"), *exp).bottom() - lowest;
    return foot;
  }
  ADD_FAILURE() << "no experience panel";
  return {};
}

class ResultExpPanel : public testing::TestWithParam<bool> {};

// Played: a result whose main books rose no level showed the experience panel with an empty band at its foot, where
// the deck's totals stand on the others.
TEST_P(ResultExpPanel, EndsBelowItsLastRowWithOrWithoutTheDecksTotals) {
  const bool levelUp = GetParam();
  FinishedQuest quest;
  quest.game.server.rewrite(VyxServletConstants::QUEST_START_RESULT_SCENE, [levelUp](server::Answer& answer) {
    const Ref<QuestResult> result = answer.value.as<QuestResult>();
    if (!result) return;
    for (const Ref<BookData>& book : result->updatedBooks) {
      const Ref<BookData> before = UserDataWrapper::wrapper().getBooks().get(book->uniqueKey);
      if (!before) continue;
      // Each book a level up from where it stood, or where it stood with a few points more.
      book->level = before->level + (levelUp ? 1 : 0);
      book->exp = levelUp ? 0 : before->exp + 1;
    }
  });
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, levelUp ? "result-exp-levelled" : "result-exp-level-kept");
  quest.game.wait(1);
  const ExpPanelFoot foot = footOfTheExpPanel(phase);
  EXPECT_EQ(foot.totalsShown, levelUp);
  EXPECT_GT(foot.below, 0);
  EXPECT_LE(foot.below, 40);
}

INSTANTIATE_TEST_SUITE_P(, ResultExpPanel, testing::Bool(),
                         [](const auto& info) { return info.param ? "LevelGained" : "NoLevelGained"; });

/// A won quest's rewards of other kinds than books, and whether they fill more than the panel's first row.
struct ItemRows {
  int items;
  bool secondRow;
};
class ResultItemRows : public testing::TestWithParam<ItemRows> {};

TEST_P(ResultItemRows, MoreThanFiveItemsTakeASecondRowThatPushesTheNextPageDown) {
  FinishedQuest quest;
  const int items = GetParam().items;
  quest.game.server.rewrite(VyxServletConstants::QUEST_START_RESULT_SCENE, [items](server::Answer& answer) {
    const Ref<QuestResult> result = answer.value.as<QuestResult>();
    if (!result) return;
    result->rewardItems = RecordList<ItemParam>::makeEmpty();
    result->rewardParams = ValueList::makeEmpty();
    for (int i = 0; i < items; ++i) {
      // Money is credited as what the grant answered, here the item itself.
      const Ref<ItemParam> money = make<ItemParam>(ItemParam::KIND_MONEY, 100 + i);
      result->rewardItems.push_back(money);
      result->rewardParams.push_back(money);
    }
  });
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  const Ref<DisplayObject> panel = DisplayTreeUtil::get(*phase.getPages().at(1).sprite, "getItem");
  const double laidOut = 130;
  const double rowHeight = 50;
  EXPECT_EQ(panel->height(), laidOut + (GetParam().secondRow ? rowHeight : 0)) << items;
  // The page below starts under the grown panel.
  const auto& pages = phase.getPages();
  EXPECT_GT(pages.at(2).sprite->y(), pages.at(1).sprite->y() + panel->y() + panel->height()) << items;
  quest.tapThroughPages(phase, "result-items-" + std::to_string(items));
  EXPECT_EQ(DisplayTreeUtil::get(*panel, "mat0")->height(), laidOut + (GetParam().secondRow ? rowHeight : 0)) << items;
  leaveResult(quest.game);
}

INSTANTIATE_TEST_SUITE_P(Result, ResultItemRows, testing::Values(ItemRows{5, false}, ItemRows{6, true}),
                         [](const testing::TestParamInfo<ItemRows>& info) {
                           return std::to_string(info.param.items) + "Items";
                         });

TEST(Result, AWonQuestsRatingReadsAlikeOnTheProfileAndTheRanking) {
  FinishedQuest quest;
  Game& game = quest.game;
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, "result-rating");
  std::string rating = game.find("chagedValue").as<ColorTextField>()->text();
  leaveResult(game);
  std::erase(rating, ',');
  ASSERT_EQ(rating, std::to_string(UserDataWrapper::wrapper().getConvertedQuizGenreRating(0)));

  // The profile shows the rating of the best genre, which a battle moves as it moves the overall one.
  Navigator::get().showUserProfile(UserDataWrapper::wrapper().getMyUserProfileData());
  game.waitFor("UserProfileDialog2/btn_comment");
  game.shot("profile-rated");
  EXPECT_NE(game.find("UserProfileDialog2/genle").as<ColorTextField>()->text(), "-");
  EXPECT_EQ(game.find("UserProfileDialog2/quizRate").as<ColorTextField>()->text(),
            StringUtil::getNumStringCommas(std::stoi(rating)));
  game.tap("btn_close");
  game.waitUntilGone("UserProfileDialog2");

  // The ranking of jobs reads ranks, that of the rating the same rating.
  game.tap("WorldScene/rankingButton");
  game.waitFor("RankingDialog/closeButton");
  const std::int32_t job = UserDataWrapper::wrapper().getCurrentDeckIndex();
  game.tap("RankingDialog/contentTab/tab" + std::to_string(job));
  game.waitForText("Record: " + std::to_string(UserDataWrapper::jobPart().getRank(job)));
  game.shot("ranking-ranks");
  game.tapText("Rating");
  game.waitForText("Record: " + StringUtil::getNumStringCommas(std::stoi(rating)));
  game.shot("ranking-rating");
  game.tap("RankingDialog/closeButton");
  game.waitUntilGone("RankingDialog");
}

TEST(Result, AChaptersFinishLeadsToTheStoryAndStillTakesTapsOnceTheChatWasUsed) {
  // The third chapter of the story, which a player plays alone.
  FinishedQuest quest{13, 1, 3};
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, "result-chapter");
  Game& game = quest.game;
  game.tap("btn_chat");
  const Ref<DisplayObject> menu = game.waitFor("communityMenu");
  // The folded-out menu keeps its taps, also those between its stamps, from the page beneath.
  const Rect stamp = game.find("communityMenu/btn_stamp0")->getBounds(nullptr);
  const DisplayObject* between = menu->stage()->hitTest({stamp.right() + 4, stamp.y + stamp.height / 2});
  EXPECT_TRUE(between && between->isWithin(menu.get()));
  game.tap("communityMenu/message");
  game.type("Good game");
  game.tap("communityMenu/btn_remark");
  game.tap("communityMenu/btn_stamp2");
  game.tap("btn_chat");
  game.waitUntilGone("communityMenu/btn_remark");
  // The finger goes where the eye sees the button, the middle of it, which the folded menu lay over.
  const Ref<DisplayObject> back = game.find("check/btn_leave");
  ASSERT_TRUE(back);
  // A chapter's result leads back to the story's rooms; its button names no other place, and it is the page's one
  // main action.
  EXPECT_TRUE(game.sees("Finish"));
  EXPECT_TRUE(quest.leaveIsGilded());
  game.tap(back->getBounds(nullptr).center());
  game.waitFor("MatchingScene/btn_storyselect");
}

// Found in play: a player already at the fourth chapter's rank wins the third, and goes on from the story's rooms to
// the fourth and home without the world map: the guild and friends kept the third chapter's lock, and the tutorial's
// end did not lift it until the next login.
TEST(Result, TheTutorialsLastChaptersPlayedByTheStoryFreeTheGuildAndFriends) {
  Game game{savedAt(Progress::PROGRESS_THIRD_STORY)};
  game.waitFor("TitleScene");
  {
    const std::int32_t uid = game.server->accounts.all().at(0);
    const auto player = server::loadPlayer(*game.server, uid);
    player->jobDecks[player->currentDeckIndex]->jobRank = 4;
    game.server->accounts.save(uid, player);
  }
  const auto guild = ResidentMenuUI::instance().getButton(Hub::BTN_GUILD).as<ContainerButton>();
  const auto friends = ResidentMenuUI::instance().getButton(Hub::BTN_FRIEND).as<ContainerButton>();
  ASSERT_TRUE(guild && friends);
  for (const std::int32_t chapter : {3, 4}) {
    SCOPED_TRACE(chapter);
    const Ref<QuestMatchingResult> matching =
        chapter == 3 ? openBattleFromHome(game, 10 + chapter)
                     : game.server->battles.open(UserDataWrapper::data()->uid, 10 + chapter);
    matching->storyGroupId = 1;
    matching->storyId = chapter;
    const Ref<QuestScene> scene = enterBattle(game, matching);
    const Ref<server::Battle> battle = game.server->battles.find(matching->sessionId);
    if (chapter == 3) {
      EXPECT_FALSE(guild->enabled());
    }
    for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) {
      answerATurnRightly(game, *scene, *battle);
      game.wait(0.5);
    }
    ASSERT_EQ(battle->result(), 1);
    ResultPhase& phase = waitForResult(game, *scene);
    tapThroughPages(game, phase, "result-tutorial-chapter");
    game.tap("check/btn_leave");
    game.waitFor("MatchingScene/btn_storyselect");
    game.wait(1);
    // Past the third chapter the tutorial locks the bar no more.
    EXPECT_TRUE(guild->enabled());
    EXPECT_TRUE(friends->enabled());
  }
  EXPECT_TRUE(UserDataWrapper::wrapper().isCompletedTutorial());
}

TEST(Result, AChapterResumedAfterARestartStillLeadsBackToTheStory) {
  FinishedQuest quest{13, 1, 3};
  Game& game = quest.game;
  // The client goes without a word, as a killed one does, and comes back through the title into the battle.
  Engine::recoverScene();
  game.waitFor("TitleScene");
  game.wait(3);
  game.tap("TitleScene/quad");
  quest.scene = waitForTheFirstChoice(game);
  ASSERT_EQ(quest.scene->getResumeState(), QuestScene::RESUME_RESUMED);
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, "result-resumed-chapter");
  game.tap("check/btn_leave");
  game.waitFor("MatchingScene/btn_storyselect");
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

TEST(Result, ATimeAttackThatRunsOutOfTimeIsLostAndItsResultLeavesForTheWorldMap) {
  FinishedQuest quest{4};
  // Nobody strikes: the battle's own time runs on to its limit.
  quest.battle->holdTurns(true);
  for (int second = 0; second < 400 && !quest.battle->isOver(); ++second) quest.game.wait(1);
  ASSERT_TRUE(quest.battle->isOver());
  ASSERT_EQ(quest.battle->result(), 0);
  ResultPhase& phase = quest.enterResult();
  // A defeat has no time to show: rank points and money, experience, and the check.
  EXPECT_EQ(phase.getPages().size(), 3U);
  EXPECT_EQ(UserDataWrapper::wrapper().getClearedTimeAttackFlags().getOr(4), 0);
  quest.tapThroughPages(phase, "result-timed-out");
  ASSERT_TRUE(phase.isFreeScroll());
  leaveResult(quest.game);
}

TEST(Result, APartyThatStaysTogetherIsMovedOnOnceEveryMemberHasChecked) {
  FinishedQuest quest;
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  quest.tapThroughPages(phase, "result-stay");
  // Beside the check, leaving the party is not the page's main action.
  EXPECT_FALSE(quest.leaveIsGilded());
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

TEST(Result, ARoomChannelThatGoesSilentOrThatTheServerClosesIsOpenedAgainByThePoll) {
  FinishedQuest quest;
  // The result's first answers tell of no room, so that its join check runs its whole course.
  constexpr int JOIN_CHECKS = 10;
  int roomless = -1;
  quest.game.server.rewrite(VyxServletConstants::GENERAL_DETAIL_MATCHING_ROOM, [&roomless](server::Answer& answer) {
    if (roomless < 0 || roomless >= JOIN_CHECKS) return;
    ++roomless;
    answer.value = Value::array({answer.value.getOr(0)});
  });
  quest.playToTheEnd(true);
  const auto polls = [&quest] { return quest.game.server.count(VyxServletConstants::GENERAL_DETAIL_MATCHING_ROOM); };
  const int beforeResult = polls();
  roomless = 0;
  quest.enterResult();
  const std::int32_t uid = UserDataWrapper::data()->uid;
  const auto channels = [&quest, uid] { return quest.game.server->channels.peers(uid, "ws/match").size(); };
  quest.game.waitUntil("the room's channel", [&] { return channels() == 1; });
  // While the server says nothing, the pings of the one-second join check go unechoed: the third check that finds
  // its pings behind opens the channel again.
  quest.game.wait(1.5);
  const Ref<server::Peer> silent = quest.game.server->channels.peers(uid, "ws/match").front();
  quest.game.server.paused = true;
  quest.game.wait(3);
  quest.game.server.paused = false;
  quest.game.waitUntil("the channel reopened", [&] {
    const auto peers = quest.game.server->channels.peers(uid, "ws/match");
    return peers.size() == 1 && peers.front() != silent;
  });
  // Ten answers without a room end the join check, and the slower pace starts with a request at once; an answer with
  // a room after them would end it too, one request later.
  int quiet = 0;
  for (int last = polls(); quiet < 5; quest.game.wait(1)) {
    quiet = polls() == last ? quiet + 1 : 0;
    last = polls();
  }
  EXPECT_EQ(polls() - beforeResult, JOIN_CHECKS + 1);
  // Past its first answers, the room is polled every ten seconds: the window starts just after the first of them.
  quest.game.wait(6);
  const int before = polls();
  quest.game.wait(20.5);
  EXPECT_EQ(polls(), before + 2);
  quest.game.server->channels.closeAll(uid);
  quest.game.waitUntil("the channel's close", [&] { return channels() == 0; });
  // The poll after the close finds the channel not connected and opens it again, without waiting for a failure.
  quest.game.waitUntil("the channel again", [&] { return channels() == 1; });
}

TEST(Result, AClientThatComesBackToItsResultSeesTheChoicesMadeSoFar) {
  FinishedQuest quest;
  quest.playToTheEnd(true);
  ResultPhase& first = quest.enterResult();
  // The cast checks on its own while the player reads.
  const auto castChecked = [&quest](const ResultPhase& phase) {
    for (const Ref<PlayerModel>& player : quest.scene->getPlayerModels()) {
      const int want = player->getPlayerIndex() == quest.battle->humanIndex() ? 0 : 3;
      if (phase.getPlayerPanel(player->getPlayerIndex())->getStatus() != want) return false;
    }
    return true;
  };
  quest.game.waitUntil("the cast's checks", [&] { return castChecked(first); });

  // The client goes without a word and comes back through the title, to the result as the party left it.
  Engine::recoverScene();
  quest.game.waitFor("TitleScene");
  quest.game.wait(1);
  quest.game.tap("TitleScene/quad");
  // The battle is over: the screen that leads into its result offers none of the battle's controls.
  std::set<std::string> controlsSeen;
  int bannerFrames = 0;
  quest.game.waitUntil("the result again", [&] {
    const Ref<QuestScene> scene = quest.game.find("QuestScene").as<QuestScene>();
    if (!scene || scene == quest.scene) return false;
    if (scene->isInResultPhase()) return true;
    if (!quest.game.sees("Victory!")) return false;
    ++bannerFrames;
    for (const char* control : {"btn_exit", "itemListGroup", "SkillButtonGroup"}) {
      const Ref<DisplayObject> object = DisplayTreeUtil::find<DisplayObject>(*scene, control);
      if (object && object->visible() && object->alpha() > 0) controlsSeen.insert(control);
    }
    return false;
  });
  EXPECT_GT(bannerFrames, 0);
  EXPECT_TRUE(controlsSeen.empty()) << StringUtil::join(std::vector(controlsSeen.begin(), controlsSeen.end()), ", ");
  quest.scene = quest.game.find("QuestScene").as<QuestScene>();
  ResultPhase& again = waitForResult(quest.game, *quest.scene);
  EXPECT_TRUE(castChecked(again));
  quest.game.shot("result-reentered");
  quest.tapThroughPages(again, "result-reentered");
  quest.game.tap("check/btn0");
  quest.game.waitUntil("everybody's check", [&] { return again.chosenAllPlayers; });
  quest.game.waitFor("WorldScene");
  // The result is over, so the next title offers nothing to come back to.
  EXPECT_FALSE(quest.game.server->battles.resumeOf(UserDataWrapper::data()->uid));
}

/// A battle whose client is killed on its result: on the finish banner, on the result's first page or on its last.
struct KilledOnResult {
  enum At { BANNER, FIRST_PAGE, LAST_PAGE };
  std::int32_t zoneId, storyGroupId, storyId;
  At at;
};

class ResultKilled : public ::testing::TestWithParam<KilledOnResult> {};

TEST_P(ResultKilled, ComesBackOverTheQuestsOwnBackdropToTheSameResultWithItsPartyAndNothingCreditedTwice) {
  const KilledOnResult& kill = GetParam();
  FinishedQuest quest{kill.zoneId, kill.storyGroupId, kill.storyId};
  Game& game = quest.game;
  // The quest's own backdrop; a chapter's zone has another, so that one taken for the other shows.
  const std::int32_t backdrop = quest.scene->getBackground();
  quest.playToTheEnd(true);
  if (kill.at == KilledOnResult::BANNER) {
    game.waitUntil("the finish banner", [&] { return game.sees("Victory!"); });
  } else {
    ResultPhase& first = quest.enterResult();
    if (kill.at == KilledOnResult::LAST_PAGE) quest.tapThroughPages(first, "result-killed");
  }
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  std::vector<std::string> party;
  for (const Ref<PlayerModel>& player : quest.scene->getPlayerModels()) party.push_back(player->getPlayerName());

  Engine::recoverScene();
  game.waitFor("TitleScene");
  game.wait(1);
  game.tap("TitleScene/quad");
  Ref<QuestScene> again;
  bool banner = false;
  game.waitUntil("the result again", [&] {
    again = game.find("QuestScene").as<QuestScene>();
    if (!again || again == quest.scene) return false;
    banner = banner || game.sees("Victory!");
    return again->isInResultPhase();
  });
  // The battle is over: its finish banner plays once more, over the quest's own backdrop, before its result.
  EXPECT_TRUE(banner);
  EXPECT_EQ(again->getBackground(), backdrop);
  ResultPhase& phase = waitForResult(game, *again);
  game.wait(1);
  game.shot("result-killed-again");
  for (const std::string& name : party) EXPECT_TRUE(game.sees(name)) << name << " on the party's result panels";
  // The result was credited before the kill and is not credited again.
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money);
  EXPECT_EQ(game.account()->money, money);
  quest.tapThroughPages(phase, "result-killed-again");
  ASSERT_TRUE(phase.isFreeScroll());
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money);
}

INSTANTIATE_TEST_SUITE_P(Result, ResultKilled,
                         ::testing::Values(KilledOnResult{1, 0, 0, KilledOnResult::BANNER},
                                           KilledOnResult{1, 0, 0, KilledOnResult::FIRST_PAGE},
                                           KilledOnResult{1, 0, 0, KilledOnResult::LAST_PAGE},
                                           KilledOnResult{13, 1, 3, KilledOnResult::BANNER},
                                           KilledOnResult{13, 1, 3, KilledOnResult::FIRST_PAGE},
                                           KilledOnResult{13, 1, 3, KilledOnResult::LAST_PAGE}));

TEST(Result, APartyOfFourThatVotesForAChainBattlePlaysTheNext) {
  FinishedQuest quest;
  quest.battle->enableChain();
  // Without the enemies' party quizzes, which hold the seats and draw on the party's luck.
  quest.battle->setEnemyQuizzes(false);
  const SocketConnector* connection = quest.scene->getSocketConnector();
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  EXPECT_TRUE(phase.resultData->chainBattleEnabled);
  quest.tapThroughPages(phase, "result-chain");
  quest.game.shot("result-chain-vote");
  quest.game.tap("confirmation/btn_ok");
  // The cast follows the player's lead; each approval shows on its panel, and the server starts the next battle.
  quest.game.waitUntil("everybody's vote", [&] { return phase.chosenAllPlayers; });
  for (const Ref<PlayerModel>& player : quest.scene->getPlayerModels()) {
    EXPECT_EQ(phase.getPlayerPanel(player->getPlayerIndex())->getStatus(), 1) << player->getPlayerName();
  }
  const Ref<QuestScene> first = quest.scene;
  quest.game.waitUntil("the next battle", [&] {
    const Ref<QuestScene> scene = quest.game.find("QuestScene").as<QuestScene>();
    return scene && scene != first && scene->isInQuizChoicePhase();
  });
  quest.scene = quest.game.find("QuestScene").as<QuestScene>();
  quest.game.shot("result-chain-next-battle");
  EXPECT_EQ(quest.battle->chainCount(), 1);
  // The next battle of the chain is a battle together too: each member beside the player has shared two.
  const std::int32_t uid = UserDataWrapper::data()->uid;
  const std::vector<server::Partner> partners = server::partnersOf(*quest.game.server, uid);
  EXPECT_FALSE(partners.empty());
  for (const server::Partner& partner : partners) EXPECT_EQ(partner.plays, 2) << partner.uid;
  EXPECT_EQ(quest.scene->getSocketConnector(), connection);
  EXPECT_EQ(quest.scene->getEnemyModels().size(), quest.battle->setup()->enemies.size());
  // The party's hit points, partly given back between the battles, are the server's.
  for (const auto& player : quest.battle->setup()->players) {
    EXPECT_EQ(quest.scene->getPlayerModel(player->index)->getPlayerInfo()->hp, player->hp) << player->index;
  }
  // The next battle, won as the first was and not left to the cast's luck, has a result of its own, credited anew.
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  quest.playToTheEnd(true);
  ResultPhase& next = quest.enterResult();
  EXPECT_EQ(next.resultData->chainBattleCount, 1);
  EXPECT_GT(UserDataWrapper::wrapper().getMoney(), money);
  EXPECT_EQ(quest.game.server.count(VyxServletConstants::QUEST_START_RESULT_SCENE), 2);
}

TEST(Result, AClientBackAtAChainVoteSeesTheVotesSoFarAsStatusesAndMarksItsOwnNextVote) {
  FinishedQuest quest;
  quest.battle->enableChain();
  quest.battle->setEnemyQuizzes(false);
  quest.playToTheEnd(true);
  quest.enterResult();
  // Killed at the vote; the cast votes while the client is away.
  Engine::recoverScene();
  quest.game.waitFor("TitleScene");
  quest.game.wait(1);
  quest.game.tap("TitleScene/quad");
  quest.game.waitUntil("the result again", [&] {
    const Ref<QuestScene> scene = quest.game.find("QuestScene").as<QuestScene>();
    return scene && scene != quest.scene && scene->isInResultPhase();
  });
  quest.scene = quest.game.find("QuestScene").as<QuestScene>();
  ResultPhase& again = waitForResult(quest.game, *quest.scene);
  quest.tapThroughPages(again, "result-chain-back");
  const std::int32_t own = quest.battle->humanIndex();
  for (const Ref<PlayerModel>& player : quest.scene->getPlayerModels()) {
    const int want = player->getPlayerIndex() == own ? 0 : 1;
    EXPECT_EQ(again.getPlayerPanel(player->getPlayerIndex())->getStatus(), want) << player->getPlayerName();
  }
  // The recorded votes come back as the panels' statuses; the buttons' marks start empty, and fill from here on.
  ConfirmationPanel& vote = *again.confirmationPanel();
  EXPECT_TRUE(vote.markedPlayers(true).empty());
  quest.game.shot("result-chain-back");
  quest.game.tap("confirmation/btn_no");
  quest.game.waitUntil("the own vote's mark", [&] { return vote.markedPlayers(false) == std::vector{own}; });
  EXPECT_EQ(vote.getSelect(), 2);
  EXPECT_EQ(again.getPlayerPanel(own)->getStatus(), 2);
  quest.game.waitUntil("the move to the room", [&] { return again.chosenAllPlayers; });
}

/// The number of the page that holds what a tap at the point would hit, or -1.
int pageHitAt(Stage& stage, Point point) {
  for (const DisplayObject* object = stage.hitTest(point); object; object = object->parent()) {
    if (object->name().starts_with("page")) return std::stoi(object->name().substr(4));
  }
  return -1;
}

// Found in play: after the quiz details of a chapter's result, one tap on the party's panels left for the story's
// rooms before the last page had come. The pages stand in one unclipped column, and the check of the last page lay
// under the panels, where the panels let taps through to it.
TEST(Result, APageTakesNoTapBeforeItsTurnSoATapOnThePartyGoesOnToTheNextPage) {
  FinishedQuest quest{13, 1, 3};
  quest.playToTheEnd(true);
  ResultPhase& phase = quest.enterResult();
  Game& game = quest.game;
  Stage& stage = *quest.scene->stage();
  const auto pageNumber = [&](std::int32_t index) {
    return std::stoi(phase.getPages().at(static_cast<std::size_t>(index)).sprite->name().substr(4));
  };
  const auto laterPagesHit = [&] {
    const int reached = pageNumber(phase.getPageIndex());
    int hits = 0;
    for (double x = 4; x < Engine::designWidth; x += 12) {
      for (double y = 4; y < Engine::designHeight; y += 12) hits += pageHitAt(stage, Point(x, y)) > reached ? 1 : 0;
    }
    return hits;
  };
  for (int tap = 0; tap < 40 && pageNumber(phase.getPageIndex()) < 3; ++tap) {
    game.wait(1.5);
    EXPECT_EQ(laterPagesHit(), 0) << "at page " << pageNumber(phase.getPageIndex());
    if (game.find("RankupSkit/quad")) {
      game.waitFor("closeText");
      game.tap("RankupSkit/quad");
    } else {
      game.tap(Point(320, 600));
    }
  }
  game.wait(1.5);
  ASSERT_EQ(pageNumber(phase.getPageIndex()), 3);
  game.tap("score/btn_detail");
  game.waitFor("QuizScoreDetails/btn_close");
  game.tap("QuizScoreDetails/btn_close");
  // The details fade out with their shade, which lets go of the taps at once.
  game.wait(0.1);
  EXPECT_EQ(laterPagesHit(), 0);
  // On a member of the party: the tap goes on to the last page, whose check is then there to see.
  const Rect member = phase.getPlayerUI(1)->getBounds(nullptr);
  game.tap(member.center());
  game.waitUntil("the last page", [&] { return phase.isFreeScroll(); });
  game.wait(3);
  EXPECT_FALSE(game.find("MatchingScene"));
  EXPECT_TRUE(game.sees("Finish"));
  game.tap("check/btn_leave");
  game.waitFor("MatchingScene/btn_storyselect");
}

}  // namespace
}  // namespace vyx
