#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vyx {

/// `Auto` is the parent's mode; `None` replaces what lies below.
enum class BlendMode : std::uint8_t { Auto, Normal, Add, Multiply, Screen, Erase, None };

/// The weights of the new and of the old colour, by OpenGL's numbers for them.
struct BlendFactors {
  unsigned source;
  unsigned destination;

  bool operator==(const BlendFactors&) const = default;
};

inline std::span<const std::string_view> enumNames(BlendMode /*type*/) {
  static constexpr std::string_view NAMES[] = {"auto", "normal", "add", "multiply", "screen", "erase", "none"};
  return NAMES;
}

}  // namespace vyx
