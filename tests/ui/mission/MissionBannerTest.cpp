/*
 * Runs the mission banner against a clock the test moves by hand and reads its time label. The
 * fixture puts the layout's sprite on the top scene and hands it to the banner; setPrimal then
 * stores a mission in the shared player data and has the banner read it. From there on pass moves
 * the time, and the label changes through the banner's own timers, without another update call.
 */
#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "data/player/UserDataWrapper.h"
#include "platform/display/animation/Juggler.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"
#include "ui/mission/MissionBannerUI.h"

namespace vyx {
namespace {

class MissionBannerTest : public UiTest {
protected:
  MissionBannerTest() {
    Ref<Sprite> sprite;
    Engine::setupLayout("_MissionListItem",
                        bind([&sprite](const Ref<BuiltLayout>& layout) { sprite = layout->root(); }));
    stepUntil([&sprite] { return static_cast<bool>(sprite); });
    Engine::getTopScene()->addChild(sprite);
    banner = make<MissionBannerUI>(sprite);
    banner->show();
  }

  void setPrimal(std::int32_t secondsLeft) {
    auto mission = make<MissionData>();
    mission->key = 101;
    mission->param = make<MissionParam>();
    mission->param->category = MissionParam::CATEGORY_DAILY;
    mission->param->title = "Win a quest today";
    // Zero seconds stands for a mission without an end and not for one that ends now, as a
    // finishSecs of 0 means no limit.
    mission->param->finishSecs = secondsLeft ? TimeZoneUtil::epochMillisToOffsetSecs() + secondsLeft : 0;
    UserDataWrapper::missionPart().setPrimalMission(mission);
    banner->updateRecommendMission();
  }
  /// On the clocks of the server time and of the timers, a minute at a time.
  void pass(int minutes) {
    for (int i = 0; i < minutes; ++i) {
      // The clock moves before the timers, so a timer that falls due in this minute reads the new
      // time.
      Clock::step(60 * 1000);
      Juggler::global().advanceTime(60);
    }
  }
  std::string timeLeft() const { return banner->timeLimit()->visible() ? banner->timeLimit()->text() : "hidden"; }

  Ref<MissionBannerUI> banner;
};

TEST_F(MissionBannerTest, TheTimeLeftCountsHoursAndThenEachMinuteOfTheLastHour) {
  // With 60 minutes left the label still says "1 h left"; at 59 it becomes "60 min left", as
  // minutes count one up.
  setPrimal(90 * 60);
  EXPECT_EQ(timeLeft(), "1 h left");
  pass(30);
  EXPECT_EQ(timeLeft(), "1 h left");
  pass(1);
  EXPECT_EQ(timeLeft(), "60 min left");
  pass(1);
  EXPECT_EQ(timeLeft(), "59 min left");
  // A started minute counts whole, so a minute left exactly is a second minute.
  pass(57);
  EXPECT_EQ(timeLeft(), "2 min left");
  // No time is left now, and the label drops from 2 to 0 without passing 1. Beyond the end it
  // stays at 0.
  pass(1);
  EXPECT_EQ(timeLeft(), "0 min left");
  pass(5);
  EXPECT_EQ(timeLeft(), "0 min left");
}

TEST_F(MissionBannerTest, TwoHoursAndAHalfRefreshAfterAnHourAndThenWaitForTheLastOne) {
  setPrimal(150 * 60);
  EXPECT_EQ(timeLeft(), "2 h left");
  // 91 minutes are left, which would read as "1 h left", but the label is renewed an hour after it
  // was set and is still the old one.
  pass(59);
  EXPECT_EQ(timeLeft(), "2 h left");
  pass(1);
  EXPECT_EQ(timeLeft(), "1 h left");
  pass(30);
  EXPECT_EQ(timeLeft(), "1 h left");
  pass(1);
  EXPECT_EQ(timeLeft(), "60 min left");
}

TEST_F(MissionBannerTest, AMissionWithoutEndAndTheEmptyState) {
  setPrimal(0);
  EXPECT_EQ(timeLeft(), "hidden");
  EXPECT_EQ(banner->text()->text(), "Win a quest today");
  EXPECT_TRUE(banner->infoButton()->visible());
  EXPECT_FALSE(banner->changeButton()->visible());

  // The key given in setPrimal. With the mission gone, the label counts down to the next supply
  // instead.
  UserDataWrapper::missionPart().removeMission(101);
  UserDataWrapper::missionPart().setNextDailyMissionSupplySecs(TimeZoneUtil::epochMillisToOffsetSecs() + 3 * 3600);
  banner->updateRecommendMission();
  EXPECT_EQ(banner->title()->text(), "Daily mission");
  EXPECT_EQ(banner->text()->text(), "New daily missions soon");
  EXPECT_EQ(timeLeft(), "3 h left");
  EXPECT_FALSE(banner->infoButton()->visible());
}

}  // namespace
}  // namespace vyx
