/*
 * Lays a transparent quad over the stage that takes touches just while a callback is set and its
 * tap is not yet spent. A touch that begins on it switches the field off, triggers the object
 * beneath and then runs the callback; setTriggerable has to be called again for the next tap.
 */
#include "scene/quest/ui/TouchableFieldUI.h"

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/input/TouchEvent.h"
#include "scene/quest/QuestSceneControl.h"
#include "scene/quest/QuestUILayer.h"

namespace vyx {

TouchableFieldUI::TouchableFieldUI(QuestSceneControl* control, const Ref<Sprite>& parent) : control(control) {
  const Stage& stage = Display::stage();
  field = make<Quad>(stage.stageWidth(), stage.stageHeight());
  field->setAlpha(0);
  field->setTouchable(false);
  field->addEventListener(TouchEvent::TOUCH, bind(&TouchableFieldUI::onTouch));
  if (parent) {
    parent->addChild(field);
  } else if (control) {
    control->getUILayer().getFrontestContainer()->addChildAt(field, 0);
  }
}

void TouchableFieldUI::setTriggerable(Action callback) {
  triggered = std::move(callback);
  field->setTouchable(static_cast<bool>(triggered));
}

void TouchableFieldUI::setHeight(double height) {
  field->setHeight(height);
}

void TouchableFieldUI::onTouch(Event& event) {
  const Touch* touch = event.as<TouchEvent>().getTouch(*field, TouchPhase::Began);
  if (!touch || !triggered) return;
  field->setTouchable(false);
  // The field no longer catches touches, so the hit is whatever lies beneath it.
  Stage& stage = Display::stage();
  DisplayObject* beneath = stage.hitTest(touch->position);
  // No hit, or the stage itself, means empty ground: nothing is pressed, yet the callback still
  // runs.
  if (beneath && beneath != &stage) {
    beneath->dispatchEventWith(Event::TRIGGERED, true);
  }
  // A copy, because the callback may call setTriggerable and replace the member while it is
  // running.
  const Action callback = triggered;
  callback();
}

void TouchableFieldUI::dispose() {
  control = nullptr;
  triggered = {};
  field->removeFromParent();
  field->dispose();
}

}  // namespace vyx
