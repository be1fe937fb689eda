#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/display/render/BlendMode.h"

namespace vyx {

class Texture;

/// How triangles are filled. Those of one root texture, shader and sampling share a draw call.
struct Material {
  static constexpr std::size_t MAX_UNIFORMS = 20;

  const Texture* texture = nullptr;
  bool smoothing = true;
  /// Only for a texture that is no region of another.
  bool repeat = false;
  /// Null, or GLSL statements that last for the run. They return the fragment's premultiplied `vec4`, or discard it,
  /// from `texel` (white without a texture), `color`, `extra`, `uv`, the sampler `image` and `vec4 uniforms[5]`.
  const char* shader = nullptr;
  /// Travels with the vertices, so that it costs no draw call.
  std::array<float, 4> extra{};
  /// Triangles that have any get a draw call of their own.
  std::span<const float> uniforms;
  /// In place of the painter's blend mode. The colours are premultiplied.
  std::optional<BlendFactors> blendFactors;
};

}  // namespace vyx
