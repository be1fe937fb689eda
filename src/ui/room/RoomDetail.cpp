/*
 * Turns loosely typed server data into the room's structs, and holds the small lookups for jobs
 * and balloons. Both readers give an empty optional when there is nothing to read, so a caller
 * tests that before it uses a field. The functions share only constant tables.
 */
#include "ui/room/RoomDetail.h"

#include <array>

#include "base/Utf.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {
namespace {

constexpr std::array<std::string_view, 4> JOB_LABELS = {"brave", "love", "logic", "strange"};
constexpr std::array<std::uint32_t, 4> JOB_OUTLINE_COLORS = {0x994C59, 0x994C80, 0x4C7399, 0x4C9973};
constexpr std::uint32_t BALLOON_BASE_MILLIS = 1000;
constexpr std::uint32_t BALLOON_UNIT_MILLIS = 250;

}  // namespace

std::optional<RoomDetail> RoomDetail::read(const Value& answer) {
  if (answer.isNull()) return std::nullopt;
  RoomDetail detail;
  // A first element that is no integer gives -1, which matches neither branch below, so `info` and
  // `quest` both stay null.
  detail.state = answer.getOr(0).integerOr(-1);
  if (detail.state == STATE_IN_ROOM) detail.info = answer.getOr(1).as<MatchingRoomInfo>();
  if (detail.state == STATE_STARTED) detail.quest = answer.getOr(1).as<QuestMatchingResult>();
  return detail;
}

std::optional<RoomEvent> RoomEvent::read(const Packet& packet) {
  if (packet.payloadInt.isNull() || packet.payloadInt.size() == 0) return std::nullopt;
  RoomEvent event;
  event.type = packet.payloadInt[0];
  event.args = IntList::makeEmpty();
  // Starts at 1 because element 0 became the type: a payload of 7, 3, 9 gives type 7 and args 3,
  // 9.
  for (int i = 1; i < packet.payloadInt.size(); ++i) event.args.push_back(packet.payloadInt[i]);
  event.record = packet.payloadObj0;
  return event;
}

bool RoomEvent::isReadyChangeOf(std::int32_t encodedUid) const {
  // The cause and the player are read from the first two args, so a shorter event is turned away
  // before either is touched.
  if (args.size() < 2) return false;
  const std::int32_t cause = args[0];
  return (cause == VyxServletConstants::GENERAL_READY_QUEST || cause == VyxServletConstants::GENERAL_UNREADY_QUEST) &&
         args[1] == encodedUid;
}

std::string_view jobLabel(std::int32_t job) {
  return job >= 0 && job < static_cast<std::int32_t>(JOB_LABELS.size()) ? JOB_LABELS[static_cast<std::size_t>(job)]
                                                                        : std::string_view();
}

std::uint32_t jobOutlineColor(std::int32_t job) {
  return job >= 0 && job < static_cast<std::int32_t>(JOB_OUTLINE_COLORS.size())
             ? JOB_OUTLINE_COLORS[static_cast<std::size_t>(job)]
             : JOB_OUTLINE_COLORS[0];
}

std::uint32_t balloonCloseTime(std::uint32_t now, std::string_view message) {
  // A message of 3 text units at 5000 closes at 5000 + 1000 + 750 = 6750.
  return now + BALLOON_BASE_MILLIS + BALLOON_UNIT_MILLIS * static_cast<std::uint32_t>(utf::length16(message));
}

}  // namespace vyx
