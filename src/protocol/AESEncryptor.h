#pragma once

#include <string>

#include "base/Bytes.h"

namespace vyx {

/// The cipher of the HTTP session. A message is the AES-128-CBC ciphertext followed by its fresh IV.
/// Use without a key throws, as does a damaged message; the buffer is then left as it was.
class AESEncryptor {
public:
  static constexpr std::size_t KEY_LENGTH = 16;

  /// A key of another length throws, and the previous one stays in force.
  void setKeyBytes(ByteView bytes);
  void setKey(std::string_view key) { setKeyBytes(asBytes(key)); }

  /// Turns the plain bytes into a message.
  void encrypt(Bytes& buff) const;
  /// The same, and returns the message as Base64.
  std::string encryptForBase64(Bytes& buff) const;
  std::string encryptStringForBase64(std::string_view param) const;

  /// Turns a message into its plain bytes.
  void decrypt(Bytes& buff) const;
  std::string decryptStringFromBase64(std::string_view param) const;

  static Bytes generateRandomBytes(std::size_t len);
  /// Of ASCII letters and digits.
  static std::string generateRandomString(std::size_t len);

private:
  ByteView key() const;

  Bytes key_;
};

}  // namespace vyx
