#pragma once

#include <cstdint>

namespace vyx {

/// Chance for the game, which a test can seed. Keys and ids come from `crypto::randomBytes`.
class Random {
public:
  /// From 0 up to but not including 1.
  static double next();
  static double between(double from, double to) { return from + next() * (to - from); }
  /// From 0 to `count` - 1; 0 when there is no such number.
  static int below(int count) { return count > 0 ? static_cast<int>(next() * count) : 0; }

  static void seed(std::uint64_t value);
};

}  // namespace vyx
