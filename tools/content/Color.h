#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyx::content {

/// A colour as the sources write it: "#rrggbb".
struct Color {
  static Color parse(std::string_view text);

  std::string text() const;
  /// `share` 0 is this colour and 1 the other.
  Color mixed(Color other, double share) const;
  /// Red is 0, green 1 and blue 2; the result runs from 0 to 1.
  double channel(int index) const { return ((rgb >> (16 - 8 * index)) & 0xFF) / 255.0; }

  std::uint32_t rgb = 0;
};

}  // namespace vyx::content
