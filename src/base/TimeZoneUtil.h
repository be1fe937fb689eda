#pragma once

#include <string>

#include "base/Date.h"

namespace vyx {

/// Server time (`sec`: seconds since 2010-01-01 00:00 at UTC+09:00) and its texts. `offset` is in milliseconds.
class TimeZoneUtil {
public:
  static constexpr std::int32_t OFFSET_SECS = 1262271600;
  static constexpr std::int64_t OFFSET_MILLIS = OFFSET_SECS * std::int64_t{1000};

  /// The server time now.
  static std::int32_t epochMillisToOffsetSecs();
  static double offsetSecsToEpochMillis(double sec);

  // A record's time, shifted by the player's time-zone offset.
  static std::string getDate(std::int32_t sec);
  static std::string getDateYYmmDDDoW(std::int32_t sec);
  static std::string getDateHHmm(std::int32_t sec);
  static std::string getDateTime(std::int32_t sec);

  // The device's local time now.
  static std::string getCurrentDateTime();
  static std::string getCurrentDateTimeHHMMSS();

  // The time now at UTC + `offset`.
  static Date getTimeZoneTime(std::int32_t offset);
  static std::int64_t getTimeZoneTimeInMillis(std::int32_t offset);
  static std::string getTimeZoneDateTime(std::int32_t offset);
  static std::string getTimeZoneDateTimeHHMMSS(std::int32_t offset);

  /// "1" to "12" for 0 to 11, else empty.
  static std::string getMonthLabels(int index);
  /// The device's standard-time zone as the server names it.
  static std::string getTimeZone();
  static bool isObservingDTS();
  static std::string getRuntimeElapsedTime();
};

}  // namespace vyx
