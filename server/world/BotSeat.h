#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/records/BattleRecords.h"
#include "server/world/Random.h"

namespace vyx::server {

class Server;

/// A party member of a battle, as the battle sees it: any player's current deck, a real player's or the cast's.
Ref<BattlePlayerInfo> battlePlayerOf(Server& server, std::int32_t uid, std::int32_t index);

/// A seat of a battle that no real player takes, played by the stand-in with one of the cast.
struct BotSeat {
  std::int32_t uid = 0;
  /// The rank of its deck's job, which sets how well it plays.
  int rank = 1;
  Ref<BattlePlayerInfo> info;
};

/// Fills the battle's four seats that `takenUids` leave free: the members of `party` first, in their order, be they
/// of the cast or players, then members of the cast of a rank near `rank`; the seats' indices follow the taken ones.
/// Fewer when the cast is too small.
std::vector<BotSeat> fillSeats(Server& server, std::span<const std::int32_t> takenUids, int rank, Random& random,
                               std::span<const std::int32_t> party = {});

/// How a bot plays: it takes its time like a person, and is right more often the higher its rank and the easier the
/// quiz. Each call draws from the world's seeded source, so a battle plays the same each time.
class BotPolicy {
public:
  static constexpr int DIFFICULTIES = 5;

  explicit BotPolicy(Random& random) : random_(random) {}

  /// Of the quizzes on offer, by their difficulties (0 the easiest): the one the bot chooses.
  int chooseQuiz(const BotSeat& seat, std::span<const int> difficulties);
  /// How long it looks at the offer before it chooses.
  int choiceDelayMillis(const BotSeat& seat);
  /// The percent chance of a right answer.
  static int rightPercent(int rank, int difficulty);
  /// The option it answers: the right one when it knows, another one when it does not.
  int chooseOption(const BotSeat& seat, int difficulty, int correctIndex, int optionCount);
  /// How long it reads before it answers.
  int answerDelayMillis(const BotSeat& seat, int difficulty);
  /// Whether it uses a skill that is ready now, or saves it.
  bool usesReadySkill(const BotSeat& seat);
  /// Whether it answers this turn of a cooperative quiz; it joins each one that starts.
  bool answersCollaboTurn(const BotSeat& seat);
  /// Whether it sends a stamp at a moment where a person might.
  bool sendsStamp();

private:
  Random& random_;
};

}  // namespace vyx::server
