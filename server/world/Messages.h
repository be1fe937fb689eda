#pragma once

#include <vector>

#include "protocol/records/SocialRecords.h"
#include "server/store/Database.h"

namespace vyx::server {

/// The chat lines of every conversation. A line's id orders all lines; a conversation is its type and its audience:
/// the guild, the channel, or for a line between two players the receiver's public id.
class Messages {
public:
  static constexpr int UNLIMITED = -1;

  explicit Messages(Database& database) : database_(database) {}

  /// Keeps the line as it stands and gives its id.
  std::int32_t post(const Ref<MessageData>& message, std::int32_t audience);
  /// The lines of a conversation after the id `afterId`, oldest first: the last `limit` of them.
  std::vector<Ref<MessageData>> after(std::int32_t type, std::int32_t audience, std::int32_t afterId,
                                      int limit = UNLIMITED);
  /// The lines between two players of that type, either way, after `afterId`, oldest first.
  std::vector<Ref<MessageData>> between(std::int32_t type, std::int32_t publicId, std::int32_t otherPublicId,
                                        std::int32_t afterId, int limit = UNLIMITED);
  std::int32_t lastId();

  /// The id of the last line that the player has read in a conversation; 0 for none.
  std::int32_t lastRead(std::int32_t uid, std::int32_t type, std::int32_t audience);
  void markRead(std::int32_t uid, std::int32_t type, std::int32_t audience, std::int32_t lastId);
  /// Marks the conversation read up to its newest line: what was said before a player came in is not new to it.
  void markAllRead(std::int32_t uid, std::int32_t type, std::int32_t audience);

private:
  std::vector<Ref<MessageData>> records(std::vector<Database::Row> rows);

  Database& database_;
};

}  // namespace vyx::server
