/*
 * Measures and moves objects by their bounds instead of their positions.
 */
#include "platform/controls/layout/GroupLayout.h"

#include <algorithm>

namespace vyx {

void placeBounds(DisplayObject& object, Point corner) {
  const Rect bounds = object.bounds();
  // The two may differ: with a position of 50 and bounds from 30, a corner at 10 needs a position
  // of 10 + 20 = 30.
  object.setPosition(corner + (object.position() - Point(bounds.x, bounds.y)));
}

Point extentOf(std::span<const Ref<DisplayObject>> objects) {
  Point extent;
  for (const auto& object : objects) {
    const Rect bounds = object->bounds();
    extent = {std::max(extent.x, bounds.right()), std::max(extent.y, bounds.bottom())};
  }
  return extent;
}

}  // namespace vyx
