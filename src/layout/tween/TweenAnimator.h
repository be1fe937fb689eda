#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "layout/tween/TweenCallback.h"

namespace vyx {

/// A template's variables, such as `{{"deltaX", 40}, {"time", 0.3}}`.
using TweenVariables = Json::Members;

/// Plays layout entries and templates on the engine's tween clock; see docs/layouts.md. A callback comes once, when the
/// finite tweens of its start have ended, and never for a start that returned false. Leaving the stage finishes.
class TweenAnimator {
public:
  enum PostProcess {
    /// Jumps to the end values and calls back.
    POSTPROCESS_FINISH,
    /// Stays where it is and does not call back.
    POSTPROCESS_CANCEL,
    /// Stays where it is and calls back.
    POSTPROCESS_STOP,
  };
  using Target = Ref<DisplayObject>;
  /// Elements below a base, each by a path of direct children: "panel.title".
  using Names = std::vector<std::string>;

  /// Finishes what runs and plays the entries of that name, of the whole subtree unless `once`. False when there is
  /// none.
  static bool startItself(const Target& object, std::string_view twname = {}, bool once = false,
                          const TweenCallback& callback = {});
  static bool startItselfWithoutFinish(const Target& object, std::string_view twname = {}, bool once = false,
                                       const TweenCallback& callback = {});
  /// Of the whole subtree.
  static void finishItself(const Target& object);

  /// Plays a template beside the target's running tweens. False, with a warning, when there is no such template.
  static bool startTween(const Target& target, std::string_view templateName, const TweenVariables& variables = {},
                         const TweenCallback& callback = {});
  // These end the target's own tweens only. Exceptions apply to endless reversing templates.
  static void finishTween(const Target& target, const std::vector<std::string>& exceptionTemplate = {});
  static void stopTween(const Target& target);
  static void cancelTween(const Target& target);

  /// Finishes the tweens of the named elements and plays a template on each.
  static bool start(const Target& base, const Names& names, std::string_view templateName,
                    const TweenVariables& variables = {}, const TweenCallback& callback = {});
  /// Without names, of the base and its whole subtree.
  static void stop(const Target& base, const Names& names = {}, PostProcess kind = POSTPROCESS_FINISH);
  static void finish(const Target& base, const Names& names = {}) { stop(base, names, POSTPROCESS_FINISH); }
  static void cancel(const Target& base, const Names& names = {}) { stop(base, names, POSTPROCESS_CANCEL); }

  /// Finishes the target's tweens and plays an entry, a list or their JSON text as it stands, until the base leaves.
  static void startPrimevally(const Target& base, const Target& target, const Json& tweenData,
                              const TweenCallback& callback = {});
  /// Whether the named element, or the base itself, has tweens of its own.
  static bool isRunning(const Target& base, std::string_view name = {});

  static void shake(const Target& target, int repeatCount, double dx, double dy, double time);
  static void shakeRandom(const Target& target, int repeatCount, int maxX, double minX, double maxY, double minY,
                          double time);

  /// `tween` is an entry, a list, an element object or the JSON text of one of these.
  static std::vector<std::string> getTweenNameList(const Json& tween, std::vector<std::string> results = {});
  static bool hasNamedTween(const Json& tween, std::string_view name);
};

}  // namespace vyx
