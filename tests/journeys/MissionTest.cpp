#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/MissionRows.h"
#include "platform/controls/button/Toggle.h"
#include "platform/controls/list/List.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/ItemRecords.h"
#include "server/Request.h"
#include "server/features/Features.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/menu/ResidentMenuUI.h"
#include "ui/mission/MissionBannerUI.h"
#include "ui/mission/MissionClearUI.h"
#include "ui/present/PresentBoxDialog.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

/// What a finished quest will do on the server: count towards the missions, in the extras of its answer.
void playAndCount(Game& game, server::MissionGoal goal, std::int32_t amount) {
  const std::int32_t uid = game.account()->uid;
  game.server.rewrite(Requests::GENERAL_PING, [&game, uid, goal, amount](server::Answer& answer) {
    const Packet packet;
    server::Request request{*game.server, uid, packet};
    server::advanceMissions(request, goal, amount);
    for (auto& extra : request.extras) answer.extras.push_back(std::move(extra));
  });
  game.ask(PacketUtil::create(Requests::GENERAL_PING));
}

/// The next screen of the hub, here the world map, plays the clear sequence; its touches go on through the guide's
/// pages to the end.
void playTheClearSequence(Game& game, int pages) {
  ASSERT_TRUE(UserDataWrapper::missionPart().isClearedPrimalMission());
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene");
  game.waitForText("Mission cleared!");
  game.wait(1);
  game.shot(pages ? "mission-clear-guide" : "mission-clear");
  // With or without a next mission's plate, the sheet leaves no empty room above its last line and stands in the
  // canvas's middle.
  const auto skit = game.find("MissionClearUI/MissionClearSkitAndDialog").as<Sprite>();
  const auto sheet = DisplayTreeUtil::get<Sprite>(*skit, "dialogSprite");
  const auto mat = DisplayTreeUtil::get(*sheet, "mat");
  const auto touch = DisplayTreeUtil::get(*sheet, "touch");
  double above = 0;
  for (int i = 0; i < sheet->numChildren(); ++i) {
    const Ref<DisplayObject> child = sheet->getChildAt(i);
    if (child != mat && child != touch && child->visible())
      above = std::max(above, child->getBounds(sheet.get()).bottom());
  }
  EXPECT_LT(touch->getBounds(sheet.get()).y - above, 40);
  const Rect sheetBounds = mat->getBounds(&Engine::getSceneContainer());
  EXPECT_NEAR(sheetBounds.y + sheetBounds.height / 2, 1136 / 2, 1);
  for (int page = 0; page <= pages; ++page) {
    game.tap(Point(320, 1000));
    game.wait(1);
    if (page == 1) game.shot("mission-guide-page");
  }
  game.waitUntilGone("MissionClearUI");
  game.wait(1);
}

TEST(Mission, AQuestClearsTheChosenMissionWhoseRewardsReachTheBox) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  const auto banner = ResidentMenuUI::instance().missionBanner();
  game.waitForText("Build a deck of your own");
  game.shot("mission-banner");

  game.tap("ResidentMenuUI/btn_change");
  game.waitFor("MissionListDialog");
  game.waitForText("Answer 20 questions");
  game.shot("mission-list");
  // Each row's info button, beside its mark, previews its rewards.
  game.tap("MissionListDialog/btn_info");
  game.waitFor("MissionConfirmRewardDialog");
  game.wait(1);
  game.tap(Point(320, 1000));
  game.waitUntilGone("MissionConfirmRewardDialog");
  game.tapText("Win a quest today");
  game.tap("MissionListDialog/btn_close");
  game.waitUntilGone("MissionListDialog");
  game.waitForText("Won 0 of 1");
  EXPECT_EQ(UserDataWrapper::missionPart().getPrimalMission()->key, 101);
  EXPECT_FALSE(banner->isChangingMission());
  game.wait(0.5);
  EXPECT_EQ(banner->getDisplaySprite()->x(), MissionBannerUI::HOME_X);

  // The info button previews the rewards until the next touch.
  game.tap("ResidentMenuUI/btn_info");
  game.waitFor("MissionConfirmRewardDialog");
  game.waitForText("Coins");
  game.wait(1);
  game.shot("mission-rewards");
  game.tap(Point(320, 1000));
  game.waitUntilGone("MissionConfirmRewardDialog");

  playAndCount(game, server::MissionGoal::WIN_QUEST, 1);
  game.waitForText("Won 1 of 1");
  const std::int32_t presents = UserDataWrapper::wrapper().getNumPresents();
  playTheClearSequence(game, 0);
  EXPECT_EQ(UserDataWrapper::wrapper().getNumPresents(), presents + 1);
  game.waitForText("Build a deck of your own");
  EXPECT_FALSE(UserDataWrapper::missionPart().getInactiveMission().vector().empty());

  game.tap("ResidentMenuUI/btn_present");
  game.waitForText("Reward: Win a quest today");
  game.waitForText("Presents waiting: 1");
}

TEST(Mission, TheFirstDeckShowsItsClosingPagesAndLeadsToTheNext) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.waitForText("Build a deck of your own");
  // A tutorial mission's info button opens its guide.
  game.tap("ResidentMenuUI/btn_info");
  game.waitFor("GuideDialog");
  game.waitForText("Your first deck waits at home");
  while (game.find("GuideDialog")) {
    game.tap(Point(320, 1000));
    game.wait(1);
  }
  playAndCount(game, server::MissionGoal::BUILD_DECK, 1);
  playTheClearSequence(game, 2);
  game.waitForText("Win a quest");
  EXPECT_EQ(UserDataWrapper::missionPart().getPrimalMission()->key, 2);
  EXPECT_EQ(game.server->presents.count(game.account()->uid, TimeZoneUtil::epochMillisToOffsetSecs()), 2);
}

TEST(Mission, SavingADeckCountsForTheFirstMission) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.waitForText("Build a deck of your own");
  ASSERT_FALSE(UserDataWrapper::missionPart().isClearedPrimalMission());
  const auto deck = make<DeckFormationResult>();
  // The knight's starter books, keys 1 to 3, with a first support.
  deck->currentDeckIndex = 0;
  deck->deck = IntList{1, 2, 3, 4, -1, -1, -1};
  deck->deckIconKey = 1;
  ASSERT_EQ(game.ask(PacketUtil::createWithObject(Requests::GENERAL_SAVE_DECK, deck))[0].integer(), 0);
  EXPECT_TRUE(UserDataWrapper::missionPart().isClearedPrimalMission());
  playTheClearSequence(game, 2);
  game.waitForText("Win a quest");
}

TEST(Mission, AChoiceByTheRowOrByItsMarkSticksAndTheListOpensOnIt) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.waitForText("Build a deck of your own");
  // The player scrolls to the special mission and takes the mark beside it, then the row of a daily one.
  struct Pick {
    std::string_view row;
    bool byMark;
    std::int32_t category;
  };
  const Pick picks[] = {{"Answer 100 questions", true, MissionParam::CATEGORY_SPECIAL},
                        {"Win a quest today", false, MissionParam::CATEGORY_DAILY}};
  int requests = 0;
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.row);
    game.tap("ResidentMenuUI/btn_change");
    game.waitFor("MissionListDialog");
    game.wait(1);
    if (!game.sees(pick.row)) {
      game.drag("MissionListDialog/list", Point(0, -300));
      game.wait(2);
    }
    if (pick.byMark) {
      const auto mark = markOfRow(pick.row);
      ASSERT_TRUE(mark);
      game.tap(*mark);
    } else {
      game.tapText(pick.row);
    }
    // Seen in play: a tap on the mark chose its row but left every mark dark.
    game.wait(0.5);
    ASSERT_TRUE(markOfRow(pick.row));
    EXPECT_TRUE(markOfRow(pick.row).as<Toggle>()->isSelected());
    int lit = 0;
    for (const auto& mark : shown::at("MissionListDialog/btn_toggle")) lit += mark.as<Toggle>()->isSelected() ? 1 : 0;
    EXPECT_EQ(lit, 1);
    game.tap("MissionListDialog/btn_close");
    game.waitUntilGone("MissionListDialog");
    EXPECT_EQ(game.server.count(Requests::GENERAL_CHANGE_PRIMAL_MISSION), ++requests);
    game.wait(1);
    EXPECT_EQ(UserDataWrapper::missionPart().getPrimalMission()->category(), pick.category);
    EXPECT_EQ(ResidentMenuUI::instance().missionBanner()->text()->text(), pick.row);
  }
  // The list opens on the chosen mission; closed untouched, it sends nothing.
  game.tap("ResidentMenuUI/btn_change");
  game.waitFor("MissionListDialog");
  game.wait(1);
  game.shot("mission-list-chosen");
  // Found by a player: flung to its end, the list lit the mark of a mission nobody chose, as the lit row's renderer
  // passed to another mission in one frame. Each mark in sight says whether its own mission is the chosen one.
  const auto list = game.find("MissionListDialog/list").as<List>();
  list->scrollToPosition(std::nullopt, list->maxVerticalScrollPosition());
  game.wait(1);
  int seen = 0;
  for (const std::string_view row :
       {"Build a deck of your own", "Answer 20 questions", "Answer 100 questions", "Win a quest today"}) {
    const auto mark = markOfRow(row);
    if (!mark) continue;
    ++seen;
    EXPECT_EQ(mark.as<Toggle>()->isSelected(), row == "Win a quest today") << row;
  }
  EXPECT_GE(seen, 3);
  list->scrollToPosition(std::nullopt, 0);
  game.wait(1);
  ASSERT_TRUE(markOfRow("Win a quest today"));
  EXPECT_TRUE(markOfRow("Win a quest today").as<Toggle>()->isSelected());
  game.tap("MissionListDialog/btn_close");
  game.waitUntilGone("MissionListDialog");
  EXPECT_EQ(game.server.count(Requests::GENERAL_CHANGE_PRIMAL_MISSION), requests);
}

// The tutorial's locks walk every button of the bars, and the banner's body is a button in its layout only: a walk that
// frees the bar's buttons, on the map during the tutorial or at the login of a player past it, must leave the body
// deaf, so that a press on it neither swells it nor plays its sound, and only its controls answer.
class BannersBody : public testing::TestWithParam<std::int32_t> {};

TEST_P(BannersBody, TakesNoPressAfterTheTutorialsLocks) {
  Game game{savedAt(GetParam())};
  logInAtHome(game);
  const auto banner = ResidentMenuUI::instance().missionBanner();
  const auto body = banner->missionButton();
  for (const bool onTheMap : {false, true}) {
    SCOPED_TRACE(onTheMap ? "on the map" : "at home");
    if (onTheMap) goToTheWorld(game);
    settle(game);
    const Rect plate = body->getBounds(nullptr);
    const Point at(plate.x + 40, plate.center().y);
    game.press(at);
    game.wait(0.2);
    EXPECT_NE(body->state(), ButtonState::Down);
    EXPECT_NEAR(body->getBounds(nullptr).width, plate.width, 0.01);
    game.lift(at);
    game.wait(0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Mission, BannersBody,
                         testing::Values(NoticeFlagData::PROGRESS_THIRD_STORY, NoticeFlagData::PROGRESS_MAX));

TEST(Mission, TheListShowsTheProgressMadeSinceTheLoginOfEveryMission) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.waitForText("Build a deck of your own");
  // Answers given after the login count towards the two missions that the banner does not show.
  playAndCount(game, server::MissionGoal::ANSWER_QUESTIONS, 7);
  game.wait(1);
  game.tap("ResidentMenuUI/btn_change");
  game.waitFor("MissionListDialog");
  game.wait(1);
  EXPECT_TRUE(game.sees("Answered 7 of 20"));
  if (!game.sees("Answer 100 questions")) {
    game.drag("MissionListDialog/list", Point(0, -300));
    game.wait(2);
  }
  EXPECT_TRUE(game.sees("Answered 7 of 100"));
  game.tap("MissionListDialog/btn_close");
  game.waitUntilGone("MissionListDialog");
}

TEST(Mission, ADailyCountedOnTheNextDayShowsThatDaysEnd) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.waitForText("Build a deck of your own");
  // The day turns with the game running, and the first answer of the new day counts on its fresh dailies.
  constexpr std::int64_t DAY_MILLIS = 24LL * 60 * 60 * 1000;
  Clock::step(DAY_MILLIS);
  playAndCount(game, server::MissionGoal::ANSWER_QUESTIONS, 1);
  game.wait(1);
  game.tap("ResidentMenuUI/btn_change");
  game.waitFor("MissionListDialog");
  game.wait(1);
  EXPECT_TRUE(game.sees("Answered 1 of 20"));
  EXPECT_FALSE(game.sees("0 min left"));
  game.tap("MissionListDialog/btn_close");
  game.waitUntilGone("MissionListDialog");
}

TEST(Mission, ADailyClearedAgainOnTheNextDayIsClearedAsOnTheFirst) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.waitForText("Build a deck of your own");
  // On each day a quest is won while the banner shows another mission; the daily is then chosen, and the next screen
  // pays it. The second day turns with the game running, so that the win is the first count of the new day.
  constexpr std::int64_t DAY_MILLIS = 24LL * 60 * 60 * 1000;
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    if (day == 1) Clock::step(DAY_MILLIS);
    playAndCount(game, server::MissionGoal::WIN_QUEST, 1);
    game.wait(1);
    game.tap("ResidentMenuUI/btn_change");
    game.waitFor("MissionListDialog");
    game.wait(1);
    if (!game.sees("Win a quest today")) {
      game.drag("MissionListDialog/list", Point(0, -300));
      game.wait(2);
    }
    game.shot(day ? "mission-daily-second-day" : "mission-daily-first-day");
    ASSERT_TRUE(game.sees("Won 1 of 1"));
    game.tapText("Win a quest today");
    game.tap("MissionListDialog/btn_close");
    game.waitUntilGone("MissionListDialog");
    game.waitForText("Won 1 of 1");
    EXPECT_TRUE(UserDataWrapper::missionPart().isClearedPrimalMission());
    const std::int32_t presents = UserDataWrapper::wrapper().getNumPresents();
    playTheClearSequence(game, 0);
    EXPECT_EQ(UserDataWrapper::wrapper().getNumPresents(), presents + 1);
    game.tap("ResidentMenuUI/btn_home");
    game.wait(2);
  }
}

TEST(Mission, AChosenDailyWonFirstOnTheNextDayIsCleared) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.waitForText("Build a deck of your own");
  game.tap("ResidentMenuUI/btn_change");
  game.waitFor("MissionListDialog");
  game.wait(1);
  game.tapText("Win a quest today");
  game.tap("MissionListDialog/btn_close");
  game.waitUntilGone("MissionListDialog");
  game.waitForText("Won 0 of 1");
  // The day turns with the daily chosen, and a win is the first count of the new day.
  Clock::step(24LL * 60 * 60 * 1000);
  playAndCount(game, server::MissionGoal::WIN_QUEST, 1);
  game.waitForText("Won 1 of 1");
  EXPECT_FALSE(game.sees("0 min left"));
  EXPECT_TRUE(UserDataWrapper::missionPart().isClearedPrimalMission());
  const std::int32_t presents = UserDataWrapper::wrapper().getNumPresents();
  playTheClearSequence(game, 0);
  EXPECT_EQ(UserDataWrapper::wrapper().getNumPresents(), presents + 1);
}

}  // namespace
}  // namespace vyx
