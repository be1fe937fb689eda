/*
 * Checks an AES cipher against one message made outside the program, and against itself for round
 * trips. A message is the padded cipher text followed by its 16-byte IV. Further tests cover
 * refused keys, damaged messages and the generator of random texts.
 */
#include "protocol/AESEncryptor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "base/Crypto.h"
#include "base/Error.h"

namespace vyx {
namespace {

using testing::MatchesRegex;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr std::string_view KEY = "0123456789abcdef";
constexpr std::string_view PLAIN = "seventeen letters";
// Made with the openssl command; the IV is 00 to 0F.
constexpr std::string_view MESSAGE =
    "4dfa200b8d8bb6854de6dbfa45ecd019999ce40311887ae986dff09f8f17d3ea 000102030405060708090a0b0c0d0e0f";

AESEncryptor keyed() {
  AESEncryptor cipher;
  cipher.setKey(KEY);
  return cipher;
}

TEST(AESEncryptor, TakesTheIvFromTheEndOfAMessage) {
  Bytes buff = crypto::fromHex(MESSAGE);
  keyed().decrypt(buff);
  EXPECT_EQ(asText(buff), PLAIN);
}

TEST(AESEncryptor, PadsAndDrawsAFreshIvEachTime) {
  const AESEncryptor cipher = keyed();
  // Padding fills the last block or adds a whole one, so 16 letters grow to two blocks; with the
  // IV that makes 48 bytes, and an empty text still gives 32.
  for (const auto& [plainSize, messageSize] : {std::pair{0, 32}, {15, 32}, {16, 48}, {17, 48}}) {
    const std::string plain(plainSize, 'x');
    Bytes buff = toBytes(plain);
    const std::string text = cipher.encryptForBase64(buff);
    EXPECT_EQ(std::ssize(buff), messageSize);
    EXPECT_EQ(crypto::fromBase64(text), buff);
    EXPECT_EQ(cipher.decryptStringFromBase64(text), plain);
    EXPECT_NE(cipher.encryptStringForBase64(plain), text);
  }
}

TEST(AESEncryptor, RefusesAKeyOfTheWrongLengthWithoutShowingIt) {
  AESEncryptor cipher = keyed();
  EXPECT_THAT([&] { cipher.setKey("secret"); }, ThrowsMessage<Error>(StrEq("key length must be 16 : 6")));
  // The refused key leaves the earlier one in force.
  EXPECT_EQ(cipher.decryptStringFromBase64(crypto::toBase64(crypto::fromHex(MESSAGE))), PLAIN);
}

TEST(AESEncryptor, FailsWithoutAKeyAndOnDamagedMessages) {
  Bytes message = crypto::fromHex(MESSAGE);
  EXPECT_THROW(AESEncryptor().encrypt(message), Error);
  EXPECT_THROW(AESEncryptor().decrypt(message), Error);
  // Too short for the IV, an IV without cipher text, and cipher text that is not whole blocks.
  for (const int size : {0, 15, 16, 47}) {
    Bytes cut(message.begin(), message.begin() + size);
    EXPECT_THROW(keyed().decrypt(cut), Error) << size;
  }
  // The padding's 0F becomes 4F, a length that no block can hold.
  message[15] ^= 0x40;  // reaches the last byte of the padding
  EXPECT_THROW(keyed().decrypt(message), Error);
}

TEST(AESEncryptor, RandomTextsUseTheWholeAlphabet) {
  const std::string text = AESEncryptor::generateRandomString(4000);
  EXPECT_EQ(text.size(), 4000U);
  EXPECT_THAT(text, MatchesRegex("[a-zA-Z0-9]*"));
  // With 62 characters and 4000 even draws, the chance of missing one is around 62 * e^-65.
  EXPECT_EQ(std::set(text.begin(), text.end()).size(), 62U);
}

}  // namespace
}  // namespace vyx
