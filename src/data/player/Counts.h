#pragma once

#include <algorithm>
#include <cstdint>

#include "base/Error.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/WireList.h"

/// Arithmetic on amounts and indexes that a server has sent, which may be any numbers at all.
namespace vyx::counts {

/// Stops at `limit` and at the lowest integer.
constexpr std::int32_t sum(std::int64_t a, std::int64_t b, std::int32_t limit = INT32_MAX) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, INT32_MIN, limit));
}

constexpr bool fits(std::int64_t held, std::int64_t amount, std::int64_t limit) {
  return held + amount <= limit;
}

/// How full a gauge is; one that needs nothing is full.
constexpr double rate(std::int32_t held, std::int32_t needed) {
  return needed > 0 ? static_cast<double>(held) / needed : 1;
}

/// Throws unless the amount is positive and covered.
inline void spend(std::int32_t& held, std::int32_t amount) {
  if (amount <= 0 || amount > held) throw Error();
  held -= amount;
}

/// The element, in a list that has grown with `filler` to hold it. An index that no list can have throws.
template <class T>
T& grownTo(WireList<T>& list, std::int32_t index, const T& filler = {}) {
  if (index >= list.size() && index < CompatibleDataIO::MAX_COUNT) list.edit().resize(index + 1, filler);
  return list[index];
}

}  // namespace vyx::counts
