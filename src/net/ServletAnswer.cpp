/*
 * Takes a servlet's answer apart: the constructor reads the leading code byte, decrypts the rest
 * where the code says so, and keeps it for `decode` or `message` to read on demand.
 */
#include "net/ServletAnswer.h"

#include <fmt/core.h>

#include "base/Logger.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {

ServletAnswer::ServletAnswer(ByteView body, const AESEncryptor& encryptor)
    : code_(ByteReader(body).readI8()), payload_(toBytes(body.subspan(1))) {
  const bool numbered = code_ == VyxServletConstants::RESPONSE_ENCRYPTED_WITH_SEQUENCE;
  if (numbered || code_ == VyxServletConstants::RESPONSE_ENCRYPTED) encryptor.decrypt(payload_);
  // The number lies inside the encrypted part, so it can be read only after `decrypt`. It stays in
  // `payload_` as the first byte.
  if (numbered) sequence_ = ByteReader(payload_).readU8();
}

ServletAnswer::Content ServletAnswer::decode() const {
  ByteReader reader(payload_);
  // Steps over the number that the constructor has read but left in place.
  reader.seek(sequence_ ? 1 : 0);
  const Value value = CompatibleDataIO::read(reader);
  Logger::debug("__HttpConnector#handleComplete seq: {}, {}, {}/{}", sequence_, describe(value), reader.position(),
                payload_.size());
  // The second value is optional: an answer that ends after the first has empty extras. When
  // present it must be an array.
  if (reader.available() == 0) return {value, {}};

  const Value extras = CompatibleDataIO::read(reader);
  if (!extras.isArray()) throw ResponseMismatchError("responseObjExtra " + describe(extras));
  Logger::debug("___HttpConnector#handleComplete extra {}", describe(extras));
  return {value, extras.items()};
}

std::string ServletAnswer::message() const {
  return ByteReader(payload_).readUtf();
}

std::string ServletAnswer::describe(const Value& value) {
  if (value.isNull()) return "null";
  if (value.isText()) return fmt::format("text({})", value.text().size());
  if (value.isBytes()) return fmt::format("bytes({})", value.bytes().size());
  if (value.isArray()) return fmt::format("array({})", value.size());
  if (value.isRecord()) return std::string(value.anyRecord().className());
  return fmt::format("map({})", CompatibleDataIO::countKeys(value));
}

}  // namespace vyx
