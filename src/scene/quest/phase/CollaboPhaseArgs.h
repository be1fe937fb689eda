#pragma once

#include <any>

#include "protocol/Value.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// Reads the start arguments of a quiz that the whole party plays. The kind's data comes as the start message's
/// value, or as the record itself; a slot of another shape reads as absent.
struct CollaboPhaseArgs {
  static constexpr std::size_t DATA = 4;

  template <class T>
  static Ref<T> data(const QuestSceneControl::PhaseArgs& args) {
    if (args.size() <= DATA) return nullptr;
    if (const auto* record = std::any_cast<Ref<T>>(&args[DATA])) return *record;
    if (const auto* value = std::any_cast<Value>(&args[DATA])) return value->as<T>();
    return nullptr;
  }
};

}  // namespace vyx
