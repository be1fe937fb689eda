#include "server/battle/Battle.h"

#include <algorithm>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/Server.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

// The pace of a battle, in milliseconds of the server's clock.
constexpr std::int64_t START_PERFORMANCE = 2250;
constexpr std::int64_t BOT_IDLE_MIN = 2500;
constexpr std::int64_t STATUS_TIME = 15000;
constexpr std::int64_t HURRY_UP_AFTER = 120000;
constexpr std::int64_t HURRY_UP_STEP = 60000;
constexpr std::int64_t TIME_LIMIT = 300000;
constexpr std::int32_t HURRY_UP_DAMAGE_PERCENT = 50;
constexpr std::int32_t REVIVAL_COUNT = 3;
constexpr std::int64_t DAMAGE_OVER_TIME_EVERY = 3000;
constexpr int ABILITY_PERCENT = 30;
constexpr int PER_MILLE = 1000;
constexpr std::int32_t SP_BONUS_POINTS = 1;
constexpr std::size_t KEPT_PACKETS = 512;

bool isRequestType(std::int32_t type) {
  return (type >> 22 & 3) == 3;
}

/// The difficulty that a question's card shows for its share of right answers: the first of the rule's borders that the
/// share reaches, as the client reads it; the easiest without a rule.
std::int32_t shownDifficulty(const RuleDef* rule, std::int32_t correctPercent) {
  if (!rule) return 0;
  const IntList& borders = rule->difficultyBorders;
  std::int32_t level = 0;
  while (level + 1 < borders.size() && correctPercent < borders[level]) ++level;
  return level;
}

}  // namespace

void Battle::join(const Ref<BattleLink>& link) {
  link_ = link;
}

void Battle::send(const Ref<Packet>& packet) {
  // The watchers see the battle and the player's answers, but not what the player's client asked for itself.
  if (!isRequestType(packet->type) || isRelayed(packet->type)) {
    std::erase_if(watchers_, [](const Ref<BattleLink>& watcher) { return !watcher->peer->isOpen(); });
    for (const Ref<BattleLink>& watcher : watchers_) watcher->send(make<Packet>(*packet));
  }
  sendToPlayer(packet);
}

void Battle::sendToPlayer(const Ref<Packet>& packet) {
  // One numbering for the battle, whichever link carries it, so that a reconnect can name where it stopped; what is
  // sent while the player's link is down is kept all the same, for the replay.
  packet->sequence = ++sequence_;
  packet->time = static_cast<std::int32_t>(Clock::millis());
  sent_.push_back(packet);
  while (sent_.size() > KEPT_PACKETS) sent_.pop_front();
  if (!link_ || !link_->peer->isOpen()) return;
  link_->sequence = sequence_ - 1;
  link_->send(packet);
}

void Battle::guide(std::int32_t type) {
  tutorial_.reach(type, bind([this](const Ref<Packet>& packet) { send(packet); }));
}

void Battle::holdForGuide(std::int64_t now) {
  const bool guideHolds = tutorial_.waiting() > 0 || tutorial_.awaitsSkill();
  const std::int64_t held = guideHolds && lastTick_ > 0 ? now - lastTick_ : 0;
  lastTick_ = now;
  if (held <= 0) return;
  for (Enemy& enemy : enemies_) {
    enemy.nextAttack += held;
    if (enemy.nextSkill != INT64_MAX) enemy.nextSkill += held;
  }
  // The cast waits as well, so that the battle does not go on without the player, and the battle's own time, which
  // brings the hurry-up and the time limit.
  for (Seat& seat : seats_) {
    seat.nextAct += held;
    if (seat.question) seat.answerDeadline += held;
  }
  *started_ += held;
}

void Battle::sendInts(std::int32_t type, IntList ints) {
  send(PacketUtil::createWithInt(type, std::move(ints)));
}

void Battle::answer(BattleLink& link, const Packet& asked, IntList ints, Value obj0) {
  const auto packet = PacketUtil::createWithInt(asked.type, std::move(ints));
  packet->payloadObj0 = std::move(obj0);
  deliver(link, packet);
}

void Battle::receive(BattleLink& link, const Packet& packet) {
  if (!isWatcher(link)) ++received_[packet.type];
  if (collabo_ && collabo_->receive(packet, Clock::millis())) return;
  static const std::map<std::int32_t, Handler> HANDLERS = {
      {P::GENERAL_CS_ENTER_QUEST, &Battle::onEnter},
      {P::QUEST_C_PREPARED, &Battle::onPrepared},
      {P::QUEST_C_BATTLE_READY, &Battle::onBattleReady},
      {P::QUEST_CS_CHOOSE_QUIZ, &Battle::onChooseQuiz},
      {P::QUEST_CS_ANSWER_QUIZ, &Battle::onAnswerQuiz},
      {P::QUEST_C_EMOTION, &Battle::onEmotion},
      {P::QUEST_CS_UPDATE_TIMEATTACK, &Battle::onTimeAttack},
      {P::QUEST_CS_GET_BATTLE_SETUP_INFO, &Battle::onSetupInfo},
      {P::QUEST_CS_USE_SKILL, &Battle::onUseSkill},
      {P::QUEST_CS_SKILL_TARGET_CONFIRM, &Battle::onSkillTarget},
      {P::QUEST_CS_CANCEL_SKILL, &Battle::onCancelSkill},
      {P::QUEST_CS_CHOOSE_CHANCEQUIZ, &Battle::onChooseChanceQuiz},
      {P::QUEST_CS_USE_BATTLE_ITEM, &Battle::onUseBattleItem},
      {P::QUEST_C_RESUME, &Battle::onResume},
      {P::QUEST_CS_FINISH_RESUME, &Battle::onFinishResume},
      {P::GENERAL_CS_RECONNECT_QUEST, &Battle::onReconnect},
      {P::QUEST_C_COLLABO_READY, &Battle::onCollaboReady},
      {P::QUEST_C_REQUEST_RESTORE_PHASE, &Battle::onRequestRestore},
  };
  if (isWatcher(link)) {
    receiveAsWatcher(link, packet);
    return;
  }
  if (isRelayed(packet.type)) relay(packet);
  if (const auto found = HANDLERS.find(packet.type); found != HANDLERS.end()) {
    (this->*found->second)(link, packet);
    return;
  }
  switch (packet.type) {
    case P::QUEST_CS_SYNC: answer(link, packet, {static_cast<std::int32_t>(Clock::millis())}); return;
    case P::QUEST_C_PROXY: tutorial_.acknowledge(packet.payloadInt.getOr(0, -1)); return;
    case P::QUEST_C_CHANCEQUIZ_MOVIE_FINISH: endBand(); return;
    case P::QUEST_CS_CHANGE_QUIZ_CHOICE_PHASE:
      if (bandUntil_ && &link == link_.get()) {
        turnsAskedInBand_.push_back(link_);
        return;
      }
      if (&link == link_.get()) dealCards();
      answer(link, packet, {P::RESPONSE_SUCCESS});
      if (&link == link_.get()) cardsUp_ = true;
      return;
    case P::QUEST_CS_JUDGE:
    case P::GENERAL_CS_LEAVE_QUEST: answer(link, packet, {P::RESPONSE_SUCCESS}); return;
    default:
      // Every other request is refused in its own type; other messages need nothing.
      if ((packet.type >> 22 & 3) == 3) answer(link, packet, {P::RESPONSE_FAILURE});
  }
}

void Battle::onEnter(BattleLink& link, const Packet& packet) {
  join(&link);
  answer(link, packet, {isResumable() ? P::QUEST_ENTER_RESPONSE_OK : P::QUEST_ENTER_SESSION_FINISHED});
}

void Battle::onPrepared(BattleLink& /*link*/, const Packet& /*packet*/) {
  if (prepared_) return;
  prepared_ = true;
  // The client's clock exchanges come in between as they please: nothing here waits for them.
  send(PacketUtil::create(P::QUEST_S_START));
  RecordList<QuizData> quizzes;
  for (const auto& slot : slots_) quizzes.push_back(slot ? slot->quiz : nullptr);
  shown_ = slots_;
  send(PacketUtil::createWithObject(P::QUEST_S_START_READY, Value::array({Value(setup_), Value(quizzes)})));
}

void Battle::onBattleReady(BattleLink& /*link*/, const Packet& /*packet*/) {
  if (!prepared_ || started_) return;
  start(Clock::millis());
}

void Battle::start(std::int64_t now) {
  started_ = now;
  // Each battle of a chain waits to see the player play before the cast counts on the player in a party quiz.
  for (Seat& seat : seats_) seat.lastPlayed = std::nullopt;
  guide(ProxyDef::TYPE_START);
  sendInts(P::QUEST_S_START_BATTLE, {0});
  // The time attack counts from this packet's time.
  if (const Ref<ZoneDef> zone = def_->zoneMap.get(zoneId_); zone && zone->timeAttack) {
    send(PacketUtil::create(P::QUEST_S_START_TIMEATTACK));
  }
  const std::int64_t from = now + START_PERFORMANCE;
  for (std::size_t i = 0; i < enemies_.size(); ++i) {
    enemies_[i].nextAttack = from + enemyInfo(static_cast<std::int32_t>(i)).attackRestTime;
    enemies_[i].nextSkill = enemyInfo(static_cast<std::int32_t>(i)).skillInterval > 0
                                ? from + enemyInfo(static_cast<std::int32_t>(i)).skillRestTime
                                : INT64_MAX;
    enemies_[i].target = randomAlivePlayer();
    sendInts(P::QUEST_S_NOTICE_ENEMY_TARGET, {static_cast<std::int32_t>(i), enemies_[i].target,
                                              enemyInfo(static_cast<std::int32_t>(i)).attackRestTime});
  }
  for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
    seats_[static_cast<std::size_t>(seat)].nextAct =
        from + BOT_IDLE_MIN + static_cast<std::int64_t>(random_.next() % 3000);
  }
}

std::int64_t Battle::answerLimit() const {
  const std::int64_t limit =
      def_->rule && def_->rule->normalQuizAnswerLimitTime > 0 ? def_->rule->normalQuizAnswerLimitTime : ANSWER_LIMIT;
  return limit + QUESTION_LEAD_IN + ANSWER_GRACE;
}

std::int64_t Battle::cardAnswerLimit() const {
  const std::int64_t choice =
      def_->rule && def_->rule->normalQuizStartDelayTime > 0 ? def_->rule->normalQuizStartDelayTime : 0;
  return choice + answerLimit();
}

Collabo::TextSpeeds Battle::textSpeeds() const {
  Collabo::TextSpeeds speeds;
  if (!def_->rule) return speeds;
  if (def_->rule->quizTextSpeed > 0) speeds.question = def_->rule->quizTextSpeed;
  if (def_->rule->collaboYesNoQuizTextSpeed > 0) speeds.twoChoice = def_->rule->collaboYesNoQuizTextSpeed;
  return speeds;
}

void Battle::strikeIn(std::int64_t millis) {
  for (Enemy& enemy : enemies_) enemy.nextAttack = Clock::millis() + millis;
}

void Battle::castActsIn(std::int64_t millis) {
  for (Seat& seat : seats_) {
    if (!seat.human) seat.nextAct = Clock::millis() + millis;
  }
}

void Battle::useSkillIn(std::int32_t enemy, std::int64_t millis) {
  enemies_.at(static_cast<std::size_t>(enemy)).nextSkill = Clock::millis() + millis;
}

void Battle::onAnswerQuiz(BattleLink& link, const Packet& packet) {
  Seat& seat = seats_[static_cast<std::size_t>(humanIndex_)];
  if (!seat.question || isOver()) {
    answer(link, packet, {P::RESPONSE_PHASE_MISMATCH});
    return;
  }
  const bool correct = packet.payloadInt.getOr(0, -1) == seat.question->correct;
  guide(correct ? ProxyDef::TYPE_CORRECT : ProxyDef::TYPE_INCORRECT);
  answer(link, packet, {correct ? P::RESPONSE_QUIZ_CORRECT : P::RESPONSE_QUIZ_INCORRECT, 0, seat.question->correct});
  seat.lastPlayed = Clock::millis();
  judge(humanIndex_, correct, Clock::millis());
  // The guide's word on skills comes at the next turn, once there is a skill to use.
  if (correct && hasChargedSkill(humanIndex_)) guide(ProxyDef::TYPE_PHASE_CHOICE_WITH_SKILL_POINT);
}

void Battle::judge(std::int32_t seatIndex, bool correct, std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
  const Question question = *seat.question;
  // The player's right answer counts as the difficulty that its card showed; the cast, whose cards nobody sees, plays
  // by the bank's finer grading.
  const std::int32_t difficulty = seatIndex == humanIndex_ && question.quiz
                                      ? shownDifficulty(def_->rule.get(), question.quiz->correctPercent)
                                      : question.difficulty;
  seat.question.reset();
  seat.nextAct = now + BOT_IDLE_MIN + policy_.choiceDelayMillis(seat.bot);
  BattlePlayerInfo& info = playerInfo(seatIndex);
  const std::int32_t chanceSlot = std::exchange(seat.chanceSlot, -1);
  ++seat.tally.answered;
  if (!correct) {
    info.consecutiveCorrectCount = 0;
    sendInts(P::QUEST_S_QUIZ_ANSWERED, {seatIndex, 0});
    // Anger turns a wrong answer on the one who gave it.
    const bool angry =
        std::ranges::find(info.statusEffectTypes, StatusEffectParam::TYPE_ANGER) != info.statusEffectTypes.end();
    if (angry && info.hp > 0) {
      const std::int32_t damage = std::max(1, info.status->maxHp / 20);
      sendInts(P::QUEST_S_SELF_ATTACK, {1, seatIndex, damage});
      hurt(seatIndex, damage);
    }
    return;
  }
  const Ref<ChanceQuizParam> chance = chanceSlot >= 0 && question.quiz ? question.quiz->chanceQuizParam : nullptr;
  const std::int32_t chanceType = chance ? chance->type : 0;
  sendInts(P::QUEST_S_QUIZ_ANSWERED, {seatIndex, 1, difficulty, chanceType});
  gainSkillPoints(seatIndex, difficulty, chanceType);
  // The run that the player's info carries ends with the next wrong answer; the record keeps the longest.
  seat.tally.longestRun = std::max(seat.tally.longestRun, info.consecutiveCorrectCount);
  if (chance) {
    performChanceQuiz(seatIndex, *chance);
    if (finished_) return;
  }
  if (info.hp > 0) {
    performAbilities(seatIndex);
    attackEnemy(seatIndex, difficulty);
  } else if (--seat.revival <= 0) {
    info.hp = info.status->maxHp / 2;
    sendInts(P::QUEST_S_PLAYER_REVIVAL, {seatIndex, info.hp});
  }
}

void Battle::attackEnemy(std::int32_t seatIndex, std::int32_t difficulty) {
  const std::int32_t front = frontEnemy();
  if (front < 0) return;
  const bool critical = random_.next() % 8 == 0;
  std::int32_t damage = (60 + 25 * difficulty) * (critical ? 2 : 1) + static_cast<std::int32_t>(random_.next() % 20);
  if (playerInfo(seatIndex).statusEffectTypes.contains(ITEM_BOOST)) damage += damage * ITEM_BOOST_PERCENT / 100;
  // A guided quest that teaches skills keeps its last enemy standing until a skill has been used, or the battle could
  // end just as the skill is ready and the lesson would come in another battle.
  if (tutorial_.teachesSkillStill() && isLastEnemy(front)) damage = std::min(damage, enemyInfo(front).hp - 1);
  sendInts(P::QUEST_S_PLAYER_ATTACK, {seatIndex, front, damage, critical ? 1 : 0});
  damageEnemy(front, damage);
}

void Battle::enemyAttack(std::int32_t index, std::int64_t now) {
  Enemy& enemy = enemies_[static_cast<std::size_t>(index)];
  const std::int32_t interval = attackInterval(index);
  enemy.nextAttack = now + interval;
  std::int32_t target = enemy.target;
  if (target < 0 || playerInfo(target).hp <= 0) target = randomAlivePlayer();
  if (target < 0) return;
  std::int32_t damage = 45 + static_cast<std::int32_t>(random_.next() % 30);
  damage += damage * HURRY_UP_DAMAGE_PERCENT * hurryUpCount_ / 100;
  guide(ProxyDef::TYPE_ENEMY_ATTACK);
  sendInts(P::QUEST_S_ENEMY_ATTACK, {index, target, damage, 0, interval, 0});
  hurt(target, damage);
  if (isOver()) return;
  enemy.target = randomAlivePlayer();
  sendInts(P::QUEST_S_NOTICE_ENEMY_TARGET, {index, enemy.target, -1});
}

void Battle::enemySkill(std::int32_t index, std::int64_t now) {
  Enemy& enemy = enemies_[static_cast<std::size_t>(index)];
  enemy.nextSkill = now + enemyInfo(index).skillInterval;
  const Ref<SkillDef> skill = def_->skillMap.get(enemyInfo(index).skillId);
  const std::int32_t target = randomAlivePlayer();
  if (!skill || target < 0) return;
  if (startEnemyCooperative(index, *skill, now)) return;
  giveEnemyStatus(index, target, *skill, now);
}

void Battle::giveEnemyStatus(std::int32_t index, std::int32_t target, const SkillDef& skill, std::int64_t now) {
  IntList types = IntList::makeEmpty();
  for (const auto& effect : skill.statusEffects) {
    if (effect && effect->type >= 0 && effect->type < StatusEffectParam::STATUS_EFFECT_NUM)
      types.push_back(effect->type);
  }
  if (types.empty()) return;
  for (const std::int32_t type : types) playerInfo(target).statusEffectTypes.push_back(type);
  Seat& seat = seats_[static_cast<std::size_t>(target)];
  seat.statusEnds = now + STATUS_TIME;
  seat.statusBy = index;
  seat.nextDamageOverTime = now + DAMAGE_OVER_TIME_EVERY;
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_PLAYER_ADD_STATUS_EFFECT, {target, 0});
  packet->payloadObj0 = types;
  send(packet);
}

void Battle::giveFriendStatus(std::int32_t seatIndex, const SkillDef& skill) {
  IntList types = IntList::makeEmpty();
  for (const auto& effect : skill.statusEffects) {
    if (effect && effect->type >= 0 && effect->type < StatusEffectParam::STATUS_EFFECT_NUM)
      types.push_back(effect->type);
  }
  if (types.empty() || playerInfo(seatIndex).hp <= 0) return;
  for (const std::int32_t type : types) playerInfo(seatIndex).statusEffectTypes.push_back(type);
  Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
  seat.statusEnds = Clock::millis() + STATUS_TIME;
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_PLAYER_ADD_STATUS_EFFECT, {seatIndex, 1});
  packet->payloadObj0 = types;
  send(packet);
}

void Battle::hurt(std::int32_t seatIndex, std::int32_t damage) {
  BattlePlayerInfo& info = playerInfo(seatIndex);
  if (info.hp <= 0) return;
  info.hp = std::max(0, info.hp - damage);
  if (info.hp > 0) return;
  Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
  seat.revival = REVIVAL_COUNT;
  seat.question.reset();
  seat.chanceSlot = -1;
  info.skillPoint = 0;
  info.revivalCountdown = REVIVAL_COUNT;
  sendInts(P::QUEST_S_PLAYER_DEAD, {seatIndex, REVIVAL_COUNT});
  if (randomAlivePlayer() < 0) finish(false, Clock::millis());
}

void Battle::performAbilities(std::int32_t seatIndex) {
  BattlePlayerInfo& info = playerInfo(seatIndex);
  WireList<IntList> performed = WireList<IntList>::makeEmpty();
  for (const IntList& ability : info.abilities) {
    const std::int32_t type = ability.getOr(0, -1);
    const std::int32_t value = std::max(1, ability.getOr(1));
    if (type == AbilityParam::TYPE_CORRECT_HP_HEAL && info.hp < info.status->maxHp && random_.chance(ABILITY_PERCENT)) {
      info.hp = std::min(info.status->maxHp, info.hp + value);
      performed.push_back({type, value});
    } else if (type == AbilityParam::TYPE_CORRECT_SP_BONUS && random_.below(PER_MILLE) < ability.getOr(1)) {
      // Its power is its chance in thousandths, as the book shows it; the one point it brings counts here as it does
      // on the client, which adds what it is told.
      info.skillPoint += SP_BONUS_POINTS;
      performed.push_back({type, SP_BONUS_POINTS});
    }
  }
  if (performed.empty()) return;
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_ABILITY_PERFORMED, seatIndex);
  packet->payloadObj0 = Value(performed);
  send(packet);
}

void Battle::tickStatus(std::int32_t seatIndex, std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
  BattlePlayerInfo& info = playerInfo(seatIndex);
  if (seat.boostEnds != 0 && now >= seat.boostEnds) {
    seat.boostEnds = 0;
    std::erase(info.statusEffectTypes.edit(), ITEM_BOOST);
    sendInts(P::QUEST_S_PLAYER_REMOVE_STATUS_EFFECT, {seatIndex, ITEM_BOOST});
  }
  if (seat.statusEnds == 0) return;
  if (now >= seat.statusEnds) {
    seat.statusEnds = 0;
    // What the enemies put on wears off together; an item's boost keeps its own time.
    if (seat.boostEnds == 0) {
      info.statusEffectTypes = IntList::makeEmpty();
      sendInts(P::QUEST_S_PLAYER_REMOVE_STATUS_EFFECT, {seatIndex, -1});
    } else {
      const IntList types = info.statusEffectTypes;
      for (const std::int32_t type : types) {
        if (type == ITEM_BOOST || !info.statusEffectTypes.contains(type)) continue;
        std::erase(info.statusEffectTypes.edit(), type);
        sendInts(P::QUEST_S_PLAYER_REMOVE_STATUS_EFFECT, {seatIndex, type});
      }
    }
    return;
  }
  const bool poisoned = info.statusEffectTypes.contains(StatusEffectParam::TYPE_DAMAGE_OVER_TIME);
  if (!poisoned || info.hp <= 0 || now < seat.nextDamageOverTime) return;
  seat.nextDamageOverTime = now + DAMAGE_OVER_TIME_EVERY;
  const std::int32_t damage = std::max(1, info.status->maxHp / 50);
  sendInts(P::QUEST_S_DAMAGE_OVER_TIME, {0, seat.statusBy, seatIndex, damage});
  hurt(seatIndex, damage);
}

void Battle::tickSeat(std::int32_t seatIndex, std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
  tickStatus(seatIndex, now);
  if (finished_) return;
  if (seat.question && now >= seat.answerDeadline) {
    // The server owns the time of an answer.
    if (seat.human) {
      send(PacketUtil::create(P::QUEST_S_QUIZ_TIMEOVER));
      tutorial_.timeUp(bind([this](const Ref<Packet>& packet) { send(packet); }));
    }
    judge(seatIndex, false, now);
    return;
  }
  if (seat.human) {
    if (!link_ && !watchers_.empty() && now >= seat.nextAct) playAbsent(seatIndex, now);
    return;
  }
  if (now < seat.nextAct) return;
  if (!seat.question) {
    // A skill takes no turn: the seat goes on to choose its card, as a person does after using one, unless a party
    // quiz now holds the turns.
    if (botUsesSkill(seatIndex, now) && !turnsGoOn()) return;
    std::vector<std::int32_t> open;
    std::vector<int> difficulties;
    for (std::int32_t slot = 0; slot < NUM_QUIZ_SLOTS; ++slot) {
      if (!slots_[static_cast<std::size_t>(slot)]) continue;
      open.push_back(slot);
      difficulties.push_back(slots_[static_cast<std::size_t>(slot)]->difficulty);
    }
    if (open.empty()) return;
    const int chosen = std::clamp(policy_.chooseQuiz(seat.bot, difficulties), 0, static_cast<int>(open.size()) - 1);
    choose(seatIndex, open[static_cast<std::size_t>(chosen)], now);
    seat.nextAct = now + policy_.answerDelayMillis(seat.bot, seat.question->difficulty);
  } else {
    const Question& question = *seat.question;
    const int option = policy_.chooseOption(seat.bot, question.difficulty, question.correct,
                                            std::max(1, question.quiz->options.size()));
    judge(seatIndex, option == question.correct, now);
  }
}

void Battle::tick(std::int64_t now) {
  if (finished_) {
    if (!resultSent_ && !abandoned_ && now >= *finished_ + RESULT_DELAY) {
      resultSent_ = true;
      sendResult();
    }
    return;
  }
  if (!started_) return;
  holdForGuide(now);
  if (bandUntil_ && now >= *bandUntil_) endBand();
  if (collabo_) collabo_->tick(now);
  if (cooperative_ || turnsHeld_) {
    // The party's quiz holds the turns; only the battle's own time goes on.
    if (cooperative_) tickCooperative(now);
    if (now >= *started_ + held_ + TIME_LIMIT) finish(false, now);
    return;
  }
  std::erase_if(supplies_, [this, now](const auto& due) {
    if (now < due.first) return false;
    supply(due.second);
    return true;
  });
  const std::int64_t fought = now - *started_ - held_;
  if (fought >= HURRY_UP_AFTER + HURRY_UP_STEP * hurryUpCount_ && hurryUpCount_ < 3) hurryUp(now);
  if (fought >= TIME_LIMIT) {
    finish(false, now);
    return;
  }
  // A party quiz whose countdown a seat or an enemy starts holds the turns from its notice on, in this tick as in
  // the next: whatever came due in the same tick waits for the quiz's end.
  for (std::int32_t seat = 0; seat < NUM_SEATS && turnsGoOn(); ++seat) tickSeat(seat, now);
  // The guide's word on a blow covers the screen and holds its clocks: while the player's question is open it would
  // take the tap meant for an answer, so the blow that brings it waits until the question is over and the guide has
  // had its say on the answer.
  const bool blowWaits = tutorial_.speaksAt(ProxyDef::TYPE_ENEMY_ATTACK) &&
                         (seats_[static_cast<std::size_t>(humanIndex_)].question || tutorial_.waiting() > 0);
  for (std::int32_t enemy = 0; enemy < static_cast<std::int32_t>(enemies_.size()) && turnsGoOn(); ++enemy) {
    if (enemyInfo(enemy).hp <= 0) continue;
    if (now >= enemies_[static_cast<std::size_t>(enemy)].nextAttack && !blowWaits) enemyAttack(enemy, now);
    if (turnsGoOn() && now >= enemies_[static_cast<std::size_t>(enemy)].nextSkill) enemySkill(enemy, now);
  }
}

void Battle::hurryUp(std::int64_t /*now*/) {
  ++hurryUpCount_;
  setup_->hurryUpCount = hurryUpCount_;
  setup_->hurryUpDamageUpPercent = HURRY_UP_DAMAGE_PERCENT * hurryUpCount_;
  sendInts(P::QUEST_S_HURRYUP, {setup_->hurryUpDamageUpPercent, hurryUpCount_});
}

void Battle::sendResult() {
  send(resultNotice());
}

Ref<Packet> Battle::resultNotice() const {
  const auto time = static_cast<std::int32_t>(elapsed());
  const Ref<Packet> notice =
      PacketUtil::createWithInt(P::QUEST_S_START_RESULT, {result(), offersChain() ? 1 : 0, chainCount_, time});
  if (!resultChoices_.isNull()) notice->payloadObj1 = Value::ofInts(resultChoices_);
  return notice;
}

bool Battle::offersChain() const {
  const std::int32_t most = def_->rule ? def_->rule->maxChainBattleCount : 0;
  return chainEnabled_ && victory_ && !abandoned_ && chainCount_ < most;
}

void Battle::finish(bool victory, std::int64_t now) {
  if (finished_) return;
  victory_ = victory;
  finished_ = now;
  // The time attack leaves out the party quizzes, the one that the end cuts off as well, as its counter did.
  const std::int64_t running = timeAttackSuspendedSince_ ? now - *timeAttackSuspendedSince_ : 0;
  fought_ = std::max<std::int64_t>(0, now - started_.value_or(now) - timeAttackSuspended_ - running);
  sendInts(P::QUEST_S_FINISH_BATTLE, {victory ? 1 : 0, static_cast<std::int32_t>(fought_)});
}

std::int32_t Battle::frontEnemy() const {
  const auto count = static_cast<std::int32_t>(setup_->enemies.size());
  for (std::int32_t step = 0; step < count; ++step) {
    const std::int32_t index = (setup_->frontEnemyIndex + step) % count;
    if (setup_->enemies[index]->hp > 0) return index;
  }
  return -1;
}

bool Battle::isLastEnemy(std::int32_t enemy) const {
  const auto standing = [](const Ref<BattleEnemyInfo>& info) { return info->hp > 0; };
  return setup_->enemies[enemy]->hp > 0 && std::ranges::count_if(setup_->enemies, standing) == 1;
}

std::int32_t Battle::randomAlivePlayer() {
  std::vector<std::int32_t> alive;
  for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
    if (playerInfo(seat).hp > 0) alive.push_back(seat);
  }
  return alive.empty() ? -1 : alive[random_.next() % alive.size()];
}

std::int32_t Battle::attackInterval(std::int32_t enemy) const {
  const std::int32_t base = setup_->enemies[enemy]->attackInterval;
  const IntList& percents = def_->rule ? def_->rule->hurryUpEnemyAttackIntervalPercent : IntList();
  const std::int32_t percent = hurryUpCount_ > 0 ? percents.getOr(hurryUpCount_ - 1, 100) : 100;
  return std::max(1000, base * 100 / std::max(1, percent));
}

void Battle::onEmotion(BattleLink& /*link*/, const Packet& packet) {
  const std::int32_t stamp = packet.payloadInt.getOr(0);
  sendInts(P::QUEST_S_EMOTION, {humanIndex_, stamp});
  // The others of the party fight battles of their own, where this player is seated too: the stamp shows there.
  if (stamp >= 0 && stamp < NUM_STAMPS) server_.battles.relayStamp(*this, stamp);
}

std::int32_t Battle::seatOfPartyMember(std::int32_t uid) const {
  for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
    const Seat& each = seats_[static_cast<std::size_t>(seat)];
    if (!each.human && each.bot.info && each.bot.uid == uid) return seat;
  }
  return -1;
}

void Battle::showStamp(std::int32_t seat, std::int32_t stamp) {
  if (seat < 0 || seat >= NUM_SEATS || seat == humanIndex_ || stamp < 0 || stamp >= NUM_STAMPS) return;
  sendInts(P::QUEST_S_EMOTION, {seat, stamp});
}

void Battle::onTimeAttack(BattleLink& link, const Packet& packet) {
  // The start of the time attack on the server's clock, moved on by the party quizzes that it left out; 0 for a
  // quest that has none, whose client shows no clock.
  const Ref<ZoneDef> zone = def_->zoneMap.get(zoneId_);
  const bool timed = zone && zone->timeAttack && started_;
  answer(link, packet, {static_cast<std::int32_t>(timed ? *started_ + timeAttackSuspended_ : 0)});
}

void Battle::onSetupInfo(BattleLink& link, const Packet& packet) {
  answer(link, packet, {P::RESPONSE_SUCCESS}, setup_);
}

Value Battle::startCollabo(const CollaboQuizDef& def, std::int32_t owner, std::int64_t now) {
  std::array<const BotSeat*, NUM_SEATS> bots{};
  for (std::size_t i = 0; i < seats_.size(); ++i) bots[i] = seats_[i].human ? nullptr : &seats_[i].bot;
  collabo_.emplace(
      def, owner, humanIndex_, bots, policy_, random_,
      [this](const QuizDeck::Filter& fits) { return deck_.drawIf(0, fits); },
      [this](const Ref<Packet>& packet) {
        // A client that came back while the quiz ran sits it out: its waiting screen has no use for the quiz's steps.
        if (!cooperative_ || !cooperative_->humanAway) send(packet);
      },
      now, textSpeeds());
  if (cooperative_ && cooperative_->humanAway) collabo_->playForAbsentHuman(absentHumanSeat(), now);
  return collabo_->startData();
}

BotSeat Battle::absentHumanSeat() {
  const Ref<BattlePlayerInfo>& info = setup_->players[humanIndex_];
  return BotSeat{uid_, info && info->status ? std::max(1, info->status->level) : 1, info};
}

void Battle::sitOutCooperative() {
  cooperative_->humanAway = true;
  if (collabo_ && !collabo_->isOver()) collabo_->playForAbsentHuman(absentHumanSeat(), Clock::millis());
}

}  // namespace vyx::server
