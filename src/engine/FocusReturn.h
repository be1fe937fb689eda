#pragma once

#include "engine/FrameUpdate.h"

namespace vyx {

/// Suspends the game while a phone shows something else. On its return the time away is skipped, or replayed in steps
/// when the top scene asks for that.
class FocusReturn : public FrameUpdate {
public:
  static bool suspendOnFocusLostEnabled() { return isMobilePlatform(); }

protected:
  static void onFocusLost();
  static void onFocusGained();

private:
  static void replay();
  static void replayStep();
  static void finish(bool interrupted);
};

}  // namespace vyx
