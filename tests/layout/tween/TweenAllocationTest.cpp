#include "layout/tween/TweenAnimator.h"
#include "support/base/AllocationCount.h"
#include "support/layout/LayoutFixture.h"

namespace vyx {
namespace {

struct TweenAllocationTest : LayoutFixture {
  Ref<BuiltLayout> layout = build(R"({"cls": "Sprite", "params": {"name": "line"}, "children": [
    {"cls": "Quad", "constructorParams": [{"value": 9}, {"value": 9}], "params": {"name": "band"},
     "tweenData": [{"twname": "show", "time": 0.2, "from": {"alpha": 0}, "properties": {"alpha": 1}},
                   {"twname": "show", "std": "VIBRATION_VERTICAL", "delta": 4},
                   {"twname": "hide", "time": 0.2, "properties": {"alpha": 0, "transition": "easeIn"}}]},
    {"cls": "Sprite", "params": {"name": "text"},
     "tweenData": [{"twname": "show", "time": 0.3, "fromDelta": {"x": -40}},
                   {"twname": "hide", "time": 0.1, "delta": {"y": -20}}]}]})");
  int shown = 0;
  int hidden = 0;
  // Made once, as a widget that plays its tweens again and again keeps its callbacks.
  TweenCallback onShown = bind([this] { ++shown; });
  TweenCallback onHidden = bind([this] { ++hidden; });

  void playRound() {
    TweenAnimator::startItself(layout->object, "show", false, onShown);
    for (int frame = 0; frame < 20; ++frame) advanceTweens(1.0 / 60);
    TweenAnimator::startItself(layout->object, "hide", false, onHidden);
    // Left running: the next round's show finishes it, which calls back.
    for (int frame = 0; frame < 10; ++frame) advanceTweens(1.0 / 60);
  }
};

TEST_F(TweenAllocationTest, PlayingALayoutsTweensAgainAllocatesNothing) {
  playRound();
  playRound();
  const std::size_t before = allocationCount();
  for (int round = 0; round < 5; ++round) playRound();
  EXPECT_EQ(allocationCount() - before, 0U);
  EXPECT_EQ(shown, 7);
  // The last hide is still running.
  EXPECT_EQ(hidden, 6);
}

TEST_F(TweenAllocationTest, ATweenIsPlayedAgainOnlyOnceNobodyHoldsIt) {
  // Show, interrupted at once by hide, which starts again from inside its own callback: each tween that is still
  // running or calling must stay its own.
  int again = 0;
  const TweenCallback restart = bind([&] {
    if (++again < 3) TweenAnimator::startItself(layout->object, "hide", false, restart);
  });
  TweenAnimator::startItself(layout->object, "show", false, onShown);
  TweenAnimator::startItself(layout->object, "hide", false, restart);
  EXPECT_EQ(shown, 1);
  for (int frame = 0; frame < 60; ++frame) advanceTweens(1.0 / 60);
  EXPECT_EQ(again, 3);
  EXPECT_FALSE(TweenAnimator::isRunning(layout->object, "band"));
  EXPECT_FLOAT_EQ(layout->get("band")->alpha(), 0);
}

}  // namespace
}  // namespace vyx
