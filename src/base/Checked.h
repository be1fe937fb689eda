#pragma once

#include <cstdint>
#include <iterator>

#include "base/Error.h"

namespace vyx {

template <class List>
bool hasIndex(const List& list, std::int64_t index) {
  return index >= 0 && index < std::ssize(list);
}

/// The element at an index that came from outside; throws when there is none.
template <class List>
decltype(auto) at(List& list, std::int64_t index, SourcePlace place = SourcePlace::current()) {
  if (!hasIndex(list, index)) throwError("index out of range", place);
  return list[static_cast<std::size_t>(index)];
}

}  // namespace vyx
