#include "platform/display/gestures/Gesture.h"

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/host/Input.h"

namespace vyx {
namespace {

/// One hit test for all gestures, before any of their hooks can change the display.
struct Feed : Object {
  Feed() { Input::onPointer().add(bind(&Feed::onPointer)); }

  void onPointer(const PointerInput& pointer) {
    const bool began = pointer.phase == PointerInput::BEGAN;
    gestures(pointer, began ? Display::stage().hitTest(Display::fromNative(pointer.position)) : nullptr);
  }

  CallbackList<const PointerInput&, const DisplayObject*> gestures;
};

}  // namespace

Gesture::Gesture(DisplayObject& target) : target_(&target) {
  runLong<Feed>().gestures.add(bind(&Gesture::onPointer));
}

void Gesture::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) letGo();
}

void Gesture::setState(State state) {
  state_ = state;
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

void Gesture::onFingerDown(const PointerInput& pointer, const DisplayObject* hit) {
  // The same finger again means that its end was lost.
  if (finger_ == pointer.id) letGo();
  if (!enabled_ || !hit || !target_ || !hit->isWithin(target_.get())) return;
  if (!finger_) {
    finger_ = pointer.id;
    start_ = position_ = pointer.position;
    state_ = State::Possible;
    onTouchBegin();
  } else if (state_ == State::Possible) {
    setState(State::Failed);
  }
}

void Gesture::onPointer(const PointerInput& pointer, const DisplayObject* hit) {
  if (pointer.phase == PointerInput::BEGAN) return onFingerDown(pointer, hit);
  if (finger_ != pointer.id) return;
  const bool isDown = pointer.phase == PointerInput::MOVED;
  const bool hasPosition = isDown || pointer.phase == PointerInput::ENDED;
  if (hasPosition && isTracking() && std::exchange(position_, pointer.position) != pointer.position) onTouchMove();
  if (!isDown || !isTracking()) letGo();
}

}  // namespace vyx
