/*
 * Keeps one picture as the rearmost child of its owner and stretches it to an area, remembering
 * the size it had on arrival.
 */
#include "platform/controls/ControlSkin.h"

#include "platform/controls/layout/GroupLayout.h"

namespace vyx {

bool ControlSkin::set(DisplayObjectContainer& owner, const Ref<DisplayObject>& object) {
  const Ref<DisplayObject> former = *object_;
  // A style that may not override the owner's choice ends here, before the owner's children are
  // touched.
  if (!object_.set(object)) return false;
  owner.removeChild(former);
  // Read now, because `place` will overwrite the picture's width and height.
  naturalSize_ = object ? Point(object->width(), object->height()) : Point();
  // Past any override, which would take the skin for content.
  if (object) owner.DisplayObjectContainer::addChildAt(object, 0);
  return true;
}

void ControlSkin::place(const Rect& area) const {
  if (!object()) return;
  DisplayObject& picture = *object();
  if (picture.width() != area.width) picture.setWidth(area.width);
  if (picture.height() != area.height) picture.setHeight(area.height);
  placeBounds(picture, {area.x, area.y});
}

void ControlSkin::setVisible(bool visible) const {
  if (object()) object()->setVisible(visible);
}

}  // namespace vyx
