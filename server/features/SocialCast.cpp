/*
 * Answers who the players are, who follows whom and who sits in which guild, for accounts and
 * simulated players alike. Simulated players have no stored profile: theirs is worked out from the
 * offset of their id, while an account's is built from its saved record. Follows, guilds and
 * memberships live in three database tables that hold public ids, so prepare has to run before the
 * queries. Profiles, guild records and boards are put together anew on each call from those
 * tables, and pushes turn public ids back into accounts.
 */
#include "server/features/SocialCast.h"

#include <algorithm>
#include <array>

#include "base/TimeZoneUtil.h"
#include "protocol/Packet.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"

namespace vyx::server::social {
namespace {

constexpr std::int32_t HOUR = 3600;
constexpr std::int32_t DAY = 24 * HOUR;

constexpr auto NAMES = std::to_array<const char*>({
    "Ada",    "Bram",   "Cleo",   "Dorian", "Elsa",   "Finn",  "Greta",  "Hugo",  "Iris",   "Jasper",
    "Kira",   "Leon",   "Mira",   "Nico",   "Opal",   "Pax",   "Quinn",  "Rhea",  "Silas",  "Tove",
    "Ulla",   "Vero",   "Wynn",   "Xavi",   "Yara",   "Zeno",  "Amber",  "Basil", "Cyra",   "Dune",
    "Ember",  "Fable",  "Gale",   "Hazel",  "Indigo", "Juno",  "Kestrel", "Lark", "Moss",   "Nell",
});
// castProfile indexes the names by id offset without a range check, so the table must have one
// name for each simulated player.
static_assert(NAMES.size() == CAST_SIZE);

// Seven lines shared by the whole cast in turn, so offsets 3 and 10 both get the empty one.
constexpr auto COMMENTS = std::to_array<const char*>({
    "Reading by candlelight again.", "Looking for a quiz partner!", "History questions are my thing.",
    "", "Always up for a raid.", "Slow reader, fast answers.", "Collecting every blue book.",
});

struct SeedGuild {
  const char* name;
  const char* comment;
  const char* keyword;
  std::int32_t rank;
  // Offset into the cast, not a public id. The ranges of two guilds must not overlap, as a player
  // has one membership row and the later guild would take it over.
  int first;
  int count;
};

/// The first has the cast's twelve regulars; the second wants its word.
constexpr auto SEED_GUILDS = std::to_array<SeedGuild>({
    {"Night Owls", "We read until the candles run out.", "", 2, 0, 12},
    {"Ink Wardens", "Quiet readers, loud answers.", "quill", 0, 12, 4},
    {"Dusty Tomes", "Every book deserves a second read.", "", 1, 16, 3},
});

std::int32_t now() {
  return TimeZoneUtil::epochMillisToOffsetSecs();
}

// Gives players of the same job different books: the offset modulo the number of jobs picks the
// job, the quotient picks the book within it. Offset NUM_JOBS has job 0 again and takes its second
// book, or wraps to the first if there is just one. Without master data or a book for the job the
// result is 0.
std::int32_t leaderBookOf(Server& server, int index) {
  const Value& master = server.staticArea.masterData();
  if (!master.is<GameDef>()) return 0;
  std::vector<std::int32_t> ids;
  for (const auto& [id, def] : master.record<GameDef>()->bookMap) {
    if (def && def->job == index % VyxConstants::NUM_JOBS) ids.push_back(id);
  }
  return ids.empty() ? 0 : ids[(index / VyxConstants::NUM_JOBS) % ids.size()];
}

Ref<UserProfileData> castProfile(Server& server, int index) {
  const auto profile = make<UserProfileData>();
  profile->encodedUid = FIRST_ID + index;
  profile->playerName = NAMES[index];
  profile->job = index % VyxConstants::NUM_JOBS;
  profile->comment = COMMENTS[index % COMMENTS.size()];
  // Spread over the last weeks, a few within the hour.
  profile->lastPlaySecs = now() - (index * 7919) % (40 * DAY);
  profile->leaderBookId = leaderBookOf(server, index);
  profile->highestRatingGenreIndex = 1 + index % 4;
  // Each rank starts at 1 and cycles at its own pace, so that neighbours differ: offset 10 gives
  // 2, 1, 3, 2.
  profile->playerRanks = IntList{1 + index % 9, 1 + index % 5, 1 + (index * 3) % 7, 1 + index % 3};
  profile->guildDropoutSecs = 0;
  return profile;
}

// Builds the public view of an account from its saved record. The time of last play is the moment
// of the call.
Ref<UserProfileData> accountProfile(const UserData& player) {
  const auto profile = make<UserProfileData>();
  profile->encodedUid = player.encodedUid;
  profile->playerName = player.playerName;
  profile->job = player.currentDeckIndex;
  profile->comment = player.profileComment;
  profile->lastPlaySecs = now();
  profile->playerRanks = IntList::makeEmpty();
  for (const Ref<JobData>& deck : player.jobDecks) {
    // The job becomes an index below, so a deck with a job out of range is left out.
    if (deck && deck->job >= 0 && deck->job < VyxConstants::NUM_JOBS) {
      IntList& ranks = profile->playerRanks;
      // Ranks are indexed by job, not by deck order: a deck of job 2 needs a list of at least
      // three. Growing only a short list keeps the ranks already written.
      if (ranks.size() <= deck->job) ranks.edit().resize(deck->job + 1);
      ranks.edit()[deck->job] = deck->jobRank;
    }
  }
  // The leader is the first book of the current deck. The deck holds keys into the player's own
  // books, so the key is looked up there to reach the book id; if either is lacking, the field
  // keeps its default.
  const Ref<JobData> deck = player.jobDecks.getOr(player.currentDeckIndex);
  if (deck) {
    if (const Ref<BookData> leader = player.bookMap.get(deck->bookKeys.getOr(0))) profile->leaderBookId = leader->bookId;
  }
  profile->guildDropoutSecs = 0;
  return profile;
}

void seedGuilds(Server& server) {
  // One guild of any kind is enough to skip the seeding, so a restart adds no second set.
  if (!server.database.run("SELECT gid FROM social_guild LIMIT 1").empty()) return;
  for (const SeedGuild& guild : SEED_GUILDS) {
    server.database.run("INSERT INTO social_guild (name, comment, keyword, rank, upload) VALUES (?, ?, ?, ?, 1)",
                        {guild.name, guild.comment, guild.keyword, guild.rank});
    // Must be read before saveMember runs, whose own insert would replace the last row id.
    const std::int32_t gid = server.database.run("SELECT last_insert_rowid()").at(0).integer(0);
    for (int i = 0; i < guild.count; ++i) {
      const int index = guild.first + i;
      // The regulars fill the first ring; the rest wait for a slot.
      const std::int32_t slot = i < 9 ? i : -1;
      // The first of the range leads. Offset 12, first of its guild, gets slot 0, level 1 and 3 +
      // 84 % 40 = 7 plays.
      saveMember(server, {FIRST_ID + index, gid,
                          i == 0 ? GuildData::TYPE_GUILD_MEMBER_LEADER : GuildData::TYPE_GUILD_MEMBER_NORMAL, slot,
                          1 + index % 4, 3 + (index * 7) % 40});
    }
  }
}

// Reads columns by place, so each query that feeds it must select id, gid, position, slot, level
// and plays in this order.
Member memberFrom(const Database::Row& row) {
  return {row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4), row.integer(5)};
}

}  // namespace

void prepare(Server& server) {
  Database& db = server.database;
  // The pair is the key, so each direction of a follow has at most one row.
  db.run("CREATE TABLE IF NOT EXISTS social_follow (src INTEGER, dst INTEGER, secs INTEGER, PRIMARY KEY (src, dst))");
  db.run(
      "CREATE TABLE IF NOT EXISTS social_guild (gid INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, comment TEXT, "
      "keyword TEXT, rank INTEGER, upload INTEGER)");
  // The player alone is the key, which limits a player to one guild at a time.
  db.run(
      "CREATE TABLE IF NOT EXISTS social_member (id INTEGER PRIMARY KEY, gid INTEGER, position INTEGER, slot INTEGER, "
      "level INTEGER, plays INTEGER)");
  // Needs both guild tables to exist already.
  seedGuilds(server);
}

// The range is 70001 to 70040.
bool isCast(std::int32_t id) {
  return id >= FIRST_ID && id < FIRST_ID + CAST_SIZE;
}

// The cast range is tested first, so an id within it never reaches the accounts. An account is
// found by loading the saved players and comparing public ids; one that has no name yet counts as
// unknown and gives null.
Ref<UserProfileData> profileOf(Server& server, std::int32_t id) {
  Ref<UserProfileData> profile;
  if (isCast(id)) {
    profile = castProfile(server, id - FIRST_ID);
  } else {
    for (const std::int32_t uid : server.accounts.all()) {
      const auto player = loadPlayer(server, uid);
      if (player->encodedUid == id && !player->playerName.empty()) profile = accountProfile(*player);
    }
  }
  if (!profile) return nullptr;
  // Guild fields come from the membership row alone. A dropout time of -1 marks a current member,
  // where both profile builders leave 0.
  if (const auto member = memberOf(server, id)) {
    profile->guildID = member->gid;
    profile->guildPosition = member->position;
    profile->guildDropoutSecs = -1;
  }
  return profile;
}

std::int32_t publicIdOf(Server& server, std::int32_t uid) {
  return loadPlayer(server, uid)->encodedUid;
}

// Accounts without a name are included, though profileOf returns null for them.
std::vector<std::int32_t> everyone(Server& server) {
  std::vector<std::int32_t> ids;
  for (int i = 0; i < CAST_SIZE; ++i) ids.push_back(FIRST_ID + i);
  for (const std::int32_t uid : server.accounts.all()) ids.push_back(publicIdOf(server, uid));
  return ids;
}

// Looks at one direction only; friendship takes a second call with the ids swapped.
bool follows(Server& server, std::int32_t from, std::int32_t to) {
  return !server.database.run("SELECT 1 FROM social_follow WHERE src = ? AND dst = ?", {from, to}).empty();
}

// Repeating a follow is ignored and keeps the time of the first.
void addFollow(Server& server, std::int32_t from, std::int32_t to) {
  server.database.run("INSERT OR IGNORE INTO social_follow (src, dst, secs) VALUES (?, ?, ?)", {from, to, now()});
}

void removeFollows(Server& server, std::int32_t a, std::int32_t b) {
  server.database.run("DELETE FROM social_follow WHERE (src = ? AND dst = ?) OR (src = ? AND dst = ?)", {a, b, b, a});
}

// Oldest follow first; one removed and made again moves to the end.
std::vector<std::int32_t> followsOf(Server& server, std::int32_t id) {
  std::vector<std::int32_t> ids;
  for (const auto& row : server.database.run("SELECT dst FROM social_follow WHERE src = ? ORDER BY rowid", {id})) {
    ids.push_back(row.integer(0));
  }
  return ids;
}

std::vector<std::int32_t> followersOf(Server& server, std::int32_t id) {
  std::vector<std::int32_t> ids;
  for (const auto& row : server.database.run("SELECT src FROM social_follow WHERE dst = ? ORDER BY rowid", {id})) {
    ids.push_back(row.integer(0));
  }
  return ids;
}

// Gives 0 when there is no such follow.
std::int32_t followSecs(Server& server, std::int32_t from, std::int32_t to) {
  const auto rows = server.database.run("SELECT secs FROM social_follow WHERE src = ? AND dst = ?", {from, to});
  return rows.empty() ? 0 : rows[0].integer(0);
}

std::optional<Member> memberOf(Server& server, std::int32_t id) {
  const auto rows =
      server.database.run("SELECT id, gid, position, slot, level, plays FROM social_member WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  return memberFrom(rows[0]);
}

// The id is the table's row id, so members of equal position come in order of public id, not of
// joining.
std::vector<Member> membersOf(Server& server, std::int32_t gid) {
  std::vector<Member> members;
  for (const auto& row : server.database.run(
           "SELECT id, gid, position, slot, level, plays FROM social_member WHERE gid = ? ORDER BY position, rowid",
           {gid})) {
    members.push_back(memberFrom(row));
  }
  return members;
}

// Replaces the whole row, so a change should start from a member that was read, with its other
// fields intact. Saving with another gid moves the player out of the old guild.
void saveMember(Server& server, const Member& member) {
  server.database.run("INSERT OR REPLACE INTO social_member (id, gid, position, slot, level, plays) VALUES (?, ?, ?, ?, ?, ?)",
                      {member.id, member.gid, member.position, member.boardIndex, member.boardLevel, member.playCount});
}

void removeMember(Server& server, std::int32_t id) {
  server.database.run("DELETE FROM social_member WHERE id = ?", {id});
}

std::vector<std::int32_t> guildIds(Server& server) {
  std::vector<std::int32_t> ids;
  for (const auto& row : server.database.run("SELECT gid FROM social_guild ORDER BY gid")) ids.push_back(row.integer(0));
  return ids;
}

Ref<GuildData> guildOf(Server& server, std::int32_t gid) {
  const auto rows =
      server.database.run("SELECT name, comment, keyword, rank, upload FROM social_guild WHERE gid = ?", {gid});
  if (rows.empty()) return nullptr;
  const auto guild = make<GuildData>();
  guild->gid = gid;
  guild->guildName = rows[0].text(0);
  guild->comment = rows[0].text(1);
  // Tells only that a keyword is needed; the word itself is fetched through keywordOf.
  guild->useKeyWord = !rows[0].text(2).empty();
  guild->guildRank = rows[0].integer(3);
  guild->uploadToGuildBoard = rows[0].integer(4) != 0;
  guild->activate = true;
  guild->memberProfiles = RecordList<UserProfileData>::makeEmpty();
  for (const Member& member : membersOf(server, gid)) {
    // A member whose profile is null is left out, so this list can be shorter than membersOf.
    if (const auto profile = profileOf(server, member.id)) guild->memberProfiles.push_back(profile);
  }
  return guild;
}

// An unknown guild and one without a keyword both give an empty string.
std::string keywordOf(Server& server, std::int32_t gid) {
  const auto rows = server.database.run("SELECT keyword FROM social_guild WHERE gid = ?", {gid});
  return rows.empty() ? std::string() : rows[0].text(0);
}

Ref<BoardData> cellOf(const Member& member) {
  const auto cell = make<BoardData>();
  cell->encodedUid = member.id;
  cell->boardIndex = member.boardIndex;
  cell->boardLevel = member.boardLevel;
  cell->playCount = member.playCount;
  cell->lastPlaySecs = now();
  return cell;
}

// Keyed by public id rather than slot, so members still waiting, with slot -1, have a cell too.
IntMap<Value> boardOf(Server& server, std::int32_t gid) {
  IntMap<Value> cells = IntMap<Value>::makeEmpty();
  for (const Member& member : membersOf(server, gid)) cells.set(member.id, Value(cellOf(member)));
  return cells;
}

void pushToGuild(Server& server, std::int32_t gid, std::int32_t event, const Value& record, std::int32_t number,
                 std::int32_t alsoTell) {
  const auto packet = make<Packet>();
  packet->type = VyxServletConstants::GENERAL_PUSH_PACKET;
  // A number of 0 counts as absent and is not sent.
  packet->payloadInt = number != 0 ? IntList{event, number} : IntList{event};
  packet->payloadObj0 = record;
  std::vector<std::int32_t> ids;
  for (const Member& member : membersOf(server, gid)) ids.push_back(member.id);
  // Takes a public id, for someone who has no membership row, such as a player just removed.
  if (alsoTell != 0) ids.push_back(alsoTell);
  // Channels go by account uid but members by public id, so the accounts are walked and matched.
  // Simulated players drop out here, and an account listed twice is still told once.
  for (const std::int32_t uid : server.accounts.all()) {
    const std::int32_t id = publicIdOf(server, uid);
    if (std::ranges::find(ids, id) != ids.end()) server.channels.push(uid, "ws/guild", Value(packet));
  }
}

}  // namespace vyx::server::social
