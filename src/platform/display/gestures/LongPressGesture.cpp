/*
 * Starts a timer at each touch and recognises the press if the gesture is still Possible when it
 * fires.
 */
#include "platform/display/gestures/LongPressGesture.h"

#include "platform/display/animation/Juggler.h"

namespace vyx {

LongPressGesture::LongPressGesture(DisplayObject& target, int minPressDuration)
    : Gesture(target), minPressDuration_(minPressDuration) {}

void LongPressGesture::onTouchBegin() {
  // A timer left from an earlier touch would otherwise fire during this one and recognise it too
  // soon.
  Juggler::global().remove(timer_);
  timer_ = Juggler::global().delayCall(bind(&LongPressGesture::onTimer), minPressDuration_ / 1000.0);
}

void LongPressGesture::onTouchMove() {
  if (state() != State::Possible) {
    setState(State::Changed);
  } else if (offset().length() > SLOP) {
    setState(State::Failed);
  }
}

void LongPressGesture::onTimer() {
  if (state() == State::Possible) setState(isTracking() ? State::Recognized : State::Failed);
}

}  // namespace vyx
