#pragma once

#include <optional>
#include <string>

#include "protocol/AESEncryptor.h"
#include "protocol/Value.h"

namespace vyx {

/// The body of any servlet's answer, decrypted. Whatever is malformed throws.
class ServletAnswer {
public:
  struct Content {
    Value value;
    ValueList extras;
  };

  ServletAnswer(ByteView body, const AESEncryptor& encryptor);

  /// Negative for a refusal, which has no content.
  int code() const { return code_; }
  /// The number of the game request that it answers.
  std::optional<std::uint8_t> sequence() const { return sequence_; }
  Content decode() const;
  /// The server's own words after `RESPONSE_REJECT_WITH_MESSAGE`.
  std::string message() const;

  /// A value by its kind and length alone: answers hold session ids, keys and takeover codes, and logs are posted.
  static std::string describe(const Value& value);

private:
  int code_;
  std::optional<std::uint8_t> sequence_;
  Bytes payload_;
};

}  // namespace vyx
