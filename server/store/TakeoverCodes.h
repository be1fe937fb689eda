#pragma once

#include <optional>
#include <string>

#include "server/store/Database.h"

namespace vyx::server {

/// At most one takeover code for each account. Its password is kept only as a salted hash.
class TakeoverCodes {
public:
  /// After this many wrong passwords for one code within `TRY_WINDOW_SECS`, the code takes none until the window ends.
  static constexpr int MAX_WRONG_TRIES = 5;
  static constexpr std::int64_t TRY_WINDOW_SECS = 3600;

  explicit TakeoverCodes(Database& database);

  /// A new code, which replaces any earlier one.
  std::string issue(std::int32_t uid, const std::string& password);
  /// Empty when there is none.
  std::string codeOf(std::int32_t uid);
  /// The account of that code, when the password is right and the code is not locked by wrong tries.
  std::optional<std::int32_t> check(const std::string& code, const std::string& password);
  void revoke(std::int32_t uid);

private:
  Database& database_;
};

}  // namespace vyx::server
