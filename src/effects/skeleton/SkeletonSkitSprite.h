#pragma once

#include "effects/skeleton/SkeletonModel.h"

namespace vyx {

/// Models that stand for one character. Those that have an animation play it, and the others hide. The group ends when
/// its last member has sent "finished".
class SkeletonSkitSprite : public Sprite {
public:
  VYX_PROPERTIES;

  void addChildAt(const Ref<DisplayObject>& child, int index) override;
  Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;

  /// Plays `state` from the setup pose.
  void show();
  /// Leaves the parent and is disposed.
  void finish(bool childFinish = false);
  /// Each member that plays calls back.
  void changeAnimation(std::string_view state, bool setup = false, const Action& callback = {});
  void appendAnimation(std::string_view state, int trackIndex = 0, double delay = 0, const Action& callback = {});

  const std::string& state() const { return state_; }
  /// A new name plays at once while the group is shown.
  void setState(std::string name);

  const std::vector<Ref<SkeletonModel>>& skitModelList() const { return members_; }

  /// After the group has ended because its last member has.
  Action finishedCallback;

protected:
  void onDispose() override;

private:
  void onMemberFinished(Event& event);

  std::vector<Ref<SkeletonModel>> members_;
  std::string state_;
  bool shown_ = false;
};

}  // namespace vyx
