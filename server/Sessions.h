#pragma once

#include <string>

#include "base/StringMap.h"
#include "protocol/AESEncryptor.h"

namespace vyx::server {

struct Session {
  std::string id;
  std::int32_t uid = 0;
  Bytes key;
  AESEncryptor encryptor;
  /// By the digest of the request's body, so that a repeated one never runs twice.
  StringMap<Bytes> answers;
};

/// The logins since the server started: at most one for each account.
class Sessions {
public:
  /// Ends the account's earlier session.
  Session& open(std::int32_t uid);
  void close(std::int32_t uid);
  /// Null when there is none.
  Session* find(std::string_view id);

private:
  StringMap<Session> sessions_;
};

}  // namespace vyx::server
