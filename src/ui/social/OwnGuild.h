#pragma once

#include <cstdint>

#include "base/Callback.h"

namespace vyx {

class Value;

/// The player's guild as the server knows it. Another player can change it at any time (a leader removes a member,
/// or breaks the guild up), so the screens that show it load it again before they do.
class OwnGuild {
public:
  OwnGuild() = delete;

  static constexpr std::int32_t CODE_OK = 0;
  static constexpr std::int32_t CODE_REMOVED = 1;
  static constexpr std::int32_t CODE_GONE = 2;

  /// Stores an own-guild or join answer of code 0 in the player model.
  static void store(const Value& answer);
  /// Asks the server for the player's guild, keeps what it says in the model and then calls `next`, also when the
  /// answer was spoilt or missing (the model then stays as it was). A removal found here is kept for the guild screen,
  /// which tells it: the server tells it only once.
  static void reload(Action next);
};

}  // namespace vyx
