#pragma once

#include <array>
#include <cstdint>

namespace vyx {

/// The drum roll of a skill's power over its movie: how fast it counts, when it begins, and what each step shows on
/// the four digit places, ones first. It stops on the first step past 90 % of the total: the exact sum comes after.
class SkillPowerCount {
public:
  /// The slowest count, in counts a second.
  static constexpr double MIN_RATIO = 15;
  static constexpr std::size_t PLACES = 4;

  struct Place {
    bool shown = false;
    std::int32_t digit = 0;
    /// The digit plays its entrance again.
    bool restart = false;
  };
  struct Step {
    /// Nothing to show differs from the last step.
    bool changed = false;
    /// The count has passed 90 % of the total and stands still from now on.
    bool done = false;
    std::array<Place, PLACES> places;
  };

  /// `playTime` is what is left of the movie, in seconds, when the count may begin.
  void begin(std::int32_t total, double playTime);
  /// Seconds after the beginning at which the count starts: it runs at `MIN_RATIO` during the movie's last part when
  /// a steady pace over the whole would be slower.
  double startDelay() const { return startDelay_; }
  double ratio() const { return ratio_; }
  bool isDone() const { return done_; }
  Step advance(double dt);

private:
  std::int32_t total_ = 0;
  double counter_ = 0;
  double ratio_ = 0;
  double startDelay_ = 0;
  bool done_ = false;
};

}  // namespace vyx
