/*
 * Stores the chat lines of all conversations in one table, with the fields that searches need
 * copied from the record into columns, and one read mark for each player and conversation. Reading
 * queries run newest first, so that a limit keeps the latest lines, and `records` then turns them
 * round. Ids are shared by all conversations, so a read mark can be compared with any line's id.
 */
#include "server/world/Messages.h"

#include <algorithm>

#include "server/store/StoredValue.h"

namespace vyx::server {

// The id is known only after the insert, so it is returned and not part of the stored record.
std::int32_t Messages::post(const Ref<MessageData>& message, std::int32_t audience) {
  return database_
      .run("INSERT INTO messages (type, audience, sender, sent_secs, record) VALUES (?, ?, ?, ?, ?) RETURNING id",
           {message->type, audience, message->sender, message->receivedSecs, storedValue(message)})
      .at(0)
      .integer(0);
}

std::vector<Ref<MessageData>> Messages::after(std::int32_t type, std::int32_t audience, std::int32_t afterId,
                                              int limit) {
  return records(
      database_.run("SELECT record FROM messages WHERE type = ? AND audience = ? AND id > ? ORDER BY id DESC LIMIT ?",
                    {type, audience, afterId, limit}));
}

// A line between two players has only its receiver as audience, so both pairings of sender and
// audience are matched to get the whole conversation.
std::vector<Ref<MessageData>> Messages::between(std::int32_t type, std::int32_t publicId, std::int32_t otherPublicId,
                                                std::int32_t afterId, int limit) {
  return records(
      database_.run("SELECT record FROM messages WHERE type = ?1 AND id > ?4 AND ((sender = ?2 AND audience = ?3) OR "
                    "(sender = ?3 AND audience = ?2)) ORDER BY id DESC LIMIT ?5",
                    {type, publicId, otherPublicId, afterId, limit}));
}

// `max` over an empty table is null, which `coalesce` turns into 0, an id that works as "from the
// start" in `after`.
std::int32_t Messages::lastId() {
  return database_.integers("SELECT coalesce(max(id), 0) FROM messages").at(0);
}

std::int32_t Messages::lastRead(std::int32_t uid, std::int32_t type, std::int32_t audience) {
  const auto found = database_.integers("SELECT last_id FROM message_reads WHERE uid = ? AND type = ? AND audience = ?",
                                        {uid, type, audience});
  return found.empty() ? 0 : found[0];
}

void Messages::markRead(std::int32_t uid, std::int32_t type, std::int32_t audience, std::int32_t lastId) {
  // A read mark never goes back: the word of an earlier line may come after that of a later one.
  database_.run(
      "INSERT INTO message_reads VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET last_id = max(last_id, ?4)",
      {uid, type, audience, lastId});
}

// In a conversation without lines this writes a mark of 0, which reads the same as no mark.
void Messages::markAllRead(std::int32_t uid, std::int32_t type, std::int32_t audience) {
  const std::int32_t newest = database_.integers(
      "SELECT coalesce(max(id), 0) FROM messages WHERE type = ? AND audience = ?", {type, audience})[0];
  markRead(uid, type, audience, newest);
}

std::vector<Ref<MessageData>> Messages::records(std::vector<Database::Row> rows) {
  std::vector<Ref<MessageData>> found;
  for (const auto& row : rows) found.push_back(readStoredValue(row.text(0)).record<MessageData>());
  std::ranges::reverse(found);
  return found;
}

}  // namespace vyx::server
