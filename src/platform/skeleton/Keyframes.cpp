/*
 * Finds where a moment lies between a timeline's keys: `locate` picks the pair of keys and `ease`
 * bends the share of time between them.
 */
#include "platform/skeleton/Keyframes.h"

#include <algorithm>
#include <cmath>

namespace vyx {
namespace {

constexpr int MAX_SOLVER_STEPS = 16;
constexpr float TOLERANCE = 1e-4F;

/// One coordinate of a cubic curve from 0 to 1.
struct Cubic {
  // `c3` makes the three sum to 1, so the curve ends at 1. It reads `c1` and `c2`, which must stay
  // declared before it.
  Cubic(float first, float second) : c1(3 * first), c2(3 * second - 6 * first), c3(1 - c1 - c2) {}

  float at(float t) const { return ((c3 * t + c2) * t + c1) * t; }
  float slopeAt(float t) const { return (3 * c3 * t + 2 * c2) * t + c1; }

  /// Newton's method, falling back on halving wherever a step would leave what is known to hold the answer.
  float solve(float value) const {
    float low = 0;
    float high = 1;
    float t = value;
    for (int step = 0; step < MAX_SOLVER_STEPS; ++step) {
      const float miss = at(t) - value;
      if (std::abs(miss) < TOLERANCE) break;
      (miss > 0 ? high : low) = t;
      const float slope = slopeAt(t);
      const float next = slope > 0 ? t - miss / slope : low;
      t = next > low && next < high ? next : (low + high) / 2;
    }
    return t;
  }

  float c1;
  float c2;
  float c3;
};

}  // namespace

float KeyCurve::ease(float fraction) const {
  // Time runs along x, so x is solved for the parameter first and y is taken there.
  if (kind == BEZIER) return Cubic(y1, y2).at(Cubic(x1, x2).solve(fraction));
  return kind == LINEAR ? fraction : 0;
}

std::optional<KeySpan> Keyframes::locate(float time) const {
  // The first key later than `time`, so a moment right on a key belongs to that key and the
  // division below is never by zero. For keys at 0, 1 and 3, time 1.5 lies 0.25 of the way from
  // key 1 to key 2.
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
  if (next == 0) return std::nullopt;
  const std::size_t key = next - 1;
  if (key >= curves.size()) return KeySpan{key, key, 0};
  return KeySpan{key, next, curves[key].ease((time - times[key]) / (times[next] - times[key]))};
}

}  // namespace vyx
