#include <algorithm>

#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/Players.h"
#include "server/battle/Battle.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

}  // namespace

// A client that dropped out comes back by a reconnect, which replays what it missed, or by a resume, which sends the
// battle as it stands.

void Battle::onReconnect(BattleLink& link, const Packet& packet) {
  join(&link);
  if (!isResumable()) {
    answer(link, packet, {P::QUEST_RECONNECT_SESSION_FINISHED});
    return;
  }
  const std::int32_t last = packet.payloadInt.getOr(2, -1);
  const std::int32_t oldest = sent_.empty() ? sequence_ + 1 : sent_.front()->sequence;
  if (last < oldest - 1 || last > sequence_) {
    answer(link, packet, {P::QUEST_RECONNECT_NEEDS_RESUME});
    return;
  }
  for (const Ref<Packet>& missed : sent_) {
    if (missed->sequence <= last) continue;
    link.sequence = missed->sequence - 1;
    link.send(missed);
  }
  answer(link, packet, {P::QUEST_ENTER_RESPONSE_OK});
}

void Battle::onResume(BattleLink& link, const Packet& /*packet*/) {
  Seat& seat = seats_[static_cast<std::size_t>(humanIndex_)];
  // The resumed client starts again at the choice; what it had open is gone.
  seat.question.reset();
  seat.chanceSlot = -1;
  seat.usingSkill = -1;
  // So is the band of its last skill, which the client that comes back plays no more, and whose end it cannot tell:
  // what waits for that end goes on now, the guide's word in the paragraphs resent below.
  endBand();
  if (isOver()) {
    resultSent_ = true;
    const Ref<Packet> result = resultNotice();
    result->payloadObj0 = setup_;
    send(result);
    return;
  }
  sendResume(link);
  // A client that starts again has lost the guide's paragraphs that it had not played, and the battle waits for them.
  // It takes them once its screen stands again, as it takes everything that comes after the resume.
  tutorial_.resend(bind([this](const Ref<Packet>& paragraph) { send(paragraph); }));
}

void Battle::sendResume(BattleLink& link) {
  for (std::size_t i = 0; i < enemies_.size(); ++i)
    enemyInfo(static_cast<std::int32_t>(i)).attackTargetIndex = enemies_[i].target;
  RecordList<QuizData> quizzes;
  for (const auto& slot : slots_) quizzes.push_back(slot ? slot->quiz : nullptr);
  if (!isWatcher(link)) {
    // The player's client starts again from the slots as they stand, the refills made so far included.
    shown_ = slots_;
    refillsHeld_.clear();
    cardsUp_ = false;
  }
  RecordList<QuizData> chances;
  for (const auto& slot : seats_[static_cast<std::size_t>(humanIndex_)].chanceQuizzes) {
    chances.push_back(slot ? slot->quiz : nullptr);
  }
  // A party quiz goes on without the resumed client, which waits for the turns to come back. That holds from its
  // countdown on: the countdown's notice, which names the quiz's owner and side, is gone with the client that was
  // killed, and the quiz's later steps cannot be played without it.
  const bool inQuiz = cooperative_.has_value();
  setup_->inCollaboQuiz = inQuiz ? 1 : 0;
  if (inQuiz && !isWatcher(link)) sitOutCooperative();
  // A client that comes back waits for the quiz without seeing it start, where a client pays for the skill, so the
  // points that it takes here are already paid; before the quiz starts they would stay on its screen unpaid.
  if (inQuiz) payForCooperative();
  setup_->isPlayerSkill = inQuiz && !cooperative_->byEnemy;
  const auto packet = PacketUtil::create(P::QUEST_S_RESUME);
  packet->payloadObj0 = setup_;
  std::vector<Value> parts = {Value(quizzes), Value(chances)};
  // A watcher learns whom it watches.
  if (isWatcher(link)) parts.push_back(Value::ofInts({humanIndex_, playerInfo(humanIndex_).encodedUid}));
  packet->payloadObj1 = Value::array(std::move(parts));
  deliver(link, packet);
}

void Battle::onFinishResume(BattleLink& link, const Packet& packet) {
  // 0: the battle goes on where it stood; else it has yet to start, and starts now.
  answer(link, packet, {started_ ? 0 : 1});
  if (!started_ && prepared_) start(Clock::millis());
}

void Battle::abandon() {
  abandoned_ = true;
  if (!finished_) finished_ = Clock::millis();
}

void Battle::restartChain(const Ref<QuestData>& next) {
  ++chainCount_;
  // The party fights the next battle together as it fought the last: a play more with each of them.
  recordParty(server_, uid_, partyBeside_, TimeZoneUtil::epochMillisToOffsetSecs());
  setup_->enemies = RecordList<BattleEnemyInfo>();
  enemies_.clear();
  const auto& waves = waves_.isArray() ? waves_.items() : std::vector<Json>();
  addEnemies(waves.empty() ? Json() : waves[static_cast<std::size_t>(chainCount_) % waves.size()]);
  setup_->frontEnemyIndex = 0;
  setup_->hurryUpCount = setup_->hurryUpDamageUpPercent = 0;
  // The party comes to the next battle as it stands, with the share of its hit points that the rule gives back, as its
  // result showed; a fallen member rises with that share.
  const std::int32_t recover = def_->rule ? def_->rule->chainBattleRecoverHpPercent : 0;
  for (std::int32_t index = 0; index < NUM_SEATS; ++index) {
    Seat& seat = seats_[static_cast<std::size_t>(index)];
    seat.question.reset();
    seat.chanceSlot = seat.usingSkill = -1;
    BattlePlayerInfo& info = playerInfo(index);
    const std::int32_t maxHp = info.status ? info.status->maxHp : info.hp;
    info.hp = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{info.hp} + std::int64_t{maxHp} * recover / 100, maxHp));
    if (info.hp > 0) seat.revival = info.revivalCountdown = 0;
  }
  supplies_.clear();
  refillsHeld_.clear();
  cardsUp_ = false;
  for (auto& slot : slots_) slot = nextQuestion();
  for (auto& slot : taken_) slot.reset();
  prepared_ = resultSent_ = resultFetched_ = resultOpen_ = victory_ = false;
  resultChoices_ = {};
  started_.reset();
  finished_.reset();
  hurryUpCount_ = 0;
  // A party quiz that the last battle's end cut off is not this battle's.
  cooperative_.reset();
  held_ = fought_ = timeAttackSuspended_ = 0;
  timeAttackSuspendedSince_.reset();
  send(PacketUtil::createWithObject(P::QUEST_S_CHAIN_BATTLE, Value(next ? next : make<QuestData>())));
}

}  // namespace vyx::server
