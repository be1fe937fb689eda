#pragma once

#include <optional>
#include <span>

#include "platform/display/DisplayObject.h"

namespace vyx {

/// The room that a layout is given. A side that is left open takes what the content needs.
struct ViewSize {
  std::optional<double> width;
  std::optional<double> height;

  bool operator==(const ViewSize&) const = default;
};

/// A rule that places the children of a group. Every change dispatches `Event::CHANGE`.
class GroupLayout : public Element {
public:
  /// Gives the size of the content.
  virtual Point layOut(std::span<const Ref<DisplayObject>> children, const ViewSize& view) = 0;

protected:
  template <class T>
  void change(T& field, const T& value) {
    if (std::exchange(field, value) != value) dispatchEventWith(Event::CHANGE);
  }
};

/// Moves an object so that its bounds begin at that point of its parent.
inline void placeBounds(DisplayObject& object, Point corner) {
  const Rect bounds = object.bounds();
  object.setPosition(object.position() + corner - Point(bounds.x, bounds.y));
}

}  // namespace vyx
