#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace vyx {

/// A map of the wire format: its entries stay in the order of their arrival. It is null until it is assigned or added
/// to; a null map reads like an empty one. A copy is a map of its own.
template <class K, class V>
class WireMap {
public:
  using Key = std::conditional_t<std::is_integral_v<K>, K, std::string_view>;
  using Entry = std::pair<K, V>;
  using value_type = Entry;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  WireMap() = default;
  WireMap(std::nullptr_t) {}
  WireMap(std::initializer_list<Entry> entries) : present_(true) {
    for (const auto& [key, value] : entries) set(key, value);
  }
  /// Without entries, but not null as `{}` is.
  static WireMap makeEmpty(int capacity = 0) {
    WireMap map;
    map.entries_.reserve(capacity);
    map.sorted_.reserve(capacity);
    map.present_ = true;
    return map;
  }

  bool isNull() const { return !present_; }
  bool empty() const { return entries_.empty(); }
  int size() const { return static_cast<int>(entries_.size()); }

  /// Null for a missing key. Valid until the map changes.
  const V* find(Key key) const {
    const auto place = placeOf(key);
    return holds(place, key) ? &entries_[*place].second : nullptr;
  }
  bool contains(Key key) const { return find(key) != nullptr; }
  /// A null record, a null value or an empty text for a missing key.
  V get(Key key) const {
    const V* value = find(key);
    return value ? *value : V{};
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::vector<V> values() const {
    std::vector<V> values;
    values.reserve(entries_.size());
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  /// A key that is already there keeps its place.
  void set(K key, V value) {
    present_ = true;
    const auto place = placeOf(key);
    if (holds(place, key)) {
      entries_[*place].second = std::move(value);
      return;
    }
    sorted_.insert(place, size());
    entries_.emplace_back(std::move(key), std::move(value));
  }

  /// Whether the key was there.
  bool erase(Key key) {
    const auto place = placeOf(key);
    if (!holds(place, key)) return false;
    const int erased = *place;
    sorted_.erase(place);
    entries_.erase(entries_.begin() + erased);
    for (int& position : sorted_) {
      if (position > erased) --position;
    }
    return true;
  }

private:
  using Place = std::vector<int>::const_iterator;

  Place placeOf(Key key) const {
    const auto isBefore = [&](int position) { return entries_[position].first < key; };
    // Definitions mostly arrive in ascending order.
    if (sorted_.empty() || isBefore(sorted_.back())) return sorted_.end();
    return std::partition_point(sorted_.begin(), sorted_.end(), isBefore);
  }
  bool holds(Place place, Key key) const { return place != sorted_.end() && entries_[*place].first == key; }

  std::vector<Entry> entries_;
  /// The positions of the entries, by ascending key.
  std::vector<int> sorted_;
  bool present_ = false;
};

template <class V>
using IntMap = WireMap<std::int32_t, V>;
template <class V>
using TextMap = WireMap<std::string, V>;
/// Values may be null.
template <class T>
using RecordMap = IntMap<Ref<T>>;

}  // namespace vyx
