/*
 * Turns the end of a touch on the area into one call of the armed callback.
 */
#include "scene/quest/result/ResultTouchField.h"

#include "platform/display/input/TouchEvent.h"

namespace vyx {

ResultTouchField::ResultTouchField(Ref<Sprite> area) : area_(std::move(area)) {
  area_->addEventListener(TouchEvent::TOUCH, bind(&ResultTouchField::onTouch));
}

void ResultTouchField::onTouch(Event& event) {
  if (!callback_ || !event.as<TouchEvent>().getTouch(*area_, TouchPhase::Ended)) return;
  // Emptied before the call, so that a callback which arms the field again keeps its new one.
  const Action callback = std::exchange(callback_, {});
  callback();
}

void ResultTouchField::onDispose() {
  area_->removeEventListener(TouchEvent::TOUCH, bind(&ResultTouchField::onTouch));
  callback_ = {};
  Object::onDispose();
}

}  // namespace vyx
