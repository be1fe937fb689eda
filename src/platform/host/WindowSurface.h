#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"

namespace vyx {

/// The window's drawing surface as the graphics driver keeps it between presents: whether the back buffer still holds
/// what was drawn into it, and whether a present can name the areas that changed.
class WindowSurface {
public:
  /// Of the context that is current. A driver that tells nothing of its buffers gets the plain swap.
  WindowSurface();

  /// How many presents ago the back buffer was drawn as it stands; 0 when its content is not known.
  int bufferAge() const;
  /// Presents the back buffer, of which only `changed` (pixels from the top left corner) differs from what the window
  /// shows. False when the driver offers nothing but the plain swap, which the caller then makes.
  bool swap(std::span<const Rect> changed, int bufferHeight) const;

private:
  using SwapWithDamage = unsigned (*)(void*, void*, const int*, int);

  void* display_ = nullptr;
  void* surface_ = nullptr;
  bool tellsAge_ = false;
  bool preserves_ = false;
  SwapWithDamage swapWithDamage_ = nullptr;
  /// Kept for its room.
  mutable std::vector<int> boxes_;
};

}  // namespace vyx
