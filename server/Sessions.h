#pragma once

#include <deque>
#include <string>

#include "base/StringMap.h"
#include "protocol/AESEncryptor.h"

namespace vyx::server {

struct Session {
  std::string id;
  std::int32_t uid = 0;
  Bytes key;
  AESEncryptor encryptor;
  /// A client sends a request again only while it waits for its answer, so a session keeps this many of its latest.
  static constexpr std::size_t KEPT_ANSWERS = 256;

  /// By the digest of the request's body, so that a repeated one never runs twice.
  StringMap<Bytes> answers;
  /// Their digests, oldest first.
  std::deque<std::string> answerOrder;

  void keepAnswer(const std::string& digest, Bytes body);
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
