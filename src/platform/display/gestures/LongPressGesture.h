#pragma once

#include "platform/display/animation/DelayedCall.h"
#include "platform/display/gestures/Gesture.h"

namespace vyx {

/// Recognised when a finger has rested long enough; it then changes with each move. It fails when the finger is lifted
/// early, leaves the slop or is joined by another.
class LongPressGesture : public Gesture {
public:
  static constexpr int DEFAULT_DURATION = 1000;

  /// In milliseconds.
  explicit LongPressGesture(DisplayObject& target, int minPressDuration = DEFAULT_DURATION);

protected:
  void onTouchBegin() override;
  void onTouchMove() override;

private:
  void onTimer();

  int minPressDuration_;
  Ref<DelayedCall> timer_;
};

}  // namespace vyx
