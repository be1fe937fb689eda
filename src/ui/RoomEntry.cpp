/*
 * Turns the typed text into a room number or a player id, with the input restricted to the
 * characters that `parse` can use.
 */
#include "ui/RoomEntry.h"

#include <limits>

#include "base/Number.h"
#include "platform/controls/text/TextInput.h"

namespace vyx {
namespace {

// In characters, a leading P included.
constexpr int MAX_LENGTH = 10;

}  // namespace

void RoomEntry::prepareInput(TextInput& input) {
  input.setRestrict("Pp0-9");
  input.setMaxChars(MAX_LENGTH);
  input.setBackgroundSkin(nullptr);
}

std::optional<RoomEntry> RoomEntry::parse(std::string_view text) {
  const bool isPlayer = text.starts_with('P') || text.starts_with('p');
  if (isPlayer) text.remove_prefix(1);
  const std::int64_t number = parseInteger(text.substr(0, text.find_first_not_of("0123456789"))).value_or(0);
  // Checked in 64 bits before the cast: ten digits reach 9999999999, beyond the 2147483647 that
  // the fields hold.
  if (number == 0 || number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;

  RoomEntry entry;
  (isPlayer ? entry.playerId : entry.roomNumber) = static_cast<std::int32_t>(number);
  return entry;
}

}  // namespace vyx
