#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/skeleton/Timelines.h"

namespace vyx {

/// The definition of an event or, with a time, one key of an animation.
struct SkeletonEvent {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::optional<std::string> text;
  float time = 0;
};

struct Animation {
  /// Poses the skeleton as at `time`, by the share `alpha`.
  void apply(Skeleton& skeleton, float time, float alpha = 1) const {
    for (const auto& timeline : timelines) {
      if (const std::optional<KeySpan> span = timeline->keys.locate(time)) timeline->apply(skeleton, *span, alpha);
    }
  }

  std::string name;
  std::vector<std::unique_ptr<Timeline>> timelines;
  std::vector<SkeletonEvent> events;
  float duration = 0;
};

}  // namespace vyx
