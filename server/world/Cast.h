#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "server/world/Random.h"
#include "server/world/Scheduler.h"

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
  static constexpr int FOLLOW_BACK_PERCENT = 85;
  /// Lines of the guild's chat made with the cast.
  static constexpr int GUILD_LINES = 8;

  static constexpr int ROLE_PLAYER = 0;
  static constexpr int ROLE_GAME_MASTER = 1;

  /// The key of a cast member's friend board, a list of `BoardData`.
  static constexpr const char* FRIEND_BOARD = "friendBoard";
  /// The key of a player's mark that the cast has met it.
  static constexpr const char* WELCOMED = "welcomed";

  Cast(Server& server, std::uint64_t seed) : server_(server), seed_(seed) {}

  /// Makes the cast when the file has none yet. The same seed and master data make the same cast. A cast made before
  /// has each deck that holds a book no deck may hold made anew.
  void populate();
  /// Relates a player to the cast once, at its first login: some become friends, some ask to be followed.
  void welcome(std::int32_t uid);

  /// Runs `act` on the world's scheduler after a delay that looks human, from the world's random source.
  std::int64_t actLater(int fromMillis, int toMillis, Scheduler::Task act);
  /// When a player follows a member of the cast, the member mostly follows back a few seconds later, and then `then`
  /// runs. Gives whether it will.
  bool answerFollow(std::int32_t member, std::int32_t player, Scheduler::Task then = {});

  /// The cast's players in the order of their making, without the game master.
  std::vector<std::int32_t> members();
  std::optional<std::int32_t> gameMaster();
  bool contains(std::int32_t uid);
  /// The cast's guild; none before `populate`.
  std::optional<std::int32_t> guild();

private:
  void makeCast();
  void mendDecks();
  void seedGuildChat(std::int32_t gid, const std::vector<std::int32_t>& members, Random& random);
  void greet(std::int32_t newcomer, std::int32_t member, const std::string& text, std::int32_t secs);
  std::int32_t addMember(int seat, int role, Random& random);

  Server& server_;
  std::uint64_t seed_;
};

}  // namespace vyx::server
