#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace vyx::server {

/// The stand-in's one source of chance. The same seed gives the same choices on every machine, so that a journey with
/// the cast in it plays the same each time.
class Random {
public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  void reseed(std::uint64_t seed) { state_ = seed; }

  std::uint64_t next() {
    // SplitMix64: small, fast and well mixed, which is all that a fixture needs.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  /// From 0 to count - 1.
  int below(int count) {
    if (count <= 0) throw std::invalid_argument("Random::below needs a positive count");
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
  }
  /// From low to high, both included.
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }

  template <class T>
  const T& pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

private:
  std::uint64_t state_;
};

}  // namespace vyx::server
