#include <gtest/gtest.h>

#include "scene/matching/PingWatch.h"

namespace vyx {
namespace {

using Verdict = PingWatch::Verdict;

constexpr PingWatch::Rules RULES{.threshold = 500, .countPerDialog = 3, .forcedLeaveDialogs = 2, .resetSecs = 30};

/// One ping at that game time that takes that long.
Verdict ping(PingWatch& watch, std::uint32_t now, std::int32_t millis) {
  if (!watch.begin(now)) return Verdict::NONE;
  return watch.measured(millis);
}

TEST(PingWatch, TheThirdSlowPingWarnsAndTheSixthForcesTheLeave) {
  PingWatch watch(RULES);
  std::vector<Verdict> verdicts;
  for (std::uint32_t n = 1; n <= 6; ++n) {
    verdicts.push_back(ping(watch, n * 1000, 900));
    if (verdicts.back() == Verdict::WARN) watch.continueAfterWarning();
  }
  EXPECT_EQ(verdicts, (std::vector<Verdict>{Verdict::NONE, Verdict::NONE, Verdict::WARN, Verdict::NONE, Verdict::NONE,
                                            Verdict::LEAVE}));
  // After the leave the watch stays locked until it is reset.
  EXPECT_FALSE(watch.begin(7000));
  watch.reset();
  EXPECT_TRUE(watch.begin(8000));
}

TEST(PingWatch, APingAtTheThresholdIsNotSlowAndALongQuietStretchStartsOver) {
  PingWatch watch(RULES);
  EXPECT_EQ(ping(watch, 1000, 500), Verdict::NONE);
  EXPECT_EQ(watch.delayCount(), 0);
  EXPECT_EQ(ping(watch, 2000, 501), Verdict::NONE);
  EXPECT_EQ(ping(watch, 3000, 900), Verdict::NONE);
  EXPECT_EQ(watch.delayCount(), 2);
  // More than 30 s of game time without a slow ping.
  EXPECT_EQ(ping(watch, 20000, 100), Verdict::NONE);
  EXPECT_EQ(ping(watch, 34000, 100), Verdict::NONE);
  EXPECT_EQ(watch.delayCount(), 0);
}

TEST(PingWatch, APingInFlightSkipsTheTickAndTheTextSumsUpWhatWasMeasured) {
  PingWatch watch(RULES);
  EXPECT_EQ(watch.pingText(), std::nullopt);
  ASSERT_TRUE(watch.begin(0));
  EXPECT_FALSE(watch.begin(1000));
  watch.measured(120);
  ASSERT_TRUE(watch.begin(2000));
  watch.declined();
  for (const std::int32_t millis : {80, 100}) ping(watch, 3000, millis);
  EXPECT_EQ(watch.pingText(), "80,120,100");
  watch.disable();
  EXPECT_FALSE(watch.begin(4000));
  // Once the quest starts, a reset of the count does not bring the watch back.
  watch.reset();
  EXPECT_FALSE(watch.begin(5000));
  EXPECT_EQ(watch.pingText(), std::nullopt);
}

}  // namespace
}  // namespace vyx
