/*
 * Multiplies colours channel by channel, so the default of all ones leaves the other factor
 * unchanged.
 */
#pragma once

#include <cstdint>

namespace vyx {

/// A multiplying colour with channels from 0 to 1, not premultiplied.
struct Tint {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;

  static constexpr Tint fromRgba(std::uint32_t rgba) {
    // Red is the highest byte and alpha the lowest: 0xFF000080 gives red 1 and alpha 128 / 255,
    // about 0.5.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
  }

  constexpr Tint operator*(const Tint& other) const {
    return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
  }
  bool operator==(const Tint&) const = default;
};

}  // namespace vyx
