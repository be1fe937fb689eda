/*
 * Arranges children by an optional layout and takes its own size from the result. Changes to the
 * children, the layout or a child's size merely invalidate the group; `draw` then does the
 * measuring and arranging in one go.
 */
#include "platform/controls/LayoutGroup.h"

#include <algorithm>

namespace vyx {

const PropertyList& LayoutGroup::classProperties() {
  static const PropertyList list(Control::classProperties(),
                                 {property<&LayoutGroup::layout, &LayoutGroup::setLayout>("layout")});
  return list;
}

void LayoutGroup::setLayout(const Ref<GroupLayout>& layout) {
  // Without this, a replaced layout that lives on elsewhere would keep invalidating the group.
  if (layout_) layout_->removeEventListener(Event::CHANGE, bind(&LayoutGroup::readjustLayout));
  layout_ = layout;
  if (layout_) layout_->addEventListener(Event::CHANGE, bind(&LayoutGroup::readjustLayout));
  invalidate();
}

void LayoutGroup::addChildAt(const Ref<DisplayObject>& child, int index) {
  invalidate();
  Control::addChildAt(child, index);
}

Ref<DisplayObject> LayoutGroup::removeChildAt(int index, bool dispose) {
  invalidate();
  return Control::removeChildAt(index, dispose);
}

void LayoutGroup::setChildIndex(const Ref<DisplayObject>& child, int index) {
  // The order matters to a layout alone; the extent of unarranged children stays the same.
  if (layout_) invalidate();
  Control::setChildIndex(child, index);
}

void LayoutGroup::swapChildrenAt(int first, int second) {
  if (layout_) invalidate();
  Control::swapChildrenAt(first, second);
}

void LayoutGroup::onChildResized() {
  invalidate();
}

void LayoutGroup::draw() {
  // By index, since a child's listeners may change the list.
  for (int i = 0; i < numChildren(); ++i) {
    if (auto* control = dynamic_cast<Control*>(children()[i].get())) control->validate();
  }
  // An explicit side wins over the scroller's view.
  const ViewSize view{explicitWidth() ? explicitWidth() : view_.width,
                      explicitHeight() ? explicitHeight() : view_.height};
  const Point size = layout_ ? layout_->layOut(std::vector(children()), view) : extentOf(children());
  // Content 80 wide in a view of 100 measures 100; content 130 wide measures 130.
  setMeasuredSize({std::max(size.x, view.width.value_or(0)), std::max(size.y, view.height.value_or(0))});
}

}  // namespace vyx
