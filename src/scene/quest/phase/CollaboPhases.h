#pragma once

#include "scene/quest/Phase.h"

namespace vyx {

/// Builds the phase of a cooperative quiz by its phase id; null for an id of no such quiz, or of a kind not built.
struct CollaboPhases {
  static Ref<Phase> create(std::int32_t phaseId, QuestSceneControl& control);
};

}  // namespace vyx
