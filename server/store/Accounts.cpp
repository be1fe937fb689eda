/*
 * Maps devices to account numbers and keeps each account's values, all in SQL tables. A device id
 * is hashed before it reaches a query, so lookups compare digests. Moving an account swaps its
 * digest and remembers the old one until that device asks.
 */
#include "server/store/Accounts.h"

#include <openssl/sha.h>

#include "base/Crypto.h"
#include "server/store/StoredValue.h"

namespace vyx::server {
namespace {

std::string digest(const std::string& deviceId) {
  Bytes sum(SHA256_DIGEST_LENGTH);
  SHA256(asBytes(deviceId).data(), deviceId.size(), sum.data());
  return crypto::toHex(sum);
}

}  // namespace

Accounts::Accounts(Database& database) : database_(database) {}

std::string Accounts::newDeviceId() {
  // 16 bytes give 32 hex digits; the ascending positions count the dashes already put in, which
  // makes groups of 8-4-4-4-12.
  std::string id = crypto::toHex(crypto::randomBytes(16));
  for (const std::size_t position : {8, 13, 18, 23}) id.insert(position, "-");
  return id;
}

std::optional<std::int32_t> Accounts::find(const std::string& deviceId) {
  const auto rows = database_.run("SELECT uid FROM accounts WHERE device = ?", {digest(deviceId)});
  return rows.empty() ? std::nullopt : std::optional(rows[0].integer(0));
}

std::int32_t Accounts::findOrCreate(const std::string& deviceId) {
  if (const auto uid = find(deviceId)) return *uid;
  // The aggregate yields one row even from an empty table, so the first uid is 0 + 1 = 1. Cast
  // uids stay out of the maximum: with 1, 2 and 900000 taken, the next is 3.
  return database_
      .run("INSERT INTO accounts SELECT coalesce(max(uid), 0) + 1, ? FROM accounts WHERE uid < ? RETURNING uid",
           {digest(deviceId), FIRST_CAST_UID})
      .at(0)
      .integer(0);
}

void Accounts::createAt(std::int32_t uid, const std::string& name) {
  database_.run("INSERT INTO accounts VALUES (?, ?)", {uid, name});
}

std::vector<std::int32_t> Accounts::all() {
  std::vector<std::int32_t> uids;
  for (const Database::Row& row : database_.run("SELECT uid FROM accounts ORDER BY uid"))
    uids.push_back(row.integer(0));
  return uids;
}

std::string Accounts::moveToNewDevice(std::int32_t uid) {
  std::string deviceId = newDeviceId();
  // The old digest is copied first, because the update below overwrites it.
  database_.run("INSERT OR REPLACE INTO moved_devices SELECT device FROM accounts WHERE uid = ?", {uid});
  database_.run("UPDATE accounts SET device = ? WHERE uid = ?", {digest(deviceId), uid});
  return deviceId;
}

bool Accounts::forgetMovedAway(const std::string& deviceId) {
  // One statement both tests and removes the mark, so a second call gives false.
  return !database_.run("DELETE FROM moved_devices WHERE device = ? RETURNING device", {digest(deviceId)}).empty();
}

Value Accounts::load(std::int32_t uid, const std::string& key) {
  const auto rows = database_.run("SELECT value FROM account_values WHERE uid = ? AND key = ?", {uid, key});
  return rows.empty() ? nullptr : readStoredValue(rows[0].text(0));
}

void Accounts::save(std::int32_t uid, const Value& value, const std::string& key) {
  database_.run("REPLACE INTO account_values VALUES (?, ?, ?)", {uid, key, storedValue(value)});
}

}  // namespace vyx::server
