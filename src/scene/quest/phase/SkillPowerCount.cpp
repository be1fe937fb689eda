#include "scene/quest/phase/SkillPowerCount.h"

#include <cmath>
#include <limits>
#include <string>

#include "runtime/JugglerEx.h"

namespace vyx {
namespace {

constexpr double STOP_SHARE = 0.9;
/// Places, ones first.
constexpr std::size_t ONES = 0;
constexpr std::size_t TENS = 1;
constexpr std::size_t HUNDREDS = 2;
constexpr std::size_t THOUSANDS = 3;

}  // namespace

void SkillPowerCount::begin(std::int32_t total, double playTime) {
  total_ = total;
  counter_ = 0;
  done_ = false;
  // No time left counts as too little: the pace is then the slowest, never a division by nothing.
  const double lateStart = playTime <= 0 || total / playTime < MIN_RATIO ? total / MIN_RATIO : 0;
  ratio_ = lateStart > 0 ? total / lateStart : total > 0 ? total / playTime : 0;
  startDelay_ = lateStart > 0 ? std::max(0.0, playTime - lateStart) : 0;
}

SkillPowerCount::Step SkillPowerCount::advance(double dt) {
  Step step;
  if (done_ || dt >= JugglerEx::COMPLETE_DT || !(dt > 0)) return step;
  // A count far past any number of four places stands at a number that still fits.
  const double next = std::min(counter_ + dt * ratio_, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  const auto old = static_cast<std::int64_t>(counter_);
  const auto cur = static_cast<std::int64_t>(next);
  counter_ = next;
  if (cur == old || cur < 0) return step;
  step.changed = true;
  const bool c10 = old % 10 >= cur % 10;
  const bool c100 = old % 100 >= cur % 100;
  const bool c1000 = old % 1000 >= cur % 1000;
  const std::string digits = std::to_string(cur);
  auto& places = step.places;
  const auto show = [&places, &digits](std::size_t place, std::size_t character) {
    places[place].shown = true;
    places[place].digit = digits[character] - '0';
  };
  if (cur <= 9) {
    show(ONES, 0);
    places[ONES].restart = total_ < 10;
  } else if (cur <= 99) {
    show(ONES, 1);
    show(TENS, 0);
    places[TENS].restart = total_ < 999 && c10;
  } else if (cur <= 999) {
    show(ONES, 2);
    show(TENS, 1);
    show(HUNDREDS, 0);
    places[TENS].restart = c10 && total_ < 500;
    places[HUNDREDS].restart = c100;
  } else {
    // The first four digits, however long the number.
    show(THOUSANDS, 0);
    show(HUNDREDS, 1);
    show(TENS, 2);
    show(ONES, 3);
    places[HUNDREDS].restart = c100;
    places[THOUSANDS].restart = c1000;
  }
  if (static_cast<double>(cur) > STOP_SHARE * total_) {
    done_ = true;
    step.done = true;
  }
  return step;
}

}  // namespace vyx
