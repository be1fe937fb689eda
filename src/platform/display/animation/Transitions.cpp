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

struct Registry {
  Registry() {
    curves.emplace(Transitions::LINEAR, linear);
    addFamily<cubicIn, turned<cubicIn>>("");
    addFamily<backIn, turned<backIn>>("Back");
    addFamily<turned<elasticOut>, elasticOut>("Elastic");
    addFamily<turned<bounceOut>, bounceOut>("Bounce");
  }

  template <Easing In, Easing Out>
  void addFamily(const std::string& family) {
    curves["easeIn" + family] = In;
    curves["easeOut" + family] = Out;
    curves["easeInOut" + family] = Transitions::combined<In, Out>;
    curves["easeOutIn" + family] = Transitions::combined<Out, In>;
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
