#include "platform/display/Button.h"

namespace vyx {
namespace {

/// How far a finger may stray from the button without ending the press.
constexpr double MAX_DRAG_DISTANCE = 50;

template <ButtonState State>
void setTextureOf(Button& button, const Ref<Texture>& texture) {
  button.setStateTexture(State, texture);
}

void setTextFormat(Button& button, const Ref<TextFormat>& format) {
  button.textFormat()->copyFrom(*format);
}

double unscaled(double size, double scale) {
  return scale != 0 ? size / std::abs(scale) : size;
}

}  // namespace

std::span<const std::string_view> enumNames(ButtonState /*type*/) {
  static constexpr std::string_view NAMES[] = {"up", "down", "over", "disabled"};
  return NAMES;
}

const PropertyList& Button::classProperties() {
  using B = Button;
  static const PropertyList list(DisplayObjectContainer::classProperties(),
                                 {
                                     property<&B::state, &B::setState>("state"),
                                     property<&B::enabled, &B::setEnabled>("enabled"),
                                     property<&B::upState, &B::setUpState>("upState"),
                                     property<nullptr, &setTextureOf<ButtonState::Down>>("downState"),
                                     property<nullptr, &setTextureOf<ButtonState::Over>>("overState"),
                                     property<nullptr, &setTextureOf<ButtonState::Disabled>>("disabledState"),
                                     property<&B::text, &B::setText>("text"),
                                     property<nullptr, &setTextFormat>("textFormat"),
                                     property<&B::color, &B::setColor>("color"),
                                     property<&B::scale9Grid, &B::setScale9Grid>("scale9Grid"),
                                     property<&B::alphaWhenDisabled, &B::setAlphaWhenDisabled>("alphaWhenDisabled"),
                                     property<&B::scaleWhenDown_>("scaleWhenDown"),
                                 });
  return list;
}

Button::Button(const Ref<Texture>& upState, std::string_view text) : textures_{upState}, body_(make<Image>(upState)) {
  contents_->addChild(body_);
  DisplayObjectContainer::addChildAt(contents_, 0);
  setText(text);
  setTouchGroup(true);
  setUseHandCursor(true);
  addEventListener(TouchEvent::TOUCH, bind([this](Event& event) { onTouch(event.as<TouchEvent>()); }));
}

void Button::setState(ButtonState state) {
  state_ = state;
  showState();
}

void Button::setEnabled(bool value) {
  if (std::exchange(enabled_, value) != value) setState(value ? ButtonState::Up : ButtonState::Disabled);
}

const Ref<Texture>& Button::stateTexture(ButtonState state) const {
  const Ref<Texture>& own = textures_[static_cast<std::size_t>(state)];
  return own ? own : textures_.front();
}

void Button::setStateTexture(ButtonState state, const Ref<Texture>& texture) {
  textures_[static_cast<std::size_t>(state)] = texture;
  body_->setTexture(stateTexture(state_));
}

void Button::setText(std::string_view text) {
  if (label_ || !text.empty()) label().setText(text);
}

TextField& Button::label() {
  if (!label_) {
    label_ = make<TextField>(body_->width(), body_->height());
    label_->setTouchable(false);
    label_->setAutoScale(true);
    contents_->addChild(label_);
  }
  return *label_;
}

void Button::setAlphaWhenDisabled(double value) {
  alphaWhenDisabled_ = value;
  if (state_ == ButtonState::Disabled) showState();
}

void Button::setWidth(double value) {
  body_->setWidth(unscaled(value, scaleX()));
  if (label_) label_->setWidth(body_->width());
}

void Button::setHeight(double value) {
  body_->setHeight(unscaled(value, scaleY()));
  if (label_) label_->setHeight(body_->height());
}

void Button::onTouch(TouchEvent& event) {
  if (!enabled_) return;
  const Touch* touch = event.getTouch(*this);
  if (!touch) return setState(ButtonState::Up);
  switch (touch->phase) {
    case TouchPhase::Hover: return setState(ButtonState::Over);
    case TouchPhase::Began:
      triggerBounds_ = getBounds(nullptr).inflated(MAX_DRAG_DISTANCE, MAX_DRAG_DISTANCE);
      return setState(ButtonState::Down);
    case TouchPhase::Moved:
      return setState(triggerBounds_.contains(touch->position) ? ButtonState::Down : ButtonState::Up);
    case TouchPhase::Stationary: return;
    case TouchPhase::Ended:
      if (state_ != ButtonState::Down) return;
      setState(ButtonState::Up);
      if (!touch->cancelled) dispatchEventWith(Event::TRIGGERED, true);
  }
}

void Button::showState() {
  body_->setTexture(stateTexture(state_));
  const double scale = state_ == ButtonState::Down ? scaleWhenDown_ : 1;
  contents_->setScale(scale);
  contents_->setPosition(Point(body_->width(), body_->height()) * ((1 - scale) / 2));
  contents_->setAlpha(state_ == ButtonState::Disabled ? alphaWhenDisabled_ : 1);
}

}  // namespace vyx
