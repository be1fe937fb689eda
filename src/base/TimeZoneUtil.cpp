/*
 * Turns server seconds, the device clock and zone offsets into texts. The date texts print the
 * local fields of a Date, so a moment is shifted beforehand to show another zone. A Date's
 * `zoneOffset` counts minutes west of UTC, negative in the east, and the zone lookups rest on that
 * sign.
 */
#include "base/TimeZoneUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "base/Checked.h"
#include "base/ClientState.h"
#include "base/Clock.h"

namespace vyx {
namespace {

constexpr int WESTERNMOST_HOUR = -12;
// One entry per whole hour from UTC-12 to UTC+13, so the row is the hour plus 12: UTC is row 12
// and JST, at +9, row 21.
constexpr std::array ZONE_NAMES{"Etc/GMT+12", "Etc/GMT+11", "HST",       "AST", "PST", "MST", "CST", "EST", "PRT",
                                "AGT",        "Etc/GMT+2",  "Etc/GMT+1", "UTC", "CET", "EET", "EAT", "NET", "PLT",
                                "BST",        "VST",        "CTT",       "JST", "AET", "SST", "NST", "MIT"};

Date now() {
  return Date::local(Clock::unixMillis());
}

Date shown(std::int32_t sec) {
  // The 64-bit factor keeps the product from overflowing, which 32 bits would do after 25 days'
  // worth of seconds.
  return Date::local(sec * std::int64_t{1000} + TimeZoneUtil::OFFSET_MILLIS - ClientState::get().getTimeZoneOffset());
}

std::string dayText(const Date& date) {
  return fmt::format("{}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string timeText(const Date& date) {
  return fmt::format("{:02}:{:02}:{:02}", date.hours, date.minutes, date.seconds);
}

std::string stampText(const Date& date) {
  return fmt::format("{} {},{:03}", dayText(date), timeText(date), date.milliseconds);
}

int zoneOffsetIn2015(int month) {
  std::tm first{};
  first.tm_year = 2015 - 1900;
  first.tm_mon = month;
  first.tm_mday = 1;
  // Lets mktime find out whether daylight saving applies on that day.
  first.tm_isdst = -1;
  return Date::local(std::mktime(&first) * std::int64_t{1000}).zoneOffset;
}

}  // namespace

std::int32_t TimeZoneUtil::epochMillisToOffsetSecs() {
  return static_cast<std::int32_t>((Clock::unixMillis() - OFFSET_MILLIS) / 1000);
}

double TimeZoneUtil::offsetSecsToEpochMillis(double sec) {
  return sec * 1000 + OFFSET_MILLIS;
}

std::string TimeZoneUtil::getDate(std::int32_t sec) {
  return dayText(shown(sec));
}

std::string TimeZoneUtil::getDateYYmmDDDoW(std::int32_t sec) {
  return fmt::format("{}-{}", getDate(sec), shown(sec).weekday);
}

std::string TimeZoneUtil::getDateHHmm(std::int32_t sec) {
  const Date date = shown(sec);
  return fmt::format("{:02}:{:02}", date.hours, date.minutes);
}

std::string TimeZoneUtil::getDateTime(std::int32_t sec) {
  return getDate(sec) + " " + timeText(shown(sec));
}

std::string TimeZoneUtil::getCurrentDateTime() {
  return stampText(now());
}

std::string TimeZoneUtil::getCurrentDateTimeHHMMSS() {
  return timeText(now());
}

Date TimeZoneUtil::getTimeZoneTime(std::int32_t offset) {
  // Adds the device's minutes west to cancel what the local display adds: at UTC+9 that is -540
  // minutes, which leaves the clock of UTC plus `offset`.
  return Date::local(getTimeZoneTimeInMillis(offset) + now().zoneOffset * std::int64_t{60000});
}

std::int64_t TimeZoneUtil::getTimeZoneTimeInMillis(std::int32_t offset) {
  return Clock::unixMillis() + offset;
}

std::string TimeZoneUtil::getTimeZoneDateTime(std::int32_t offset) {
  return stampText(getTimeZoneTime(offset));
}

std::string TimeZoneUtil::getTimeZoneDateTimeHHMMSS(std::int32_t offset) {
  return timeText(getTimeZoneTime(offset));
}

std::string TimeZoneUtil::getMonthLabels(int index) {
  return index >= 0 && index < 12 ? std::to_string(index + 1) : "";
}

std::string TimeZoneUtil::getTimeZone() {
  // In New York in summer, 240 minutes west give -4, and less 1 for daylight saving -5, which is
  // row 7, "EST". Hour 14 has no row and gives "GMT+1400".
  const int hoursEast = -now().zoneOffset / 60 - (isObservingDTS() ? 1 : 0);
  const int row = hoursEast - WESTERNMOST_HOUR;
  return hasIndex(ZONE_NAMES, row) ? ZONE_NAMES[row] : fmt::format("GMT{:+03}00", hoursEast);
}

bool TimeZoneUtil::isObservingDTS() {
  std::array<int, 12> offsets{};
  for (int month = 0; month < 12; ++month) offsets[month] = zoneOffsetIn2015(month);
  // Minutes west are fewer in summer, 240 against 300 in New York, so the minimum is summer in
  // either hemisphere. Equal values mean no change of clocks in that year.
  const auto [summer, winter] = std::ranges::minmax(offsets);
  return summer != winter && now().zoneOffset == summer;
}

std::string TimeZoneUtil::getRuntimeElapsedTime() {
  const std::int64_t millis = Clock::millis();
  // 3725004 gives "1:02:05.004"; the hours do not wrap at 24.
  return fmt::format("{}:{:02}:{:02}.{:03}", millis / 3600000, millis / 60000 % 60, millis / 1000 % 60, millis % 1000);
}

}  // namespace vyx
