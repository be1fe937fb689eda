#pragma once

#include <array>
#include <optional>
#include <span>

#include "base/Json.h"
#include "platform/display/animation/Tween.h"

// What the players of tween entries share; see docs/layouts.md.
namespace vyx {

class DisplayObject;

/// The parts of an entry that name properties.
constexpr auto TWEEN_GROUPS = std::to_array<std::string_view>({"from", "properties", "delta", "fromDelta"});

/// Whether a key of "properties" is about the tween and not about its element.
inline bool isTweenSetting(std::string_view key) {
  return key == "transition" || key == "delay" || key == "repeatCount" || key == "reverse";
}

/// The entries of a list, or the one entry. They last as long as the data.
inline std::span<const Json> entriesOf(const Json& data) {
  return data.isObject() ? std::span(&data, 1) : std::span(data.items());
}

/// None for what is no finite number. A text may spell one: that is how story scripts give their variables.
std::optional<double> tweenNumber(const Json& value);

bool isEndless(const Json& entry);

/// A layout's entry as it is played: the template that it stands for, or else itself, normalised.
/// Null when the template is missing.
Json expandEntry(const Json& entry);

using SavedValues = std::vector<std::pair<const Property*, double>>;

/// Sets the entry's start values and makes its tween, which is on no clock yet. `saved` gets the values from before.
Ref<Tween> applyEntry(Element& element, const Json& entry, SavedValues* saved = nullptr);
/// The same into a tween that is free for use again, which it resets.
void applyEntry(Tween& tween, Element& element, const Json& entry, SavedValues* saved = nullptr);

/// The element at a path of direct children, "panel.title", or null.
Ref<DisplayObject> findByPath(DisplayObject& base, std::string_view path);

}  // namespace vyx
