#include <algorithm>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/battle/Battle.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

/// How long the client waits after the start message before its quiz phase runs: its tutorial pause of a second
/// and the rule's start delay. The quiz's clock starts then, so that the player gets the whole time limit.
constexpr std::int64_t START_PAUSE = 1000;
/// How long a client may take to get ready for a quiz, or to ask for the turns back after one, before the battle
/// goes on without it.
constexpr std::int64_t CLIENT_PATIENCE = 10000;
/// How long the skill's movie plays before its performance.
constexpr std::int64_t MOVIE_TIME = 2500;

}  // namespace

// A player's cooperative skill, on the stand-in: the owner's countdown, the skill's firing, the party's quiz once the
// client is ready, then the skill's performance after a success, or nothing after a failure, and the turns again.
// While it runs the turns stand still.

bool Battle::startCooperative(std::int32_t seatIndex, std::int32_t skillIndex, const SkillDef& skill,
                              std::int32_t target) {
  if (!def_->collaboQuizMap.get(skill.collaboQuiz) || cooperative_) return false;
  const std::int64_t now = Clock::millis();
  const std::int32_t countdown = def_->rule ? def_->rule->collaboQuizCountdownTime : 0;
  cooperative_ = Cooperative{Cooperative::COUNTDOWN,      seatIndex, skillIndex, target, make<SkillDef>(skill),
                             now + std::max(0, countdown)};
  sendInts(P::QUEST_S_COLLABO_COUNTDOWN, {0, seatIndex, skillIndex, 1});
  return true;
}

void Battle::tickCooperative(std::int64_t now) {
  Cooperative& skill = *cooperative_;
  switch (skill.stage) {
    case Cooperative::COUNTDOWN:
      if (now < skill.due) return;
      skill.stage = Cooperative::FIRED;
      skill.due = now + CLIENT_PATIENCE;
      sendInts(P::QUEST_S_COLLABO_PLAYER_SKILL, {skill.seat, skill.skillIndex});
      return;
    case Cooperative::FIRED:
      if (now >= skill.due) startCooperativeQuiz(now);
      return;
    case Cooperative::QUIZ: {
      if (!collabo_ || !collabo_->isOver()) return;
      const Ref<CollaboQuizDef> quiz = def_->collaboQuizMap.get(skill.skill->collaboQuiz);
      if (collabo_->succeeded()) {
        skill.stage = Cooperative::PERFORM;
        skill.due = now + std::max(0, quiz ? quiz->successDelayTime : 0);
      } else {
        // The client asks for the turns back once it has shown the failure.
        skill.stage = Cooperative::FAILED;
        skill.due = now + std::max(0, quiz ? quiz->failureDelayTime : 0) + CLIENT_PATIENCE;
      }
      return;
    }
    case Cooperative::PERFORM:
      if (now < skill.due) return;
      performCooperative();
      return;
    case Cooperative::RESTORE:
      if (now < skill.due) return;
      cooperative_.reset();
      restoreTurns(true);
      return;
    case Cooperative::FAILED:
      if (now >= skill.due) failCooperative();
      return;
  }
}

void Battle::onCollaboReady(BattleLink& /*link*/, const Packet& /*packet*/) {
  if (cooperative_ && cooperative_->stage == Cooperative::FIRED) startCooperativeQuiz(Clock::millis());
}

void Battle::onRequestRestore(BattleLink& /*link*/, const Packet& /*packet*/) {
  if (cooperative_ && cooperative_->stage == Cooperative::FAILED) failCooperative();
}

void Battle::startCooperativeQuiz(std::int64_t now) {
  Cooperative& skill = *cooperative_;
  const Ref<CollaboQuizDef> quiz = def_->collaboQuizMap.get(skill.skill->collaboQuiz);
  skill.stage = Cooperative::QUIZ;
  // The owner pays for the skill as the quiz starts, as its client does, whatever the quiz comes to.
  playerInfo(skill.seat).skillPoint -= skill.skill->skillPoint;
  const std::int32_t startDelay = def_->rule ? def_->rule->collaboQuizStartDelayTime : 0;
  const Value data = startCollabo(*quiz, skill.seat, now + START_PAUSE + std::max(0, startDelay));
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_COLLABO_START, {skill.seat, quiz->id, skill.skill->id});
  packet->payloadObj0 = data;
  send(packet);
}

void Battle::performCooperative() {
  Cooperative& skill = *cooperative_;
  skill.stage = Cooperative::RESTORE;
  skill.due = Clock::millis() + MOVIE_TIME;
  // The others are rewarded for the quiz, as their clients count it.
  const std::int32_t points = def_->rule ? def_->rule->collaboQuizCorrectIncreaseSkillPoint : 0;
  const std::int32_t revival = def_->rule ? def_->rule->collaboQuizCorrectAdvanceRevivalCount : 0;
  for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
    if (seat == skill.seat) continue;
    playerInfo(seat).skillPoint += points;
    if (playerInfo(seat).hp > 0) continue;
    Seat& dead = seats_[static_cast<std::size_t>(seat)];
    dead.revival = std::max(0, dead.revival - revival);
    playerInfo(seat).revivalCountdown = dead.revival;
  }
  sendSkillResults(skill.seat, skill.skillIndex, *skill.skill, skill.target);
}

void Battle::failCooperative() {
  const Cooperative skill = *cooperative_;
  cooperative_.reset();
  sendInts(P::QUEST_S_SKILL_PERFORMED, {-1, skill.seat, skill.skillIndex});
  restoreTurns(false);
}

void Battle::restoreTurns(bool success) {
  Seat& human = seats_[static_cast<std::size_t>(humanIndex_)];
  if (!human.question) {
    sendInts(P::QUEST_S_RESTORE_PHASE, {P::PHASE_QUIZ_CHOICE, success ? 1 : 0});
    return;
  }
  // The player's open question comes back, with its whole time again: the party quiz held the turns meanwhile.
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_RESTORE_PHASE, {P::PHASE_QUIZ_ANSWER, success ? 1 : 0});
  packet->payloadObj0 = human.question->quiz;
  packet->payloadObj1 = IntList::makeEmpty();
  send(packet);
  human.answerDeadline = Clock::millis() + ANSWER_LIMIT;
}

}  // namespace vyx::server
