#pragma once

#include "platform/display/gestures/LongPressGesture.h"

namespace vyx {

/// A long press on a book, reported as `BEGAN`, `LONG_PRESS` or `CANCEL`.
class PressListener : public LongPressGesture {
public:
  static constexpr int BEGAN = 0;
  static constexpr int LONG_PRESS = 1;
  /// The press failed, or the finger moved or rose after it was recognised.
  static constexpr int CANCEL = 2;

  using Report = Callback<void(int)>;

  PressListener(DisplayObject& target, Report callback, int time = DEFAULT_DURATION);

  void setEnabled() { Gesture::setEnabled(true); }
  void setDisabled() { Gesture::setEnabled(false); }

protected:
  void onTouchBegin() override;
  void onStateChange(State state) override;
  void onDispose() override;

private:
  Report callback_;
};

}  // namespace vyx
