#pragma once

#include "base/Event.h"

namespace vyx {

class EnterFrameEvent : public Event {
public:
  explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), passedTime_(passedTime) {}

  /// Seconds since the frame before.
  double passedTime() const { return passedTime_; }

private:
  double passedTime_;
};

}  // namespace vyx
