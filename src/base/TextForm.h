/*
 * Chooses the text form of a value at compile time: the first branch whose condition the type
 * meets is the one used. The order matters, since a type can meet several conditions.
 */
#pragma once

#include <concepts>
#include <optional>

#include "base/Error.h"
#include "base/Number.h"

namespace vyx {

/// A value as log lines and placeholders show it. A class takes part by having `toString()`.
template <class T>
std::string textForm(const T& value) {
  // Comes before the integers, because bool is integral too and would show as 1 or 0.
  if constexpr (std::same_as<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
    return "null";
  } else if constexpr (std::integral<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return numberText(value);
  } else if constexpr (std::derived_from<T, std::exception>) {
    return stackTrace(value);
  } else if constexpr (std::convertible_to<const T&, std::string>) {
    return value;
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(value);
  } else if constexpr (requires { value.toString(); }) {
    return value.toString();
  } else {
    // What is left must convert to bool and dereference, as an optional does; its content takes
    // the same choice.
    return value ? textForm(*value) : "null";
  }
}

}  // namespace vyx
