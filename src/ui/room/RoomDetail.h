#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "protocol/Packet.h"
#include "protocol/Value.h"
#include "protocol/records/QuestRecords.h"

namespace vyx {

/// The answer of the room detail, which the party room, the entry checks and the result's room watch all read:
/// [[state], the room or the quest]. Any other state is read but carries nothing.
struct RoomDetail {
  static constexpr std::int32_t STATE_REFUSED = 0;
  static constexpr std::int32_t STATE_IN_ROOM = 1;
  static constexpr std::int32_t STATE_STARTED = 2;

  std::int32_t state = -1;
  Ref<MatchingRoomInfo> info;
  Ref<QuestMatchingResult> quest;

  /// None for a null answer. A room or quest of the wrong kind reads as null.
  static std::optional<RoomDetail> read(const Value& answer);
};

/// A pushed room event: its id and the integers after it, and its record.
struct RoomEvent {
  std::int32_t type = 0;
  IntList args;
  Value record;

  /// None for a packet without an event id.
  static std::optional<RoomEvent> read(const Packet& packet);
  /// Whether the event tells of the ready or unready of that player.
  bool isReadyChangeOf(std::int32_t encodedUid) const;
};

/// The jobs' labels in tween and picture names, none for another job; and their outline colours, the first for another.
std::string_view jobLabel(std::int32_t job);
std::uint32_t jobOutlineColor(std::int32_t job);

/// When a speech balloon of a member closes, on the game clock: a second and a quarter second for each text unit.
std::uint32_t balloonCloseTime(std::uint32_t now, std::string_view message);

}  // namespace vyx
