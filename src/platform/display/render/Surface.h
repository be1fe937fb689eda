#pragma once

#include <cstdint>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "platform/display/render/Material.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// What triangles do to the stencil buffer. In any but the first they leave the colours alone.
enum class StencilPass {
  /// Nothing: they show where it equals the mask depth.
  None,
  /// Raise it where it equals the mask depth.
  Raise,
  /// Bring what lies above the mask depth back to it.
  Lower,
};

/// Where drawing goes, and what masks it there.
struct Surface {
  /// Null for the back buffer.
  Ref<Texture> texture;
  int width = 0;
  int height = 0;
  /// Whole pixels from the top left corner.
  Rect clip;
  int maskDepth = 0;
  StencilPass stencilPass = StencilPass::None;
  bool paints = true;
};

/// A vertex as the GPU takes it: placed in the target's pixels and sampling the root texture.
struct GpuVertex {
  float x;
  float y;
  float u;
  float v;
  std::uint32_t argb;
};

/// What a draw call's triangles have in common.
struct DrawKey {
  Texture* root = nullptr;
  const char* shader = nullptr;
  BlendFactors blending{};
  bool smoothing = true;
  bool repeat = false;

  bool operator==(const DrawKey&) const = default;
};

}  // namespace vyx
