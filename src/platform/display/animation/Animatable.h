#pragma once

#include <cstdint>

namespace vyx {

/// What a `Juggler` advances. Mix it into an `Object`.
class Animatable {
public:
  virtual ~Animatable() = default;

  virtual void advanceTime(double seconds) = 0;
  /// True asks to leave: no clock holds or advances the object any longer.
  virtual bool leavesJuggler() const { return false; }

protected:
  /// Sums of frame times miss a deadline by a rounding error; this much short counts as reached.
  static constexpr double TIME_TOLERANCE = 1e-9;

  /// Changes whenever a clock removes the object, so that work that catches up within one advance can stop.
  std::uint32_t removals() const { return removals_; }

private:
  friend class Juggler;

  std::uint32_t removals_ = 0;
};

}  // namespace vyx
