/*
 * Follows one finger for a gesture, fed by the touch processor's observers. A press on the target
 * claims the finger and resets the state to Possible; later moves go to the subclass, which
 * decides through setState. Ended and Failed release the finger, so the rest of that touch is
 * ignored.
 */
#include "platform/display/gestures/Gesture.h"

#include "platform/display/Display.h"
#include "platform/display/input/TouchProcessor.h"

namespace vyx {
namespace {

Point nativePosition(const Touch& touch) {
  return Display::toNative({touch.position.x, touch.position.y, 0, 0}).center();
}

}  // namespace

Gesture::Gesture(DisplayObject& target) : target_(&target) {
  TouchProcessor::observers().add(bind(&Gesture::onTouch));
}

void Gesture::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) letGo();
}

void Gesture::setState(State state) {
  state_ = state;
  // The finger is released before the subclass hears of it, so a letGo from inside onStateChange
  // does nothing.
  if (state == State::Ended || state == State::Failed) finger_.reset();
  onStateChange(state);
  if (state == State::Recognized) dispatchEventWith(RECOGNIZED);
}

bool Gesture::isTracking() const {
  return finger_ && target_ && target_->stage();
}

void Gesture::letGo() {
  if (finger_) setState(state_ == State::Possible ? State::Failed : State::Ended);
}

void Gesture::onFingerDown(const Touch& touch, const DisplayObject* hit) {
  // The same finger again means that its end was lost.
  if (finger_ == touch.id) letGo();
  if (!enabled_ || !hit || !target_ || !hit->isWithin(target_.get())) return;
  if (!finger_) {
    finger_ = touch.id;
    start_ = position_ = nativePosition(touch);
    state_ = State::Possible;
    onTouchBegin();
  } else if (state_ == State::Possible) {
    setState(State::Failed);
  }
}

void Gesture::onTouch(const Touch& touch, const DisplayObject* hit) {
  if (touch.phase == TouchPhase::Began) return onFingerDown(touch, hit);
  if (finger_ != touch.id) return;
  const Point position = nativePosition(touch);
  if (isTracking() && std::exchange(position_, position) != position) onTouchMove();
  // If the move has just failed the gesture, the finger is gone and letGo has no effect.
  if (touch.phase == TouchPhase::Ended || !isTracking()) letGo();
}

}  // namespace vyx
