#pragma once

#include <any>

#include "protocol/ResponseMismatchError.h"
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

  /// The kind's data, which the start message must carry: a start without it is the server's mismatch, told with
  /// the error dialog rather than leaving the party before a quiz that never shows.
  template <class T>
  static Ref<T> require(const QuestSceneControl::PhaseArgs& args, std::string_view kind) {
    Ref<T> found = data<T>(args);
    if (!found) throw ResponseMismatchError("a party quiz without its data: " + std::string(kind));
    return found;
  }
};

}  // namespace vyx
