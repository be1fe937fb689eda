#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "protocol/Packet.h"

namespace vyx::server {

class Server;

/// A game request, as its handler sees it.
struct Request {
  Server& server;
  /// The player who sent it.
  std::int32_t uid;
  const Packet& packet;
  /// What rides along with the answer.
  std::vector<Value> extras;
};

/// What a servlet says, before it is encoded.
struct Answer {
  Value value;
  std::vector<Value> extras;
};

/// Thrown to answer with a negative response code. The message is sent only with `RESPONSE_REJECT_WITH_MESSAGE`.
class Refusal : public Error {
public:
  explicit Refusal(int code, const std::string& message = {}) : Error(message), code_(code) {}

  /// The whole body of the answer.
  Bytes body() const;

private:
  int code_;
};

}  // namespace vyx::server
