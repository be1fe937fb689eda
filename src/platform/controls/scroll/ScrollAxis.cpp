#include "platform/controls/scroll/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace vyx {
namespace {

/// The share of the finger's way that the content follows beyond an end.
constexpr double RESISTANCE = 0.4;
/// The spring is critically damped; this is its rate, in 1 / seconds.
constexpr double SPRING_RATE = 14;
constexpr double REST_DISTANCE = 0.25;
// In points a second.
constexpr double REST_SPEED = 10;
constexpr double RUSHING_SPEED = 25;
constexpr double MAX_SPEED = 8000;
/// What the finger did earlier has no part in a throw.
constexpr std::int64_t THROW_MILLIS = 100;
constexpr double MILLIS_PER_SECOND = 1000;

}  // namespace

bool ScrollAxis::isRushing() const {
  return motion_ == Motion::Throw && std::abs(velocity_) > RUSHING_SPEED;
}

double ScrollAxis::limited(double position) const {
  return std::clamp(position, minimum_, maximum_);
}

void ScrollAxis::setLimits(double minimum, double maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  glideTo_ = limited(glideTo_);
  if (motion_ != Motion::Rest) return;
  position_ = std::min(position_, maximum_);
  stop();
}

void ScrollAxis::shift(double distance) {
  for (double* place : {&position_, &grip_, &glideFrom_, &glideTo_}) *place += distance;
}

void ScrollAxis::jumpTo(double position) {
  position_ = limited(std::isnan(position) ? 0 : position);
  stop();
}

void ScrollAxis::glideTo(double position, double seconds) {
  if (!(seconds > 0) || std::isnan(position) || limited(position) == position_) return jumpTo(position);
  motion_ = Motion::Glide;
  glideFrom_ = position_;
  glideTo_ = limited(position);
  glideTime_ = 0;
  glideDuration_ = seconds;
}

void ScrollAxis::stop() {
  velocity_ = 0;
  motion_ = position_ == limited(position_) ? Motion::Rest : Motion::Spring;
}

void ScrollAxis::beginDrag(double finger, std::int64_t millis) {
  motion_ = Motion::Drag;
  const double edge = limited(position_);
  grip_ = edge + (position_ - edge) / RESISTANCE + finger;
  samples_.fill({finger, millis});
}

void ScrollAxis::drag(double finger, std::int64_t millis) {
  // A mouse reports many times a frame, and would push all older moments out.
  if (samples_.front().millis != millis) std::shift_right(samples_.begin(), samples_.end(), 1);
  samples_.front() = {finger, millis};

  const double wanted = grip_ - finger;
  const double edge = limited(wanted);
  const bool yields = elastic || (pullable && wanted < edge);
  position_ = yields ? edge + (wanted - edge) * RESISTANCE : edge;
  // At a rigid end the finger slips, so that the content follows as soon as it turns back.
  if (!yields) grip_ = edge + finger;
}

double ScrollAxis::dragVelocity() const {
  const Sample& newest = samples_.front();
  const auto isRecent = [&newest](const Sample& sample) { return newest.millis - sample.millis <= THROW_MILLIS; };
  const Sample& oldest = *(std::ranges::partition_point(samples_, isRecent) - 1);
  if (oldest.millis == newest.millis) return 0;
  const double seconds = static_cast<double>(newest.millis - oldest.millis) / MILLIS_PER_SECOND;
  return std::clamp((oldest.finger - newest.finger) / seconds, -MAX_SPEED, MAX_SPEED);
}

void ScrollAxis::release() {
  stop();
  if (motion_ != Motion::Rest || std::abs(dragVelocity()) < RUSHING_SPEED) return;
  velocity_ = dragVelocity();
  motion_ = Motion::Throw;
}

void ScrollAxis::advance(double seconds) {
  switch (motion_) {
    case Motion::Throw: return coast(seconds);
    case Motion::Spring: return spring(seconds);
    case Motion::Glide: return glide(seconds);
    default: return;
  }
}

void ScrollAxis::coast(double seconds) {
  const double decay = std::log(decelerationRate) * MILLIS_PER_SECOND;
  const double velocity = velocity_ * std::exp(decay * seconds);
  position_ += (velocity - velocity_) / decay;
  velocity_ = velocity;
  const double edge = limited(position_);
  if (position_ == edge) {
    if (std::abs(velocity_) < REST_SPEED) stop();
  } else if (elastic) {
    // However long the frame was, it goes no further out than the spring would have let it.
    const double reach = std::abs(velocity_) / SPRING_RATE / 2;
    position_ = std::clamp(position_, edge - reach, edge + reach);
    motion_ = Motion::Spring;
  } else {
    jumpTo(edge);
  }
}

void ScrollAxis::spring(double seconds) {
  const double edge = limited(position_);
  if (position_ == edge) return stop();
  const double offset = position_ - edge;
  const double drift = velocity_ + SPRING_RATE * offset;
  const double damping = std::exp(-SPRING_RATE * seconds);
  position_ = edge + (offset + drift * seconds) * damping;
  velocity_ = (velocity_ - SPRING_RATE * drift * seconds) * damping;
  if (std::abs(position_ - edge) < REST_DISTANCE && std::abs(velocity_) < REST_SPEED) jumpTo(edge);
}

void ScrollAxis::glide(double seconds) {
  glideTime_ += seconds;
  if (glideTime_ >= glideDuration_) return jumpTo(glideTo_);
  const double left = 1 - glideTime_ / glideDuration_;
  position_ = std::lerp(glideTo_, glideFrom_, left * left * left);
}

}  // namespace vyx
