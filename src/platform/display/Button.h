#pragma once

#include <array>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/display/text/TextField.h"

namespace vyx {

enum class ButtonState { Up, Down, Over, Disabled };

std::span<const std::string_view> enumNames(ButtonState type);

/// A texture with an optional label, which dispatches a bubbling `Event::TRIGGERED` when a press ends on it.
class Button : public DisplayObjectContainer {
public:
  VYX_PROPERTIES;

  explicit Button(const Ref<Texture>& upState, std::string_view text = {});

  ButtonState state() const { return state_; }
  /// Stores the state and calls `showState`.
  void setState(ButtonState state);
  bool enabled() const { return enabled_; }
  /// A change leads to the state `Up` or `Disabled`.
  void setEnabled(bool value);

  /// The up state's texture stands in for one that is not set.
  const Ref<Texture>& stateTexture(ButtonState state) const;
  void setStateTexture(ButtonState state, const Ref<Texture>& texture);
  const Ref<Texture>& upState() const { return stateTexture(ButtonState::Up); }
  void setUpState(const Ref<Texture>& texture) { setStateTexture(ButtonState::Up, texture); }

  std::string text() const { return label_ ? label_->text() : std::string(); }
  void setText(std::string_view text);
  /// Changes to it take effect.
  const Ref<TextFormat>& textFormat() { return label().format(); }

  /// The body's tint and grid.
  virtual std::uint32_t color() const { return body_->color(); }
  virtual void setColor(std::uint32_t color) { body_->setColor(color); }
  virtual const std::optional<Rect>& scale9Grid() const { return body_->scale9Grid(); }
  virtual void setScale9Grid(std::optional<Rect> grid) { body_->setScale9Grid(grid); }

  double alphaWhenDisabled() const { return alphaWhenDisabled_; }
  void setAlphaWhenDisabled(double value);
  double scaleWhenDown() const { return scaleWhenDown_; }
  void setScaleWhenDown(double value) { scaleWhenDown_ = value; }

  /// These size the body and the label, and leave the button's own scale alone.
  void setWidth(double value) override;
  void setHeight(double value) override;
  Cursor cursor() const override { return enabled_ ? DisplayObjectContainer::cursor() : Cursor::AUTO; }

protected:
  virtual void onTouch(TouchEvent& event);
  /// Gives the button the look of its state.
  virtual void showState();

  /// Holds the body and the label.
  const Ref<Sprite>& contents() const { return contents_; }
  const Ref<Image>& body() const { return body_; }
  /// The part of the stage in which the present press survives.
  const Rect& triggerBounds() const { return triggerBounds_; }
  void setTriggerBounds(const Rect& bounds) { triggerBounds_ = bounds; }

private:
  TextField& label();

  std::array<Ref<Texture>, 4> textures_;
  Ref<Sprite> contents_ = make<Sprite>();
  Ref<Image> body_;
  Ref<TextField> label_;
  Rect triggerBounds_;
  ButtonState state_ = ButtonState::Up;
  double alphaWhenDisabled_ = 0.5;
  double scaleWhenDown_ = 0.9;
  bool enabled_ = true;
};

}  // namespace vyx
