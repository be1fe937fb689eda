/*
 * Checks the countdown balloon against the clock: a length in milliseconds comes from the game
 * settings, the balloon shows whole seconds, and after zero it closes and leaves its parent. One
 * balloon, built from a small JSON layout, is replayed for each length, so the cases also show
 * that it can be used again after closing.
 */
#include "data/master/GameSetting.h"
#include "effects/LayoutClasses.h"
#include "scene/quest/ui/CountdownUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/data/TestData.h"
#include "support/scene/quest/QuestWidgetFixture.h"

namespace vyx {
namespace {

class Countdown : public QuestWidgetFixture {
protected:
  Countdown() {
    registerLayoutClasses();
    useMasterData();
    const auto built = build(R"({"cls": "Sprite", "children": [{"cls": "Sprite", "params": {"name": "sprite"},
      "tweenData": [{"twname": "start", "time": 0.3, "from": {"scaleY": 0}, "properties": {"scaleY": 1}},
                    {"twname": "finish", "time": 0.2, "properties": {"alpha": 0}}],
      "children": [{"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 80}, {"value": 80}],
                    "params": {"name": "num"}}]}]})");
    root = built->root();
    countdown = make<CountdownUI>(root, control.get());
  }

  std::string shown() const { return DisplayTreeUtil::get<ColorTextField>(*root, "num")->text(); }

  Ref<Sprite> root;
  Ref<CountdownUI> countdown;
};

TEST_F(Countdown, TheBalloonCountsWholeSecondsDownAndClosesAtZero) {
  struct Case {
    std::int32_t millis;
    std::vector<std::string> steps;
  };
  // Fractions are dropped, so 4500 starts at 4. With 800 the balloon starts at 0 and still stays
  // open for a full second.
  const Case cases[] = {
      {5000, {"5", "4", "3", "2", "1", "0"}},
      {4500, {"4", "3", "2", "1", "0"}},
      {800, {"0", "0"}},
  };
  for (const Case& c : cases) {
    GameSetting::rule()->collaboQuizCountdownTime = c.millis;
    const auto holder = make<Sprite>();
    // Closing takes the balloon off its parent, so each case needs to attach it again.
    holder->addChild(root);
    countdown->setupAndPlayCountdown(1);
    EXPECT_TRUE(root->visible()) << c.millis;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(shown(), c.steps[i]) << c.millis << " after " << i << " s";
      if (i + 1 < c.steps.size()) play(1.0);
    }
    EXPECT_TRUE(root->visible()) << c.millis;
    // Leaves room for the closing tween of 0.2 seconds.
    play(0.3);
    EXPECT_FALSE(root->visible()) << c.millis;
    EXPECT_EQ(root->parent(), nullptr) << c.millis;
    play(2);
    EXPECT_EQ(shown(), "0") << c.millis;
  }
}

}  // namespace
}  // namespace vyx
