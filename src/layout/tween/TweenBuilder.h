#pragma once

#include <span>

#include "layout/tween/TweenAnimator.h"
#include "platform/display/DisplayObject.h"

namespace vyx {

/// The records behind `TweenAnimator`: which tweens run on which element, and whom they call.
class TweenBuilder {
public:
  using PostProcess = TweenAnimator::PostProcess;

  /// Plays normalised entries. Only those with a template name are ever synchronised.
  static void play(DisplayObject& element, const Json& tweenData, const TweenCallback& callback,
                   std::string_view templateName = {});

  static void stopTween(DisplayObject& element, PostProcess kind, std::span<const std::string> exceptionTemplate = {});
  /// The root and all below it, in the order in which they began to move.
  static void stopAll(DisplayObject& root, PostProcess kind);

  static bool isRunning(const DisplayObject& element);

  // Once, when the element leaves the stage.
  static void finishOwnOnLeaving(DisplayObject& element);
  static void finishAllOnLeaving(DisplayObject& root);

  /// A callback to share between elements. `arm` it once they have been started: it then waits for those among them
  /// that have a finite tween carrying it, and passes on the last report.
  class Join {
  public:
    explicit Join(TweenCallback callback);

    /// Empty when there is nobody to call.
    const TweenCallback& proxy() const { return proxy_; }
    /// False when there is nothing to wait for; the callback then never comes.
    bool arm();

    struct Waiting : RefCounted {
      void report(DisplayObject& element);

      std::vector<const DisplayObject*> elements;
      TweenCallback callback;
      /// Of a join that is kept for use again; it is free once nobody else holds this.
      TweenCallback proxy;
    };

  private:
    Ref<Waiting> waiting_;
    TweenCallback proxy_;
  };
};

}  // namespace vyx
