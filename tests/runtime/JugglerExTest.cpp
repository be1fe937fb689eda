/*
 * Covers how purgeWithComplete finishes what the juggler holds, even when callbacks call it or add
 * more.
 */
#include "runtime/JugglerEx.h"

#include <gtest/gtest.h>

#include "platform/display/animation/Tween.h"
#include "support/base/LogCapture.h"

namespace vyx {
namespace {

struct JugglerExTest : testing::Test, Object {
  // Each call queues the next one, so no pass can leave the juggler empty.
  void again() {
    ++calls;
    juggler.delayCall(bind(&JugglerExTest::again), 1);
  }

  LogCapture log;
  JugglerEx juggler;
  int calls = 0;
};

TEST_F(JugglerExTest, CompletesEverythingOnceEvenFromInsideItsOwnCallback) {
  Element target;
  const auto endless = make<Tween>(target, 1);
  endless->setRepeatCount(Tween::ENDLESS);
  endless->setOnComplete(bind([this] { calls += 1; }));
  juggler.delayCall(bind([this] { juggler.purgeWithComplete(); }), 0.1);
  juggler.add(endless);
  juggler.repeatCall(bind([this] { calls += 10; }), 0.5);
  juggler.delayCall(bind([this] { calls += 100; }), 300);
  // Only the purge is due at 0.1, and it completes the rest: 1 + 10 + 100 = 111, so each of the
  // three ran exactly once.
  juggler.advanceTime(0.1);
  EXPECT_EQ(calls, 111);
  EXPECT_TRUE(juggler.isEmpty());
  EXPECT_TRUE(log.problems.empty());
}

TEST_F(JugglerExTest, GivesUpAfterSevenPasses) {
  juggler.delayCall(bind(&JugglerExTest::again), 1);
  juggler.purgeWithComplete();
  // The call queued in the seventh pass is discarded without being run.
  EXPECT_EQ(calls, 7);
  EXPECT_TRUE(juggler.isEmpty());
  EXPECT_TRUE(log.has("JugglerEx purgeWithComplete 1"));
}

}  // namespace
}  // namespace vyx
