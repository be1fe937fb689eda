/*
 * Follows one touch at a time and turns it into a state, a skin and, on release inside, a tap.
 * `onButtonTouch` and `rest` choose the state, and `changeState` invalidates the control. `draw`
 * then measures the label and skin and shows the skin for that state, while `render` scales the
 * picture during a press.
 */
#include "platform/controls/button/ControlButton.h"

#include <algorithm>

#include "platform/controls/layout/GroupLayout.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

constexpr double PLAIN_FONT_SIZE = 24;

}  // namespace

const PropertyList& ControlButton::classProperties() {
  using B = ControlButton;
  static const PropertyList list(Control::classProperties(),
                                 {
                                     property<&B::label, &B::setLabel>("label"),
                                     property<&B::labelFormat, &B::setLabelFormat>("labelFormat"),
                                     property<&B::defaultSkin, &B::setDefaultSkin>("defaultSkin"),
                                     property<&B::downSkin, &B::setDownSkin>("downSkin"),
                                     property<&B::scaleWhenDown, &B::setScaleWhenDown>("scaleWhenDown"),
                                     VYX_PADDING_PROPERTIES(B),
                                 });
  return list;
}

ControlButton::ControlButton() {
  setUseHandCursor(true);
  addEventListener(TouchEvent::TOUCH, bind(&ControlButton::onButtonTouch));
  // A button taken away in mid-press would otherwise come back still down, with an old touch id.
  addEventListener(Event::REMOVED_FROM_STAGE, bind(&ControlButton::rest));
}

void ControlButton::setIsEnabled(bool value) {
  if (value == isEnabled()) return;
  Control::setIsEnabled(value);
  setUseHandCursor(value);
  rest();
}

void ControlButton::setLabelFormat(const Ref<TextFormat>& format) {
  if (labelFormat_.set(format)) invalidate();
}

void ControlButton::setPadding(const Insets& padding) {
  if (padding_.set(padding)) invalidate();
}

void ControlButton::setSkin(ControlSkin& slot, const Ref<DisplayObject>& skin) {
  if (!slot.set(*this, skin)) return;
  // Hidden until `draw` picks it; otherwise a new down skin would show together with the resting
  // one.
  slot.setVisible(false);
  invalidate();
}

void ControlButton::changeState(State state) {
  change(state_, state);
}

void ControlButton::rest() {
  touchId_.reset();
  const State state = isEnabled() ? State::Up : State::Disabled;
  // Overrides of `changeState` are thus not called from here when the state stays the same.
  if (state != state_) changeState(state);
}

void ControlButton::trigger() {
  dispatchEventWith(Event::TRIGGERED);
}

void ControlButton::onButtonTouch(Event& event) {
  if (!isEnabled()) return;
  const auto& touches = event.as<TouchEvent>();
  if (const Touch* began = touches.getTouch(*this, TouchPhase::Began)) touchId_ = began->id;
  if (!touchId_) return;
  // Later phases are read for the remembered finger, so a second one moving elsewhere does not
  // disturb the press.
  const Touch* touch = touches.getTouch(*this, {}, touchId_);
  if (!touch || touch->phase == TouchPhase::Hover) return rest();

  // Sliding off the rectangle lifts the button and sliding back presses it again; a release
  // outside or a cancelled touch is no tap.
  const bool holds = !touch->cancelled && ownArea().contains(touch->getLocation(*this));
  if (touch->phase == TouchPhase::Ended) {
    // Comes before `trigger`, so listeners find the button up and the touch forgotten, even if
    // they disable or remove it.
    rest();
    if (holds) trigger();
  } else if (holds != (state_ == State::Down)) {
    changeState(holds ? State::Down : State::Up);
  }
}

/// Gives the size that the label needs.
Point ControlButton::refreshLabel() {
  // No field is made until there is a text; once made, it stays and is merely emptied.
  if (!labelField_ && label_.empty()) return {};
  if (!labelField_) {
    labelField_ = make<TextField>(0, 0, "", make<TextFormat>("std", PLAIN_FONT_SIZE, Vertex::WHITE));
    labelField_->setAutoSize(TextAutoSize::BothDirections);
    addChild(labelField_);
  }
  if (labelFormat()) labelField_->setFormat(labelFormat());
  labelField_->setText(label_);
  return {labelField_->width(), labelField_->height()};
}

void ControlButton::draw() {
  const Point text = refreshLabel();
  const Point needed = text + padding().total();
  const Point natural = restingSkin().naturalSize();
  // A label of 100 by 30 with padding 10 all round needs 120 by 50; with a skin of 80 by 60 the
  // button measures 120 by 60.
  setMeasuredSize({std::max(natural.x, needed.x), std::max(natural.y, needed.y)});

  const ControlSkin& skin = state_ == State::Down && downSkin_ ? downSkin_ : restingSkin();
  // The former skin may have been destroyed or moved to another parent since, and is hidden only
  // while it is still a child here.
  if (shownSkin_ && skin.object() != shownSkin_.get() && shownSkin_->parent() == this) shownSkin_->setVisible(false);
  shownSkin_ = skin.object();
  skin.setVisible(true);
  skin.place(ownArea());
  if (labelField_) placeBounds(*labelField_, padding().inside(actualSize()).center() - text * 0.5);
}

void ControlButton::render(Painter& painter) {
  const Painter::SavedState saved(painter);
  if (state_ == State::Down) {
    const double scale = scaleWhenDown();
    // Keeps the middle in place: at scale 0.9 a button of 200 by 60 is shifted by 10 and 3. The
    // touch area is not affected, as only the painter is transformed.
    const Point corner = actualSize() * ((1 - scale) / 2);
    painter.transform(Matrix::scaling(scale, scale).then(Matrix::translation(corner.x, corner.y)));
  }
  Control::render(painter);
}

}  // namespace vyx
