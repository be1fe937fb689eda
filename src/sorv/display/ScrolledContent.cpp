/*
 * Climbs from the parent and returns the first of two ancestors whose own parent is a `Scroller`,
 * or else null.
 */
#include "sorv/display/ScrolledContent.h"

#include "platform/controls/scroll/Scroller.h"

namespace vyx {

DisplayObject* scrolledContentAround(const DisplayObject& object) {
  DisplayObject* content = object.parent();
  for (int level = 0; content && level < 2; ++level, content = content->parent()) {
    if (dynamic_cast<Scroller*>(content->parent())) return content;
  }
  return nullptr;
}

}  // namespace vyx
