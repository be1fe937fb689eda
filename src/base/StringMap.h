#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace vyx {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

/// A hash map by text, in which a `std::string_view` is looked up without a copy.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace vyx
