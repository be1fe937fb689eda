/*
 * Issues codes that lead to an account when given with the right password. `issue` stores a code
 * with a salted hash, `check` recomputes that hash from the stored salt, and `revoke` clears the
 * code and its wrong tries. Those are counted in a table of their own, keyed by code, and a right
 * password wipes the count.
 */
#include "server/store/TakeoverCodes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Error.h"
#include "protocol/VyxServletConstants.h"
#include "server/Log.h"

namespace vyx::server {
namespace {

constexpr int HASH_ROUNDS = 100'000;
constexpr int HASH_SIZE = 32;
constexpr std::size_t SALT_SIZE = 16;
/// 32 characters that a player cannot mistake for one another.
constexpr std::string_view CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

std::string hash(const std::string& password, const std::string& salt) {
  Bytes sum(HASH_SIZE);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), asBytes(salt).data(),
                        static_cast<int>(salt.size()), HASH_ROUNDS, EVP_sha256(), HASH_SIZE, sum.data()) != 1) {
    throw Error("a password could not be hashed");
  }
  return std::string(asText(sum));
}

std::string newCode() {
  std::string code;
  // 256 is a multiple of the 32 characters, so the remainder favours none: byte 37 gives 37 % 32 =
  // 5, an "F".
  for (const std::uint8_t byte : crypto::randomBytes(VyxServletConstants::TAKEOVER_CODE_LENGTH))
    code += CODE_ALPHABET[byte % CODE_ALPHABET.size()];
  return code;
}

}  // namespace

TakeoverCodes::TakeoverCodes(Database& database) : database_(database) {}

std::string TakeoverCodes::issue(std::int32_t uid, const std::string& password) {
  std::string code = newCode();
  const std::string salt(asText(crypto::randomBytes(SALT_SIZE)));
  // The uid is the table's primary key, so the insert would fail while an earlier row is there.
  revoke(uid);
  database_.run("INSERT INTO takeovers VALUES (?, ?, ?, ?)", {uid, code, salt, hash(password, salt)});
  return code;
}

std::string TakeoverCodes::codeOf(std::int32_t uid) {
  const auto rows = database_.run("SELECT code FROM takeovers WHERE uid = ?", {uid});
  return rows.empty() ? std::string() : rows[0].text(0);
}

std::optional<std::int32_t> TakeoverCodes::check(const std::string& code, const std::string& password) {
  const auto rows = database_.run("SELECT uid, salt, hash FROM takeovers WHERE code = ?", {code});
  if (rows.empty()) return std::nullopt;
  const std::int64_t now = Clock::unixMillis() / 1000;
  const auto tries = database_.run("SELECT failures, first_secs FROM takeover_tries WHERE code = ?", {code});
  // The window runs from the first wrong try and does not slide: with that try at second 1000, the
  // count holds through 4599 and starts over from 4600.
  const bool counting = !tries.empty() && now - std::get<std::int64_t>(tries[0].cells.at(1)) < TRY_WINDOW_SECS;
  const int failures = counting ? tries[0].integer(0) : 0;
  // Tested before hashing, so a locked code refuses even the right password and costs no hash
  // rounds.
  if (failures >= MAX_WRONG_TRIES) {
    logProblem("a takeover code is locked after too many wrong passwords");
    return std::nullopt;
  }

  const std::string given = hash(password, rows[0].text(1));
  const std::string& stored = rows[0].text(2);
  // Sizes come first, since CRYPTO_memcmp reads the same length from both; its time does not
  // depend on where the bytes differ.
  if (stored.size() != given.size() || CRYPTO_memcmp(given.data(), stored.data(), given.size()) != 0) {
    database_.run("REPLACE INTO takeover_tries VALUES (?, ?, ?)",
                  {code, failures + 1, counting ? std::get<std::int64_t>(tries[0].cells.at(1)) : now});
    return std::nullopt;
  }
  database_.run("DELETE FROM takeover_tries WHERE code = ?", {code});
  return rows[0].integer(0);
}

void TakeoverCodes::revoke(std::int32_t uid) {
  // The tries are found through the account's code, so they must go while the takeover row still
  // exists.
  database_.run("DELETE FROM takeover_tries WHERE code IN (SELECT code FROM takeovers WHERE uid = ?)", {uid});
  database_.run("DELETE FROM takeovers WHERE uid = ?", {uid});
}

}  // namespace vyx::server
