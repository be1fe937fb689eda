/*
 * Draws a toggle as a track with a thumb on it. A change of the selection invalidates the control,
 * and the next draw puts the thumb at the other end.
 */
#include "platform/controls/button/ToggleSwitch.h"

#include "platform/display/Quad.h"

namespace vyx {
namespace {

constexpr double THUMB_SIDE = 30;
constexpr double TRACK_WIDTH = 70;
constexpr std::uint32_t TRACK_COLOR = 0x333333;

}  // namespace

const PropertyList& ToggleSwitch::classProperties() {
  static const PropertyList list(Toggle::classProperties(),
                                 {property<&ToggleSwitch::thumbSkin, &ToggleSwitch::setThumbSkin>("thumbSkin")});
  return list;
}

ToggleSwitch::ToggleSwitch() {
  // Stays in force until the constructor ends, so it has to come before both skins are set.
  const Styling replaceable;
  setThumbSkin(make<Quad>(THUMB_SIDE, THUMB_SIDE));
  setDefaultSkin(make<Quad>(TRACK_WIDTH, THUMB_SIDE, TRACK_COLOR));
}

void ToggleSwitch::draw() {
  Toggle::draw();
  if (!thumb_) return;
  const Point size = thumb_.naturalSize();
  // With the default skins at their own size, the thumb goes from 0 to 70 - 30 = 40; across, it is
  // centred.
  thumb_.place({isSelected() ? actualWidth() - size.x : 0, (actualHeight() - size.y) / 2, size.x, size.y});
  thumb_.setVisible(true);
  addChild(thumb_.object());
}

}  // namespace vyx
