#pragma once

#include "base/Callback.h"

namespace vyx {

class Sprite;

/// A way to hide a scene change. This class itself draws nothing. Each close and open calls back exactly once.
class TransitionEffect : public Object {
public:
  static constexpr int TYPE_NONE = 0;
  static constexpr int TYPE_FADE = 1;
  static constexpr int TYPE_WIPE = 2;
  static constexpr int TYPE_FADE_INVERT = 6;
  static constexpr int MAX = 7;

  static Ref<TransitionEffect> factory(int type);

  /// The engine's note that only a reveal with priority lifts this cover.
  bool priority = false;

  virtual void setup() {}
  /// Takes away at once whatever the effect has left on the container.
  virtual void finish(Sprite& /*container*/) {}
  virtual void close(Sprite& /*container*/, const Action& callback) { callback(); }
  virtual void open(Sprite& /*container*/, const Action& callback) { callback(); }
};

}  // namespace vyx
