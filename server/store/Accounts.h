#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/Value.h"
#include "server/store/Database.h"

namespace vyx::server {

/// The players. Each belongs to one device, whose id is kept only as a digest, and has codec values by key.
class Accounts {
public:
  /// The key of the `UserData` record.
  static constexpr const char* USER_DATA = "user";

  /// The players of the cast have uids from here on, so that a device's players count from 1.
  static constexpr std::int32_t FIRST_CAST_UID = 900'000;

  explicit Accounts(Database& database);

  static std::string newDeviceId();

  std::optional<std::int32_t> find(const std::string& deviceId);
  /// An unknown device gets a new account that holds nothing.
  std::int32_t findOrCreate(const std::string& deviceId);
  /// An account of the cast, whose name is no device id's digest.
  void createAt(std::int32_t uid, const std::string& name);
  std::vector<std::int32_t> all();
  /// Gives the id of the new device; the old one no longer leads to the account, and is remembered as moved away.
  std::string moveToNewDevice(std::int32_t uid);
  /// Whether the id's account was moved to another device and this is the first word since.
  bool forgetMovedAway(const std::string& deviceId);

  /// A fresh copy; null when nothing was saved.
  Value load(std::int32_t uid, const std::string& key = USER_DATA);
  void save(std::int32_t uid, const Value& value, const std::string& key = USER_DATA);

private:
  Database& database_;
};

}  // namespace vyx::server
