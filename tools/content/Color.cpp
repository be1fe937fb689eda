/*
 * Turns "#rrggbb" into a packed number and back, and mixes two colours channel by channel.
 */
#include "tools/content/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "base/Number.h"

namespace vyx::content {

Color Color::parse(std::string_view text) {
  const auto number = text.size() == 7 && text[0] == '#' ? parseInteger(text.substr(1), 16) : std::nullopt;
  if (!number || *number < 0) throw Error(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
  return {static_cast<std::uint32_t>(*number)};
}

std::string Color::text() const {
  return fmt::format("#{:06x}", rgb);
}

Color Color::mixed(Color other, double share) const {
  Color result;
  for (int i = 0; i < 3; ++i) {
    // A share outside 0 to 1 overshoots and is cut off here. Black and white at 0.5 give 127.5,
    // which rounds to 128, so "#808080".
    const double value = std::clamp(std::lerp(channel(i), other.channel(i), share), 0.0, 1.0);
    result.rgb = result.rgb << 8 | static_cast<std::uint32_t>(std::lround(value * 255));
  }
  return result;
}

}  // namespace vyx::content
