#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/animation/Animatable.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonMesh.h"

namespace vyx {

/// A skeleton that is drawn, and that plays while it is on a clock. It is touched within its bounds.
class SkeletonAnimation : public DisplayObject, public Animatable {
public:
  /// Without state data, nothing blends.
  explicit SkeletonAnimation(const Ref<SkeletonData>& data, const Ref<AnimationStateData>& stateData = nullptr);

  const Skeleton& skeleton() const { return skeleton_; }
  /// The skeleton, to be changed before the next frame.
  Skeleton& editSkeleton();
  AnimationState& state() { return state_; }

  /// Poses the skeleton and then calls the entries' listeners, which may do anything to it.
  void advanceTime(double seconds) override;

  void render(Painter& painter) override;
  Rect getBounds(const DisplayObject* space) const override;

protected:
  void onDispose() override;

private:
  Skeleton skeleton_;
  AnimationState state_;
  SkeletonMesh mesh_;
  bool edited_ = false;
};

}  // namespace vyx
