#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace vyx {

/// Chance that is apart from the game's own, and the same with every standard library.
class Dice {
public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  /// 0 for a count of 0.
  int below(std::size_t count) { return count > 0 ? static_cast<int>(engine_() % count) : 0; }
  bool oneIn(int count) { return below(count) == 0; }
  template <class List>
  auto among(const List& list) {
    return list.at(below(std::size(list)));
  }

private:
  std::mt19937 engine_;
};

}  // namespace vyx
