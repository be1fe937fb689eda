#pragma once

#include <span>
#include <string_view>

#include "base/Geometry.h"

namespace vyx {

enum class Axis { Horizontal, Vertical };

inline constexpr Axis AXES[] = {Axis::Horizontal, Axis::Vertical};

inline std::span<const std::string_view> enumNames(Axis /*type*/) {
  static constexpr std::string_view NAMES[] = {"horizontal", "vertical"};
  return NAMES;
}

/// Swaps x and y for the horizontal axis, there and back: what is written for a column then serves a row too.
constexpr Point upright(Axis axis, Point point) {
  return axis == Axis::Vertical ? point : Point(point.y, point.x);
}

constexpr Rect upright(Axis axis, const Rect& rect) {
  return axis == Axis::Vertical ? rect : Rect(rect.y, rect.x, rect.height, rect.width);
}

constexpr double along(Axis axis, Point point) {
  return upright(axis, point).y;
}

}  // namespace vyx
