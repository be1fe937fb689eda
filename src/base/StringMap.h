#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vyx {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

/// A hash map by text, in which a `std::string_view` is looked up without a copy.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

/// The value under a key of any map, or an empty one.
template <class Map, class Key>
typename Map::mapped_type lookUp(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : typename Map::mapped_type();
}

/// The keys of an ordered map by text that begin with `prefix`, in their order.
template <class Map>
std::vector<std::string> keysWithPrefix(const Map& map, std::string_view prefix) {
  std::vector<std::string> keys;
  for (auto entry = map.lower_bound(prefix); entry != map.end() && entry->first.starts_with(prefix); ++entry) {
    keys.push_back(entry->first);
  }
  return keys;
}

}  // namespace vyx
