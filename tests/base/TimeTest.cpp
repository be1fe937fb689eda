/*
 * Checks how record times, zone names and log lines come out for a given device zone and moment.
 * Each case first sets the process's TZ variable and a stepped clock through liveIn(), because the
 * tested code reads both. An installed ClientState then adds the player's id and time offset. The
 * logger tests capture the lines and the reports that are posted.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/ClientState.h"
#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "support/base/LogCapture.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Midnight UTC on 15 January and 15 July 2016, one on each side of the daylight saving changes.
constexpr std::int64_t JANUARY = 1452816000000;
constexpr std::int64_t JULY = 1468540800000;

void liveIn(const char* zone, std::int64_t unixMillis) {
  // The C library takes up the changed variable only with tzset().
  setenv("TZ", zone, 1);
  tzset();
  Clock::useStepped(unixMillis);
}

struct Player : ClientState {
  std::int32_t getUid() const override { return 42; }
  std::int32_t getTimeZoneOffset() const override { return 3600000; }
};

TEST(TimeZoneUtil, ShowsRecordTimesInThePlayersZone) {
  // The 999 milliseconds are cut off, not rounded up.
  liveIn("UTC", TimeZoneUtil::OFFSET_MILLIS + 86400999);
  EXPECT_EQ(TimeZoneUtil::epochMillisToOffsetSecs(), 86400);
  // Record times count from this moment, which is midnight of 1 January 2010 in Tokyo.
  EXPECT_EQ(TimeZoneUtil::getDateTime(0), "2009-12-31 15:00:00");
  EXPECT_EQ(TimeZoneUtil::getDate(INT32_MAX), "2078-01-18");

  liveIn("Asia/Tokyo", JULY);
  // Two days after the start is a Sunday, which the last part gives as 0.
  EXPECT_EQ(TimeZoneUtil::getDateYYmmDDDoW(2 * 86400), "2010-01-03-0");
  EXPECT_EQ(TimeZoneUtil::getTimeZoneDateTime(-3600000), "2016-07-14 23:00:00,000");
  ClientState::install(&runLong<Player>());
  // The player's offset of one hour is taken off the device's time: midnight in Tokyo becomes
  // 23:00.
  EXPECT_EQ(TimeZoneUtil::getDateHHmm(0), "23:00");

  // 3600000 + 2 * 60000 + 3000 + 4 milliseconds.
  Clock::step(3723004);
  EXPECT_EQ(TimeZoneUtil::getRuntimeElapsedTime(), "1:02:03.004");
}

TEST(TimeZoneUtil, NamesTheStandardZoneInBothSeasons) {
  // London stays UTC and New York EST in July too, so summer time must not leak into the name. A
  // zone without a short name falls back to its offset.
  const std::pair<const char*, const char*> cases[] = {{"Asia/Tokyo", "JST"},
                                                       {"America/Los_Angeles", "PST"},
                                                       {"America/New_York", "EST"},
                                                       {"Europe/London", "UTC"},
                                                       {"Asia/Kolkata", "PLT"},
                                                       {"Australia/Sydney", "AET"},
                                                       {"Pacific/Kiritimati", "GMT+1400"}};
  for (const auto& [zone, name] : cases) {
    for (const std::int64_t season : {JANUARY, JULY}) {
      liveIn(zone, season);
      EXPECT_EQ(TimeZoneUtil::getTimeZone(), name) << zone;
    }
  }
}

TEST(Logger, StampsFillsAndPostsAllButDebugLines) {
  // 187045 ms are 3 minutes and 7.045 seconds; Tokyo adds nine hours.
  liveIn("Asia/Tokyo", JULY + 187045);
  LogCapture log;
  std::vector<std::string> posted;
  Logger::setReportSink(log.bind([&](const std::string& line) { posted.push_back(line); }));

  // Logged before the player is installed, hence u:-1. A placeholder without an argument stays.
  Logger::warn("a {} b {}", 1.0);
  ClientState::install(&runLong<Player>());
  // Arguments are filled in one by one: "{}" becomes "p{}q", 5 goes into the braces that came with
  // it, and null, with no place left, is appended.
  Logger::logMade(Logger::LEVEL_INFO, "{}", "p{}q", 5, nullptr);
  Logger::debug("quiet");
  Logger::error("{}", Error("broken"));
  EXPECT_THAT(posted, ElementsAre("[2016-07-15 09:03:07,045]\t[WARN]\t[u:-1]\ta 1 b {}",
                                  EndsWith("[INFO]\t[u:42]\tp5q null"), HasSubstr("\tbroken\n\tat TimeTest.cpp:")));
  EXPECT_TRUE(log.has("[DEBUG]"));
}

TEST(Logger, OutlivesASinkThatLogsAndThrows) {
  LogCapture log;
  int posts = 0;
  // The sink logs from inside itself, which must not call it again, and its error must neither
  // reach the caller nor unhook it: two lines, two posts.
  Logger::setReportSink(log.bind([&] {
    ++posts;
    Logger::warn("inside");
    throw Error("no network");
  }));
  Logger::info("one");
  Logger::info("two");
  EXPECT_EQ(posts, 2);
}

}  // namespace
}  // namespace vyx
