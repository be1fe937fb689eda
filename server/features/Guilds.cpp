#include <algorithm>

#include "base/StringUtil.h"
#include "base/Utf.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Server.h"
#include "server/features/Features.h"
#include "server/features/SocialCast.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;
using social::Member;

// The codes of the own-guild and join answers.
constexpr std::int32_t GUILD_OK = 0;
constexpr std::int32_t GUILD_REMOVED = 1;
constexpr std::int32_t GUILD_GONE = 2;
// A refused join names its reason; the client shows the text of that number.
constexpr std::int32_t JOIN_FULL = 1;
constexpr std::int32_t JOIN_WRONG_KEYWORD = 2;
constexpr std::int32_t JOIN_NO_GUILD = 3;
constexpr std::int32_t JOIN_ALREADY_MEMBER = 4;
constexpr std::int32_t CREATE_REFUSED = 0;
constexpr std::size_t MEMBERS_MAX = 30;
constexpr int LIST_SIZE = 10;
/// A guild of the player's own draws the cast until it has this many.
constexpr std::size_t DRAWS_UNTIL = 4;

std::int32_t me(Request& request) {
  social::prepare(request.server);
  request.server.database.run("CREATE TABLE IF NOT EXISTS social_kicked (id INTEGER PRIMARY KEY)");
  return social::publicIdOf(request.server, request.uid);
}

Value guildAnswer(Server& server, std::int32_t code, std::int32_t gid) {
  const auto guild = social::guildOf(server, gid);
  if (code != GUILD_OK || !guild) return Value::array({Value::ofInt(code)});
  return Value::array({Value::ofInt(GUILD_OK), Value(guild), Value(social::boardOf(server, gid)),
                       Value::ofInt(guild->guildRank)});
}

std::int32_t sideOf(Server& server, std::int32_t rank) {
  const Value& master = server.staticArea.masterData();
  if (!master.is<GameDef>()) return 1;
  const ByteList& sides = master.record<GameDef>()->rule->guildBoardElementNumMap;
  if (sides.size() == 0) return 1;
  return sides[std::clamp(rank, 0, sides.size() - 1)];
}

/// The cast's free players, who answer a guild's call.
std::optional<std::int32_t> freeCastPlayer(Server& server) {
  for (int i = social::CAST_SIZE - 1; i >= 0; --i) {
    if (!social::memberOf(server, social::FIRST_ID + i)) return social::FIRST_ID + i;
  }
  return std::nullopt;
}

/// A simulated player joins a small guild of a real player, and a placed one grows; the members hear of it.
void stir(Server& server, std::int32_t gid) {
  const auto members = social::membersOf(server, gid);
  if (members.size() < DRAWS_UNTIL) {
    if (const auto id = freeCastPlayer(server)) {
      social::saveMember(server, {*id, gid});
      social::pushToGuild(server, gid, Ids::PACKET_SEND_JOIN_MEMBER, Value(social::profileOf(server, *id)));
    }
    return;
  }
  for (Member member : members) {
    if (!social::isCast(member.id) || member.boardIndex < 0) continue;
    ++member.boardLevel;
    ++member.playCount;
    social::saveMember(server, member);
    IntMap<Value> cells = IntMap<Value>::makeEmpty();
    cells.set(member.id, Value(social::cellOf(member)));
    social::pushToGuild(server, gid, Ids::PACKET_SEND_GUILD_BOARDINFO, Value(cells));
    return;
  }
}

Value affiliation(Request& request) {
  const std::int32_t id = me(request);
  const auto member = social::memberOf(request.server, id);
  if (!member) {
    const bool kicked = !request.server.database.run("SELECT 1 FROM social_kicked WHERE id = ?", {id}).empty();
    request.server.database.run("DELETE FROM social_kicked WHERE id = ?", {id});
    return Value::array({Value::ofInt(kicked ? GUILD_REMOVED : GUILD_GONE)});
  }
  // The cast finds a guild of a real player's as its leader looks in.
  if (member->position == GuildData::TYPE_GUILD_MEMBER_LEADER) stir(request.server, member->gid);
  return guildAnswer(request.server, GUILD_OK, member->gid);
}

IntMap<Value> guildMap(Server& server, const std::vector<std::int32_t>& gids) {
  IntMap<Value> guilds = IntMap<Value>::makeEmpty();
  for (const std::int32_t gid : gids) {
    if (const auto guild = social::guildOf(server, gid)) guilds.set(gid, Value(guild));
  }
  return guilds;
}

Value guildList(Request& request) {
  me(request);
  std::vector<std::int32_t> gids = social::guildIds(request.server);
  if (gids.size() > LIST_SIZE) gids.resize(LIST_SIZE);
  const auto count = static_cast<std::int32_t>(gids.size());
  return Value::array({Value::ofInts({count}), Value(guildMap(request.server, gids))});
}

Value searchGuild(Request& request) {
  me(request);
  const std::string name = request.packet.payloadObj0.textOr();
  ValueList found;
  for (const std::int32_t gid : social::guildIds(request.server)) {
    const auto guild = social::guildOf(request.server, gid);
    if (guild && !name.empty() && StringUtil::searchIgnoreCase(guild->guildName, name) >= 0) found.push_back(Value(guild));
  }
  if (found.empty()) return nullptr;
  return found;
}

Value joinGuild(Request& request) {
  const std::int32_t id = me(request);
  const std::int32_t gid = request.packet.payloadInt.getOr(0);
  if (social::memberOf(request.server, id)) return Value::array({Value::ofInt(JOIN_ALREADY_MEMBER)});
  if (!social::guildOf(request.server, gid)) return Value::array({Value::ofInt(JOIN_NO_GUILD)});
  if (social::membersOf(request.server, gid).size() >= MEMBERS_MAX) return Value::array({Value::ofInt(JOIN_FULL)});
  const std::string keyword = social::keywordOf(request.server, gid);
  if (!keyword.empty() && request.packet.payloadObj0.textOr() != keyword) {
    return Value::array({Value::ofInt(JOIN_WRONG_KEYWORD)});
  }
  social::saveMember(request.server, {id, gid});
  social::pushToGuild(request.server, gid, Ids::PACKET_SEND_JOIN_MEMBER, Value(social::profileOf(request.server, id)));
  return guildAnswer(request.server, GUILD_OK, gid);
}

bool fits(const std::string& text, std::size_t min, std::size_t max) {
  const std::size_t length = utf::length16(text);
  return length >= min && length <= max;
}

/// The answer names the new guild, or is 0 when the record does not pass.
Value createGuild(Request& request) {
  const std::int32_t id = me(request);
  const auto guild = request.packet.payloadObj0.as<GuildData>();
  if (!guild || social::memberOf(request.server, id)) return Value::ofInts({CREATE_REFUSED});
  const bool fit = fits(guild->guildName, Ids::GUILDNAME_LENGTH_MIN, Ids::GUILDNAME_LENGTH_MAX) &&
                   fits(guild->comment, Ids::GUILDCOMMENT_LENGTH_MIN, Ids::GUILDCOMMENT_LENGTH_MAX) &&
                   (guild->keyWord.empty() || fits(guild->keyWord, Ids::GUILDKEY_LENGTH_MIN, Ids::GUILDKEY_LENGTH_MAX));
  if (!fit) return Value::ofInts({CREATE_REFUSED});
  request.server.database.run("INSERT INTO social_guild (name, comment, keyword, rank, upload) VALUES (?, ?, ?, 0, ?)",
                              {guild->guildName, guild->comment, guild->keyWord, guild->uploadToGuildBoard ? 1 : 0});
  const std::int32_t gid = request.server.database.run("SELECT last_insert_rowid()").at(0).integer(0);
  social::saveMember(request.server, {id, gid, GuildData::TYPE_GUILD_MEMBER_LEADER});
  return Value::ofInts({gid});
}

/// The member goes, and the others hear of it; `alsoTell` hears it too.
void dropMember(Server& server, const Member& member, std::int32_t alsoTell = 0) {
  social::removeMember(server, member.id);
  const auto rest = social::membersOf(server, member.gid);
  if (rest.empty()) {
    server.database.run("DELETE FROM social_guild WHERE gid = ?", {member.gid});
  } else if (member.position == GuildData::TYPE_GUILD_MEMBER_LEADER) {
    Member heir = rest.front();
    heir.position = GuildData::TYPE_GUILD_MEMBER_LEADER;
    social::saveMember(server, heir);
  }
  social::pushToGuild(server, member.gid, Ids::PACKET_SEND_REMOVE_GUILDMEMBER, nullptr, member.id, alsoTell);
}

Value leaveGuild(Request& request) {
  const std::int32_t id = me(request);
  if (const auto member = social::memberOf(request.server, id)) dropMember(request.server, *member);
  return Value::ofInt(Ids::SUCCESS);
}

std::optional<Member> leaderHere(Request& request) {
  const auto member = social::memberOf(request.server, me(request));
  if (!member || member->position != GuildData::TYPE_GUILD_MEMBER_LEADER) return std::nullopt;
  return member;
}

Value kickMember(Request& request) {
  const auto leader = leaderHere(request);
  if (!leader) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  const auto member = social::memberOf(request.server, request.packet.payloadInt.getOr(0));
  if (!member || member->gid != leader->gid || member->id == leader->id) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  request.server.database.run("INSERT OR IGNORE INTO social_kicked (id) VALUES (?)", {member->id});
  dropMember(request.server, *member, member->id);
  return Value::ofInt(Ids::SUCCESS);
}

/// Puts a waiting member on a free slot of the board.
Value changeBoard(Request& request) {
  const auto leader = leaderHere(request);
  const auto cell = request.packet.payloadObj0.as<BoardData>();
  if (!leader || !cell) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  auto member = social::memberOf(request.server, cell->encodedUid);
  const auto guild = social::guildOf(request.server, leader->gid);
  const std::int32_t side = sideOf(request.server, guild->guildRank);
  if (!member || member->gid != leader->gid || cell->boardIndex < 0 || cell->boardIndex >= side * side) {
    throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  }
  for (const Member& other : social::membersOf(request.server, leader->gid)) {
    if (other.boardIndex == cell->boardIndex && other.id != member->id) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  }
  member->boardIndex = cell->boardIndex;
  social::saveMember(request.server, *member);
  IntMap<Value> cells = IntMap<Value>::makeEmpty();
  cells.set(member->id, Value(social::cellOf(*member)));
  social::pushToGuild(request.server, leader->gid, Ids::PACKET_SEND_GUILD_BOARDINFO, Value(cells));
  stir(request.server, leader->gid);
  return Value::ofInt(Ids::SUCCESS);
}

}  // namespace

void stirGuildOf(Server& server, std::int32_t uid) {
  social::prepare(server);
  if (const auto member = social::memberOf(server, social::publicIdOf(server, uid))) stir(server, member->gid);
}

void addGuilds(Server& server) {
  server.on(Ids::PACKET_GET_AFFILIATION_GUILD_DATA, &affiliation);
  server.on(Ids::PACKET_GET_GUILD_INFO_LIST, &guildList);
  server.on(Ids::PACKET_SEARCH_GUILD, &searchGuild);
  server.on(Ids::PACKET_JOIN_GUILD, &joinGuild);
  server.on(Ids::PACKET_CREATE_GUILD, &createGuild);
  server.on(Ids::PACKET_REMOVE_GUILD, &leaveGuild);
  server.on(Ids::PACKET_KICK_GUILDMEMBER, &kickMember);
  server.on(Ids::PACKET_CHANGE_GUILD_BOARD, &changeBoard);
}

}  // namespace vyx::server
