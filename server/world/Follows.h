#pragma once

#include <vector>

#include "server/store/Database.h"

namespace vyx::server {

/// Who follows whom. Following both ways makes two players friends; one way is a follow request, sent by the one who
/// follows. Players are named by uid here.
class Follows {
public:
  explicit Follows(Database& database) : database_(database) {}

  /// Keeps the first time of a follow that already stands.
  void follow(std::int32_t uid, std::int32_t target, std::int32_t secs);
  /// Both ways: the two are no longer related at all.
  void cut(std::int32_t uid, std::int32_t other);
  bool follows(std::int32_t uid, std::int32_t target);
  /// `UserProfileData::FOLLOWSTATE_...` of `other` as `uid` sees it.
  std::int32_t state(std::int32_t uid, std::int32_t other);
  /// When `uid` began to follow `target`; 0 when it does not.
  std::int32_t since(std::int32_t uid, std::int32_t target);

  /// Mutual follows.
  std::vector<std::int32_t> friends(std::int32_t uid);
  /// Players whom `uid` follows and who do not follow back: the requests it sent.
  std::vector<std::int32_t> requestsSent(std::int32_t uid);
  /// Players who follow `uid` and whom it does not follow back: the requests it received.
  std::vector<std::int32_t> requestsReceived(std::int32_t uid);

private:
  Database& database_;
};

}  // namespace vyx::server
