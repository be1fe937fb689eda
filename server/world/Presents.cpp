/*
 * Keeps presents as rows that are marked when taken rather than deleted. A present waits while it
 * has no `taken_secs` and is not too old; `waiting`, `count` and `take` all test these same
 * conditions, so a change to one must be made in all three.
 */
#include "server/world/Presents.h"

#include "protocol/records/PlayerRecords.h"
#include "server/store/StoredValue.h"

namespace vyx::server {
namespace {

// The limit is inclusive: if presents were kept for 100 seconds, at 1000 this would give 900, and
// one given at 900 would still wait while one from 899 would not.
std::int32_t oldestKept(std::int32_t nowSecs) {
  return nowSecs - UserData::MAX_KEEP_PRESENT_SECS;
}

}  // namespace

// The stored record must contain its own key, so the row is inserted without a record to get the
// id, and the record is written second. The caller's mail is changed too.
std::int32_t Presents::give(std::int32_t uid, const Ref<SystemMailData>& mail, std::int32_t nowSecs) {
  mail->receivedSecs = nowSecs;
  mail->uniqueKey = database_.run("INSERT INTO presents (uid, given_secs) VALUES (?, ?) RETURNING id", {uid, nowSecs})
                        .at(0)
                        .integer(0);
  database_.run("UPDATE presents SET record = ? WHERE id = ?", {storedValue(mail), mail->uniqueKey});
  return mail->uniqueKey;
}

std::vector<Ref<SystemMailData>> Presents::waiting(std::int32_t uid, std::int32_t nowSecs) {
  std::vector<Ref<SystemMailData>> found;
  for (const auto& row : database_.run(
           "SELECT record FROM presents WHERE uid = ? AND taken_secs IS NULL AND given_secs >= ? ORDER BY id DESC",
           {uid, oldestKept(nowSecs)})) {
    found.push_back(readStoredValue(row.text(0)).record<SystemMailData>());
  }
  return found;
}

int Presents::count(std::int32_t uid, std::int32_t nowSecs) {
  return database_
      .integers("SELECT count(*) FROM presents WHERE uid = ? AND taken_secs IS NULL AND given_secs >= ?",
                {uid, oldestKept(nowSecs)})
      .at(0);
}

// Test and mark are one statement, so a second take of the same key matches no row and gives null,
// as does another player's key.
Ref<SystemMailData> Presents::take(std::int32_t uid, std::int32_t uniqueKey, std::int32_t nowSecs) {
  const auto rows = database_.run(
      "UPDATE presents SET taken_secs = ?3 WHERE id = ?2 AND uid = ?1 AND taken_secs IS NULL AND given_secs >= ?4 "
      "RETURNING record",
      {uid, uniqueKey, nowSecs, oldestKept(nowSecs)});
  return rows.empty() ? nullptr : readStoredValue(rows[0].text(0)).record<SystemMailData>();
}

}  // namespace vyx::server
