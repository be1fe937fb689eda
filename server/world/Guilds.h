#pragma once

#include <optional>
#include <vector>

#include "protocol/records/SocialRecords.h"
#include "server/store/Database.h"

namespace vyx::server {

/// The guilds and their members. A player belongs to one guild at most.
class Guilds {
public:
  struct Member {
    std::int32_t uid = 0;
    std::int32_t position = GuildData::TYPE_GUILD_MEMBER_NORMAL;
    std::int32_t joinedSecs = 0;
  };

  explicit Guilds(Database& database) : database_(database) {}

  /// A new guild, whose id is set in the record, with its leader as its first member.
  std::int32_t create(const Ref<GuildData>& guild, std::int32_t leader, std::int32_t secs);
  /// Null when there is none. Its `memberProfiles` are empty: profiles depend on who looks.
  Ref<GuildData> load(std::int32_t gid);
  /// Keeps everything but the members.
  void save(const Ref<GuildData>& guild);
  std::vector<std::int32_t> all();

  /// The player's guild.
  std::optional<std::int32_t> of(std::int32_t uid);
  /// The leader first, then by the time they joined.
  std::vector<Member> members(std::int32_t gid);
  /// Leaves any other guild first.
  void join(std::int32_t gid, const Member& member);
  void setPosition(std::int32_t uid, std::int32_t position);
  void leave(std::int32_t uid);

private:
  Database& database_;
};

}  // namespace vyx::server
