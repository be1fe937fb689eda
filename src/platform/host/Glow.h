#pragma once

#include "platform/host/Bitmap.h"

namespace vyx {

/// An outer glow: the picture's shape, blurred once and laid behind it. A high strength makes a solid outline.
struct Glow {
  /// 0xRRGGBB.
  std::uint32_t color = 0;
  double alpha = 1;
  /// The width of the blur in pixels, so the glow reaches about half as far.
  double blur = 6;
  double strength = 2;

  /// Gives the pixels of `area` their glow, which may reach beyond the area.
  void apply(Bitmap& bitmap, const Rect& area) const;
};

}  // namespace vyx
