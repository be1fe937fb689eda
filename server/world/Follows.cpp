/*
 * Stores each follow as one directed row of follower, target and start time, and derives every
 * relation from the rows in the two directions. Friendship has no row of its own: it appears when
 * the opposite row is added and ends when either is deleted.
 */
#include "server/world/Follows.h"

#include "protocol/records/PlayerRecords.h"

namespace vyx::server {

// Following again is ignored rather than replaced, so the first `since_secs` stays.
void Follows::follow(std::int32_t uid, std::int32_t target, std::int32_t secs) {
  database_.run("INSERT OR IGNORE INTO follows VALUES (?, ?, ?)", {uid, target, secs});
}

// The numbered parameters let two values serve both directions in one statement.
void Follows::cut(std::int32_t uid, std::int32_t other) {
  database_.run("DELETE FROM follows WHERE (uid = ?1 AND target = ?2) OR (uid = ?2 AND target = ?1)", {uid, other});
}

bool Follows::follows(std::int32_t uid, std::int32_t target) {
  return !database_.run("SELECT 1 FROM follows WHERE uid = ? AND target = ?", {uid, target}).empty();
}

// If only `other` follows `uid`, `out` is false and `in` is true, which gives
// FOLLOWSTATE_FOLLOWER; swapping the arguments gives FOLLOWSTATE_FOLLOW.
std::int32_t Follows::state(std::int32_t uid, std::int32_t other) {
  const bool out = follows(uid, other);
  const bool in = follows(other, uid);
  if (out && in) return UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL;
  if (out) return UserProfileData::FOLLOWSTATE_FOLLOW;
  return in ? UserProfileData::FOLLOWSTATE_FOLLOWER : UserProfileData::FOLLOWSTATE_NONE;
}

std::int32_t Follows::since(std::int32_t uid, std::int32_t target) {
  const auto rows = database_.run("SELECT since_secs FROM follows WHERE uid = ? AND target = ?", {uid, target});
  return rows.empty() ? 0 : rows[0].integer(0);
}

std::vector<std::int32_t> Follows::friends(std::int32_t uid) {
  return database_.integers(
      "SELECT a.target FROM follows a JOIN follows b ON b.uid = a.target AND b.target = a.uid WHERE a.uid = ? "
      "ORDER BY a.target",
      {uid});
}

// The left join looks for the opposite row, and a null `b.uid` means there is none. Newest
// requests come first, and the uid settles equal times.
std::vector<std::int32_t> Follows::requestsSent(std::int32_t uid) {
  return database_.integers(
      "SELECT a.target FROM follows a LEFT JOIN follows b ON b.uid = a.target AND b.target = a.uid "
      "WHERE a.uid = ? AND b.uid IS NULL ORDER BY a.since_secs DESC, a.target",
      {uid});
}

std::vector<std::int32_t> Follows::requestsReceived(std::int32_t uid) {
  return database_.integers(
      "SELECT a.uid FROM follows a LEFT JOIN follows b ON b.uid = a.target AND b.target = a.uid "
      "WHERE a.target = ? AND b.uid IS NULL ORDER BY a.since_secs DESC, a.uid",
      {uid});
}

}  // namespace vyx::server
