/*
 * Stretches and moves controls by their distances from the edges or the middle of the available
 * room. The room is settled first, from the view or from where the children lie now; then each
 * control with layout data is sized, validated and placed, one axis independently of the other.
 */
#include "platform/controls/layout/AnchorLayout.h"

#include "platform/controls/Control.h"

namespace vyx {
namespace {

using Distance = std::optional<double>;

/// Where something of that length begins; nothing without an anchor.
Distance startFor(Distance before, Distance after, Distance offCentre, double length, double room) {
  // The first distance that is set wins. In a room of 300, a length of 100 begins at 180 with 20
  // after it, or at 110 when it is 10 off centre.
  if (before) return before;
  if (after) return room - *after - length;
  if (offCentre) return (room - length) / 2 + *offCentre;
  return std::nullopt;
}

void anchor(Control& control, const AnchorLayoutData& data, Point room) {
  if (data.left && data.right) control.setWidth(room.x - *data.left - *data.right);
  if (data.top && data.bottom) control.setHeight(room.y - *data.top - *data.bottom);
  // The new size has to be worked out before the bounds are read. With 10 at the left and 20 at
  // the right, a room of 300 gives a width of 270.
  control.validate();
  const Rect bounds = control.bounds();
  const Distance x = startFor(data.left, data.right, data.horizontalCenter, bounds.width, room.x);
  const Distance y = startFor(data.top, data.bottom, data.verticalCenter, bounds.height, room.y);
  // An axis without an anchor keeps its present place.
  placeBounds(control, {x.value_or(bounds.x), y.value_or(bounds.y)});
}

}  // namespace

Point AnchorLayout::layOut(std::span<const Ref<DisplayObject>> children, const ViewSize& view) {
  const Point extent = extentOf(children);
  const Point room(view.width.value_or(extent.x), view.height.value_or(extent.y));
  for (const auto& child : children) {
    auto* control = dynamic_cast<Control*>(child.get());
    if (control && control->layoutData()) anchor(*control, *control->layoutData(), room);
  }
  // Measured again, since anchoring may have moved or resized the children; those without layout
  // data count too.
  return extentOf(children);
}

}  // namespace vyx
