#pragma once

#include <algorithm>
#include <cstdint>

#include "base/Geometry.h"

namespace vyx {

using VertexIndex = std::uint16_t;

/// A corner of a triangle. `u` and `v` run from 0 to 1 over the texture's own pixels, be it a region of an atlas.
struct Vertex {
  static constexpr std::uint32_t WHITE = 0xFFFFFF;
  /// The most that one mesh can have.
  static constexpr std::size_t MAX_COUNT = 65532;

  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  /// Not premultiplied.
  std::uint32_t color = WHITE;
  float alpha = 1;

  static constexpr Vertex at(Point position, Point texCoords = {}, std::uint32_t color = WHITE, double alpha = 1) {
    return {static_cast<float>(position.x),
            static_cast<float>(position.y),
            static_cast<float>(texCoords.x),
            static_cast<float>(texCoords.y),
            color,
            static_cast<float>(alpha)};
  }
  constexpr Point position() const { return {x, y}; }
  constexpr Point texCoords() const { return {u, v}; }
};

/// 0xRRGGBB of channels from 0 to 1.
inline std::uint32_t packColor(float red, float green, float blue) {
  // Rounds by counting half steps: the library's rounding would be a call for each particle.
  const auto byte = [](float channel) {
    return (static_cast<int>(std::min(std::max(0.0F, channel), 1.0F) * 510) + 1) / 2;
  };
  return static_cast<std::uint32_t>(byte(red) << 16 | byte(green) << 8 | byte(blue));
}

/// The two triangles of four corners in the order top left, top right, bottom left, bottom right.
inline constexpr VertexIndex QUAD_INDICES[] = {0, 1, 2, 1, 3, 2};

}  // namespace vyx
