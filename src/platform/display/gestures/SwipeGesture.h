#pragma once

#include <cstdint>

#include "platform/display/gestures/Gesture.h"

namespace vyx {

/// A move to the left or right that goes far enough or fast enough. It is recognised at most once a touch, and fails
/// when the finger goes more up or down than sideways.
class SwipeGesture : public Gesture {
public:
  explicit SwipeGesture(DisplayObject& target);

  /// Negative to the left.
  double offsetX() const { return offset().x; }

  /// A sixth of an inch at first.
  void setMinOffset(double pixels) { minOffset_ = pixels; }
  /// In pixels a millisecond, on average since the finger went down. Two thirds of an inch a second at first.
  void setMinVelocity(double velocity) { minVelocity_ = velocity; }

protected:
  void onTouchBegin() override;
  void onTouchMove() override;

private:
  double minOffset_;
  double minVelocity_;
  std::int64_t startTime_ = 0;
};

}  // namespace vyx
