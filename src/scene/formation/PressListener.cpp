/*
 * Turns the states of a long press gesture into integer reports for one callback: the touch
 * itself, then its recognition or its cancelling.
 */
#include "scene/formation/PressListener.h"

#include <algorithm>

namespace vyx {

PressListener::PressListener(DisplayObject& target, Report callback, int time)
    : LongPressGesture(target, std::max(1, time)), callback_(std::move(callback)) {}

void PressListener::onTouchBegin() {
  LongPressGesture::onTouchBegin();
  callback_(BEGAN);
}

void PressListener::onStateChange(State state) {
  if (state == State::Recognized) return callback_(LONG_PRESS);
  // A change to `Possible` is left unreported.
  if (state != State::Possible) callback_(CANCEL);
}

void PressListener::onDispose() {
  callback_ = nullptr;
  LongPressGesture::onDispose();
}

}  // namespace vyx
