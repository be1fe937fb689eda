#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "server/world/Random.h"

namespace vyx::server {

class Server;

/// The simulated players: some forty readers made from a seed at the first start, one guild of twelve with its
/// leader, and a game master. They are accounts like any other, whose device can never log in.
class Cast {
public:
  static constexpr int SIZE = 40;
  static constexpr int GUILD_SIZE = 12;
  static constexpr int FRIENDS_OF_A_NEWCOMER = 5;
  static constexpr int FOLLOWERS_OF_A_NEWCOMER = 3;

  static constexpr int ROLE_PLAYER = 0;
  static constexpr int ROLE_GAME_MASTER = 1;

  /// The key of a cast member's friend board, a list of `BoardData`.
  static constexpr const char* FRIEND_BOARD = "friendBoard";

  Cast(Server& server, std::uint64_t seed) : server_(server), seed_(seed) {}

  /// Makes the cast when the file has none yet. The same seed and master data make the same cast.
  void populate();
  /// Relates a new player to the cast: some become friends, some ask to be followed.
  void welcome(std::int32_t uid);

  /// The cast's players in the order of their making, without the game master.
  std::vector<std::int32_t> members();
  std::optional<std::int32_t> gameMaster();
  bool contains(std::int32_t uid);
  /// The cast's guild; none before `populate`.
  std::optional<std::int32_t> guild();

private:
  void makeCast();
  std::int32_t addMember(int seat, int role, Random& random);

  Server& server_;
  std::uint64_t seed_;
};

}  // namespace vyx::server
