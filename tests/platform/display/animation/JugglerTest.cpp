/*
 * Checks the clock that runs delayed and repeated calls. Each call appends its letter to a string,
 * so the string shows both the order and the number of calls, while callbacks change or advance
 * the juggler that is running them.
 */
#include "platform/display/animation/Juggler.h"

#include <gtest/gtest.h>

#include <string>

namespace vyx {
namespace {

// An Object itself, so its actions are bound to it and disposing it cuts them off.
struct JugglerTest : testing::Test, Object {
  Action note(char letter) {
    return bind([this, letter] { calls += letter; });
  }

  Juggler juggler;
  std::string calls;
};

TEST_F(JugglerTest, RunsInOrderOfAddingAndToleratesChangeDuringAPass) {
  Ref<DelayedCall> removed;
  const auto first = juggler.delayCall(bind([&] {
                                         calls += 'a';
                                         juggler.remove(removed);
                                         // Added during a pass, a call waits for the next advance
                                         // even with a delay of 0.
                                         juggler.delayCall(note('d'), 0);
                                       }),
                                       0.5);
  removed = juggler.delayCall(note('b'), 0.2);
  // The call is already in the juggler; adding it again must not make it run twice.
  juggler.add(juggler.repeatCall(note('c'), 1));
  juggler.advanceTime(1);
  EXPECT_EQ(calls, "ac");
  EXPECT_FALSE(juggler.contains(first));
  juggler.advanceTime(0.1);
  EXPECT_EQ(calls, "acd");
}

TEST_F(JugglerTest, RepeatsCatchUpWithinAnAdvanceUntilHeldRemovedOrCut) {
  const auto counted = juggler.repeatCall(note('x'), 0.01, 5);
  juggler.advanceTime(0.03);
  counted->setHeld(true);
  juggler.advanceTime(1);
  EXPECT_EQ(calls, "xxx");
  counted->setHeld(false);
  juggler.advanceTime(1);
  EXPECT_EQ(calls, "xxxxx");

  int ticks = 0;
  Ref<DelayedCall> endless;
  // Without the removal, one second would hold about 100 ticks. The first two pass null, which
  // removes nothing.
  endless = juggler.repeatCall(bind([&] { juggler.remove(++ticks == 3 ? endless.get() : nullptr); }), 0.01);
  juggler.advanceTime(1);
  EXPECT_EQ(ticks, 3);

  juggler.repeatCall(note('y'), 0.01);
  dispose();
  EXPECT_TRUE(juggler.isEmpty());
}

TEST_F(JugglerTest, ACallbackMayAdvanceItsOwnClock) {
  // The inner advance adds 10 to the outer 1, and the call due at 5 must run once, not again when
  // the outer pass goes on.
  juggler.delayCall(bind([this] { juggler.advanceTime(10); }), 1);
  juggler.delayCall(note('a'), 5);
  const Action dropped = note('b');
  juggler.delayCall(dropped, 2);
  juggler.removeDelayedCalls(dropped);
  juggler.advanceTime(1);
  EXPECT_EQ(calls, "a");
  EXPECT_EQ(juggler.elapsedTime(), 11);
}

}  // namespace
}  // namespace vyx
