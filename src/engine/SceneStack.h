#pragma once

#include <vector>

#include "engine/BaseScene.h"
#include "engine/SceneEvents.h"
#include "engine/transitions/TransitionEffect.h"

namespace vyx {

using SceneFactory = Callback<Ref<BaseScene>()>;

/// The scenes that are alive, and the four ways to change them. Each covers the screen, changes the stack, waits for a
/// new scene's setup, rebuilds the display and reveals it.
class SceneStack : public SceneEvents {
public:
  /// The millisecond timer at the start of the last switch.
  static inline std::int64_t switchSceneTime = 0;

  /// Replaces the whole stack and frees the old screens' caches. The reveal begins `delay` seconds after the setup.
  static void switchScene(const Ref<BaseScene>& scene, int transition = TransitionEffect::TYPE_FADE,
                          double delay = 0.5);
  static void pushScene(const Ref<BaseScene>& scene, int transition = TransitionEffect::TYPE_NONE,
                        bool useLoading = true);
  /// Takes away the scene named when it is on the stack, under others or not, and else the top scene. Does nothing
  /// for a scene that a running switch is taking away, since the top is then its successor.
  static void popScene(const Ref<BaseScene>& scene = nullptr, int transition = TransitionEffect::TYPE_NONE);
  /// Abandons whatever is going on and switches to a new recovery scene.
  static void recoverScene();

  /// From the start of a switch or push until its scene is set up.
  static bool isSceneTransitioning();
  /// Bottom first. A copy, since the stack may change while it is walked.
  static std::vector<Ref<BaseScene>> getScenes();
  /// Null for an empty stack.
  static Ref<BaseScene> getTopScene();
  /// Whether the scene is on the stack, at the top or under others.
  static bool isOnSceneStack(const BaseScene& scene);

  /// The lowest scene of that class, or null.
  template <class T>
  static Ref<T> getSceneFromStack() {
    for (const auto& scene : getScenes()) {
      if (auto found = scene.as<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  static bool containsSceneStack() {
    return static_cast<bool>(getSceneFromStack<T>());
  }

  static void advanceScenes(double seconds);

protected:
  /// Shows the first scene of the run, without a transition, once it is set up.
  static void bootScene(const Ref<BaseScene>& scene, SceneFactory recovery);
};

}  // namespace vyx
