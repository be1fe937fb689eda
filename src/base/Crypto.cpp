/*
 * Wraps OpenSSL's C functions so that sizes are checked first and failures become exceptions. Both
 * AES directions share one routine, which differs only by a flag. The Base64 and hexadecimal
 * functions convert between bytes and text, and each result is trimmed to its real length.
 */
#include "base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "base/Error.h"

namespace vyx::crypto {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

int intSize(std::size_t size) {
  // OpenSSL takes lengths as int. Half the range also leaves room for results that outgrow their
  // input, such as Base64 with 4 characters for 3 bytes.
  if (size > INT32_MAX / 2) throw Error("too much data to encode at once");
  return static_cast<int>(size);
}

Bytes aes(ByteView key, ByteView iv, ByteView input, bool encrypt) {
  // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter key or IV would be read
  // past its end.
  if (key.size() != AES_BLOCK_SIZE || iv.size() != AES_BLOCK_SIZE) throw Error("the AES key and IV need 16 bytes each");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes become 32, and 16 become 32 as well.
  Bytes output(input.size() + AES_BLOCK_SIZE);
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), intSize(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    throw Error(encrypt ? "encryption failed" : "decryption failed: a wrong key or damaged data");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

Bytes aesEncrypt(ByteView key, ByteView iv, ByteView plain) {
  return aes(key, iv, plain, true);
}

Bytes aesDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  return aes(key, iv, cipher, false);
}

Bytes md5(ByteView bytes) {
  Bytes digest(16);
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) throw Error("MD5 failed");
  return digest;
}

Bytes randomBytes(std::size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), intSize(count)) != 1) throw Error("the system has no random bytes");
  return bytes;
}

std::string toBase64(ByteView bytes) {
  // The extra byte holds the terminating zero that `EVP_EncodeBlock` writes but does not count: 5
  // bytes need 8 characters, so 9 are reserved.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), intSize(bytes.size())));
  return std::string(asText(text));
}

Bytes fromBase64(std::string_view text) {
  if (text.empty()) return {};
  Bytes bytes(text.size());
  const int size = EVP_DecodeBlock(bytes.data(), asBytes(text).data(), intSize(text.size()));
  if (size < 3) throw Error("malformed Base64");
  // The decoder counts padding as zero bytes: "QQ==" gives 3, and both tests take one off, leaving
  // 1.
  bytes.resize(size - (text.ends_with("=") ? 1 : 0) - (text.ends_with("==") ? 1 : 0));
  return bytes;
}

std::string toHex(ByteView bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) text.append({HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 15]});
  return text;
}

Bytes fromHex(std::string_view text) {
  Bytes bytes;
  // Blanks may stand between pairs, not inside one: "0a 1f" is read, "0 a" throws.
  for (std::size_t i = 0; (i = text.find_first_not_of(" \n", i)) != std::string_view::npos; i += 2) {
    const int high = OPENSSL_hexchar2int(text[i]);
    const int low = i + 1 < text.size() ? OPENSSL_hexchar2int(text[i + 1]) : -1;
    if (high < 0 || low < 0) throw Error("malformed hexadecimal text");
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
  }
  return bytes;
}

}  // namespace vyx::crypto
