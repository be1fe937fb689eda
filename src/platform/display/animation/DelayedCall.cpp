/*
 * Counts time towards a delay and calls back each time it is reached, carrying the surplus into
 * the next round. An endless call of 0.2 s that advances by 0.5 s calls twice and keeps 0.1 s.
 */
#include "platform/display/animation/DelayedCall.h"

namespace vyx {
namespace {

// Keeps an endless call without a delay from catching up for ever.
constexpr double MIN_DELAY = 0.0001;

}  // namespace

DelayedCall::DelayedCall(Action callback, double delay, int repeatCount)
    : callback_(std::move(callback)), delay_(delay > MIN_DELAY ? delay : MIN_DELAY), repeatCount_(repeatCount) {}

void DelayedCall::reset(Action callback, double delay, int repeatCount) {
  callback_ = std::move(callback);
  delay_ = delay > MIN_DELAY ? delay : MIN_DELAY;
  currentTime_ = 0;
  repeatCount_ = repeatCount;
  held_ = complete_ = false;
}

void DelayedCall::advanceTime(double seconds) {
  const auto removalsBefore = removals();
  // Checked anew each round, since the callback may hold, dispose or remove this call.
  while (!held_ && !leavesJuggler() && !isDisposed() && removals() == removalsBefore) {
    const double missing = delay_ - currentTime_;
    if (!(seconds + TIME_TOLERANCE >= missing)) {
      currentTime_ += seconds;
      return;
    }
    seconds -= missing;
    currentTime_ = 0;
    if (repeatCount_ > 1) {
      --repeatCount_;
    } else {
      complete_ = repeatCount_ != ENDLESS;
    }
    // Count and completion are settled before, so a reset inside the callback is not overwritten.
    callback_();
  }
}

}  // namespace vyx
