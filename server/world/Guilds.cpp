/*
 * Keeps a guild in two places: its record as one stored value under its gid, and its membership as
 * one row for each player in another table. The member rows are the only source for who belongs
 * and in which position, so `save` leaves the profiles out of the record, and joining or leaving
 * never rewrites it.
 */
#include "server/world/Guilds.h"

#include <utility>

#include "server/store/StoredValue.h"

namespace vyx::server {

// The record holds its own gid, which the database assigns, so an empty row is inserted first to
// obtain it and `save` then overwrites that row. Until then the row has no readable record.
std::int32_t Guilds::create(const Ref<GuildData>& guild, std::int32_t leader, std::int32_t secs) {
  guild->gid = database_.run("INSERT INTO guilds (record) VALUES (x'') RETURNING gid").at(0).integer(0);
  save(guild);
  join(guild->gid, {leader, GuildData::TYPE_GUILD_MEMBER_LEADER, secs});
  return guild->gid;
}

Ref<GuildData> Guilds::load(std::int32_t gid) {
  const auto rows = database_.run("SELECT record FROM guilds WHERE gid = ?", {gid});
  return rows.empty() ? nullptr : readStoredValue(rows[0].text(0)).record<GuildData>();
}

// The profiles are moved out while the record is turned into its stored form, then put back, so
// the caller's guild still has them afterwards.
void Guilds::save(const Ref<GuildData>& guild) {
  RecordList<UserProfileData> members = std::exchange(guild->memberProfiles, nullptr);
  const std::string stored = storedValue(guild);
  guild->memberProfiles = std::move(members);
  database_.run("REPLACE INTO guilds VALUES (?, ?)", {guild->gid, stored});
}

std::vector<std::int32_t> Guilds::all() {
  return database_.integers("SELECT gid FROM guilds ORDER BY gid");
}

std::optional<std::int32_t> Guilds::of(std::int32_t uid) {
  const auto found = database_.integers("SELECT gid FROM guild_members WHERE uid = ?", {uid});
  return found.empty() ? std::nullopt : std::optional(found[0]);
}

// `position = 0` is 1 for that position and 0 for others, so descending order puts it first.
std::vector<Guilds::Member> Guilds::members(std::int32_t gid) {
  std::vector<Member> members;
  for (const auto& row :
       database_.run("SELECT uid, position, joined_secs FROM guild_members WHERE gid = ? ORDER BY position = 0 DESC, "
                     "joined_secs, uid",
                     {gid})) {
    members.push_back({row.integer(0), row.integer(1), row.integer(2)});
  }
  return members;
}

// The row is replaced as a whole, so joining again also resets the position and the time of
// joining.
void Guilds::join(std::int32_t gid, const Member& member) {
  database_.run("REPLACE INTO guild_members VALUES (?, ?, ?, ?)",
                {member.uid, gid, member.position, member.joinedSecs});
}

void Guilds::setPosition(std::int32_t uid, std::int32_t position) {
  database_.run("UPDATE guild_members SET position = ? WHERE uid = ?", {position, uid});
}

void Guilds::leave(std::int32_t uid) {
  database_.run("DELETE FROM guild_members WHERE uid = ?", {uid});
}

}  // namespace vyx::server
