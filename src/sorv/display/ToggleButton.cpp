/*
 * Shows one of two textures, chosen by the selection, and marks a press by brightness alone. Each
 * setter wraps its texture in an image that carries one of the button's two colour styles. Those
 * styles live as long as the button, so changeState only rewrites their offsets and never touches
 * the images.
 */
#include "sorv/display/ToggleButton.h"

#include "platform/display/Image.h"
#include "platform/display/input/TouchEvent.h"

namespace vyx {
namespace {

constexpr double PRESSED_OFFSET = 0.15;

Ref<Image> skinOf(const Ref<Texture>& texture, const Ref<ColorOffsetStyle>& style) {
  if (!texture) return nullptr;
  auto image = make<Image>(texture);
  image->setStyle(style);
  return image;
}

void lighten(ColorOffsetStyle& style, double offset) {
  style.setTo(offset, offset, offset);
}

}  // namespace

const PropertyList& ToggleButton::classProperties() {
  using T = ToggleButton;
  static const PropertyList list(Toggle::classProperties(),
                                 {
                                     property<&T::defaultTexture, &T::setDefaultTexture>("defaultTexture"),
                                     property<&T::selectedTexture, &T::setSelectedTexture>("selectedTexture"),
                                     property<&T::defaultColorOffset_>("defaultColorOffset"),
                                 });
  return list;
}

ToggleButton::ToggleButton() {
  // A scale of 1 keeps the button's size under the finger.
  setScaleWhenDown(1);
  setDownSkin(nullptr);
  addEventListener(TouchEvent::TOUCH, bind([this](Event& event) {
                     // The flag is read at every touch, so it may change at any time.
                     if (stopPropagate_) event.stopPropagation();
                   }));
}

void ToggleButton::setDefaultTexture(const Ref<Texture>& texture) {
  defaultTexture_ = texture;
  setDefaultSkin(skinOf(texture, defaultColorStyle_));
}

void ToggleButton::setSelectedTexture(const Ref<Texture>& texture) {
  selectedTexture_ = texture;
  setDefaultSelectedSkin(skinOf(texture, selectedColorStyle_));
}

void ToggleButton::setToggleChangeCallback(Callback<void(bool)> callback) {
  addEventListener(Event::TRIGGERED, bind([this, callback = std::move(callback)] {
                     setIsSelected(!isSelected());
                     callback(isSelected());
                   }));
}

void ToggleButton::changeState(State state) {
  Toggle::changeState(state);
  // The pressed offset replaces the resting one and is not added to it: with a default of 0.05, a
  // press shows 0.15, not 0.2.
  lighten(*defaultColorStyle_, state == State::Down ? PRESSED_OFFSET : defaultColorOffset_);
  // Both styles are written whichever skin shows, so a change of selection finds its skin already
  // in the right shade.
  lighten(*selectedColorStyle_, state == State::Down ? PRESSED_OFFSET : 0);
}

}  // namespace vyx
