#pragma once

#include <cstdint>
#include <string>

namespace vyx {

/// The time left to a mission's end or a present's expiry, as the player reads it: whole days above 24 whole hours,
/// whole hours from one up to 24, else minutes.
struct RemainTime {
  /// A mission counts a started minute as a whole one (1 to 60); a present counts whole minutes (0 to 59).
  enum Kind { MISSION, PRESENT };

  static std::string text(std::int64_t seconds, Kind kind);
  /// What is shown once nothing remains.
  static std::string none(Kind kind);
};

}  // namespace vyx
