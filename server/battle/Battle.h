#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/GameDef.h"
#include "server/BattlePort.h"
#include "server/battle/Tutorial.h"
#include "server/world/BotSeat.h"
#include "server/world/QuestionBank.h"
#include "server/world/Random.h"

namespace vyx::server {

class Server;

/// One solo battle of the stand-in: the player's seat, three seats that the cast plays (or fillers when the cast is
/// short), the zone's first wave of enemies, and the battle's rules, run on the server's clock. Whatever a request
/// brings, it answers once, in its own type.
class Battle : public Object {
public:
  static constexpr int NUM_SEATS = 4;
  static constexpr int NUM_QUIZ_SLOTS = 4;
  /// How long after the killing hit the result may be fetched.
  static constexpr std::int64_t RESULT_DELAY = 3200;

  struct Question {
    Ref<QuizData> quiz;
    std::int32_t correct = 0;
    /// 0, the easiest, to 4.
    std::int32_t difficulty = 0;
  };

  Battle(Server& server, std::int32_t sessionId, std::int32_t zoneId, std::int32_t uid, std::uint64_t seed);

  std::int32_t sessionId() const { return sessionId_; }
  std::int32_t uid() const { return uid_; }
  bool isOver() const { return finished_.has_value(); }
  /// `BATTLERESULT_` of `VyxConstants`, once over.
  std::int32_t result() const { return victory_ ? 1 : 0; }
  const Ref<BattleSetupInfo>& setup() const { return setup_; }
  std::int32_t humanIndex() const { return humanIndex_; }
  /// The right option of the question that the player has open, or -1.
  std::int32_t humanCorrectOption() const {
    const auto& question = seats_[static_cast<std::size_t>(humanIndex_)].question;
    return question ? question->correct : -1;
  }

  /// The link through which the player's client takes part.
  void join(const Ref<BattleLink>& link);
  void receive(BattleLink& link, const Packet& packet);
  /// Runs what is due on the server's clock.
  void tick(std::int64_t now);

private:
  struct Seat {
    bool human = false;
    /// Who plays a seat of the stand-in, and how well.
    BotSeat bot;
    /// The stand-in's plan for its seats: when it next chooses, or answers.
    std::int64_t nextAct = 0;
    std::int32_t slot = -1;
    std::optional<Question> question;
    std::int64_t answerDeadline = 0;
    std::int32_t revival = 0;
    std::int64_t statusEnds = 0;
    std::int64_t nextDamageOverTime = 0;
    /// The enemy whose skill put the status on.
    std::int32_t statusBy = 0;
  };
  struct Enemy {
    std::int64_t nextAttack = 0;
    std::int64_t nextSkill = 0;
    std::int32_t target = 0;
  };
  using Handler = void (Battle::*)(BattleLink&, const Packet&);

  void answer(BattleLink& link, const Packet& asked, IntList ints, Value obj0 = {});
  void send(const Ref<Packet>& packet);
  /// The tutorial's next paragraph of that point, if the quest is one.
  void guide(std::int32_t type);
  void sendInts(std::int32_t type, IntList ints);

  void onEnter(BattleLink& link, const Packet& packet);
  void onPrepared(BattleLink& link, const Packet& packet);
  void onBattleReady(BattleLink& link, const Packet& packet);
  void onChooseQuiz(BattleLink& link, const Packet& packet);
  void onAnswerQuiz(BattleLink& link, const Packet& packet);
  void onEmotion(BattleLink& link, const Packet& packet);
  void onTimeAttack(BattleLink& link, const Packet& packet);
  void onSetupInfo(BattleLink& link, const Packet& packet);

  void seatPlayers(Server& server);
  void addFiller(std::int32_t index);
  void addEnemies(const Json& wave);
  void start(std::int64_t now);
  void supply(std::int32_t slot);
  void choose(std::int32_t seat, std::int32_t slot, std::int64_t now);
  void judge(std::int32_t seat, bool correct, std::int64_t now);
  void attackEnemy(std::int32_t seat, std::int32_t difficulty);
  void enemyAttack(std::int32_t enemy, std::int64_t now);
  void enemySkill(std::int32_t enemy, std::int64_t now);
  void hurt(std::int32_t seat, std::int32_t damage);
  void performAbilities(std::int32_t seat);
  void tickStatus(std::int32_t seat, std::int64_t now);
  void tickSeat(std::int32_t seat, std::int64_t now);
  void hurryUp(std::int64_t now);
  void finish(bool victory, std::int64_t now);
  std::int32_t frontEnemy() const;
  std::int32_t randomAlivePlayer();
  std::int32_t attackInterval(std::int32_t enemy) const;
  Question nextQuestion();
  BattlePlayerInfo& playerInfo(std::int32_t seat) { return *setup_->players[seat]; }
  BattleEnemyInfo& enemyInfo(std::int32_t enemy) { return *setup_->enemies[enemy]; }

  Ref<GameDef> def_;
  std::int32_t sessionId_;
  std::int32_t zoneId_;
  std::int32_t uid_;
  Random random_;
  BotPolicy policy_{random_};
  QuizDeck deck_;
  Ref<BattleSetupInfo> setup_;
  std::int32_t humanIndex_ = 0;
  std::array<Seat, NUM_SEATS> seats_;
  std::vector<Enemy> enemies_;
  std::array<std::optional<Question>, NUM_QUIZ_SLOTS> slots_;
  std::vector<std::pair<std::int64_t, std::int32_t>> supplies_;
  std::vector<Question> bank_;
  std::size_t nextQuestion_ = 0;
  Ref<BattleLink> link_;
  bool prepared_ = false;
  std::optional<std::int64_t> started_;
  std::int32_t hurryUpCount_ = 0;
  std::optional<std::int64_t> finished_;
  bool resultSent_ = false;
  bool victory_ = false;
  Tutorial tutorial_;
};

}  // namespace vyx::server
