#pragma once

#include "effects/skeleton/SkeletonModel.h"

namespace vyx {

/// A model whose animation events direct a scene. "finish" ends it; "shake" (repeat, x, y, time) shakes the screen; a
/// name containing "effect" (effect, bone, x, y, fix) starts the child of that name, which then follows the bone.
class SkeletonSkitModel : public SkeletonModel, public Animatable {
public:
  /// Sent at a "finish" event. Without a listener for it, the model finishes by itself.
  static constexpr std::string_view FINISHED_EVENT = "finished";

  /// Also asks its child players and models.
  bool isLoaded() const override;
  void show() override;
  void hide(int trackIndex = -1) override;
  /// Drops the skeleton, the children and the listeners, and leaves the parent. The model can be set up again.
  void finish(bool cache = false) override;
  void onRemove(bool cache = false) override;

  /// Moves the followers.
  void advanceTime(double seconds) override;
  /// The clock does not keep a model that nobody else does.
  bool leavesJuggler() const override { return !parent() && refCount() == 1; }

protected:
  void processUpdateEvent(const std::string& eventName, const std::optional<EventParam>& param) override;

private:
  struct Follower {
    Ref<DisplayObject> actor;
    std::string bone;
    Point offset;
  };

  void startActor(const EventParam& param);
  void place(const Follower& follower) const;

  std::vector<Follower> followers_;
};

}  // namespace vyx
