/*
 * Encrypts and decrypts buffers in place with the session key. The Base64 and string variants only
 * convert before or after `encrypt` and `decrypt`, and both of these get the key through `key()`,
 * so a key must be set before either is used.
 */
#include "protocol/AESEncryptor.h"

#include <fmt/core.h>

#include "base/Crypto.h"
#include "base/Error.h"

namespace vyx {
namespace {

constexpr std::size_t IV_LENGTH = crypto::AES_BLOCK_SIZE;
constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// Random bytes from here up would favour the first letters.
constexpr std::size_t FAIR_BYTE_LIMIT = 256 - 256 % ALPHABET.size();

}  // namespace

void AESEncryptor::setKeyBytes(ByteView bytes) {
  // The message is posted to the server's log, so it names the length and never the key.
  if (bytes.size() != KEY_LENGTH) throw Error(fmt::format("key length must be 16 : {}", bytes.size()));
  key_ = toBytes(bytes);
}

void AESEncryptor::encrypt(Bytes& buff) const {
  const Bytes iv = generateRandomBytes(IV_LENGTH);
  buff = crypto::aesEncrypt(key(), iv, buff);
  buff.insert(buff.end(), iv.begin(), iv.end());
}

// The caller's buffer is left holding the raw message, not the Base64 text.
std::string AESEncryptor::encryptForBase64(Bytes& buff) const {
  encrypt(buff);
  return crypto::toBase64(buff);
}

std::string AESEncryptor::encryptStringForBase64(std::string_view param) const {
  Bytes buff = toBytes(param);
  return encryptForBase64(buff);
}

void AESEncryptor::decrypt(Bytes& buff) const {
  // The least message is one block and the IV, 32 bytes. The check also keeps the lengths taken
  // below within the message.
  if (buff.size() < crypto::AES_BLOCK_SIZE + IV_LENGTH) throw Error("the encrypted message is too short");
  const ByteView message = buff;
  buff = crypto::aesDecrypt(key(), message.last(IV_LENGTH), message.first(message.size() - IV_LENGTH));
}

std::string AESEncryptor::decryptStringFromBase64(std::string_view param) const {
  Bytes buff = crypto::fromBase64(param);
  decrypt(buff);
  return std::string(asText(buff));
}

Bytes AESEncryptor::generateRandomBytes(std::size_t len) {
  return crypto::randomBytes(len);
}

std::string AESEncryptor::generateRandomString(std::size_t len) {
  std::string text;
  // Dropped bytes leave the text short, so the loop draws again for just what is missing. With 62
  // characters the limit is 248: byte 247 gives index 61, the last one, and 248 is dropped.
  while (text.size() < len) {
    for (const std::uint8_t byte : generateRandomBytes(len - text.size())) {
      if (byte < FAIR_BYTE_LIMIT) text += ALPHABET[byte % ALPHABET.size()];
    }
  }
  return text;
}

ByteView AESEncryptor::key() const {
  if (key_.empty()) throw Error("no session key has been set");
  return key_;
}

}  // namespace vyx
