#pragma once

#include "base/StringMap.h"
#include "effects/skeleton/SkeletonModel.h"
#include "scene/talk/TalkParams.h"

namespace vyx {

/// A pooled model that shows one emotion over a speaker, from skeletal data preloaded for the talk.
class EmotionSkeletonModel : public SkeletonModel {
public:
  /// Not free for another emotion.
  bool isUsing() const { return using_; }

  /// At `point` of the emotion group, with the keys "name", "x", "y" and "scale". A name without preloaded data shows
  /// nothing and leaves the model free.
  void start(Point point, const TalkParams& params, const StringMap<SkeletonResource>& map);
  /// Releases the skeleton, leaves the group and frees the model.
  void finish(bool cache = false) override;

private:
  bool using_ = false;
};

}  // namespace vyx
