#pragma once

#include "platform/display/animation/DelayedCall.h"

namespace vyx {

/// Asks the player whether to wait on or to return to the title when a scene takes too long to set up.
class LoadWatch : public Object {
public:
  /// Gives the setup a full period from now.
  void start();
  void stop();

private:
  void check();
  void onAnswer(int result);

  Ref<DelayedCall> ticks_;
  std::uint32_t deadline_ = 0;
};

}  // namespace vyx
