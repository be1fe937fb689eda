/*
 * Drives a BannerManager through waits and clock steps and checks which banner it holds and which
 * picture its button draws. Each test calls manage(), which fills a table, lets a task queue
 * finish loading, and starts the manager; afterInterval() then moves time on by one turn. The last
 * test also builds managers on an immediate queue, never starts them, and walks through their
 * banners by hand. The button is shared state that manage() creates, so manage() has to run before
 * anything reads it.
 */
#include "ui/banner/BannerManager.h"

#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "platform/display/Quad.h"
#include "platform/display/texture/Texture.h"
#include "sorv/display/ImageButton.h"
#include "support/ui/UiTest.h"

namespace vyx {
namespace {

// In seconds, and below the 32-bit maximum of 2147483647, so it fits the limit field.
constexpr std::int32_t FOREVER = 2000000000;

Ref<EventBannerSettingDef> banner(std::int32_t id, std::string picture, std::int32_t start = -1,
                                  std::int32_t limit = FOREVER, std::string dailyEnd = {}) {
  auto def = make<EventBannerSettingDef>();
  def->id = id;
  def->bannerID = std::move(picture);
  def->visible = true;
  def->startTimeSecs = start;
  def->limitTimeSecs = limit;
  def->endTimeStr = std::move(dailyEnd);
  def->webURL = "rsrc/html/help.html";
  return def;
}

class BannerManagerTest : public UiTest {
protected:
  // The manager receives the queue before startTask(), and start() waits until the queue reports a
  // ratio of 1. An empty table relies on the queue reporting 1 as well, or stepUntil() would not
  // finish.
  Ref<BannerManager> manage(const std::vector<Ref<EventBannerSettingDef>>& banners) {
    RecordMap<EventBannerSettingDef> table;
    for (const auto& each : banners) table.set(each->id, each);
    button = make<ImageButton>(laidOut);
    Engine::getTopScene()->addChild(button);
    auto queue = make<TaskQueue>();
    auto manager = make<BannerManager>(button, table, queue);
    bool loaded = false;
    queue->startTask(bind([&loaded](double ratio) { loaded = ratio >= 1; }));
    stepUntil([&loaded] { return loaded; });
    manager->start();
    return manager;
  }
  /// The banner on show after the next interval has passed.
  std::optional<std::string> afterInterval(BannerManager& manager) {
    // The setting is in milliseconds. The extra half second puts the check past the change and its
    // slide, so the button can be expected back at x 0.
    wait(GameSetting::rule()->eventBannerUpdateTime / 1000.0 + 0.5);
    return manager.shownBanner();
  }
  std::int32_t now() const { return TimeZoneUtil::epochMillisToOffsetSecs(); }

  Ref<Texture> laidOut = Texture::fromColor(40, 40, 0x3D3486);
  // Null until manage() runs.
  Ref<ImageButton> button;
};

TEST_F(BannerManagerTest, AnEmptyTableKeepsThePictureAndShowsNothing) {
  const auto manager = manage({});
  EXPECT_FALSE(manager->hasShowingBanner());
  EXPECT_EQ(button->topImage(), laidOut);
  EXPECT_EQ(afterInterval(*manager), std::nullopt);
}

TEST_F(BannerManagerTest, TwoBannersTakeTurnsAndAThirdWaits) {
  const auto manager =
      manage({banner(1, "banner-festival"), banner(2, "banner-nightowl"), banner(3, "banner-newshelf")});
  EXPECT_EQ(manager->shownBanner(), "banner-festival");
  EXPECT_EQ(button->topImage().get(), manager->getBannerTexture("banner-festival").get());
  EXPECT_EQ(afterInterval(*manager), "banner-nightowl");
  EXPECT_EQ(afterInterval(*manager), "banner-festival");
  EXPECT_EQ(afterInterval(*manager), "banner-nightowl");
  EXPECT_EQ(button->x(), 0);
  EXPECT_EQ(button->topImage().get(), manager->getBannerTexture("banner-nightowl").get());
  // The third banner gets no turn in these four looks, yet its texture is already loaded.
  EXPECT_TRUE(manager->getBannerTexture("banner-newshelf"));
}

// A banner behind a dialog or a page has nothing to show.
TEST_F(BannerManagerTest, ACoveredBannerHoldsStillAndMovesOnAWholeIntervalAfterItIsInSightAgain) {
  const auto manager = manage({banner(1, "banner-festival"), banner(2, "banner-nightowl")});
  const double interval = GameSetting::rule()->eventBannerUpdateTime / 1000.0;
  const auto cover = show(make<Quad>(640, 1136));
  // Looking at every frame catches even a short slide. The cover stays for 2.5 intervals, so a
  // timer that kept running behind it would fire half an interval after its removal, too early for
  // the check below.
  for (double waited = 0; waited < 2.5 * interval; waited += 1.0 / 60) {
    wait(1.0 / 60);
    ASSERT_EQ(button->x(), 0) << "after " << waited << " s";
  }
  EXPECT_EQ(manager->shownBanner(), "banner-festival");

  cover->removeFromParent(true);
  wait(interval - 0.5);
  EXPECT_EQ(manager->shownBanner(), "banner-festival");
  wait(1);
  EXPECT_EQ(manager->shownBanner(), "banner-nightowl");
}

TEST_F(BannerManagerTest, OneBannerStaysAndItsEndSlidesThePictureUnchanged) {
  const auto manager = manage({banner(1, "banner-festival", -1, now() + 20)});
  const auto picture = button->topImage();
  EXPECT_EQ(afterInterval(*manager), "banner-festival");
  // Passes the limit of now() + 20; the interval after it gives the manager a turn at which to
  // notice.
  wait(20);
  EXPECT_EQ(afterInterval(*manager), std::nullopt);
  EXPECT_EQ(button->topImage(), picture);
  EXPECT_FALSE(manager->currentBanner());
}

TEST_F(BannerManagerTest, StartAndLimitTimesAndTheDailyEnd) {
  const std::int32_t at = now();
  const auto manager = manage({});
  struct Case {
    Ref<EventBannerSettingDef> def;
    bool shows;
  };
  // Both bounds are exclusive: a start equal to the present second is too early, and a limit equal
  // to it is already over.
  for (const auto& [def, shows] : {Case{banner(1, "a", at), false}, Case{banner(1, "a", at - 1), true},
                                   Case{banner(1, "a", -1, at), false}, Case{banner(1, "a", -1, at + 1), true}}) {
    RecordMap<EventBannerSettingDef> table;
    table.set(1, def);
    EXPECT_EQ(make<BannerManager>(button, table, TaskQueue::IMMEDIATE())->hasShowingBanner(), shows)
        << def->startTimeSecs - at << " " << def->limitTimeSecs - at;
  }
  // The clock starts at midnight of the player's zone, which is UTC before a login.
  RecordMap<EventBannerSettingDef> table;
  table.set(1, banner(1, "a", -1, FOREVER, "2130"));
  table.set(2, banner(2, "b", -1, FOREVER, "930"));
  const auto daily = make<BannerManager>(button, table, TaskQueue::IMMEDIATE());
  // Each call moves on to the next banner, so the order and number of these calls decide the
  // results. An added call would shift all that follow.
  const auto walk = [&daily] { return daily->getEventBannerID().value_or("none"); };
  Clock::step((9 * 3600 + 30 * 60) * 1000);
  EXPECT_EQ(walk(), "a");
  EXPECT_EQ(walk(), "b");
  // From 09:30:01 "b" clears the current banner whenever the walk meets it.
  Clock::step(1000);
  EXPECT_EQ(walk(), "a");
  EXPECT_EQ(walk(), "none");
  EXPECT_EQ(walk(), "a");
  // From 09:30:01 this leads to 21:30:00, the last second in which "a" still shows.
  Clock::step((12 * 3600 - 1) * 1000);
  EXPECT_EQ(walk(), "none");
  EXPECT_EQ(walk(), "a");
  Clock::step(1000);
  EXPECT_EQ(walk(), "none");
  EXPECT_EQ(walk(), "none");
  EXPECT_FALSE(daily->currentBanner());

  // A daily end too large for an integer is read by its leading digits as well: 10:00.
  table = {};
  table.set(3, banner(3, "c", -1, FOREVER, "1000000000000"));
  const auto large = [&] { return make<BannerManager>(button, table, TaskQueue::IMMEDIATE())->hasShowingBanner(); };
  // From 21:30:01 this leads to 09:30:01 on the next day, before the end at 10:00; the hour added
  // below passes it.
  Clock::step(12 * 3600 * 1000);
  EXPECT_TRUE(large());
  Clock::step(3600 * 1000);
  EXPECT_FALSE(large());
}

}  // namespace
}  // namespace vyx
