/*
 * Joins a scroller to a layout group, which holds the added children and whose size after layout
 * is what can be scrolled.
 */
#include "platform/controls/scroll/ScrollContainer.h"

namespace vyx {

const PropertyList& ScrollContainer::classProperties() {
  static const PropertyList list(Scroller::classProperties(),
                                 {property<&ScrollContainer::layout, &ScrollContainer::setLayout>("layout")});
  return list;
}

void ScrollContainer::readjustLayout() {
  viewPort().readjustLayout();
  invalidate();
}

void ScrollContainer::addChildAt(const Ref<DisplayObject>& child, int /*index*/) {
  viewPort().addChild(child);
}

void ScrollContainer::validate() {
  // Passes an invalid view port on to the container, except during validation, when it would ask
  // for another round.
  if (viewPort().isInvalid() && !isValidating()) invalidate();
  Scroller::validate();
}

void ScrollContainer::layOutContent() {
  // The view size must be set before validating, and the resulting size read after.
  viewPort().setViewSize(viewSize());
  viewPort().validate();
  setContentSize(viewPort().actualSize());
}

void ScrollContainer::onChildResized() {
  invalidate();
}

}  // namespace vyx
