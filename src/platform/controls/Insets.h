#pragma once

#include <algorithm>

#include "base/Geometry.h"

namespace vyx {

/// Room on four sides.
struct Insets {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;

  static constexpr Insets all(double room) { return {room, room, room, room}; }

  constexpr Point total() const { return {left + right, top + bottom}; }
  /// What is left of an area of that size.
  constexpr Rect inside(Point size) const {
    return {left, top, std::max(0.0, size.x - left - right), std::max(0.0, size.y - top - bottom)};
  }
  bool operator==(const Insets&) const = default;
};

namespace detail {

template <class Padded, double Insets::*Side>
double paddingSide(const Padded& padded) {
  return padded.padding().*Side;
}

template <class Padded, double Insets::*Side>
void setPaddingSide(Padded& padded, double room) {
  Insets padding = padded.padding();
  padding.*Side = room;
  padded.setPadding(padding);
}

template <class Padded>
void setAllPadding(Padded& padded, double room) {
  padded.setPadding(Insets::all(room));
}

}  // namespace detail

}  // namespace vyx

/// The entries of a property list for a class that has `padding()` and `setPadding(Insets)`.
#define VYX_PADDING_PROPERTIES(Class)                                                                      \
  property<nullptr, &detail::setAllPadding<Class>>("padding"), VYX_PADDING_SIDE(Class, top, "paddingTop"), \
      VYX_PADDING_SIDE(Class, right, "paddingRight"), VYX_PADDING_SIDE(Class, bottom, "paddingBottom"),    \
      VYX_PADDING_SIDE(Class, left, "paddingLeft")
#define VYX_PADDING_SIDE(Class, side, name) \
  property<&detail::paddingSide<Class, &Insets::side>, &detail::setPaddingSide<Class, &Insets::side>>(name)
