#pragma once

#include <map>
#include <utility>

#include "base/Logger.h"
#include "platform/skeleton/SkeletonData.h"

namespace vyx {

/// How long one animation of a skeleton takes to blend into another; no time at all unless it is set.
class AnimationStateData : public RefCounted {
public:
  explicit AnimationStateData(Ref<SkeletonData> skeletonData) : skeletonData_(std::move(skeletonData)) {}

  const Ref<SkeletonData>& skeletonData() const { return skeletonData_; }

  /// Null, with a log line, for an unknown name.
  const Animation* findAnimation(std::string_view name) const {
    const Animation* animation = skeletonData_->findAnimation(name);
    if (!animation) Logger::warn("the skeleton has no animation {}", name);
    return animation;
  }

  void setMix(std::string_view from, std::string_view to, double seconds) {
    mixes_[{findAnimation(from), findAnimation(to)}] = seconds;
  }

  double mix(const Animation& from, const Animation& to) const {
    const auto found = mixes_.find({&from, &to});
    return found != mixes_.end() ? found->second : 0;
  }

private:
  Ref<SkeletonData> skeletonData_;
  std::map<std::pair<const Animation*, const Animation*>, double> mixes_;
};

}  // namespace vyx
