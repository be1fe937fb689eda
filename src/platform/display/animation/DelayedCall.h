#pragma once

#include "base/Callback.h"
#include "platform/display/animation/Animatable.h"

namespace vyx {

/// A call after a delay, once or repeatedly. It leaves its clock after the last call, or when its callback is cut.
class DelayedCall : public Object, public Animatable {
public:
  static constexpr int ENDLESS = 0;

  DelayedCall(Action callback, double delay, int repeatCount = 1);
  /// Makes it as new, for a clock that plays its finished calls again.
  void reset(Action callback, double delay, int repeatCount = 1);

  /// Calls as often as the interval fits into the time.
  void advanceTime(double seconds) override;
  bool leavesJuggler() const override { return complete_ || !callback_.isLive(); }

  /// The calls still to come.
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count) { repeatCount_ = count; }

  /// A held call stands still and keeps its repetitions.
  bool isHeld() const { return held_; }
  void setHeld(bool held) { held_ = held; }

  bool isComplete() const { return complete_; }
  double totalTime() const { return delay_; }
  /// Seconds since the start or the last call.
  double currentTime() const { return currentTime_; }
  const Action& callback() const { return callback_; }

private:
  Action callback_;
  double delay_;
  double currentTime_ = 0;
  int repeatCount_;
  bool held_ = false;
  bool complete_ = false;
};

}  // namespace vyx
