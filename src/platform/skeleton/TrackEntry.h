#pragma once

#include "base/Callback.h"
#include "platform/skeleton/Animation.h"

namespace vyx {

/// One playing of an animation.
class TrackEntry : public RefCounted {
public:
  TrackEntry(const Animation& animation, bool loop) : animation_(&animation), loop_(loop) {}

  const Animation& animation() const { return *animation_; }

  Callback<void(const SkeletonEvent&)> onEvent;
  /// At the end, or at the end of every pass. Never once the entry has been replaced.
  Action onComplete;

private:
  friend class AnimationState;

  const Animation* animation_;
  bool loop_;
  /// Seconds since it began, over all passes.
  double time_ = 0;
  bool begun_ = false;
  bool replaced_ = false;
  /// While it waits: the time of the entry before it at which it takes over.
  double takeOverAt_ = 0;
  /// The entry that it blends in over, or whose last pose is still to be shown.
  Ref<TrackEntry> outgoing_;
  double mixDuration_ = 0;
};

}  // namespace vyx
