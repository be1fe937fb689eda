/*
 * Finds an element's layout data by object identity, and records an element's pose.
 */
#include "layout/BuiltLayout.h"

#include <algorithm>

namespace vyx {

const Json& BuiltLayout::dataOf(const DisplayObject& element) const {
  // Static, because the caller gets a reference that must outlive the call.
  static const Json none;
  const auto found = std::ranges::find_if(params, [&](const Entry& entry) { return entry.element == &element; });
  return found != params.end() ? found->data : none;
}

BuiltLayout::Pose BuiltLayout::poseOf(const DisplayObject& element) {
  // The order must match `POSE_PROPERTIES`.
  return {element.x(), element.y(), element.rotation(), element.scaleX(), element.scaleY(), element.alpha()};
}

}  // namespace vyx
