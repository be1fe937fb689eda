#pragma once

#include "base/Event.h"
#include "base/Geometry.h"

namespace vyx {

/// Bubbles from the object under the mouse. Whoever scrolls by it stops it.
class WheelEvent : public Event {
public:
  static constexpr std::string_view WHEEL = "wheel";

  WheelEvent(Point position, Point delta) : Event(WHEEL, true), position(position), delta(delta) {}

  /// On the stage.
  const Point position;
  /// In notches; positive to the right and downward.
  const Point delta;
};

}  // namespace vyx
