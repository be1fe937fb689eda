#pragma once

#include <string>

#include "protocol/records/SkillRecords.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

/// The player's guild, its members and the cells of its board. Players are named by their public ids. Without a guild
/// or a board, questions answer null, false or -1.
class GuildPart {
public:
  std::int32_t guildRank = 0;
  /// Why the player is no longer in the guild, when the server said so to a screen other than the guild's, which is
  /// still to tell it (its answer code; 0 when there is nothing to tell).
  std::int32_t untoldLeave = 0;

  void resetGuildData() { *this = {}; }
  const Ref<GuildData>& guildData() const { return guildData_; }
  void setGuildData(const Ref<GuildData>& guild) { guildData_ = guild; }
  void setBoardList(RecordMap<BoardData> cells) { boardList_ = std::move(cells); }
  void setGuildRank(std::int32_t rank) { guildRank = rank; }

  bool isAffiliationGuild() const { return static_cast<bool>(guildData_); }
  std::int32_t getGuildID() const { return guildData_ ? guildData_->gid : -1; }
  std::string getGuildName() const { return guildData_ ? guildData_->guildName : std::string(); }
  RecordList<UserProfileData> getGuildMembers() const { return guildData_ ? guildData_->memberProfiles : nullptr; }
  bool isGuildMember(std::int32_t encodedUid) const;
  bool isGuildLeader(std::int32_t encodedUid) const;
  Ref<UserProfileData> getGuildLeaderProfileData() const;
  /// The member gets a new cell that waits for a slot. Without a guild nothing happens.
  void addGuildMember(const Ref<UserProfileData>& profile);
  void removeGuildMember(std::int32_t encodedUid);
  /// The members that wait for a slot; the null list when none does.
  RecordList<UserProfileData> getQueuingGuildMember() const;

  RecordList<BoardData> getBoardData() const { return boardList_.values(); }
  Ref<BoardData> getGuildBoardData(std::int32_t encodedUid) const { return getList(boardList_, encodedUid); }
  /// The first cell that names the player, whatever its key.
  static Ref<BoardData> getList(const RecordMap<BoardData>& cells, std::int32_t encodedUid);
  static Ref<BoardData> getList(const RecordList<BoardData>& cells, std::int32_t encodedUid);
  std::int32_t getBoardMemberEncodedUid(std::int32_t slot) const;
  /// Swaps the members of two slots and gives the cells that moved; the null list when both were free.
  RecordList<BoardData> replaceableMembersIndex(std::int32_t slotA, std::int32_t slotB);
  /// Stores the cell; true when the member had one in another slot.
  bool changeMemberIndex(std::int32_t encodedUid, const Ref<BoardData>& cell);
  /// Moves the member's cell to the slot and gives it.
  Ref<BoardData> setIndexMember(std::int32_t encodedUid, std::int32_t slot);

private:
  Ref<GuildData> guildData_;
  RecordMap<BoardData> boardList_;
};

}  // namespace vyx
