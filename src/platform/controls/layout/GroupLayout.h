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
void placeBounds(DisplayObject& object, Point corner);
/// The rightmost and the lowest edge of their bounds, and at least 0.
Point extentOf(std::span<const Ref<DisplayObject>> objects);

}  // namespace vyx
