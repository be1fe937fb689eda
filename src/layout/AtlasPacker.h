#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace vyx {

/// A named picture's place in an atlas, in pixels.
struct PackedRegion {
  std::string textureName;
  Rect area;
};

/// Hands out places on a sheet. Each is cut from the corner of the first free rectangle that is large enough.
class AtlasPacker {
public:
  AtlasPacker(double width, double height) : free_{Rect(0, 0, width, height)} {}

  /// Moves the rectangle to its place; false when there is none.
  bool place(Rect& area);

private:
  /// The free leaves of the tree of cuts, in the order in which a walk of that tree meets them.
  std::vector<Rect> free_;
};

}  // namespace vyx
