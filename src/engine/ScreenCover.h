#pragma once

#include "base/Callback.h"

namespace vyx {

/// Covers and reveals the screen with the effects of `TransitionEffect`. While a cover made with priority is up, covers
/// and reveals without priority only call back.
class ScreenCover {
public:
  static constexpr int LAST_EFFECT = -1;

  static void closeTransition(const Action& callback, int type, bool priority = false);
  static void openTransition(const Action& callback = {}, int type = LAST_EFFECT, bool priority = false);
  /// From the start of a cover to the end of its reveal.
  static bool isScreenCovered();

protected:
  static void createTransitionEffects();
};

}  // namespace vyx
