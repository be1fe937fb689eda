#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/battle/Battle.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

/// How long the quiz's title card stays before the quiz starts: the client types its rule a second after it shows,
/// and the start moves the card away with its rule, so a start any sooner leaves an empty box over the screen.
constexpr std::int64_t TITLE_READING_TIME = 3500;
/// How long a client may take to get ready for a quiz, or to ask for the turns back after one, before the battle
/// goes on without it.
constexpr std::int64_t CLIENT_PATIENCE = 10000;
/// How often an enemy's skill looks again whether the player has answered the question that held it back.
constexpr std::int64_t WAIT_FOR_ANSWER = 1000;
/// How long the skill's movie plays before its performance when no client will say that it has ended: the player's
/// client came back during the quiz and plays none. Otherwise the performance waits for the client's word, and this
/// long again at most.
constexpr std::int64_t MOVIE_TIME = 2500;
/// How hard an enemy's skill hits a player, in percent of its power: the stand-in's parties are of the first ranks.
/// A survival series that ends in success shows its last answers this long before its result, whose time starts
/// there on the client.
constexpr std::int64_t SERIES_LAST_ANSWERS = 500;
constexpr std::int32_t ENEMY_POWER_PERCENT = 10;
/// The share of an enemy's blow that a party who won its quiz still takes.
constexpr std::int32_t GUARDED_PERCENT = 25;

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
  cooperative_->since = now;
  sendInts(P::QUEST_S_COLLABO_COUNTDOWN, {0, seatIndex, skillIndex, 1});
  return true;
}

// An enemy's skill that is not instant runs the same way, the first time that enemy uses it in a battle: its countdown,
// its notice with the player it aims at, whose quiz it then is, the quiz once the client has prepared and shown the
// notice, and after the quiz's outcome has shown the skill lands all the same, a success guarding most of it. The
// client asks for nothing back. Later uses land as plain skills, so that the quizzes do not crowd out the battle.

bool Battle::startEnemyCooperative(std::int32_t enemy, const SkillDef& skill, std::int64_t now) {
  if (!enemyQuizzes_ || skill.skipCollaboQuiz || cooperative_ || tutorial_.isGuided() ||
      !def_->collaboQuizMap.get(skill.collaboQuiz) || enemies_[static_cast<std::size_t>(enemy)].quizzed)
    return false;
  const std::int32_t target = randomAlivePlayer();
  if (target < 0) return false;
  const Seat& human = seats_[static_cast<std::size_t>(humanIndex_)];
  if (human.question || human.usingSkill >= 0) {
    // The player's client shows a question or aims a skill of its own: the skill waits until that is done, so that
    // neither is lost under the quiz's cards.
    enemies_[static_cast<std::size_t>(enemy)].nextSkill = now + WAIT_FOR_ANSWER;
    return true;
  }
  const std::int32_t countdown = def_->rule ? def_->rule->collaboQuizCountdownTime : 0;
  Cooperative started{Cooperative::COUNTDOWN, enemy, 0, target, make<SkillDef>(skill), now + std::max(0, countdown)};
  started.byEnemy = true;
  enemies_[static_cast<std::size_t>(enemy)].quizzed = true;
  started.since = now;
  cooperative_ = started;
  sendInts(P::QUEST_S_COLLABO_COUNTDOWN, {1, enemy, 0, 1});
  return true;
}

void Battle::tickCooperative(std::int64_t now) {
  Cooperative& skill = *cooperative_;
  switch (skill.stage) {
    case Cooperative::COUNTDOWN:
      if (now < skill.due) return;
      skill.stage = Cooperative::FIRED;
      skill.due = now + CLIENT_PATIENCE;
      if (skill.byEnemy) {
        const std::int32_t prepare = def_->rule ? def_->rule->collaboQuizPreparePerformanceByEnemy : 0;
        skill.notBefore = now + std::max(0, prepare) + TITLE_READING_TIME;
        sendInts(P::QUEST_S_COLLABO_ENEMY_SKILL, {skill.seat, skill.skill->collaboQuiz, skill.target});
        return;
      }
      skill.notBefore = now + TITLE_READING_TIME;
      sendInts(P::QUEST_S_COLLABO_PLAYER_SKILL, {skill.seat, skill.skillIndex});
      return;
    case Cooperative::FIRED:
      // A client that sits the quiz out says nothing of being ready.
      if (now >= skill.due || ((skill.ready || skill.humanAway) && now >= skill.notBefore)) startCooperativeQuiz(now);
      return;
    case Cooperative::QUIZ: {
      if (!collabo_ || !collabo_->isOver()) return;
      const Ref<CollaboQuizDef> quiz = def_->collaboQuizMap.get(skill.skill->collaboQuiz);
      const bool seriesWon = quiz && quiz->type == CollaboQuizDef::TYPE_SURVIVAL && collabo_->succeeded();
      const std::int64_t lastAnswers = seriesWon ? SERIES_LAST_ANSWERS : 0;
      if (skill.byEnemy) {
        // The skill lands once the client has shown the outcome, whatever it was.
        skill.stage = Cooperative::PERFORM;
        const std::int32_t delay = !quiz ? 0 : collabo_->succeeded() ? quiz->successDelayTime : quiz->failureDelayTime;
        skill.due = now + std::max(0, delay) + lastAnswers;
        return;
      }
      if (collabo_->succeeded()) {
        skill.stage = Cooperative::PERFORM;
        skill.due = now + std::max(0, quiz ? quiz->successDelayTime : 0) + lastAnswers;
      } else {
        // The client asks for the turns back once it has shown the failure; one that sat the quiz out shows none,
        // and its waiting word should end with the failure's time.
        skill.stage = Cooperative::FAILED;
        skill.due = now + std::max(0, quiz ? quiz->failureDelayTime : 0) + (skill.humanAway ? 0 : CLIENT_PATIENCE);
      }
      return;
    }
    case Cooperative::PERFORM:
      if (now < skill.due) return;
      if (skill.byEnemy) return performEnemyCooperative(now);
      performCooperative();
      return;
    case Cooperative::RESTORE: {
      // The player's client says when the movie is over; one that came back during the quiz, or none, says nothing.
      const bool heard = link_ && !skill.humanAway;
      if (!skill.movieOver && now < skill.due + (heard ? CLIENT_PATIENCE : 0)) return;
      endCooperative(now);
      restoreTurns(true);
      return;
    }
    case Cooperative::FAILED:
      if (now >= skill.due) failCooperative();
      return;
  }
}

void Battle::onCollaboReady(BattleLink& /*link*/, const Packet& /*packet*/) {
  if (!cooperative_ || cooperative_->stage != Cooperative::FIRED) return;
  cooperative_->ready = true;
  const std::int64_t now = Clock::millis();
  if (now >= cooperative_->notBefore) startCooperativeQuiz(now);
}

void Battle::onRequestRestore(BattleLink& link, const Packet& /*packet*/) {
  if (!cooperative_ || isWatcher(link)) return;
  if (cooperative_->stage == Cooperative::FAILED) {
    failCooperative();
  } else if (cooperative_->stage == Cooperative::RESTORE) {
    // The skill's movie has ended on the player's screen, whose field stays dark until the turns come back.
    cooperative_->movieOver = true;
  }
}

void Battle::startCooperativeQuiz(std::int64_t now) {
  Cooperative& skill = *cooperative_;
  const Ref<CollaboQuizDef> quiz = def_->collaboQuizMap.get(skill.skill->collaboQuiz);
  skill.stage = Cooperative::QUIZ;
  // The owner pays for the skill as the quiz starts, as its client does, whatever the quiz comes to.
  payForCooperative();
  // An enemy's quiz is its target's.
  const std::int32_t owner = skill.byEnemy ? skill.target : skill.seat;
  // The client shows the quiz the rule's start delay after this message, and its clock starts there; the cast's
  // plan and the quiz's deadline count from the same moment. The client's lesson hook before the delay would wait
  // only for a lesson of the quiz's start, and the stand-in gives none.
  const std::int32_t startDelay = def_->rule ? def_->rule->collaboQuizStartDelayTime : 0;
  const Value data = startCollabo(*quiz, owner, now + std::max(0, startDelay));
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_COLLABO_START, {owner, quiz->id, skill.skill->id});
  packet->payloadObj0 = data;
  send(packet);
  // The quiz's cards take the top of the screen, the counter's place, and the quiz does not count as fighting.
  suspendTimeAttack(true);
}

void Battle::payForCooperative() {
  Cooperative& skill = *cooperative_;
  if (skill.byEnemy || std::exchange(skill.paid, true)) return;
  playerInfo(skill.seat).skillPoint -= skill.skill->skillPoint;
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

void Battle::performEnemyCooperative(std::int64_t now) {
  Cooperative& skill = *cooperative_;
  skill.stage = Cooperative::RESTORE;
  skill.due = now + MOVIE_TIME;
  const bool guarded = collabo_ && collabo_->succeeded();
  const SkillDef& def = *skill.skill;
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_SKILL_PERFORMED, {skill.seat, 0});
  if (isAttack(def)) {
    RecordList<SkillAttackResult> records;
    for (std::int32_t repeat = 0; repeat < std::max(1, def.attackRepeat); ++repeat) {
      auto record = make<SkillAttackResult>();
      record->elementLength = NUM_SEATS;
      record->damage = record->heavyDamage = IntList::makeEmpty();
      for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
        const bool all = def.type == SkillDef::TYPE_ATTACK_EACH;
        const bool hit = playerInfo(seat).hp > 0 && (all || seat == skill.target);
        std::int32_t damage =
            hit ? def.power * ENEMY_POWER_PERCENT / 100 + static_cast<std::int32_t>(random_.next() % 20) : 0;
        if (guarded) damage = damage * GUARDED_PERCENT / 100;
        record->damage.push_back(damage);
        record->heavyDamage.push_back(0);
      }
      records.push_back(record);
    }
    packet->payloadObj0 = Value(records);
    send(packet);
    // The blows land after the message, so that a fallen player's notice follows the hit that felled it.
    for (const auto& record : records) {
      for (std::int32_t seat = 0; seat < NUM_SEATS && !isOver(); ++seat) hurt(seat, record->damage.getOr(seat, 0));
    }
  } else {
    // A heal of the enemies, or an effect that the party's win keeps off.
    IntList results = IntList::makeEmpty();
    const auto count = static_cast<std::int32_t>(setup_->enemies.size());
    const bool heals = def.type == SkillDef::TYPE_HEAL || def.type == SkillDef::TYPE_HEAL_EACH;
    for (std::int32_t enemy = 0; enemy < count; ++enemy) {
      const bool aimed = def.type == SkillDef::TYPE_HEAL_EACH || enemy == skill.seat;
      std::int32_t value = 0;
      if (heals && aimed && enemyInfo(enemy).hp > 0) {
        value = guarded ? def.power * GUARDED_PERCENT / 100 : def.power;
        BattleEnemyInfo& info = enemyInfo(enemy);
        info.hp = std::min(info.status->maxHp, info.hp + value);
      }
      results.push_back(value);
    }
    packet->payloadObj0 = results;
    send(packet);
  }
  if (!guarded && !isOver() && playerInfo(skill.target).hp > 0) giveEnemyStatus(skill.seat, skill.target, def, now);
}

void Battle::endCooperative(std::int64_t now) {
  const std::int64_t held = std::max<std::int64_t>(0, now - cooperative_->since);
  held_ += held;
  for (Seat& seat : seats_) {
    for (std::int64_t* due : {&seat.nextAct, &seat.answerDeadline, &seat.statusEnds, &seat.nextDamageOverTime}) {
      if (*due > 0) *due += held;
    }
  }
  for (std::size_t i = 0; i < enemies_.size(); ++i) {
    Enemy& enemy = enemies_[i];
    enemy.nextAttack += held;
    // An enemy without a skill never uses one, however long the quiz held the battle.
    if (enemy.nextSkill != INT64_MAX) enemy.nextSkill += held;
    // After an enemy's quiz the next one is a whole interval of fighting away, whichever enemy's it is.
    if (cooperative_->byEnemy)
      enemy.nextSkill = std::max(enemy.nextSkill, now + enemyInfo(static_cast<std::int32_t>(i)).skillInterval);
  }
  cooperative_.reset();
  suspendTimeAttack(false);
}

void Battle::holdForPerformance(std::int64_t now) {
  // The client deals the skill's results a wait after the turns come back and hands the turns on after a second
  // wait; it shows the enemies blocked from their attacks meanwhile. A blow or another skill in between would land
  // under the skill's total, and a skill cuts the running performance short.
  const std::int32_t effect = def_->rule ? std::max(0, def_->rule->skillEffectWaitTime) : 0;
  const std::int32_t enemiesWait = def_->rule ? std::max(0, def_->rule->skillPerformanceEnemyWaitTime) : 0;
  const std::int64_t enemiesFrom = now + effect + enemiesWait;
  for (Enemy& enemy : enemies_) {
    enemy.nextAttack = std::max(enemy.nextAttack, enemiesFrom);
    if (enemy.nextSkill != INT64_MAX) enemy.nextSkill = std::max(enemy.nextSkill, enemiesFrom);
  }
  // Every player's client is off its cards until then, with no skill button to offer.
  if (!castSkillsCrowd_) castSkillsFrom_ = now + performanceTime();
}

std::int64_t Battle::performanceTime() const {
  return 2 * std::int64_t{def_->rule ? std::max(0, def_->rule->skillEffectWaitTime) : 0};
}

void Battle::suspendTimeAttack(bool suspended) {
  if (isOver() || suspended == timeAttackSuspendedSince_.has_value()) return;
  const std::int64_t now = Clock::millis();
  if (suspended) {
    timeAttackSuspendedSince_ = now;
  } else {
    timeAttackSuspended_ += now - *std::exchange(timeAttackSuspendedSince_, std::nullopt);
  }
  const Ref<ZoneDef> zone = def_->zoneMap.get(zoneId_);
  if (!zone || !zone->timeAttack) return;
  send(PacketUtil::create(suspended ? P::QUEST_S_START_TIMEATTACK_SUSPEND : P::QUEST_S_FINISH_TIMEATTACK_SUSPEND));
}

void Battle::failCooperative() {
  const Cooperative skill = *cooperative_;
  endCooperative(Clock::millis());
  if (!skill.byEnemy && skill.seat == humanIndex_) guide(ProxyDef::TYPE_COLLABO_FINISH);
  sendInts(P::QUEST_S_SKILL_PERFORMED, {-1, skill.seat, skill.skillIndex});
  restoreTurns(false);
}

void Battle::restoreTurns(bool success) {
  Seat& human = seats_[static_cast<std::size_t>(humanIndex_)];
  if (success) holdForPerformance(Clock::millis());
  if (!human.question) {
    sendInts(P::QUEST_S_RESTORE_PHASE, {P::PHASE_QUIZ_CHOICE, success ? 1 : 0});
    return;
  }
  // The player's open question comes back, with its whole time again: the party quiz held the turns meanwhile. After a
  // success it comes back once the client has played the skill's performance, and its time starts there.
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_RESTORE_PHASE, {P::PHASE_QUIZ_ANSWER, success ? 1 : 0});
  packet->payloadObj0 = human.question->quiz;
  packet->payloadObj1 = human.struck;
  send(packet);
  human.answerDeadline = Clock::millis() + (success ? performanceTime() : 0) + answerLimit();
}

}  // namespace vyx::server
