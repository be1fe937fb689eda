/*
 * Computes easing curves and registers them by name with the inherited registry. The curves are
 * plain functions of a ratio from 0 to 1, passed as template arguments so that each combined
 * variant is a function of its own. Setup runs its body once, guarded by a flag, and builds six
 * families from these functions; the cubic one reuses curves that the registry already holds.
 */
#include "sorv/core/EaseTransitions.h"

#include <cmath>
#include <numbers>
#include <string>

namespace vyx {
namespace {

template <int Power>
double powerIn(double ratio) {
  return std::pow(ratio, Power);
}

template <int Power>
double powerOut(double ratio) {
  return 1 - std::pow(1 - ratio, Power);
}

double sineIn(double ratio) {
  return 1 - std::cos(ratio * std::numbers::pi / 2);
}

double sineOut(double ratio) {
  return std::sin(ratio * std::numbers::pi / 2);
}

double expoIn(double ratio) {
  // The formula gives about 0.001 at ratio 0, so the start is pinned to exactly 0.
  return ratio == 0 ? 0 : std::exp2(10 * (ratio - 1));
}

double expoOut(double ratio) {
  // Without the pin a tween would end at about 0.999.
  return ratio == 1 ? 1 : 1 - std::exp2(-10 * ratio);
}

double circIn(double ratio) {
  // The ratio must not pass 1, where the root's argument turns negative and the result is no
  // number.
  return 1 - std::sqrt(1 - ratio * ratio);
}

double circOut(double ratio) {
  return std::sqrt(1 - (ratio - 1) * (ratio - 1));
}

/// `HalfOut` is the out-curve of the two combined variants.
template <Easing In, Easing Out, Easing HalfOut = Out>
void addFamily(const std::string& family) {
  Transitions::add("easeIn" + family, In);
  Transitions::add("easeOut" + family, Out);
  Transitions::add("easeInOut" + family, Transitions::combined<In, HalfOut>);
  Transitions::add("easeOutIn" + family, Transitions::combined<HalfOut, In>);
}

}  // namespace

void EaseTransitions::setup() {
  if (setuped) return;
  setuped = true;
  addFamily<powerIn<2>, powerOut<2>>("Quad");
  add(EASE_IN_CUBIC, find(EASE_IN));
  add(EASE_OUT_CUBIC, find(EASE_OUT));
  add(EASE_IN_OUT_CUBIC, find(EASE_IN_OUT));
  add(EASE_OUT_IN_CUBIC, find(EASE_OUT_IN));
  addFamily<powerIn<4>, powerOut<4>>("Quart");
  addFamily<powerIn<5>, powerOut<5>>("Quint");
  addFamily<sineIn, sineOut>("Sine");
  // The combined exponential curves accelerate on both halves; tween data is timed to that shape.
  addFamily<expoIn, expoOut, expoIn>("Expo");
  addFamily<circIn, circOut>("Circ");
}

}  // namespace vyx
