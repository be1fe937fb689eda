#include "server/store/Schema.h"

#include <fmt/core.h>

#include "base/Error.h"

namespace vyx::server {
namespace {

// Values that features keep whole are codec values written by the server's writer; the columns beside them are the
// ones that some query selects or orders by. Times are server seconds.
constexpr const char* TABLES[] = {
    // A device's account, or a member of the cast, whose "device" can never be a digest.
    "CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, device BLOB NOT NULL UNIQUE)",
    // The player record under "user"; any feature's own values of one player under keys of its own.
    "CREATE TABLE IF NOT EXISTS account_values (uid INTEGER, key BLOB, value BLOB, PRIMARY KEY (uid, key))",
    "CREATE TABLE IF NOT EXISTS takeovers (uid INTEGER PRIMARY KEY, code BLOB UNIQUE, salt BLOB, hash BLOB)",
    "CREATE TABLE IF NOT EXISTS takeover_tries (code BLOB PRIMARY KEY, failures INTEGER, first_secs INTEGER)",
    "CREATE TABLE IF NOT EXISTS moved_devices (device BLOB PRIMARY KEY)",
    // The simulated players, in the order in which the seed made them. Role 0 a player, 1 the game master.
    "CREATE TABLE IF NOT EXISTS cast_members (uid INTEGER PRIMARY KEY, seat INTEGER UNIQUE, role INTEGER)",
    // uid follows target. Both ways make friends; one way is a follow request.
    "CREATE TABLE IF NOT EXISTS follows (uid INTEGER, target INTEGER, since_secs INTEGER, PRIMARY KEY (uid, target))",
    // The guild record without its members, who are listed in guild_members.
    "CREATE TABLE IF NOT EXISTS guilds (gid INTEGER PRIMARY KEY, record BLOB)",
    "CREATE TABLE IF NOT EXISTS guild_members (uid INTEGER PRIMARY KEY, gid INTEGER, position INTEGER, "
    "joined_secs INTEGER)",
    "CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members (gid)",
    // Chat lines. "audience" is the guild, the channel or the other player, after "type".
    "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY, type INTEGER, audience INTEGER, sender INTEGER, "
    "sent_secs INTEGER, record BLOB)",
    "CREATE INDEX IF NOT EXISTS messages_by_audience ON messages (type, audience, id)",
    // What each player has read of a conversation.
    "CREATE TABLE IF NOT EXISTS message_reads (uid INTEGER, type INTEGER, audience INTEGER, last_id INTEGER, "
    "PRIMARY KEY (uid, type, audience))",
    // A present waits in the box until it is taken; the record is its mail.
    "CREATE TABLE IF NOT EXISTS presents (id INTEGER PRIMARY KEY, uid INTEGER, record BLOB, given_secs INTEGER, "
    "taken_secs INTEGER)",
    "CREATE INDEX IF NOT EXISTS presents_by_player ON presents (uid, taken_secs)",
    "CREATE TABLE IF NOT EXISTS missions (uid INTEGER, mission INTEGER, progress INTEGER, state INTEGER, "
    "PRIMARY KEY (uid, mission))",
    // Days as counted in the player's own time zone, since the epoch.
    "CREATE TABLE IF NOT EXISTS login_days (uid INTEGER, day INTEGER, PRIMARY KEY (uid, day))",
    "CREATE TABLE IF NOT EXISTS stories_cleared (uid INTEGER, story INTEGER, cleared_secs INTEGER, "
    "PRIMARY KEY (uid, story))",
};

}  // namespace

void applySchema(Database& database) {
  const int found = database.run("PRAGMA user_version").at(0).integer(0);
  if (found > SCHEMA_VERSION)
    throw Error(fmt::format("the database is of version {}, newer than this server's {}", found, SCHEMA_VERSION));
  database.transaction([&] {
    for (const char* table : TABLES) database.run(table);
    database.run(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION).c_str());
    return 0;
  });
}

}  // namespace vyx::server
