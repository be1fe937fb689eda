/*
 * Checks tweens against a small element with one number and one colour, which they find by
 * property name. The fixture's helper makes a tween to 100, puts it into a juggler and counts
 * completions; each test then advances that juggler by hand and reads the values off the element.
 */
#include "platform/display/animation/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/display/animation/Juggler.h"
#include "support/base/LogCapture.h"

namespace vyx {
namespace {

struct Dot : Element {
  const PropertyList& properties() const override {
    // Built once and shared by all dots; a tween finds its target's fields by these names.
    static const PropertyList list({}, {property<&Dot::x>("x"), property<&Dot::color>("color")});
    return list;
  }

  double x = 0;
  std::uint32_t color = 0;
};

struct TweenTest : testing::Test {
  Ref<Tween> moveTo100(Dot& target, double time, int runs = 1, bool reverse = false) {
    auto tween = make<Tween>(target, time);
    tween->animate("x", 100);
    tween->setRepeatCount(runs);
    tween->setReverse(reverse);
    tween->setOnComplete(bindStatic([this] { ++completions; }));
    juggler.add(tween);
    return tween;
  }

  Ref<Dot> dot = make<Dot>();
  Juggler juggler;
  int completions = 0;
};

TEST_F(TweenTest, StartsFromTheValuesAtTheEndOfItsDelayAndMixesColoursByChannel) {
  const auto tween = moveTo100(*dot, 1);
  tween->animate("color", 0xFF0000FF);
  EXPECT_FALSE(tween->animate("missing", 1));
  tween->setDelay(1);
  juggler.advanceTime(0.5);
  // Changed during the delay, so the tween must start from here and not from the value it had when
  // it was made.
  dot->x = 50;
  dot->color = 0x00FF0000;
  juggler.advanceTime(1);
  // After 1.5 seconds, one of them delay, the tween is halfway from 50 to 100.
  EXPECT_EQ(dot->x, 75);
  // Each channel goes halfway by itself: 00 to FF and FF to 00 both give 80, and green stays 00.
  // Mixing the whole numbers would carry from one channel into the next.
  EXPECT_EQ(dot->color, 0x80800080);
}

TEST_F(TweenTest, EndsAtTheSameValuesWhetherItRunsOutOrIsForced) {
  struct Case {
    double time;
    int runs;
    bool reverse;
    double end;
  };
  // With reverse, each second run goes back, so two runs end at the start and three at the target.
  // A time of 0 must end at the target as well.
  for (const auto [time, runs, reverse, end] :
       {Case{0, 1, false, 100}, {0.1, 3, false, 100}, {0.1, 2, true, 0}, {0.1, 3, true, 100}}) {
    for (const bool forced : {false, true}) {
      dot->x = completions = 0;
      const auto tween = moveTo100(*dot, time, runs, reverse);
      if (forced) tween->forceToEnd();
      // 18 frames make 0.3 seconds, enough for three runs of 0.1. After a forced end, one frame is
      // left for the juggler to let go of the tween.
      for (int frame = 0; frame < (forced ? 1 : 18); ++frame) juggler.advanceTime(1.0 / 60);
      EXPECT_EQ(dot->x, end);
      EXPECT_EQ(completions, 1);
      EXPECT_TRUE(juggler.isEmpty());
    }
  }
}

TEST_F(TweenTest, SynchronisedTweensShareTheirCycleAndEndlessOnesLeaveWithTheirTarget) {
  const auto first = moveTo100(*dot, 1, Tween::ENDLESS, true);
  // After 101 runs the dot is at 100 and about to turn back, so a quarter of a second later both
  // dots are at 75.
  juggler.advanceTime(101);
  auto other = make<Dot>();
  moveTo100(*other, 1, Tween::ENDLESS, true)->synchronizeWith(*first);
  moveTo100(*other, 5)->setDelay(1);
  juggler.advanceTime(0.25);
  EXPECT_EQ(dot->x, 75);
  EXPECT_EQ(other->x, 75);

  other = nullptr;
  dot->dispose();
  Object::collect();
  juggler.advanceTime(10);
  // Only the tween with an end can complete: its delay of 1 and its 5 seconds fit into the 10.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(juggler.isEmpty());
}

TEST_F(TweenTest, MayBeRestartedFromItsOwnCompletion) {
  const auto tween = moveTo100(*dot, 1);
  tween->setOnComplete(bindStatic([&] {
    // Reused inside its own callback, while the juggler is still in its pass. The new run starts
    // from the 100 just reached, hence 75 after a quarter.
    tween->reset(*dot, 1);
    tween->animate("x", 0);
    juggler.add(tween);
  }));
  juggler.advanceTime(1);
  juggler.advanceTime(0.25);
  EXPECT_EQ(dot->x, 75);
}

TEST_F(TweenTest, EveryCurveThatCodeOrDataNamesIsKnownWithoutAnySetUp) {
  // Nothing of the toolkit or the layouts has run in this process: a tween named by code alone must still find its
  // curve, or it runs straight and logs a warning.
  const LogCapture log;
  for (const char* family :
       {"", "Back", "Elastic", "Bounce", "Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ"}) {
    for (const std::string variant : {"easeIn", "easeOut", "easeInOut", "easeOutIn"}) {
      dot->x = 0;
      auto tween = make<Tween>(*dot, 1, variant + family);
      tween->animate("x", 100);
      juggler.add(tween);
      juggler.advanceTime(1);
      // Any curve ends at 100, even a straight one put in for an unknown name; it is the log that
      // gives a missing curve away.
      EXPECT_EQ(dot->x, 100) << variant << family;
    }
  }
  dot->x = 0;
  auto sine = make<Tween>(*dot, 1, "easeOutSine");
  sine->animate("x", 100);
  juggler.add(sine);
  juggler.advanceTime(0.5);
  // About 70.7, where a straight run would be at 50.
  EXPECT_NEAR(dot->x, 100 * std::sin(std::numbers::pi / 4), 1e-9);
  // The message is only evaluated when the check fails, so there is a first problem to show.
  EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
}  // namespace vyx
