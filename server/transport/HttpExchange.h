#pragma once

#include <string>

#include "base/Bytes.h"
#include "base/StringMap.h"
#include "protocol/Packet.h"

namespace vyx::server {

/// One HTTP request and the answer that it is going to get.
struct HttpExchange {
  static constexpr int STATUS_OK = 200;
  static constexpr int STATUS_BAD_REQUEST = 400;
  static constexpr int STATUS_NOT_FOUND = 404;
  static constexpr int STATUS_METHOD_NOT_ALLOWED = 405;
  static constexpr int STATUS_SERVER_ERROR = 500;

  /// Decodes a request target and a URL-encoded body.
  static HttpExchange from(std::string_view method, std::string_view target, std::string_view body);

  /// Empty when it is missing.
  std::string field(std::string_view name) const;

  /// "GET", "HEAD", "POST" and so on.
  std::string method;
  std::string path;
  StringMap<std::string> form;
  /// The game request in the form, once the main servlet has decrypted it.
  Ref<Packet> packet;

  int status = STATUS_OK;
  Bytes answer;
  /// The methods that the path takes, named in the answer when the request's method was another.
  std::string allowed;
  /// Milliseconds of `Clock` for which the answer is held back.
  std::int64_t delay = 0;
  /// The connection breaks in the middle of the answer.
  bool cut = false;
};

}  // namespace vyx::server
