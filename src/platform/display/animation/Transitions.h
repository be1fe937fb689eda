#pragma once

#include <string_view>

namespace vyx {

/// Maps a tween's progress, from 0 to 1, to the share of the way that it has gone.
using Easing = double (*)(double ratio);

/// The registry of easing curves by name.
class Transitions {
public:
  static constexpr std::string_view LINEAR = "linear";
  static constexpr std::string_view EASE_IN = "easeIn";
  static constexpr std::string_view EASE_OUT = "easeOut";
  static constexpr std::string_view EASE_IN_OUT = "easeInOut";
  static constexpr std::string_view EASE_OUT_IN = "easeOutIn";
  static constexpr std::string_view EASE_IN_BACK = "easeInBack";
  static constexpr std::string_view EASE_OUT_BACK = "easeOutBack";
  static constexpr std::string_view EASE_IN_OUT_BACK = "easeInOutBack";
  static constexpr std::string_view EASE_IN_ELASTIC = "easeInElastic";
  static constexpr std::string_view EASE_OUT_ELASTIC = "easeOutElastic";
  static constexpr std::string_view EASE_IN_BOUNCE = "easeInBounce";
  static constexpr std::string_view EASE_OUT_BOUNCE = "easeOutBounce";

  /// Null for an unknown name.
  static Easing find(std::string_view name);
  /// Replaces a curve of the same name.
  static void add(std::string_view name, Easing curve);

  /// One curve over the first half of the way, the other over the second.
  template <Easing First, Easing Second>
  static double combined(double ratio) {
    return ratio < 0.5 ? 0.5 * First(2 * ratio) : 0.5 * Second(2 * ratio - 1) + 0.5;
  }
};

}  // namespace vyx
