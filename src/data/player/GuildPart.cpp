/*
 * Answers questions about the guild and moves its members between board slots. Membership lives in
 * the guild's profile list and placement in `boardList_`, so joining and leaving must change both.
 * A cell without a slot carries `NO_SLOT`, which is how a waiting member is recognised. Cells are
 * changed in place, so whoever holds the same cell sees the move.
 */
#include "data/player/GuildPart.h"

#include "data/player/FriendPart.h"

namespace vyx {
namespace {

constexpr std::int32_t NO_SLOT = -1;

bool isLeader(const Ref<UserProfileData>& member) {
  return member && member->guildPosition == GuildData::TYPE_GUILD_MEMBER_LEADER;
}

}  // namespace

bool GuildPart::isGuildMember(std::int32_t encodedUid) const {
  return guildData_ && FriendPart::indexOf(guildData_->memberProfiles, encodedUid) >= 0;
}

bool GuildPart::isGuildLeader(std::int32_t encodedUid) const {
  return guildData_ && isLeader(FriendPart::getList(guildData_->memberProfiles, encodedUid));
}

Ref<UserProfileData> GuildPart::getGuildLeaderProfileData() const {
  return guildData_ ? guildData_->leader() : nullptr;
}

void GuildPart::addGuildMember(const Ref<UserProfileData>& profile) {
  if (!guildData_) return;
  const auto cell = make<BoardData>();
  cell->encodedUid = profile->encodedUid;
  cell->lastPlaySecs = profile->lastPlaySecs;
  cell->boardIndex = NO_SLOT;
  boardList_.set(cell->encodedUid, cell);
  guildData_->memberProfiles.push_back(profile);
}

void GuildPart::removeGuildMember(std::int32_t encodedUid) {
  // Before the guild check, so the cell goes even when no guild is set.
  boardList_.erase(encodedUid);
  if (!guildData_) return;
  const int index = FriendPart::indexOf(guildData_->memberProfiles, encodedUid);
  if (index >= 0) guildData_->memberProfiles.removeAt(index);
}

RecordList<UserProfileData> GuildPart::getQueuingGuildMember() const {
  RecordList<UserProfileData> waiting;
  for (const Ref<UserProfileData>& member : getGuildMembers()) {
    // A dropout time of zero or more excludes the member; a current one carries a negative value.
    if (!member || member->guildDropoutSecs >= 0) continue;
    const Ref<BoardData> cell = getGuildBoardData(member->encodedUid);
    if (cell && cell->boardIndex == NO_SLOT) waiting.push_back(member);
  }
  return waiting;
}

Ref<BoardData> GuildPart::getList(const RecordMap<BoardData>& cells, std::int32_t encodedUid) {
  for (const auto& [key, cell] : cells) {
    if (cell && cell->encodedUid == encodedUid) return cell;
  }
  return nullptr;
}

Ref<BoardData> GuildPart::getList(const RecordList<BoardData>& cells, std::int32_t encodedUid) {
  return FriendPart::getList(cells, encodedUid);
}

std::int32_t GuildPart::getBoardMemberEncodedUid(std::int32_t slot) const {
  for (const auto& [key, cell] : boardList_) {
    if (cell && cell->boardIndex == slot) return cell->encodedUid;
  }
  return -1;
}

RecordList<BoardData> GuildPart::replaceableMembersIndex(std::int32_t slotA, std::int32_t slotB) {
  Ref<BoardData> cellA;
  Ref<BoardData> cellB;
  // Both cells are found before either is changed. If the member of slot 2 were moved to slot 5
  // inside this loop, the next test would take that same cell for the one in slot 5.
  for (const auto& [key, cell] : boardList_) {
    if (cell && cell->boardIndex == slotA) cellA = cell;
    if (cell && cell->boardIndex == slotB) cellB = cell;
  }
  RecordList<BoardData> moved;
  for (const auto& [cell, slot] : {std::pair(cellA, slotB), std::pair(cellB, slotA)}) {
    // With one slot free, the single member just moves over and the result holds one cell.
    if (!cell) continue;
    cell->boardIndex = slot;
    moved.push_back(cell);
  }
  return moved;
}

bool GuildPart::changeMemberIndex(std::int32_t encodedUid, const Ref<BoardData>& cell) {
  if (boardList_.isNull()) return false;
  const Ref<BoardData> previous = boardList_.get(encodedUid);
  // Compared before the new cell is stored over the old one. The caller must pass a separate cell:
  // if it has altered the stored one, both sides are equal and the move goes unreported. A member
  // without a cell also gives false, though the cell is stored.
  const bool moved = previous && previous->boardIndex != cell->boardIndex;
  boardList_.set(encodedUid, cell);
  return moved;
}

Ref<BoardData> GuildPart::setIndexMember(std::int32_t encodedUid, std::int32_t slot) {
  Ref<BoardData> cell = boardList_.get(encodedUid);
  if (cell) cell->boardIndex = slot;
  return cell;
}

}  // namespace vyx
