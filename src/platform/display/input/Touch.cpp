/*
 * Records a target with its ancestors, target first, as a snapshot that later changes of parent do
 * not alter; a null target leaves it empty.
 */
#include "platform/display/input/Touch.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"

namespace vyx {

void Touch::setTarget(DisplayObject* target) {
  chain_.clear();
  for (DisplayObject* link = target; link; link = link->parent()) chain_.emplace_back(link);
}

bool Touch::isTouching(const DisplayObject& object) const {
  return std::ranges::any_of(chain_, [&object](const auto& link) { return link.get() == &object; });
}

}  // namespace vyx
