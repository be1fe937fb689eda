#pragma once

#include "platform/display/animation/Juggler.h"

namespace vyx {

/// The clock of scenes, quest phases and the engine's tweens: one that can complete all it holds at once.
class JugglerEx : public Juggler {
public:
  static constexpr double COMPLETE_DT = 120;

  /// Ends every tween and fires every delayed call once more, and so on with what their callbacks add. What is left
  /// after seven passes is dropped with a warning.
  void purgeWithComplete();
};

}  // namespace vyx
