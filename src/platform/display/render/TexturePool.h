#pragma once

#include <vector>

#include "platform/display/texture/RenderTexture.h"

namespace vyx {

/// Scratch textures of a pixel to a point, so that a filter makes none from frame to frame.
class TexturePool {
public:
  /// Sides are rounded up to this, so that a moving object keeps its textures.
  static constexpr int GRANULARITY = 32;

  /// A transparent texture of at least that size. It is back in the pool when nothing else refers to it.
  Ref<RenderTexture> borrow(double width, double height);
  /// Frees those that nobody has borrowed since the last call.
  void trim();

private:
  struct Entry {
    Ref<RenderTexture> texture;
    bool used;
  };

  std::vector<Entry> entries_;
};

}  // namespace vyx
