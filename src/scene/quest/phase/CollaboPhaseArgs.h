#pragma once

#include <any>

#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// Reads the start arguments of a quiz that the whole party plays; a slot of another shape reads as absent.
struct CollaboPhaseArgs {
  static constexpr std::size_t DATA = 4;

  template <class T>
  static Ref<T> data(const QuestSceneControl::PhaseArgs& args) {
    if (args.size() <= DATA) return nullptr;
    if (const auto* value = std::any_cast<Ref<T>>(&args[DATA])) return *value;
    return nullptr;
  }
};

}  // namespace vyx
