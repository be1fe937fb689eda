#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Event.h"
#include "platform/display/input/Touch.h"

namespace vyx {

/// Bubbles from the target of each touch that has changed; an object hears of a batch once. It also goes to an object
/// that the mouse has just left, which then finds no touch of its own in it.
class TouchEvent : public Event {
public:
  static constexpr std::string_view TOUCH = "touch";

  explicit TouchEvent(std::span<const Ref<Touch>> touches) : Event(TOUCH, true), touches_(touches) {}

  /// All that are down or hovering, on whatever object.
  std::span<const Ref<Touch>> touches() const { return touches_; }
  /// The first touch on the object or inside it, of that phase and id if given; null when there is none.
  Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = {}, std::optional<int> id = {}) const;
  std::vector<Touch*> getTouches(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
  /// Whether a touch on the object goes on, or hovers over it.
  bool interactsWith(const DisplayObject& object) const;

private:
  std::span<const Ref<Touch>> touches_;
};

}  // namespace vyx
