/*
 * Answers both time queries from the device's clocks or, once a test has switched over, from a
 * counter moved by hand; one shared flag chooses for both.
 */
#include "base/Clock.h"

#include <chrono>

namespace vyx {
namespace {

bool stepped = false;
std::int64_t steppedMillis = 0;
std::int64_t steppedEpoch = 0;

template <class Source>
std::int64_t read() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::millis() {
  if (stepped) return steppedMillis;
  // The first unstepped call fixes the start. A steady clock keeps the timer from jumping when the
  // system date is changed.
  static const std::int64_t start = read<std::chrono::steady_clock>();
  return read<std::chrono::steady_clock>() - start;
}

std::int64_t Clock::unixMillis() {
  return stepped ? steppedEpoch + steppedMillis : read<std::chrono::system_clock>();
}

void Clock::useStepped(std::int64_t unixMillis) {
  stepped = true;
  steppedMillis = 0;
  steppedEpoch = unixMillis;
}

bool Clock::isStepped() {
  return stepped;
}

void Clock::step(std::int64_t millis) {
  steppedMillis += millis;
}

}  // namespace vyx
