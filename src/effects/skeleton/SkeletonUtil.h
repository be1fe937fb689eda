#pragma once

#include <optional>

#include "base/Callback.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/SkeletonAtlas.h"

namespace vyx {

class Skeleton;

/// A loaded skeleton. Any number of models, or of `make<SkeletonAnimation>(skeleton, state)`, can be made from one.
struct SkeletonResource {
  Ref<SkeletonData> skeleton;
  Ref<AnimationStateData> state;
  Ref<SkeletonAtlas> atlas;
};

using SkeletonCallback = Callback<void(const SkeletonResource&)>;
/// The text of an animation event, taken apart. A key without a colon has no value.
using EventParam = StringMap<std::optional<std::string>>;

class SkeletonUtil {
public:
  /// Loads the atlas of that resource name, its pages and the skeleton. Calls back before it returns when all of them
  /// are in memory.
  static void loadSkeletonAnimation(const std::string& name, SkeletonCallback callback);

  /// Puts the whole texture in place of a region of the skin, and so of all skeletons of the same data, and shows the
  /// setup pose. The key defaults to the slot's name. Throws when the skin or the region is missing.
  static void changeSkeletonAttachmentTexture(Skeleton& skeleton, const Ref<Texture>& changeTexture,
                                              std::string_view changeSlotName,
                                              std::string_view changeAttachmentName = {},
                                              std::string_view skinName = {});

  /// Of "key:value,key:value".
  static std::optional<EventParam> parsEventString(const std::optional<std::string>& value);
};

}  // namespace vyx
