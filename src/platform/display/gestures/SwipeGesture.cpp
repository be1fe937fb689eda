/*
 * Judges a touch at each move once it is beyond the slop: direction first, then distance or
 * average speed. Until one of these decides, the gesture stays Possible.
 */
#include "platform/display/gestures/SwipeGesture.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

constexpr double DEFAULT_INCHES = 1.0 / 6;
constexpr double DEFAULT_INCHES_PER_MILLI = DEFAULT_INCHES / 250;
// Input arrives by the frame, so a shorter time cannot be told.
constexpr std::int64_t MIN_MILLIS = 16;

}  // namespace

SwipeGesture::SwipeGesture(DisplayObject& target)
    : Gesture(target),
      minOffset_(Window::dpi() * DEFAULT_INCHES),
      minVelocity_(Window::dpi() * DEFAULT_INCHES_PER_MILLI) {}

void SwipeGesture::onTouchBegin() {
  startTime_ = Clock::millis();
}

void SwipeGesture::onTouchMove() {
  if (state() != State::Possible || offset().length() <= SLOP) return;
  const double distance = std::abs(offset().x);
  const auto millis = static_cast<double>(std::max<std::int64_t>(Clock::millis() - startTime_, MIN_MILLIS));
  if (distance <= std::abs(offset().y)) {
    setState(State::Failed);
  } else if (distance >= minOffset_ || distance / millis >= minVelocity_) {
    setState(State::Recognized);
  }
}

}  // namespace vyx
