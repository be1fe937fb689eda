#include <algorithm>

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "base/Utf.h"
#include "protocol/Packet.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

// The codes of the own-guild answer.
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
/// A guild of a real player's draws readers of the cast until it has this many.
constexpr std::size_t DRAWS_UNTIL = 4;
/// The first members of a guild that has no board yet stand on its first ring.
constexpr int FIRST_RING = 9;
constexpr std::int32_t WAITING = -1;

/// A member's place on the guild board, which the guild shares. The figures of a cell are the viewer's: the battles
/// the two shared, and the bond that grows with them.
struct Cell {
  std::int32_t uid = 0;
  std::int32_t slot = WAITING;
};

std::int32_t now() {
  return TimeZoneUtil::epochMillisToOffsetSecs();
}

void prepare(Server& server) {
  // A file from before may hold a level and plays of each cell too, which are no longer read.
  server.database.run("CREATE TABLE IF NOT EXISTS guild_board (uid INTEGER PRIMARY KEY, slot INTEGER)");
  server.database.run("CREATE TABLE IF NOT EXISTS guild_kicked (uid INTEGER PRIMARY KEY)");
}

void saveCell(Server& server, const Cell& cell) {
  server.database.run("REPLACE INTO guild_board (uid, slot) VALUES (?, ?)", {cell.uid, cell.slot});
}

/// Made when missing: the cast's regulars fill the first ring, and everyone else waits for a slot.
Cell cellOf(Server& server, std::int32_t uid, int place) {
  const auto rows = server.database.run("SELECT slot FROM guild_board WHERE uid = ?", {uid});
  if (!rows.empty()) return {uid, rows[0].integer(0)};
  const bool regular = server.cast.contains(uid) && place < FIRST_RING;
  Cell cell{uid, regular ? place : WAITING};
  saveCell(server, cell);
  return cell;
}

Ref<BoardData> boardDataOf(Server& server, const Cell& cell, std::int32_t viewer) {
  const auto data = make<BoardData>();
  data->encodedUid = publicIdOf(cell.uid);
  data->boardIndex = cell.slot;
  data->playCount = cell.uid == viewer ? 0 : playsWith(server, viewer, cell.uid);
  data->boardLevel = bondLevel(data->playCount);
  data->lastPlaySecs = lastPlaySecs(server, cell.uid);
  return data;
}

IntMap<Value> boardOf(Server& server, std::int32_t gid, std::int32_t viewer) {
  IntMap<Value> cells = IntMap<Value>::makeEmpty();
  int place = 0;
  for (const Guilds::Member& member : server.guilds.members(gid)) {
    cells.set(publicIdOf(member.uid), Value(boardDataOf(server, cellOf(server, member.uid, place++), viewer)));
  }
  return cells;
}

/// The guild as `viewer` sees it, with its members and without its keyword; null for none.
Ref<GuildData> guildFor(Server& server, std::int32_t gid, std::int32_t viewer) {
  const Ref<GuildData> guild = server.guilds.load(gid);
  if (!guild) return nullptr;
  guild->useKeyWord = !guild->keyWord.empty();
  guild->keyWord.clear();
  guild->memberProfiles = RecordList<UserProfileData>::makeEmpty();
  for (const Guilds::Member& member : server.guilds.members(gid)) {
    guild->memberProfiles.push_back(profileOf(server, member.uid, viewer));
  }
  return guild;
}

Value guildAnswer(Server& server, std::int32_t gid, std::int32_t viewer) {
  const auto guild = guildFor(server, gid, viewer);
  if (!guild) return Value::array({Value::ofInt(GUILD_GONE)});
  return Value::array(
      {Value::ofInt(GUILD_OK), Value(guild), Value(boardOf(server, gid, viewer)), Value::ofInt(guild->guildRank)});
}

/// Tells the guild's members who listen, and `alsoTell`: `event`, with a record or a second number.
void pushToGuild(Server& server, std::int32_t gid, std::int32_t event, const Value& record, std::int32_t number = 0,
                 std::int32_t alsoTell = 0) {
  const auto packet = make<Packet>();
  packet->type = Ids::GENERAL_PUSH_PACKET;
  packet->payloadInt = number != 0 ? IntList{event, number} : IntList{event};
  packet->payloadObj0 = record;
  std::vector<std::int32_t> uids;
  for (const Guilds::Member& member : server.guilds.members(gid)) uids.push_back(member.uid);
  if (alsoTell != 0) uids.push_back(alsoTell);
  for (const std::int32_t uid : uids) server.channels.push(uid, "ws/guild", Value(packet));
}

/// The cell's new place, to each member with that member's figures of it.
void pushCell(Server& server, std::int32_t gid, const Cell& cell) {
  for (const Guilds::Member& member : server.guilds.members(gid)) {
    IntMap<Value> cells = IntMap<Value>::makeEmpty();
    cells.set(publicIdOf(cell.uid), Value(boardDataOf(server, cell, member.uid)));
    const auto packet = make<Packet>();
    packet->type = Ids::GENERAL_PUSH_PACKET;
    packet->payloadInt = IntList{Ids::PACKET_SEND_GUILD_BOARDINFO};
    packet->payloadObj0 = Value(cells);
    server.channels.push(member.uid, "ws/guild", Value(packet));
  }
}

std::optional<std::int32_t> freeCastPlayer(Server& server) {
  const std::vector<std::int32_t> cast = server.cast.members();
  for (auto it = cast.rbegin(); it != cast.rend(); ++it) {
    if (!server.guilds.of(*it)) return *it;
  }
  return std::nullopt;
}

/// A reader of the cast joins a small guild; the members hear of it. What the members did together shows on the board
/// as they play.
void stir(Server& server, std::int32_t gid) {
  if (server.guilds.members(gid).size() >= DRAWS_UNTIL) return;
  const auto uid = freeCastPlayer(server);
  if (!uid) return;
  server.guilds.join(gid, {*uid, GuildData::TYPE_GUILD_MEMBER_NORMAL, now()});
  saveCell(server, {*uid});
  pushToGuild(server, gid, Ids::PACKET_SEND_JOIN_MEMBER, Value(profileOf(server, *uid, *uid)));
}

Value affiliation(Request& request) {
  prepare(request.server);
  const auto gid = request.server.guilds.of(request.uid);
  if (!gid) {
    const bool kicked = !request.server.database.run("SELECT 1 FROM guild_kicked WHERE uid = ?", {request.uid}).empty();
    request.server.database.run("DELETE FROM guild_kicked WHERE uid = ?", {request.uid});
    return Value::array({Value::ofInt(kicked ? GUILD_REMOVED : GUILD_GONE)});
  }
  // The cast finds a guild of a real player's as its leader looks in.
  const auto members = request.server.guilds.members(*gid);
  if (!members.empty() && members.front().uid == request.uid) stir(request.server, *gid);
  return guildAnswer(request.server, *gid, request.uid);
}

IntMap<Value> guildMap(Request& request, const std::vector<std::int32_t>& gids) {
  IntMap<Value> guilds = IntMap<Value>::makeEmpty();
  for (const std::int32_t gid : gids) {
    const auto guild = guildFor(request.server, gid, request.uid);
    if (guild && guild->memberProfiles.size() > 0) guilds.set(gid, Value(guild));
  }
  return guilds;
}

Value guildList(Request& request) {
  std::vector<std::int32_t> gids = request.server.guilds.all();
  if (gids.size() > LIST_SIZE) gids.resize(LIST_SIZE);
  const IntMap<Value> guilds = guildMap(request, gids);
  return Value::array({Value::ofInts({guilds.size()}), Value(guilds)});
}

Value searchGuild(Request& request) {
  const std::string name = request.packet.payloadObj0.textOr();
  ValueList found;
  for (const std::int32_t gid : request.server.guilds.all()) {
    const auto guild = guildFor(request.server, gid, request.uid);
    if (guild && guild->memberProfiles.size() > 0 && !name.empty() &&
        StringUtil::searchIgnoreCase(guild->guildName, name) >= 0) {
      found.push_back(Value(guild));
    }
  }
  if (found.empty()) return nullptr;
  return found;
}

Value joinGuild(Request& request) {
  prepare(request.server);
  Guilds& guilds = request.server.guilds;
  const std::int32_t gid = request.packet.payloadInt.getOr(0);
  const Ref<GuildData> guild = guilds.load(gid);
  if (guilds.of(request.uid)) return Value::array({Value::ofInt(JOIN_ALREADY_MEMBER)});
  if (!guild || guilds.members(gid).empty()) return Value::array({Value::ofInt(JOIN_NO_GUILD)});
  if (guilds.members(gid).size() >= MEMBERS_MAX) return Value::array({Value::ofInt(JOIN_FULL)});
  if (!guild->keyWord.empty() && request.packet.payloadObj0.textOr() != guild->keyWord) {
    return Value::array({Value::ofInt(JOIN_WRONG_KEYWORD)});
  }
  guilds.join(gid, {request.uid, GuildData::TYPE_GUILD_MEMBER_NORMAL, now()});
  // What the guild said before the join is not new to the newcomer: its thread starts read, so that the unread count
  // of the next login is the one the player has now.
  request.server.messages.markAllRead(request.uid, MessageData::TYPE_GUILD_MEMBERS, gid);
  saveCell(request.server, {request.uid});
  pushToGuild(request.server, gid, Ids::PACKET_SEND_JOIN_MEMBER, Value(profileOf(request.server, request.uid, 0)));
  return guildAnswer(request.server, gid, request.uid);
}

bool fits(const std::string& text, std::size_t min, std::size_t max) {
  const std::size_t length = utf::length16(text);
  return length >= min && length <= max;
}

/// The answer names the new guild, or is 0 when the record does not pass.
Value createGuild(Request& request) {
  prepare(request.server);
  const auto sent = request.packet.payloadObj0.as<GuildData>();
  if (!sent || request.server.guilds.of(request.uid)) return Value::ofInts({CREATE_REFUSED});
  const bool fit = fits(sent->guildName, Ids::GUILDNAME_LENGTH_MIN, Ids::GUILDNAME_LENGTH_MAX) &&
                   fits(sent->comment, Ids::GUILDCOMMENT_LENGTH_MIN, Ids::GUILDCOMMENT_LENGTH_MAX) &&
                   (sent->keyWord.empty() || fits(sent->keyWord, Ids::GUILDKEY_LENGTH_MIN, Ids::GUILDKEY_LENGTH_MAX));
  if (!fit) return Value::ofInts({CREATE_REFUSED});
  const auto guild = make<GuildData>();
  guild->guildName = sent->guildName;
  guild->comment = sent->comment;
  guild->keyWord = sent->keyWord;
  guild->useKeyWord = !sent->keyWord.empty();
  guild->uploadToGuildBoard = sent->uploadToGuildBoard;
  guild->activate = true;
  const std::int32_t gid = request.server.guilds.create(guild, request.uid, now());
  saveCell(request.server, {request.uid});
  return Value::ofInts({gid});
}

/// The member goes and the others hear of it; a leader hands the guild to the next.
void dropMember(Server& server, std::int32_t gid, std::int32_t uid, std::int32_t alsoTell = 0) {
  const auto before = server.guilds.members(gid);
  server.guilds.leave(uid);
  server.database.run("DELETE FROM guild_board WHERE uid = ?", {uid});
  const auto rest = server.guilds.members(gid);
  if (!before.empty() && before.front().uid == uid && !rest.empty()) {
    server.guilds.setPosition(rest.front().uid, GuildData::TYPE_GUILD_MEMBER_LEADER);
  }
  pushToGuild(server, gid, Ids::PACKET_SEND_REMOVE_GUILDMEMBER, nullptr, publicIdOf(uid), alsoTell);
}

Value leaveGuild(Request& request) {
  prepare(request.server);
  if (const auto gid = request.server.guilds.of(request.uid)) dropMember(request.server, *gid, request.uid);
  return Value::ofInt(Ids::SUCCESS);
}

/// The leader's guild; a request of anyone else is refused.
std::int32_t leadersGuild(Request& request) {
  prepare(request.server);
  const auto gid = request.server.guilds.of(request.uid);
  const auto members = gid ? request.server.guilds.members(*gid) : std::vector<Guilds::Member>();
  if (members.empty() || members.front().uid != request.uid) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  return *gid;
}

std::int32_t memberOf(Request& request, std::int32_t gid, std::int32_t publicId) {
  const auto uid = uidOfPublicId(request.server, publicId);
  if (!uid || request.server.guilds.of(*uid) != gid) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  return *uid;
}

Value kickMember(Request& request) {
  const std::int32_t gid = leadersGuild(request);
  const std::int32_t uid = memberOf(request, gid, request.packet.payloadInt.getOr(0));
  if (uid == request.uid) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  request.server.database.run("REPLACE INTO guild_kicked VALUES (?)", {uid});
  dropMember(request.server, gid, uid, uid);
  return Value::ofInt(Ids::SUCCESS);
}

std::int32_t sideOf(Server& server, std::int32_t rank) {
  const Ref<GameDef> game = server.staticArea.masterData().as<GameDef>();
  if (!game || game->rule->guildBoardElementNumMap.size() == 0) return 1;
  const ByteList& sides = game->rule->guildBoardElementNumMap;
  return sides[std::clamp(rank, 0, sides.size() - 1)];
}

/// Puts a waiting member on a free slot of the board.
Value changeBoard(Request& request) {
  const std::int32_t gid = leadersGuild(request);
  const auto sent = request.packet.payloadObj0.as<BoardData>();
  if (!sent) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  const std::int32_t uid = memberOf(request, gid, sent->encodedUid);
  const std::int32_t side = sideOf(request.server, request.server.guilds.load(gid)->guildRank);
  const bool taken = !request.server.database
                          .run(
                              "SELECT 1 FROM guild_board JOIN guild_members USING (uid) WHERE gid = ? AND slot = ? "
                              "AND uid != ?",
                              {gid, sent->boardIndex, uid})
                          .empty();
  if (sent->boardIndex < 0 || sent->boardIndex >= side * side || taken) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  Cell cell = cellOf(request.server, uid, FIRST_RING);
  cell.slot = sent->boardIndex;
  saveCell(request.server, cell);
  pushCell(request.server, gid, cell);
  stir(request.server, gid);
  return Value::ofInt(Ids::SUCCESS);
}

}  // namespace

void stirGuildOf(Server& server, std::int32_t uid) {
  prepare(server);
  if (const auto gid = server.guilds.of(uid)) stir(server, *gid);
}

Value guildOfPlayer(Server& server, std::int32_t uid) {
  const std::optional<std::int32_t> gid = server.guilds.of(uid);
  const Ref<GuildData> guild = gid ? guildFor(server, *gid, uid) : nullptr;
  return guild ? Value(guild) : Value(nullptr);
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
