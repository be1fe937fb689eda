/*
 * Turns vectors into directions in radians and wraps angles to within half a turn either way.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "base/Geometry.h"

namespace vyx {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

inline double directionOf(Point vector) {
  return std::atan2(vector.y, vector.x);
}

/// The same turn the short way round.
inline double shortArc(double radians) {
  return std::remainder(radians, 2 * std::numbers::pi);
}

inline float shortArcDegrees(float degrees) {
  // 190 becomes -170, while 180 and -180 both stay as given.
  return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360.0F);
}

}  // namespace vyx
