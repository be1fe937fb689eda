#pragma once

#include "platform/controls/button/Toggle.h"
#include "platform/display/render/ColorOffsetStyle.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// A toggle of two textures, which lightens while it is pressed.
class ToggleButton : public Toggle {
public:
  VYX_PROPERTIES;

  ToggleButton();

  const Ref<Texture>& defaultTexture() const { return defaultTexture_; }
  void setDefaultTexture(const Ref<Texture>& texture);
  const Ref<Texture>& selectedTexture() const { return selectedTexture_; }
  void setSelectedTexture(const Ref<Texture>& texture);
  /// Added to each channel of the unselected skin at rest, from the next change of state on.
  double defaultColorOffset() const { return defaultColorOffset_; }
  void setDefaultColorOffset(double offset) { defaultColorOffset_ = offset; }

  /// Each tap flips the selection and reports the new one. Switch `isToggle` off first, or that flips it back.
  void setToggleChangeCallback(Callback<void(bool)> callback);
  /// Keeps its touches from a button around it.
  void setStopPropagation(bool value) { stopPropagate_ = value; }

protected:
  void changeState(State state) override;

private:
  Ref<Texture> defaultTexture_;
  Ref<Texture> selectedTexture_;
  Ref<ColorOffsetStyle> defaultColorStyle_ = make<ColorOffsetStyle>();
  Ref<ColorOffsetStyle> selectedColorStyle_ = make<ColorOffsetStyle>();
  double defaultColorOffset_ = 0;
  bool stopPropagate_ = false;
};

}  // namespace vyx
