#pragma once

#include <cstdint>
#include <string>

namespace vyx {

/// How long ago a server time was, rounded as the social screens say it. Both times are server seconds; a time to come
/// gives "-".
class ElapsedTime {
public:
  ElapsedTime() = delete;

  /// The friend lists', the profile's and the friend board's: hours, then days, then "long ago".
  static std::string convertTimeText(std::int32_t now, std::int32_t target);
  /// The guild's: the same, but whole days are written as a number and the day unit.
  static std::string convertGuildTimeText(std::int32_t now, std::int32_t target);
};

}  // namespace vyx
