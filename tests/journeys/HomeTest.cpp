#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "protocol/VyxServletConstants.h"
#include "scene/home/HomeScene.h"
#include "server/Players.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/Hub.h"
#include "ui/menu/ResidentMenuUI.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using Progress = NoticeFlagData;

/// Past the day's gift and the mails that wait.
Ref<HomeScene> enterHome(Game& game) {
  // The bar's home button is waited for before the scene is taken from the stack, so the result is
  // the home that is up. Callers keep it as the `old` that waitForNewHome compares against.
  logInAtHome(game);
  game.waitFor("ResidentMenuUI/btn_home");
  return Engine::getSceneFromStack<HomeScene>();
}

/// A home that has replaced `old` and has settled.
void waitForNewHome(Game& game, const Ref<HomeScene>& old) {
  // The bar shows its home button over the old home too, so waiting for that path alone could pass
  // at once. Comparing scenes proves the replacement, and the transition and cover checks hold the
  // test back until taps can land.
  game.waitUntil("a new home", [&] {
    const auto home = Engine::getSceneFromStack<HomeScene>();
    return home && home != old && !Engine::isSceneTransitioning() && !Engine::isScreenCovered();
  });
  game.waitFor("ResidentMenuUI/btn_home");
}

// The path has to name a ContainerButton or an ImageButton that exists: the first cast decides
// between the two, and the second is dereferenced straight away.
bool usable(const Game& game, std::string_view path) {
  const auto element = game.find(path);
  if (const auto button = element.as<ContainerButton>()) return button->enabled();
  return element.as<ImageButton>()->enabled();
}

TEST(LowerBar, EachButtonSendsItsStateOnceAndOpensItsScreen) {
  struct Case {
    std::string_view button;
    std::int32_t state;
    std::string_view screen;
  };
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto home = enterHome(game);
  game.wait(1);
  game.shot("home");
  // The friends page and the guild hall are screens of their own.
  for (const Case& it : {Case{"btn_friend", Hub::STATE_FRIEND, "FriendScene/btn_friendsearch"},
                         {"btn_guild", Hub::STATE_GUILD, "GuildListDialog/btn_back"}}) {
    SCOPED_TRACE(it.button);
    // Counts run from the start of the game, so each check compares with a count taken just before
    // the tap. That way requests sent during login don't matter, and a state sent twice fails as
    // surely as one not sent.
    const int sent = game.server.count(it.state);
    game.tap("ResidentMenuUI/" + std::string(it.button));
    game.waitFor(it.screen);
    EXPECT_EQ(game.server.count(it.state), sent + 1);
    EXPECT_EQ(Hub::get().currentState(), it.state);
  }
  // The guild hall has to close before the next tap on the bar, which it would otherwise still
  // cover.
  game.tap("GuildListDialog/btn_back");
  game.waitUntilGone("GuildListDialog");

  // The world map is a screen of its own.
  const int quests = game.server.count(Hub::STATE_QUEST);
  goToTheWorld(game);
  EXPECT_EQ(game.server.count(Hub::STATE_QUEST), quests + 1);
  EXPECT_EQ(Hub::get().currentState(), Hub::STATE_QUEST);

  // Home again is a new home.
  const int visits = game.server.count(Requests::GENERAL_ENTER_HOME);
  // `home` is still the scene from the login, so the wait ends only at a scene built after this
  // tap.
  game.tap("ResidentMenuUI/btn_home");
  waitForNewHome(game, home);
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_HOME), visits + 1);
  EXPECT_EQ(Hub::get().currentState(), Hub::STATE_HOME);

  // The shop is a screen of its own, with journeys of its own.
  const int shops = game.server.count(Hub::STATE_SHOP);
  game.tap("ResidentMenuUI/btn_shop");
  game.waitFor("GachaScene");
  EXPECT_EQ(game.server.count(Hub::STATE_SHOP), shops + 1);
  EXPECT_EQ(Hub::get().currentState(), Hub::STATE_SHOP);
}

TEST(LowerBar, APushedStateComesBackWithoutARequestWhenItIsTheSame) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  enterHome(game);
  Hub& hub = Hub::get();
  // The pushed state is home in both rounds. Popping back to home changes nothing and sends 0
  // requests, while popping back to the quest state differs from the pushed one and sends 1.
  for (const auto& [before, sentOnPop] : {std::pair{Hub::STATE_HOME, 0}, {Hub::STATE_QUEST, 1}}) {
    SCOPED_TRACE(before);
    bool done = false;
    // The push is nested in the first change's callback, so it starts from `before` already in
    // place. `done` is set by the inner callback alone, and the wait below keeps the captured
    // locals alive until it has run.
    hub.sendChangeState(before, bindStatic([&hub, &done] {
                          hub.pushSendChangeState(Hub::STATE_HOME, bindStatic([&done] { done = true; }));
                        }));
    game.waitUntil("the push", [&done] { return done; });
    // Taken after the push, so that the request that first entered `before` is left out and the
    // difference is the pop's alone.
    const int sent = game.server.count(before);
    done = false;
    hub.popSendChangeState(bindStatic([&done] { done = true; }));
    game.waitUntil("the pop", [&done] { return done; });
    EXPECT_EQ(game.server.count(before), sent + sentOnPop);
    EXPECT_EQ(hub.currentState(), before);
    Engine::hideLoading();
  }
}

TEST(Home, TheDaysPresentComesOnceADay) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  // Read at the title, before the login that brings the present; read later, it might already
  // include the 500. The text "1,500" further down fits a starting balance of 1,000.
  const std::int32_t money = game.account()->money;
  const auto home = enterHome(game);
  game.waitUntil("the present", [&] { return UserDataWrapper::wrapper().getMoney() == money + 500; });
  EXPECT_EQ(game.account()->money, money + 500);
  EXPECT_TRUE(game.sees("1,500"));

  game.tap("ResidentMenuUI/btn_home");
  waitForNewHome(game, home);
  // The first entry to home made check 1 and this one makes check 2. The second of waiting after
  // it gives a wrongly repeated present time to arrive before the balance is compared.
  game.waitUntil("the second check", [&] { return game.server.count(Requests::PACKET_DAILY_PRESENT) == 2; });
  game.wait(1);
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money + 500);
}

TEST(Home, TheKeeperReactsToATouch) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  enterHome(game);
  const auto keeper = game.find("HomeScene/skeletonModel").as<SkeletonModel>();
  ASSERT_TRUE(keeper);
  EXPECT_EQ(keeper->state(), "idle_loop");
  game.tap("HomeScene/skeletonModel");
  game.wait(0.1);
  EXPECT_NE(keeper->state(), "idle_loop");
  // This tap falls 0.1 s into the reaction to the first. No state is asserted after it: the step
  // shows that the game runs on for 2 s when touched again mid-reaction.
  game.tap("HomeScene/skeletonModel");
  game.wait(2);
}

TEST(Home, ABadgeFollowsTheExtrasAtTheNextRefresh) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  // The extras travel with the answer to entering home, so the rewrite is installed before
  // enterHome. "prs:150" feeds the present badge, which shows 150 as "99+", and "m_balloon:shop:"
  // puts the text after it in the balloon.
  game.server.rewrite(Requests::GENERAL_ENTER_HOME, [](server::Answer& answer) {
    answer.extras.emplace_back(std::string("prs:150"));
    answer.extras.emplace_back(std::string("m_balloon:shop:New books!"));
  });
  enterHome(game);
  const auto badge = game.find("ResidentMenuUI/btn_present/num_text").as<ColorTextField>();
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->text(), "99+");
  EXPECT_TRUE(game.sees("New books!"));
  game.wait(0.5);
  // The balloon stands between the event banner and the bar's buttons, covering none of them.
  for (const char* under : {"ResidentMenuUI/btn_shop", "ResidentMenuUI/btn_guild", "HomeScene/banner"})
    EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", under)) << under;
  game.shot("bars");
  // So does it on the world map, over the entries above the bar.
  goToTheWorld(game);
  for (const char* under : {"WorldScene/btn_enterNum", "WorldScene/rankingButton"})
    EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", under)) << under;
}

// Found by players: a tap on the lower bar did nothing now and then at home, as the event banner slid to its next
// page. Pressed just before a slide and lifted during it, or pressed and lifted during it, the tap still counts.
class TapAsTheBannerSlides : public testing::TestWithParam<bool> {};

TEST_P(TapAsTheBannerSlides, StillOpensTheWorld) {
  const bool pressedBefore = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  enterHome(game);
  const Ref<DisplayObject> banner = game.find("HomeScene/banner");
  // The banner must be at rest when this is read, since a slide is recognised by its x differing
  // from this value.
  const double rest = banner->x();
  const auto sliding = [&] { return banner->x() != rest; };
  const std::optional<Point> world = shown::reach(*game.find("ResidentMenuUI/btn_world"));
  ASSERT_TRUE(world);
  game.waitUntil("a slide of the banner", sliding);
  // The next slide begins a whole interval after this one did.
  const std::int64_t next = Clock::millis() + GameSetting::rule()->eventBannerUpdateTime;
  game.waitUntil("the slide's end", [&] { return !sliding(); });
  // With an interval of 5,000 ms, say, a slide first seen at 0 puts the next at 5,000 and this
  // wait ends at about 4,900. The early press then comes some 100 ms before the banner moves.
  game.waitUntil("the moment before the next slide", [&] { return Clock::millis() >= next - 100; });
  if (pressedBefore) game.press(*world);
  game.waitUntil("the next slide", sliding);
  if (!pressedBefore) game.press(*world);
  // One frame passes between press and lift, so the game sees them apart. The checks on both sides
  // of the lift prove that it fell within the slide; without them a late lift would pass as an
  // ordinary tap.
  game.step();
  ASSERT_TRUE(sliding());
  game.lift(*world);
  ASSERT_TRUE(sliding());
  game.waitFor("WorldScene/btn_story");
}

INSTANTIATE_TEST_SUITE_P(Home, TapAsTheBannerSlides, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "PressedBeforeIt" : "PressedDuringIt";
                         });

TEST(UpperBar, ThePresentButtonCountsThePresentsThatWait) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  // Two presents are given before the login, so the list, the client's count and the badge must
  // all say 2. The badge still says 2 after the dialog closes, as looking at the list takes
  // nothing out of it.
  for (int i = 0; i < 2; ++i) {
    const auto present = make<SystemMailData>();
    present->item = make<ItemParam>(ItemParam::KIND_MONEY, 100);
    game.server->presents.give(game.account()->uid, present, TimeZoneUtil::epochMillisToOffsetSecs());
  }
  enterHome(game);
  game.tap("ResidentMenuUI/btn_present");
  game.waitForText("Presents waiting: 2");
  EXPECT_EQ(UserDataWrapper::wrapper().getNumPresents(), 2);
  game.tap("PresentBoxDialog/btn_back");
  game.waitUntilGone("PresentBoxDialog");
  EXPECT_EQ(game.find("ResidentMenuUI/btn_present/num_text").as<ColorTextField>()->text(), "2");

  // An answer without a list opens nothing, and frees the screen.
  game.server.rewrite(Requests::PACKET_PRESENT_LIST, [](server::Answer& answer) { answer.value = Value(); });
  game.tap("ResidentMenuUI/btn_present");
  // Opening the list earlier made request 1, so this tap's request is number 2.
  game.waitUntil("the answer", [&] { return game.server.count(Requests::PACKET_PRESENT_LIST) == 2; });
  game.waitUntil("a free screen", [] { return !Engine::isLoadingShown() && !Engine::isTouchInputLocked(); });
  EXPECT_FALSE(game.find("PresentBoxDialog"));
}

TEST(Notice, ItsGuideShowsOnceAndThenCallsBack) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  const auto player = game.account();
  // The flag is saved to the account before the login, so that the client enters home with the
  // notice pending.
  player->noticeFlagData->noticeFlags[Progress::NOTICE_BOOK_DETAIL] = Progress::FLAG_SET;
  game.server->accounts.save(player->uid, player);
  enterHome(game);

  bool done = false;
  const Action finish = bindStatic([&done] { done = true; });
  Hub::get().showNoticeDialog(Progress::NOTICE_BOOK_DETAIL, 0, finish);
  game.waitForText("Something new");
  game.shot("notice-guide");
  game.tap(Point(320, 120));
  game.waitForText("Lock a book you love");
  EXPECT_FALSE(done);
  game.tap(Point(320, 120));
  game.waitUntil("the guide's end", [&done] { return done; });
  EXPECT_EQ(game.server.count(Requests::GENERAL_SHOW_NOTICE), 1);

  done = false;
  Hub::get().showNoticeDialog(Progress::NOTICE_BOOK_DETAIL, 0, finish);
  // There is no wait here on purpose: with the notice already shown, the callback must run within
  // the call itself. The request count staying at 1 shows that the server isn't told again.
  EXPECT_TRUE(done);
  EXPECT_EQ(game.server.count(Requests::GENERAL_SHOW_NOTICE), 1);
}

TEST(Tutorial, TheDeckComesFirstAtHome) {
  Game game{savedAt(Progress::PROGRESS_FIRST_DECK_EDIT)};
  const auto home = enterHome(game);
  // The same callout serves home and the deck editor, so this one reference is checked on both
  // screens.
  const auto callout = ResidentMenuUI::instance().guideCallout();
  game.waitUntil("the callout", [&] { return callout->isShowing() && !Engine::isTouchInputLocked(); });
  game.wait(1);
  game.shot("guide");
  EXPECT_EQ(callout->control(), home->formationButton());
  EXPECT_EQ(callout->side(), "left");
  EXPECT_FALSE(usable(game, "HomeScene/btn1"));
  EXPECT_FALSE(usable(game, "ResidentMenuUI/btn_world"));
  EXPECT_TRUE(usable(game, "ResidentMenuUI/btn_menu"));
  // While the tutorial holds the player at this step, home doesn't ask for the day's present.
  EXPECT_EQ(game.server.count(Requests::PACKET_DAILY_PRESENT), 0);

  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel0");
  // The editor's guide takes over, and then its callout points at the first sub slot.
  settle(game);
  // The guide's pages are tapped away until its background is gone. The limit of 10 keeps a guide
  // that won't close from looping forever.
  for (int page = 0; page < 10 && game.find("GuideDialog/bg"); ++page) {
    game.tap(Point(320, 1090));
    settle(game);
  }
  game.waitUntil("the editor's callout", [&] { return callout->isShowing() && !Engine::isTouchInputLocked(); });
  EXPECT_EQ(callout->side(), "top");
  game.shot("guide-deck");
}

/// A tutorial step whose pointer shows at the title's login, and what the player did just before the pointer showed.
struct PointedStep {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  std::int32_t progress;
  const char* opens;
  // The cases fill the fields by position: a fourth value of true means the pointer left, while
  // "false, true" means a tap elsewhere.
  bool leftTheWindow = false;
  bool tappedElsewhere = false;
};

class PointedButton : public testing::TestWithParam<PointedStep> {};

// Seen once each by three players: the first tap on the pointed-at button did nothing. Whatever came before it, a tap
// the moment the pointer shows opens what it points at.
TEST_P(PointedButton, TakesTheFirstTapTheMomentItsPointerShows) {
  const PointedStep& step = GetParam();
  Game game{savedAt(step.progress)};
  // Logs in by hand, as enterHome waits for more than the pointer and would let its first moment
  // pass.
  game.tap("TitleScene/quad");
  const auto callout = ResidentMenuUI::instance().guideCallout();
  // Both the callout's state and its drawn sprite are needed, for the tap is to come as soon as a
  // player could see the pointer. The touch lock is left out of the condition, unlike in the other
  // tutorial tests.
  game.waitUntil("the pointer", [&] { return callout->isShowing() && !shown::at("GuideCalloutUI/sprite").empty(); });
  const Point at = callout->control()->getBounds(nullptr).center();
  if (step.leftTheWindow) {
    game.hover(at);
    game.point(PointerInput::LEFT, Point(-1, -1));
  }
  // The qualified call takes the base class's tap in place of Game's own, so the touch goes
  // straight to the point.
  if (step.tappedElsewhere) game.TestDisplay::tap(Point(320, 600));
  game.TestDisplay::tap(at);
  game.waitFor(step.opens);
  EXPECT_FALSE(callout->isShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, PointedButton,
    testing::Values(PointedStep{"Deck", Progress::PROGRESS_FIRST_DECK_EDIT, "FormationScene"},
                    PointedStep{"DeckAfterThePointerLeft", Progress::PROGRESS_FIRST_DECK_EDIT, "FormationScene", true},
                    PointedStep{"DeckAfterATapElsewhere", Progress::PROGRESS_FIRST_DECK_EDIT, "FormationScene", false,
                                true},
                    PointedStep{"Story", Progress::PROGRESS_SECOND_STORY, "MatchingScene"},
                    PointedStep{"StoryAfterThePointerLeft", Progress::PROGRESS_SECOND_STORY, "MatchingScene", true}),
    [](const testing::TestParamInfo<PointedStep>& info) { return std::string(info.param.name); });

TEST(Tutorial, TheSecondStoryIsTheOneWayOnTheWorldMap) {
  Game game{savedAt(Progress::PROGRESS_SECOND_STORY)};
  game.tap("TitleScene/quad");
  game.waitFor("WorldScene/btn_story");
  const auto callout = ResidentMenuUI::instance().guideCallout();
  game.waitUntil("the callout", [&] { return callout->isShowing() && !Engine::isTouchInputLocked(); });
  EXPECT_EQ(callout->control(), game.find("WorldScene/btn_story"));
  EXPECT_EQ(callout->side(), "top");
  EXPECT_TRUE(usable(game, "WorldScene/btn_story"));
  EXPECT_FALSE(usable(game, "WorldScene/rankingButton"));
  EXPECT_FALSE(usable(game, "WorldScene/area1"));
  EXPECT_FALSE(usable(game, "ResidentMenuUI/btn_shop"));
  game.wait(1);
  game.shot("guide-story");
  // The pointer leaves every zone's name on the map in sight.
  for (int zone = 1; zone <= 10; ++zone) {
    const std::string area = "WorldScene/area" + std::to_string(zone);
    if (game.find(area)) {
      EXPECT_FALSE(overlaps(game, "GuideCalloutUI/sprite", area)) << area;
    }
  }

  game.tap("WorldScene/btn_story");
  game.waitFor("MatchingScene/btn_storyselect");
  EXPECT_FALSE(callout->isShowing());
}

TEST(Tutorial, ANoticeTalkComesBeforeHomeOnce) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  const auto player = game.account();
  player->noticeFlagData->noticeFlags[Progress::NOTICE_CLASS_AND_RANK] = Progress::FLAG_SET;
  game.server->accounts.save(player->uid, player);
  const auto home = enterHome(game);

  // The talk comes at the next entry to home, not at the login, so `home` is the scene before the
  // talk and the wait after it looks for the one that follows.
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("TalkScene");
  game.waitForText("Every job keeps a rank of its own.");
  hearTalk(game);
  waitForNewHome(game, home);
  EXPECT_EQ(game.server.count(Requests::GENERAL_GET_NOTICETALK), 1);
  // The flag must be cleared on both sides: in the client's copy and in the account, which is
  // fetched again from the server.
  EXPECT_FALSE(UserDataWrapper::wrapper().checkNoticeFlag(Progress::NOTICE_CLASS_AND_RANK));
  EXPECT_FALSE(game.account()->noticeFlagData->isPending(Progress::NOTICE_CLASS_AND_RANK));
}

TEST(LowerBar, TheShopBalloonTellsTheServersNewsAndStepsAsideForTheShop) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto home = enterHome(game);
  // The stand-in tells of its festival at every entry to home until the shop is opened.
  EXPECT_TRUE(game.sees("Lantern festival!"));
  game.tap("ResidentMenuUI/btn_shop");
  game.waitFor("GachaScene/btn_gacha0/button");
  // Lets the change of screen finish first, so that the balloon's absence is judged on a shop at
  // rest.
  settle(game);
  EXPECT_FALSE(game.sees("Lantern festival!"));
  // News told after the shop shows once the shop has gone.
  game.server.rewrite(Requests::GENERAL_ENTER_HOME,
                      [](server::Answer& answer) { answer.extras.emplace_back("m_balloon:shop:A new shelf!"); });
  game.tap("ResidentMenuUI/btn_home");
  waitForNewHome(game, home);
  settle(game);
  EXPECT_TRUE(game.sees("A new shelf!"));
  EXPECT_FALSE(game.sees("Lantern festival!"));
}

}  // namespace
}  // namespace vyx
