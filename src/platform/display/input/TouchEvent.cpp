/*
 * Answers an object's questions about the touches of an event, by looking for the object in each
 * touch's recorded chain. A touch on a child therefore counts for its ancestors as well.
 */
#include "platform/display/input/TouchEvent.h"

#include <algorithm>

namespace vyx {
namespace {

bool matches(const Touch& touch, const DisplayObject& object, std::optional<TouchPhase> phase) {
  return (!phase || touch.phase == phase) && touch.isTouching(object);
}

}  // namespace

Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase, std::optional<int> id) const {
  // A mouse that rests on the object must not hide a finger from it.
  Touch* hovering = nullptr;
  for (const auto& touch : touches_) {
    if ((id && touch->id != id) || !matches(*touch, object, phase)) continue;
    // A finger or a pressed mouse wins at once; a hovering touch is only remembered, and returned
    // if nothing better follows.
    if (touch->phase != TouchPhase::Hover) return touch.get();
    hovering = touch.get();
  }
  return hovering;
}

std::vector<Touch*> TouchEvent::getTouches(const DisplayObject& object, std::optional<TouchPhase> phase) const {
  std::vector<Touch*> found;
  for (const auto& touch : touches_) {
    if (matches(*touch, object, phase)) found.push_back(touch.get());
  }
  return found;
}

bool TouchEvent::interactsWith(const DisplayObject& object) const {
  return std::ranges::any_of(touches_, [&object](const auto& touch) {
    // An ended touch is still in the list while its event is sent, so it has to be left out here.
    return touch->phase != TouchPhase::Ended && touch->isTouching(object);
  });
}

}  // namespace vyx
