#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/records/PlayerRecords.h"
#include "protocol/records/SocialRecords.h"

namespace vyx::server {

class Server;

/// The simulated players that friends and guilds meet, and the tables of who follows whom and who belongs where. Players
/// are named by their public ids, the simulated ones from `FIRST_ID` on.
namespace social {

constexpr std::int32_t FIRST_ID = 70001;
constexpr int CAST_SIZE = 40;
/// A simulated player whose number is a multiple of this answers a request at once.
constexpr int EAGER_EVERY = 3;

/// Creates the tables and the simulated players' guilds once.
void prepare(Server& server);

bool isCast(std::int32_t id);
/// A player of the cast or an account; null for an unknown id.
Ref<UserProfileData> profileOf(Server& server, std::int32_t id);
/// The public id of an account.
std::int32_t publicIdOf(Server& server, std::int32_t uid);
/// Every player, the cast first and then the accounts.
std::vector<std::int32_t> everyone(Server& server);

// Follows: a follow is a request from `from` to `to`; two of them make friends.
bool follows(Server& server, std::int32_t from, std::int32_t to);
void addFollow(Server& server, std::int32_t from, std::int32_t to);
/// Both ways.
void removeFollows(Server& server, std::int32_t a, std::int32_t b);
std::vector<std::int32_t> followsOf(Server& server, std::int32_t id);
std::vector<std::int32_t> followersOf(Server& server, std::int32_t id);
std::int32_t followSecs(Server& server, std::int32_t from, std::int32_t to);

// Guilds.
struct Member {
  std::int32_t id = 0;
  std::int32_t gid = 0;
  std::int32_t position = GuildData::TYPE_GUILD_MEMBER_NORMAL;
  std::int32_t boardIndex = -1;
  std::int32_t boardLevel = 1;
  std::int32_t playCount = 0;
};
std::optional<Member> memberOf(Server& server, std::int32_t id);
std::vector<Member> membersOf(Server& server, std::int32_t gid);
void saveMember(Server& server, const Member& member);
void removeMember(Server& server, std::int32_t id);
/// Every guild id, in the order of founding.
std::vector<std::int32_t> guildIds(Server& server);
/// The guild with its members, without its keyword; null for none.
Ref<GuildData> guildOf(Server& server, std::int32_t gid);
std::string keywordOf(Server& server, std::int32_t gid);
/// The cells of the guild's board by member.
IntMap<Value> boardOf(Server& server, std::int32_t gid);
Ref<BoardData> cellOf(const Member& member);

/// Tells the guild's members who have opened their channel: `event`, with a record or a second number; `alsoTell` hears it too.
void pushToGuild(Server& server, std::int32_t gid, std::int32_t event, const Value& record, std::int32_t number = 0,
                 std::int32_t alsoTell = 0);

}  // namespace social
}  // namespace vyx::server
