#pragma once

#include "platform/display/input/TouchProcessor.h"

namespace vyx {

/// Adds a lock to the display's touch processing, and keeps a touch handler's error from ending the frame.
class VyxTouchProcessor : public TouchProcessor {
public:
  VyxTouchProcessor();

  /// Logs what each new touch hits.
  bool showTouchTarget = false;

  /// Also cancels a drag in progress.
  void lockTouchInput();
  void unlockTouchInput() { locked_ = false; }
  bool isTouchInputLocked() const { return locked_; }
  bool toggleShowTouchTarget() { return showTouchTarget = !showTouchTarget; }

  void processWheel(Point position, Point delta) override;

protected:
  void processTouches(Touches touches) override;

private:
  bool locked_ = false;
};

}  // namespace vyx
