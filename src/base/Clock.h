#pragma once

#include <cstdint>

namespace vyx {

/// The only source of time: the device's, until a test takes it over.
class Clock {
public:
  /// The millisecond timer: the time since it was first read.
  static std::int64_t millis();
  static std::int64_t unixMillis();

  /// From now on the timer starts again at 0, the date at `unixMillis`, and both move only by `step`.
  static void useStepped(std::int64_t unixMillis);
  static bool isStepped();
  static void step(std::int64_t millis);
};

}  // namespace vyx
