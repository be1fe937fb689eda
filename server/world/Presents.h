#pragma once

#include <vector>

#include "protocol/records/SocialRecords.h"
#include "server/store/Database.h"

namespace vyx::server {

/// The present box: mails that wait, each with an item or none, until the player takes them or they are older than
/// `UserData::MAX_KEEP_PRESENT_SECS`.
class Presents {
public:
  explicit Presents(Database& database) : database_(database) {}

  /// Sets the mail's `uniqueKey`, by which it is taken, and its `receivedSecs`.
  std::int32_t give(std::int32_t uid, const Ref<SystemMailData>& mail, std::int32_t nowSecs);
  /// Newest first.
  std::vector<Ref<SystemMailData>> waiting(std::int32_t uid, std::int32_t nowSecs);
  int count(std::int32_t uid, std::int32_t nowSecs);
  /// Null when that present is not waiting for the player.
  Ref<SystemMailData> take(std::int32_t uid, std::int32_t uniqueKey, std::int32_t nowSecs);

private:
  Database& database_;
};

}  // namespace vyx::server
