#include <gtest/gtest.h>

#include "platform/display/animation/Juggler.h"
#include "support/base/AllocationCount.h"

namespace vyx {
namespace {

struct DelayedCallReuseTest : testing::Test, Object {
  Juggler juggler;
  int calls = 0;
  Action count = bind([this] { ++calls; });
};

TEST_F(DelayedCallReuseTest, AFinishedCallIsPlayedAgainWithoutAllocating) {
  for (int warm = 0; warm < 2; ++warm) {
    juggler.delayCall(count, 0.1);
    juggler.advanceTime(0.2);
  }
  const std::size_t before = allocationCount();
  for (int round = 0; round < 5; ++round) {
    juggler.delayCall(count, 0.1);
    juggler.advanceTime(0.05);
    juggler.advanceTime(0.05);
  }
  EXPECT_EQ(allocationCount() - before, 0U);
  EXPECT_EQ(calls, 7);
  EXPECT_TRUE(juggler.isEmpty());
}

TEST_F(DelayedCallReuseTest, AKeptOrRemovedCallIsNeverTakenForAnother) {
  const Ref<DelayedCall> kept = juggler.delayCall(count, 0.1);
  juggler.advanceTime(0.2);
  EXPECT_TRUE(kept->isComplete());
  // A call that is removed before its time, and one that repeats, each stay what they were.
  const Ref<DelayedCall> next = juggler.delayCall(count, 0.3);
  EXPECT_NE(next.get(), kept.get());
  juggler.remove(next);
  const Ref<DelayedCall> repeating = juggler.repeatCall(count, 0.1, 3);
  juggler.advanceTime(0.35);
  EXPECT_TRUE(kept->isComplete());
  EXPECT_EQ(repeating->repeatCount(), 1);
  EXPECT_EQ(calls, 4);
  // With no handle kept, a finished call comes back as new: a delay and repetitions of its own.
  juggler.delayCall(count, 0.1);
  juggler.advanceTime(0.2);
  juggler.repeatCall(count, 0.5, 2);
  juggler.advanceTime(0.6);
  EXPECT_EQ(calls, 6);
  EXPECT_FALSE(juggler.isEmpty());
  juggler.advanceTime(0.5);
  EXPECT_EQ(calls, 7);
  EXPECT_TRUE(juggler.isEmpty());
}

}  // namespace
}  // namespace vyx
