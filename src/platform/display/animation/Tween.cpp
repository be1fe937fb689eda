/*
 * Turns elapsed time into a ratio within the current run, eases it and writes the mixed values to
 * the target's properties. The position starts at minus the delay, and nothing is shown until it
 * reaches zero, unless the tween is forced. The first show() reads the start values, so changes
 * made to the target during the delay count.
 */
#include "platform/display/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "base/Logger.h"

namespace vyx {
namespace {

// Mixes each byte by itself, so no channel carries into its neighbour. Halfway from 0x00 to 0xFF
// is 127.5, which rounds to 0x80. The clamp catches curves that overshoot.
double mixColors(double from, double to, double share) {
  const auto start = static_cast<std::uint32_t>(toInt32(from));
  const auto end = static_cast<std::uint32_t>(toInt32(to));
  std::uint32_t mixed = 0;
  for (const int shift : {0, 8, 16, 24}) {
    const double channel = std::lerp((start >> shift) & 0xFF, (end >> shift) & 0xFF, share);
    mixed |= static_cast<std::uint32_t>(std::clamp(toInt32(std::round(channel)), 0, 0xFF)) << shift;
  }
  return mixed;
}

double finiteSpan(double seconds) {
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace

Tween::Tween(Element& target, double time, std::string_view transition) {
  reset(target, time, transition);
}

void Tween::reset(Element& target, double time, std::string_view transition) {
  easing_ = Transitions::find(transition);
  if (!easing_) {
    Logger::warn("Unknown transition: {}", transition);
    easing_ = Transitions::find(Transitions::LINEAR);
  }
  target_ = &target;
  tracks_.clear();
  onComplete_ = nullptr;
  duration_ = finiteSpan(time);
  position_ = delay_ = 0;
  repeatCount_ = 1;
  reverse_ = started_ = forced_ = complete_ = false;
}

bool Tween::animate(std::string_view property, double endValue) {
  const Element* target = liveTarget();
  const Property* found = target ? target->findProperty(property) : nullptr;
  if (!found || !found->getNumber || !found->setNumber) return false;
  // A property has one track at most; animating it again replaces the end value.
  std::erase_if(tracks_, [found](const Track& track) { return track.property == found; });
  // This start serves a property added after the first show; otherwise show() reads it again.
  tracks_.push_back({found, found->getNumber(*target), endValue});
  return true;
}

void Tween::moveTo(double x, double y) {
  animate("x", x);
  animate("y", y);
}

void Tween::scaleTo(double scale) {
  animate("scaleX", scale);
  animate("scaleY", scale);
}

void Tween::fadeTo(double alpha) {
  animate("alpha", alpha);
}

void Tween::setDelay(double seconds) {
  // Shifts by the difference, so time already passed still counts: a delay of 2 changed to 0.5
  // moves the position from -2 to -0.5.
  position_ += delay_ - finiteSpan(seconds);
  delay_ = finiteSpan(seconds);
}

void Tween::forceToEnd() {
  if (complete_) return;
  forced_ = true;
  show(finalRatio());
}

void Tween::synchronizeWith(const Tween& other) {
  position_ = other.position_;
}

void Tween::advanceTime(double seconds) {
  if (complete_) return;
  position_ += seconds;
  if (forced_ || (repeatCount_ != ENDLESS && position_ + TIME_TOLERANCE >= duration_ * repeatCount_)) {
    complete_ = true;
    show(finalRatio());
    // The callback is taken out first, so it may reset this tween and set another one without
    // losing it.
    std::exchange(onComplete_, nullptr)();
  } else if (position_ >= 0) {
    const double runs = duration_ > 0 ? position_ / duration_ : 0;
    const double ratio = runs - std::floor(runs);
    // With a duration of 2 and reversing, position 3.5 is 1.75 runs: the second run goes back, so
    // the ratio is 1 - 0.75 = 0.25.
    show(reverse_ && std::fmod(runs, 2) >= 1 ? 1 - ratio : ratio);
  }
}

bool Tween::leavesJuggler() const {
  return complete_ || (repeatCount_ == ENDLESS && !forced_ && !liveTarget());
}

Element* Tween::liveTarget() const {
  Element* target = target_.get();
  return target && !target->isDisposed() ? target : nullptr;
}

double Tween::finalRatio() const {
  // An even number of reversing runs ends at the start. ENDLESS is 0 and so counts as even.
  return reverse_ && repeatCount_ % 2 == 0 ? 0 : 1;
}

void Tween::show(double ratio) {
  Element* target = liveTarget();
  if (!target) return;
  if (!std::exchange(started_, true)) {
    for (Track& track : tracks_) track.start = track.property->getNumber(*target);
  }
  // The ends bypass the curve, so the last values are exact even if the curve does not quite reach
  // 1.
  const double share = ratio <= 0 || ratio >= 1 ? ratio : easing_(ratio);
  // By index and by copy: a setter may send an event whose listener resets this tween.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const auto [property, start, end] = tracks_[i];
    const bool isColor = property->kind == PropertyKind::Color;
    property->setNumber(*target, isColor ? mixColors(start, end, share) : std::lerp(start, end, share));
  }
}

}  // namespace vyx
