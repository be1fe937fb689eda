#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace vyx {

[[noreturn]] void throwIndexMismatch(std::int64_t index, int size);

/// An array of the wire format. It is null until it is assigned or added to; a null list reads like an empty one.
/// A copy is a list of its own. An index outside the list throws `ResponseMismatchError`.
template <class T>
class WireList {
public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  WireList() = default;
  WireList(std::nullptr_t) {}
  WireList(std::initializer_list<T> items) : items_(items), present_(true) {}
  WireList(std::vector<T> items) : items_(std::move(items)), present_(true) {}
  /// Without elements, but not null as `{}` is.
  static WireList makeEmpty() { return WireList(std::vector<T>()); }

  bool isNull() const { return !present_; }
  bool empty() const { return items_.empty(); }
  int size() const { return static_cast<int>(items_.size()); }
  bool hasIndex(std::int64_t index) const { return index >= 0 && index < size(); }

  T& operator[](std::int64_t index) { return items_[checked(index)]; }
  const T& operator[](std::int64_t index) const { return items_[checked(index)]; }
  /// The element, or the fallback for an index outside the list.
  T getOr(std::int64_t index, T fallback = {}) const { return hasIndex(index) ? (*this)[index] : fallback; }
  /// The first element for an index before the list, the last for one behind it.
  const T& getClamped(std::int64_t index) const {
    return (*this)[std::max<std::int64_t>(0, std::min<std::int64_t>(index, size() - 1))];
  }

  /// -1 when there is no such element.
  int indexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool contains(const T& item) const { return indexOf(item) >= 0; }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const std::vector<T>& vector() const { return items_; }

  /// The elements, for any change; the list is no longer null.
  std::vector<T>& edit() {
    present_ = true;
    return items_;
  }
  void push_back(T item) { edit().push_back(std::move(item)); }
  void removeAt(std::int64_t index) { items_.erase(items_.begin() + checked(index)); }

  bool operator==(const WireList&) const = default;

private:
  std::int64_t checked(std::int64_t index) const {
    if (!hasIndex(index)) [[unlikely]]
      throwIndexMismatch(index, size());
    return index;
  }

  std::vector<T> items_;
  bool present_ = false;
};

/// Holds short arrays too.
using IntList = WireList<std::int32_t>;
using FloatList = WireList<double>;
using ByteList = WireList<std::uint8_t>;
/// A null element reads as an empty text.
using TextList = WireList<std::string>;
/// Elements may be null.
template <class T>
using RecordList = WireList<Ref<T>>;

}  // namespace vyx
