#pragma once

#include <span>
#include <string_view>

namespace vyx {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

inline std::span<const std::string_view> enumNames(HAlign /*type*/) {
  static constexpr std::string_view NAMES[] = {"left", "center", "right"};
  return NAMES;
}

inline std::span<const std::string_view> enumNames(VAlign /*type*/) {
  static constexpr std::string_view NAMES[] = {"top", "center", "bottom"};
  return NAMES;
}

/// The share of the spare room that lies before what is aligned: 0, a half or 1.
constexpr double shareBefore(HAlign align) {
  return static_cast<int>(align) / 2.0;
}

constexpr double shareBefore(VAlign align) {
  return static_cast<int>(align) / 2.0;
}

}  // namespace vyx
