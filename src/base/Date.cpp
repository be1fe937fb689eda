/*
 * Splits an instant into local calendar fields through the C library, which works in whole
 * seconds, so the milliseconds are taken off first.
 */
#include "base/Date.h"

#include <ctime>

namespace vyx {

Date Date::local(std::int64_t unixMillis) {
  // Stays within 0 to 999 before 1970 too: -1 gives 999, and the seconds become -1.
  const auto milliseconds = static_cast<int>((unixMillis % 1000 + 1000) % 1000);
  const std::time_t seconds = (unixMillis - milliseconds) / 1000;
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return {.year = fields.tm_year + 1900,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .weekday = fields.tm_wday,
          .hours = fields.tm_hour,
          .minutes = fields.tm_min,
          .seconds = fields.tm_sec,
          .milliseconds = milliseconds,
          .zoneOffset = static_cast<int>(-fields.tm_gmtoff / 60)};
}

}  // namespace vyx
