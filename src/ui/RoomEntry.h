#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vyx {

class TextInput;

/// The room that a player has asked for, by its number or by the id of a player in it. The other of the two is 0.
struct RoomEntry {
  std::int32_t playerId = 0;
  std::int32_t roomNumber = 0;

  /// Lets the input take only what an entry is made of.
  static void prepareInput(TextInput& input);
  /// "4567" is a room and "P123" a player. None without a leading digit, for 0, and for a number beyond 32 bits.
  static std::optional<RoomEntry> parse(std::string_view text);

  /// The two integers of a request.
  std::array<std::int32_t, 2> pair() const { return {-playerId, -roomNumber}; }
  bool operator==(const RoomEntry&) const = default;
};

}  // namespace vyx
