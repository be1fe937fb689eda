#pragma once

#include <unordered_map>

#include "layout/BuiltLayout.h"
#include "layout/tween/TweenCallback.h"

namespace vyx {

/// Morphs one built layout into the next. Elements with `followPosition` glide to their namesakes or play a leaving
/// tween; new elements play their unnamed entries.
class SpriteInterpolator {
public:
  static constexpr double DEFAULT_TIME = 0.5;

  /// `onChange` is the moment to swap the two on screen. It comes once: inside the call when nothing leaves, and at the
  /// latest inside the next call. Returns the incoming root, which `onComplete` gets too.
  Ref<DisplayObject> changeToNextSpriteDirectly(const Ref<BuiltLayout>& layout, double time = -1, Action onChange = {},
                                                TweenCallback onComplete = {});
  /// Forgets the current layout.
  void dispose();

private:
  struct Morph;
  struct Derived {
    /// Keeps the key alive.
    Json source;
    Json appear;
    Json disappear;
  };

  const Derived& derive(const Json& tweenData);
  void plan(Morph& morph, double time);

  Ref<BuiltLayout> currLayout_;
  Ref<Morph> lastMorph_;
  /// By the identity of an element's tween data.
  std::unordered_map<const void*, Derived> derived_;
};

}  // namespace vyx
