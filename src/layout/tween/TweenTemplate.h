#pragma once

#include <optional>

#include "base/Json.h"

namespace vyx {

/// The named tweens of the asset "tween_template", and the substitution of variables. Data is one entry or a list.
class TweenTemplate {
public:
  /// Null when there is no such template. Without variables it is handed out as stored.
  static Json getTween(std::string_view tweenName, const std::optional<Json>& variables = {});
  /// The data with its variables and colours turned into plain values. `variables` is an object.
  static Json updateTweenData(const Json& data, const Json& variables, std::string_view tweenName = {});

  /// Whether the entry is endless, reverses and does not opt out.
  static bool needsSynchronize(const Json& entry);
  static bool hasHexColorDesc(const Json& entry);
};

}  // namespace vyx
