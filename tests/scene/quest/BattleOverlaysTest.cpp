#include "base/Event.h"
#include "data/master/GameSetting.h"
#include "effects/LayoutClasses.h"
#include "platform/display/EnterFrameEvent.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/HurryUpUI.h"
#include "scene/quest/ui/PlayerDyingOverlayUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

TEST(HurryUp, TheRateIsWrittenWithoutTrailingZeros) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {50, "1.5"}, {40, "1.4"}, {15, "1.15"}, {0, "1"}, {100, "2"}, {205, "3.05"}, {-50, "0.5"},
  };
  for (const auto& [percent, text] : cases) EXPECT_EQ(HurryUpUI::rateText(percent), text) << percent;
}

TEST(CautionFrame, ThePulseQuickensAndBrightensAsTheHitPointsFall) {
  struct Case {
    double percent, time, alpha;
  };
  const Case cases[] = {{0.3, 1, 0.4}, {0.15, 0.5, 0.7}, {0.06, 0.4, 1}, {0, 0.4, 1}};
  for (const Case& c : cases) {
    EXPECT_NEAR(PlayerDyingOverlayUI::pulseTime(c.percent), c.time, 1e-9) << c.percent;
    EXPECT_NEAR(PlayerDyingOverlayUI::pulseAlpha(c.percent), c.alpha, 1e-9) << c.percent;
  }
}

class TimeAttack : public LayoutFixture {
protected:
  TimeAttack() {
    registerLayoutClasses();
    useMasterData();
    control->layer = layer.get();
    const auto field = [](const char* name) {
      return std::string(R"({"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 40}, {"value": 40}],
                             "params": {"name": ")") +
             name + R"("}})";
    };
    const auto built = build(R"({"cls": "Sprite", "children": [{"cls": "Sprite", "params": {"name": "sprite"},
      "children": [)" + field("min") +
                             "," + field("sec") + "," + field("milliSec") + "]}]}");
    root = built->root();
    counter = make<TimeAttackUI>(root, control.get());
  }

  /// Game time passes in frames of 10 ms.
  void play(std::int32_t millis) {
    for (std::int32_t passed = 0; passed < millis; passed += 10) {
      EngineCore::now += 10;
      EnterFrameEvent frame(0.01);
      root->dispatchEvent(frame);
    }
  }
  std::string shown() const {
    const auto text = [&](const char* name) { return DisplayTreeUtil::get<ColorTextField>(*root, name)->text(); };
    return text("min") + ":" + text("sec") + "." + text("milliSec");
  }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<Sprite> root;
  Ref<TimeAttackUI> counter;
};

TEST_F(TimeAttack, CountsTheGameClockAndLeavesOutTheSuspendedSpans) {
  EXPECT_EQ(counter->getElapsedTime(), 0);
  EXPECT_FALSE(root->visible());
  counter->startTimeAttack(5000);
  EXPECT_TRUE(root->visible());
  play(83460);
  EXPECT_EQ(shown(), "01:23.46");
  // A resume while it runs changes nothing.
  counter->resumeTimeAttack(100, 200);
  EXPECT_EQ(counter->getElapsedTime(), 83460);

  counter->startSuspend();
  EXPECT_FALSE(root->visible());
  play(10000);
  counter->finishSuspend();
  EXPECT_TRUE(root->visible());
  EXPECT_EQ(counter->getElapsedTime(), 83460);
  play(1000);
  EXPECT_EQ(counter->getElapsedTime(), 84460);

  // No final time yet: the count goes on.
  counter->finishTimeAttack(0);
  play(100);
  EXPECT_EQ(counter->getElapsedTime(), 84560);
  counter->finishTimeAttack(90001);
  play(5000);
  EXPECT_EQ(counter->getElapsedTime(), 90001);
  EXPECT_EQ(shown(), "01:30.00");
}

TEST_F(TimeAttack, AResumeStartsFromTheServersStartTime) {
  counter->resumeTimeAttack(1000, 61000);
  EXPECT_EQ(shown(), "01:00.00");
  play(500);
  EXPECT_EQ(counter->getElapsedTime(), 60500);
  // A finish without a start hides nothing and counts nothing.
  const auto idle = make<TimeAttackUI>(build(R"({"cls": "Sprite", "children": [
      {"cls": "Sprite", "params": {"name": "sprite"}},
      {"cls": "sorv.text.ColorTextField", "params": {"name": "min"}},
      {"cls": "sorv.text.ColorTextField", "params": {"name": "sec"}},
      {"cls": "sorv.text.ColorTextField", "params": {"name": "milliSec"}}]})")
                                           ->root(),
                                       control.get());
  idle->finishSuspend();
  idle->startSuspend();
  EXPECT_EQ(idle->getElapsedTime(), 0);
}

}  // namespace
}  // namespace vyx
