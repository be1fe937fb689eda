#pragma once

#include <cstdint>

namespace vyx {

/// The calendar fields of an instant in the device's time zone.
struct Date {
  int year = 0;
  int month = 0;  ///< 1 to 12
  int day = 0;
  int weekday = 0;  ///< 0 is Sunday
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
  int zoneOffset = 0;  ///< minutes, positive west of UTC

  static Date local(std::int64_t unixMillis);
};

}  // namespace vyx
