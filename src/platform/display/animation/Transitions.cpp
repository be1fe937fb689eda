#include "platform/display/animation/Transitions.h"

#include <cmath>
#include <numbers>

#include "base/Ref.h"
#include "base/StringMap.h"

namespace vyx {
namespace {

/// The curve turned about its centre, which makes an out-curve of an in-curve and the reverse.
template <Easing Curve>
double turned(double ratio) {
  return 1 - Curve(1 - ratio);
}

double linear(double ratio) {
  return ratio;
}

double cubicIn(double ratio) {
  return ratio * ratio * ratio;
}

double backIn(double ratio) {
  constexpr double PULL = 1.7;  // Backs off by a tenth of the way.
  return ratio * ratio * (ratio + PULL * (ratio - 1));
}

double elasticOut(double ratio) {
  constexpr double PERIOD = 0.3;
  constexpr double DAMPING = 10;
  return ratio >= 1 ? 1 : 1 - std::exp2(-DAMPING * ratio) * std::cos(2 * std::numbers::pi * ratio / PERIOD);
}

// A fall and three rebounds, each half as long as the one before. Time is counted in falls.
double bounceOut(double ratio) {
  constexpr double TOTAL_TIME = 1 + 1 + 0.5 + 0.25;
  double time = ratio * TOTAL_TIME;
  if (time < 1) return time * time;
  time -= 1;
  for (const double flight : {1.0, 0.5, 0.25}) {
    if (time < flight) return 1 - time * (flight - time);
    time -= flight;
  }
  return 1;
}

template <int Power>
double powerIn(double ratio) {
  return std::pow(ratio, Power);
}

double sineIn(double ratio) {
  return 1 - std::cos(ratio * std::numbers::pi / 2);
}

double sineOut(double ratio) {
  return std::sin(ratio * std::numbers::pi / 2);
}

double expoIn(double ratio) {
  return ratio == 0 ? 0 : std::exp2(10 * (ratio - 1));
}

double expoOut(double ratio) {
  return ratio == 1 ? 1 : 1 - std::exp2(-10 * ratio);
}

double circIn(double ratio) {
  return 1 - std::sqrt(1 - ratio * ratio);
}

// Every curve that code or tween data may name is known from the start, so that no tween depends on what was set up
// before it.
struct Registry {
  Registry() {
    curves.emplace(Transitions::LINEAR, linear);
    addFamily<cubicIn, turned<cubicIn>>("");
    addFamily<backIn, turned<backIn>>("Back");
    addFamily<turned<elasticOut>, elasticOut>("Elastic");
    addFamily<turned<bounceOut>, bounceOut>("Bounce");
    addFamily<powerIn<2>, turned<powerIn<2>>>("Quad");
    addFamily<cubicIn, turned<cubicIn>>("Cubic");
    addFamily<powerIn<4>, turned<powerIn<4>>>("Quart");
    addFamily<powerIn<5>, turned<powerIn<5>>>("Quint");
    addFamily<sineIn, sineOut>("Sine");
    // The combined exponential curves accelerate on both halves; tween data is timed to that shape.
    addFamily<expoIn, expoOut, expoIn>("Expo");
    addFamily<circIn, turned<circIn>>("Circ");
  }

  /// `HalfOut` is the out-curve of the two combined variants.
  template <Easing In, Easing Out, Easing HalfOut = Out>
  void addFamily(const std::string& family) {
    curves["easeIn" + family] = In;
    curves["easeOut" + family] = Out;
    curves["easeInOut" + family] = Transitions::combined<In, HalfOut>;
    curves["easeOutIn" + family] = Transitions::combined<HalfOut, In>;
  }

  StringMap<Easing> curves;
};

}  // namespace

Easing Transitions::find(std::string_view name) {
  const auto& curves = runLong<Registry>().curves;
  const auto found = curves.find(name);
  return found == curves.end() ? nullptr : found->second;
}

void Transitions::add(std::string_view name, Easing curve) {
  runLong<Registry>().curves[std::string(name)] = curve;
}

}  // namespace vyx
