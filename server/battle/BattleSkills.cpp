/*
 * Carries out what players and the cast spend in a battle: skills, the chance quizzes that some
 * skills hand out, and battle items. Right answers feed points and counts into a seat's
 * BattlePlayerInfo, which decide whether a skill is charged; a use then runs through performSkill,
 * either into a party quiz or straight to its results. The player reaches that by two messages,
 * first the choice of a skill and then its target, while a cast seat picks both in one call. Blows
 * are announced before they land, so that a rotation or the battle's end follows the message that
 * caused it. Choosing a chance quiz moves it from its slot to the seat's open question.
 */
#include <algorithm>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/QuizRecords.h"
#include "server/Players.h"
#include "server/battle/Battle.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

/// What a chance quiz's hit or heal is worth before its difficulty.
constexpr std::int32_t CHANCE_BASE = 120;
// Multiplied by a random step of 0 to 3, so a hit or heal is worth 120, 150, 180 or 210.
constexpr std::int32_t CHANCE_PER_DIFFICULTY = 30;
// Added straight to the performer's skill points by the two bonus types, for which gainSkillPoints
// adds none.
constexpr std::int32_t CHANCE_SKILL_POINTS = 3;
/// How long after the player's last choice or answer the cast still counts on the player in a party quiz.
constexpr std::int64_t PLAYER_PRESENCE = 30000;
/// What a battle item heals, in percent of the most.
constexpr std::int32_t ITEM_HEAL_PERCENT = 50;
/// How long a skill without its party quiz shows its band: the client starts it half a second after the notice and
/// fades it out two seconds later.
constexpr std::int64_t BAND_ON_SCREEN = 2600;

}  // namespace

// Decides the form of a skill's results: attacks send damage records for the enemies, other types
// one value for each seat.
bool Battle::isAttack(const SkillDef& skill) {
  return skill.type == SkillDef::TYPE_ATTACK_NORMAL || skill.type == SkillDef::TYPE_ATTACK_EACH ||
         skill.type == SkillDef::TYPE_ATTACK_SEVERALLY;
}

// Skills count their points as the client does, since the server never tells it how many it has: the answers, the
// deaths and the uses move both in step.

void Battle::gainSkillPoints(std::int32_t seatIndex, std::int32_t difficulty, std::int32_t chanceType) {
  BattlePlayerInfo& info = playerInfo(seatIndex);
  const IntList points = def_->rule ? def_->rule->difficultySkillPoints : IntList();
  std::int32_t gain = points.getOr(difficulty);
  // A fallen member earns a share, rounded up so that a small gain does not vanish: 1 point at 50
  // percent gives (50 + 99) / 100 = 1, and 3 points give 2.
  if (info.hp <= 0 && def_->rule) gain = (gain * def_->rule->playerDeadGetSkillPointPercent + 99) / 100;
  // The bonus types bring their points in performChanceQuiz, so adding some here would count them
  // twice. Their right answers still raise the counts below.
  if (chanceType != SkillDef::CHANCEQUIZ_TYPE_SP_BONUS && chanceType != SkillDef::CHANCEQUIZ_TYPE_SP_BONUS_RANDOM) {
    const auto has = [&info](std::int32_t type) { return info.statusEffectTypes.contains(type); };
    // The two status effects change the gain only for a chanceType of 0, and the first wins when a
    // seat has both. Its rule value is added as it stands, so it lowers the gain only when
    // negative: 2 with -3 would be -1 and is lifted to 1.
    if (chanceType == 0 && def_->rule && has(StatusEffectParam::TYPE_AFRAID)) {
      gain = std::max(1, gain + def_->rule->skillPointDownStatusAfraid);
    } else if (chanceType == 0 && def_->rule && has(StatusEffectParam::TYPE_ROUSE)) {
      gain += def_->rule->skillPointUpStatusRouse.getOr(difficulty);
    }
    info.skillPoint += gain;
  }
  ++info.correctCount;
  ++info.consecutiveCorrectCount;
  // An answer of a difficulty outside the table still counts in the totals above.
  if (difficulty >= 0 && difficulty < static_cast<std::int32_t>(info.correctCountDifficulty.size())) {
    ++info.correctCountDifficulty[static_cast<std::size_t>(difficulty)];
  }
}

// Goes from the seat's book to the book's skill. An index out of range, such as the -1 of a seat
// that is aiming nothing, or an unknown book gives null, which callers must test before they use
// the result.
Ref<SkillDef> Battle::skillOf(std::int32_t seatIndex, std::int32_t skillIndex) const {
  const BattlePlayerInfo& info = *setup_->players[seatIndex];
  if (skillIndex < 0 || skillIndex >= info.skillBookIds.size()) return nullptr;
  const Ref<BookDef> book = def_->bookMap.get(info.skillBookIds[skillIndex]);
  return book ? def_->skillMap.get(book->skill) : nullptr;
}

// True at the first unused book whose skill is charged. Hit points and the state of the battle
// play no part here.
bool Battle::hasChargedSkill(std::int32_t seatIndex) const {
  const BattlePlayerInfo& info = *setup_->players[seatIndex];
  for (std::int32_t skillIndex = 0; skillIndex < info.skillBookIds.size(); ++skillIndex) {
    const Ref<SkillDef> skill = skillOf(seatIndex, skillIndex);
    if (skill && info.usedSkillBooks.getOr(skillIndex) == 0 && isCharged(seatIndex, *skill)) return true;
  }
  return false;
}

// Needs the points, the right answers and the current run of right answers together. A condition
// on a difficulty within the table counts only answers of that difficulty; any other value counts
// them all. Whether the book is used or the seat has fallen is for the caller to check.
bool Battle::isCharged(std::int32_t seatIndex, const SkillDef& skill) const {
  const BattlePlayerInfo& info = *setup_->players[seatIndex];
  const std::int32_t difficulty = skill.conditionCorrectCountDifficultyType;
  const std::int32_t correct =
      difficulty >= 0 && difficulty < static_cast<std::int32_t>(info.correctCountDifficulty.size())
          ? info.correctCountDifficulty[static_cast<std::size_t>(difficulty)]
          : info.correctCount;
  return info.skillPoint >= skill.skillPoint && correct >= skill.conditionCorrectCount &&
         info.consecutiveCorrectCount >= skill.conditionConsecutiveCorrectCount;
}

// First half of the player's skill: it only remembers which one is being aimed. Nothing is paid
// yet, and while usingSkill is set the cast starts no skill, until a target or a cancel clears it.
void Battle::onUseSkill(BattleLink& link, const Packet& packet) {
  const std::int32_t skillIndex = packet.payloadInt.getOr(0, -1);
  if (!maySkill(skillIndex)) {
    answer(link, packet, {P::RESPONSE_FAILURE});
    return;
  }
  seats_[static_cast<std::size_t>(humanIndex_)].usingSkill = skillIndex;
  guide(ProxyDef::TYPE_USE_SKILL);
  answer(link, packet, {P::RESPONSE_SUCCESS});
}

bool Battle::maySkill(std::int32_t skillIndex) const {
  const Seat& seat = seats_[static_cast<std::size_t>(humanIndex_)];
  const Ref<SkillDef> skill = skillOf(humanIndex_, skillIndex);
  const BattlePlayerInfo& info = *setup_->players[humanIndex_];
  const bool used = info.usedSkillBooks.getOr(skillIndex) != 0;
  // The test for a null skill must stay ahead of isCharged, which is handed the dereferenced
  // skill.
  return started_ && !isOver() && !cooperative_ && !seat.question && skill && !used && info.hp > 0 &&
         isCharged(humanIndex_, *skill);
}

// Plays the request for a skill and its answer while no client is linked. A request that would be
// granted is cancelled again at once, so usingSkill stays untouched and nothing is spent; a
// refused one ends with the failure.
void Battle::askSkillForAbsent(std::int32_t skillIndex) {
  if (link_) return;
  relay(*PacketUtil::createWithInt(P::QUEST_CS_USE_SKILL, skillIndex));
  if (!maySkill(skillIndex)) {
    send(PacketUtil::createWithInt(P::QUEST_CS_USE_SKILL, P::RESPONSE_FAILURE));
    return;
  }
  send(PacketUtil::createWithInt(P::QUEST_CS_USE_SKILL, P::RESPONSE_SUCCESS));
  relay(*PacketUtil::createWithInt(P::QUEST_CS_CANCEL_SKILL, 0));
  send(PacketUtil::createWithInt(P::QUEST_CS_CANCEL_SKILL, P::RESPONSE_SUCCESS));
}

// Succeeds even when nothing was being aimed. There is nothing to give back, since choosing a
// skill costs no points.
void Battle::onCancelSkill(BattleLink& link, const Packet& packet) {
  seats_[static_cast<std::size_t>(humanIndex_)].usingSkill = -1;
  answer(link, packet, {P::RESPONSE_SUCCESS});
}

void Battle::onSkillTarget(BattleLink& link, const Packet& packet) {
  Seat& seat = seats_[static_cast<std::size_t>(humanIndex_)];
  // Cleared before any check, so the aim ends on failure too, and a second target message finds
  // -1, gets no skill and is refused.
  const std::int32_t skillIndex = std::exchange(seat.usingSkill, -1);
  const Ref<SkillDef> skill = skillOf(humanIndex_, skillIndex);
  if (!skill || isOver()) {
    answer(link, packet, {P::RESPONSE_FAILURE});
    return;
  }
  answer(link, packet, {P::RESPONSE_SUCCESS});
  // A message without a target passes -1, which an attack turns into a blow at the front enemy.
  performSkill(humanIndex_, skillIndex, *skill, packet.payloadInt.getOr(0, -1));
}

// A skill either opens its party quiz, and then this returns with no points taken here, or pays at
// once and sends its results. The target is handed to startCooperative but not to a
// collaboStarter_, which replaces it when set.
void Battle::performSkill(std::int32_t seatIndex, std::int32_t skillIndex, const SkillDef& skill, std::int32_t target) {
  BattlePlayerInfo& info = playerInfo(seatIndex);
  if (!skill.skipCollaboQuiz) {
    const bool started = collaboStarter_ ? collaboStarter_(*this, seatIndex, skillIndex, skill)
                                         : startCooperative(seatIndex, skillIndex, skill, target);
    if (started) return;
    // No quiz could start: the countdown ends, the skill comes to nothing and the turns go on, its points kept.
    send(PacketUtil::create(P::QUEST_S_COLLABO_QUIZ_INTERRUPTION));
    if (seatIndex == humanIndex_) guide(ProxyDef::TYPE_COLLABO_FINISH);
    sendInts(P::QUEST_S_SKILL_PERFORMED, {-1, seatIndex, skillIndex});
    sendInts(P::QUEST_S_RESTORE_PHASE, {P::PHASE_QUIZ_CHOICE, 0});
    return;
  }
  // Paid before the results go out; sendSkillResults only marks the book as used.
  info.skillPoint -= skill.skillPoint;
  // The party is told that the skill goes off without its quiz; its small movie plays while the results land.
  sendInts(P::QUEST_S_COLLABO_COUNTDOWN, {0, seatIndex, skillIndex, 0});
  sendSkillResults(seatIndex, skillIndex, skill, target);
  // An enemy's skill that comes due meanwhile waits for the band to cross: a party quiz's countdown would stand over
  // the band's name. So does the cast's, whose own band would run over this one, or its party quiz over the name.
  const std::int64_t bandGone = Clock::millis() + BAND_ON_SCREEN;
  // INT64_MAX is left alone, as an enemy with that value has no skill due. For the others the time
  // only moves later: with the band gone at 12600, a skill due at 11000 waits until 12600 and one
  // due at 15000 keeps its time.
  for (Enemy& enemy : enemies_) {
    if (enemy.nextSkill != INT64_MAX) enemy.nextSkill = std::max(enemy.nextSkill, bandGone);
  }
  if (!castSkillsCrowd_) castSkillsFrom_ = std::max(castSkillsFrom_, bandGone);
}

// Lets one cast seat try a skill now, under the same conditions as botUsesSkill. An index out of
// range or the player's own seat gives false.
bool Battle::castTriesSkill(std::int32_t seatIndex) {
  if (seatIndex < 0 || seatIndex >= NUM_SEATS || seats_[static_cast<std::size_t>(seatIndex)].human) return false;
  return botUsesSkill(seatIndex, Clock::millis());
}

// Releases what waited for the band: the guide's word that sendSkillResults held back, and the
// turns asked for meanwhile. The time is reset first, so a further call does nothing until another
// band starts.
void Battle::endBand() {
  if (!bandUntil_) return;
  bandUntil_.reset();
  guide(ProxyDef::TYPE_COLLABO_FINISH);
  // The list is emptied before the loop, so a request is served once and the loop does not walk a
  // list that could change under it.
  for (const Ref<BattleLink>& asker : std::exchange(turnsAskedInBand_, {})) {
    // A client that has gone since asked nothing of this one.
    if (asker != link_) continue;
    dealCards();
    sendInts(P::QUEST_CS_CHANGE_QUIZ_CHOICE_PHASE, {P::RESPONSE_SUCCESS});
    cardsUp_ = true;
  }
}

bool Battle::botUsesSkill(std::int32_t seatIndex, std::int64_t now) {
  const BattlePlayerInfo& info = playerInfo(seatIndex);
  const Seat& human = seats_[static_cast<std::size_t>(humanIndex_)];
  // Nothing of the cast's skills comes over the player's aim: the movie of one without its party quiz would play over
  // the skill dialog. Nor over the guide's lesson on skills, whose button a party quiz of the cast would take away.
  if (info.hp <= 0 || cooperative_ || isOver() || human.usingSkill >= 0 || tutorial_.teachesSkillStill() ||
      now < castSkillsFrom_)
    return false;
  // Books are tried in order, and at most one skill is performed in a call.
  for (std::int32_t skillIndex = 0; skillIndex < info.skillBookIds.size(); ++skillIndex) {
    const Ref<SkillDef> skill = skillOf(seatIndex, skillIndex);
    if (!skill || info.usedSkillBooks.getOr(skillIndex) != 0 || !isCharged(seatIndex, *skill)) continue;
    // A party quiz waits until the player has no question open, so that nothing of the player's turn is lost to it.
    const bool present = human.lastPlayed && now - *human.lastPlayed < PLAYER_PRESENCE;
    // A party quiz also needs its definition. When any of these fails, the search goes on, so a
    // later book whose skill has no quiz can still be used. A player who last played 40 seconds
    // ago, or has not played yet, counts as absent.
    if (!skill->skipCollaboQuiz && (!present || human.question || !def_->collaboQuizMap.get(skill->collaboQuiz))) {
      continue;
    }
    // A refusal ends the whole search instead of moving to the next book, so the policy is asked
    // at most once in a call.
    if (!skillPolicy_.usesReadySkill(seats_[static_cast<std::size_t>(seatIndex)].bot)) return false;
    performSkill(seatIndex, skillIndex, *skill, botTarget(seatIndex, *skill));
    return true;
  }
  return false;
}

// Aims at the front enemy unless the skill is for friends, at the seat itself when it is for that
// seat alone, and otherwise at the standing member with the smallest share of hit points.
std::int32_t Battle::botTarget(std::int32_t seatIndex, const SkillDef& skill) {
  if ((skill.target & SkillDef::TARGETMASK_FRIEND) == 0) return frontEnemy();
  if ((skill.target & SkillDef::TARGETMASK_SELF) != 0 && (skill.target & SkillDef::TARGETMASK_ALL) == 0) {
    return seatIndex;
  }
  std::int32_t target = seatIndex;
  // Starting at 100 with a strict comparison keeps the target on the caster when everyone is at
  // full health, and gives ties to the lower seat. With 30 of 120 (25) against 50 of 100 (50), the
  // first is chosen.
  std::int64_t worst = 100;
  for (std::int32_t seat = 0; seat < static_cast<std::int32_t>(setup_->players.size()); ++seat) {
    const BattlePlayerInfo& info = playerInfo(seat);
    if (info.hp <= 0 || !info.status || info.status->maxHp <= 0) continue;
    const std::int64_t share = std::int64_t{info.hp} * 100 / info.status->maxHp;
    if (share < worst) {
      worst = share;
      target = seat;
    }
  }
  return target;
}

void Battle::sendSkillResults(std::int32_t seatIndex, std::int32_t skillIndex, const SkillDef& skill,
                              std::int32_t target) {
  // The guide speaks once the player's skill is over, at the next turn; one without its party quiz is over once its
  // band has crossed the screen.
  if (seatIndex == humanIndex_ && skill.skipCollaboQuiz && tutorial_.speaksAt(ProxyDef::TYPE_COLLABO_FINISH)) {
    bandUntil_ = Clock::millis() + bandPatience_;
  } else if (seatIndex == humanIndex_) {
    guide(ProxyDef::TYPE_COLLABO_FINISH);
  }
  BattlePlayerInfo& info = playerInfo(seatIndex);
  // From here on the book is spent for this seat: maySkill, hasChargedSkill and botUsesSkill pass
  // over it.
  if (skillIndex < info.usedSkillBooks.size()) info.usedSkillBooks[skillIndex] = 1;
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_SKILL_PERFORMED, {seatIndex, skillIndex});
  if (isAttack(skill)) {
    const RecordList<SkillAttackResult> records = attackResults(skill, target);
    packet->payloadObj0 = Value(records);
    send(packet);
    // The blows land after the message, so that the end that the last one brings follows the skill.
    for (const auto& record : records) {
      for (std::int32_t enemy = 0; enemy < record->elementLength; ++enemy)
        damageEnemy(enemy, record->damage.getOr(enemy));
    }
    return;
  }
  // Unlike the blows above, heals are already applied when this returns, before the message goes
  // out.
  const IntList results = friendResults(skill, seatIndex, target);
  packet->payloadObj0 = results;
  send(packet);
  if (skill.type != SkillDef::TYPE_CHANCE_QUIZ) return;
  for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
    // A value other than 0 marks a seat that the skill reached; giveChanceQuiz then leaves out the
    // cast.
    if (results.getOr(seat) != 0) giveChanceQuiz(seatIndex, seat, skill);
  }
}

// Works out the blows on a copy of the hit points and changes no enemy; the caller lands them
// through damageEnemy.
RecordList<SkillAttackResult> Battle::attackResults(const SkillDef& skill, std::int32_t target) {
  const auto count = static_cast<std::int32_t>(setup_->enemies.size());
  // The repeats are aimed as the blows before them would leave the enemies, which land only once all are sent.
  std::vector<std::int32_t> standing;
  for (std::int32_t enemy = 0; enemy < count; ++enemy) standing.push_back(enemyInfo(enemy).hp);
  // Searches from the current front and wraps round: with three enemies and front 2, the order is
  // 2, 0, 1. When none stands it gives -1, which matches no enemy, so the damage is 0 throughout.
  const auto front = [&] {
    for (std::int32_t step = 0; step < count; ++step) {
      const std::int32_t enemy = (setup_->frontEnemyIndex + step) % count;
      if (standing[static_cast<std::size_t>(enemy)] > 0) return enemy;
    }
    return -1;
  };
  RecordList<SkillAttackResult> records;
  // A repeat count of 0 still strikes once.
  for (std::int32_t repeat = 0; repeat < std::max(1, skill.attackRepeat); ++repeat) {
    auto record = make<SkillAttackResult>();
    record->elementLength = count;
    record->damage = record->heavyDamage = IntList::makeEmpty();
    // The chosen target is kept while it would still stand. At power 100 against 150 hit points,
    // the first blow leaves 31 to 50, the second fells it, and the third goes to the front enemy
    // still standing.
    const std::int32_t aimed =
        target >= 0 && target < count && standing[static_cast<std::size_t>(target)] > 0 ? target : front();
    for (std::int32_t enemy = 0; enemy < count; ++enemy) {
      std::int32_t& hp = standing[static_cast<std::size_t>(enemy)];
      const bool hit = skill.type == SkillDef::TYPE_ATTACK_EACH ? hp > 0 : enemy == aimed;
      // The power plus 0 to 19, drawn separately for each enemy hit: power 100 deals 100 to 119.
      const std::int32_t damage = hit ? skill.power + static_cast<std::int32_t>(random_.next() % 20) : 0;
      record->damage.push_back(damage);
      record->heavyDamage.push_back(0);
      hp = std::max(0, hp - damage);
    }
    records.push_back(record);
  }
  return records;
}

// Gives one value for each seat, 0 where the skill does not reach. A heal's value is the amount
// healed; for other types 1 just marks the seat as reached. Heals and status effects are applied
// along the way, so calling this twice would apply them twice.
IntList Battle::friendResults(const SkillDef& skill, std::int32_t seatIndex, std::int32_t target) {
  IntList results = IntList::makeEmpty();
  for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
    const bool self = (skill.target & SkillDef::TARGETMASK_SELF) != 0;
    const bool all = (skill.target & SkillDef::TARGETMASK_ALL) != 0;
    const bool aimed = self ? seat == seatIndex : all || seat == target;
    std::int32_t value = 0;
    if (aimed && (skill.target & SkillDef::TARGETMASK_FRIEND) != 0) {
      if (skill.type == SkillDef::TYPE_HEAL || skill.type == SkillDef::TYPE_HEAL_EACH) {
        value = healPlayer(seat, skill.power);
      } else {
        value = 1;
      }
      giveFriendStatus(seat, skill);
    }
    results.push_back(value);
  }
  return results;
}

void Battle::giveChanceQuiz(std::int32_t fromSeat, std::int32_t toSeat, const SkillDef& skill) {
  Seat& seat = seats_[static_cast<std::size_t>(toSeat)];
  if (!seat.human) return;
  const auto free = std::ranges::find_if(seat.chanceQuizzes, [](const auto& slot) { return !slot; });
  // With no slot free the quiz is dropped, and no message is sent.
  if (free == seat.chanceQuizzes.end()) return;
  Question question = nextQuestion();
  // The parameter goes onto a copy, so the record that nextQuestion returned stays without it.
  auto quiz = make<QuizData>(*question.quiz);
  auto param = make<ChanceQuizParam>();
  param->type = skill.typeParam.getOr(0, SkillDef::CHANCEQUIZ_TYPE_ATTACK);
  param->fromIndex = fromSeat;
  // Chooses the branch in performChanceQuiz: the attack and debuff types go to the enemies, the
  // others to the player's side.
  param->playerTarget =
      param->type != SkillDef::CHANCEQUIZ_TYPE_ATTACK && param->type != SkillDef::CHANCEQUIZ_TYPE_DEBUFF;
  param->bookId = skill.id;
  quiz->chanceQuizParam = param;
  question.quiz = quiz;
  *free = question;
  const auto slot = static_cast<std::int32_t>(free - seat.chanceQuizzes.begin());
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_CHANCEQUIZ_SUPPLIED, slot);
  packet->payloadObj0 = quiz;
  send(packet);
}

void Battle::onChooseChanceQuiz(BattleLink& link, const Packet& packet) {
  const std::int32_t slot = packet.payloadInt.getOr(0, -1);
  Seat& seat = seats_[static_cast<std::size_t>(humanIndex_)];
  if (!cardsTakeChoices() || seat.question || slot < 0 || slot >= NUM_QUIZ_SLOTS ||
      !seat.chanceQuizzes[static_cast<std::size_t>(slot)]) {
    answer(link, packet, {P::RESPONSE_PHASE_MISMATCH});
    return;
  }
  // Must be read while the quiz is still in its slot, which the exchange below empties for the
  // next supply.
  const IntList struck = struckOptions(*seat.chanceQuizzes[static_cast<std::size_t>(slot)]);
  answer(link, packet, {P::RESPONSE_SUCCESS}, struck);
  seat.question = std::exchange(seat.chanceQuizzes[static_cast<std::size_t>(slot)], std::nullopt);
  seat.struck = struck;
  seat.chanceSlot = slot;
  seat.answerDeadline = Clock::millis() + cardAnswerLimit();
  sendInts(P::QUEST_S_CHANCEQUIZ_CHOSEN, {slot, humanIndex_});
  putCardsDown();
}

// Sends the effect of a chance quiz and applies it. On the player's side only the performing seat
// gets anything, and the other seats are listed with 0.
void Battle::performChanceQuiz(std::int32_t seatIndex, const ChanceQuizParam& param) {
  const auto packet = PacketUtil::createWithInt(P::QUEST_S_CHANCEQUIZ_PERFORMED, seatIndex);
  auto sent = make<ChanceQuizParam>(param);
  packet->payloadObj0 = sent;
  const std::int32_t amount = CHANCE_BASE + CHANCE_PER_DIFFICULTY * static_cast<std::int32_t>(random_.next() % 4);
  if (param.playerTarget) {
    IntList values = IntList::makeEmpty();
    for (std::int32_t seat = 0; seat < NUM_SEATS; ++seat) {
      std::int32_t value = 0;
      if (seat == seatIndex && param.type == SkillDef::CHANCEQUIZ_TYPE_HEAL) {
        value = healPlayer(seat, amount);
      } else if (seat == seatIndex && (param.type == SkillDef::CHANCEQUIZ_TYPE_SP_BONUS ||
                                       param.type == SkillDef::CHANCEQUIZ_TYPE_SP_BONUS_RANDOM)) {
        value = CHANCE_SKILL_POINTS;
        playerInfo(seat).skillPoint += value;
      }
      values.push_back(value);
    }
    packet->payloadObj1 = values;
    send(packet);
    return;
  }
  auto record = make<SkillAttackResult>();
  const auto count = static_cast<std::int32_t>(setup_->enemies.size());
  record->elementLength = count;
  record->damage = record->heavyDamage = IntList::makeEmpty();
  const std::int32_t front = frontEnemy();
  for (std::int32_t enemy = 0; enemy < count; ++enemy) {
    // Types other than the attack send a record of zeros and hurt nobody.
    record->damage.push_back(enemy == front && param.type == SkillDef::CHANCEQUIZ_TYPE_ATTACK ? amount : 0);
    record->heavyDamage.push_back(0);
  }
  packet->payloadObj1 = record;
  send(packet);
  // The front was taken before the message, so the enemy struck is the one that the record names,
  // even if the blow then changes the front.
  if (front >= 0 && param.type == SkillDef::CHANCEQUIZ_TYPE_ATTACK) damageEnemy(front, amount);
}

void Battle::damageEnemy(std::int32_t enemy, std::int32_t damage) {
  BattleEnemyInfo& info = enemyInfo(enemy);
  // Blows on a fallen enemy are dropped, so those left over in a skill's records cannot end the
  // battle a second time.
  if (info.hp <= 0) return;
  info.hp = std::max(0, info.hp - damage);
  if (info.hp > 0) return;
  // Asked only after the hit points have dropped, so that the fallen enemy no longer counts. Below
  // 0 nobody stands and the battle is won; a rotation is sent only if the front really changes.
  const std::int32_t next = frontEnemy();
  if (next < 0) {
    finish(true, Clock::millis());
  } else if (next != setup_->frontEnemyIndex) {
    setup_->frontEnemyIndex = next;
    sendInts(P::QUEST_S_ENEMY_ROTATION, {next, 0});
  }
}

// Caps the hit points at the most but returns the whole amount: 50 on 90 of 100 leaves 100 and
// returns 50. A fallen seat returns 0.
std::int32_t Battle::healPlayer(std::int32_t seat, std::int32_t amount) {
  BattlePlayerInfo& info = playerInfo(seat);
  // A fallen seat comes back only through its revival, never through a heal.
  if (info.hp <= 0) return 0;
  info.hp = std::min(info.status->maxHp, info.hp + amount);
  return amount;
}

void Battle::onUseBattleItem(BattleLink& link, const Packet& packet) {
  const Ref<BattleItemDef> item = def_->battleItemMap.get(packet.payloadInt.getOr(0, -1));
  // The player's own copy is used up for good: the count that the next load brings is one less.
  const Ref<UserData> player = loadPlayer(server_, uid_);
  // The 0 is only a placeholder; the test for a missing item comes first, so it is never used as
  // an index.
  const auto id = item ? static_cast<std::size_t>(item->id) : 0;
  if (!item || !canUseItem(*item) || id >= static_cast<std::size_t>(player->battleItems.size()) ||
      player->battleItems[id] == 0) {
    answer(link, packet, {P::RESPONSE_FAILURE});
    return;
  }
  // The copy is taken and saved before the effect, and a refusal above costs nothing.
  --player->battleItems.edit()[id];
  savePlayer(server_, player);
  answer(link, packet, {1});
  useItem(*item);
}

// Refuses an item that would change nothing, such as a heal at full health or a cure for an effect
// that is not there, so no copy is wasted on it. A status item is allowed while its effect still
// runs, as it renews the time.
bool Battle::canUseItem(const BattleItemDef& item) const {
  if (!started_ || isOver()) return false;
  const BattlePlayerInfo& info = *setup_->players[humanIndex_];
  const bool standing = info.hp > 0;
  switch (item.type) {
    case BattleItemDef::TYPE_REVIVE: return !standing;
    case BattleItemDef::TYPE_HEAL: return standing && info.hp < info.status->maxHp;
    case BattleItemDef::TYPE_ADD_STATUS_EFFECT: return standing;
    case BattleItemDef::TYPE_REMOVE_DAMAGE_OVER_TIME:
      return standing && info.statusEffectTypes.contains(StatusEffectParam::TYPE_DAMAGE_OVER_TIME);
    case BattleItemDef::TYPE_REMOVE_PARALYSIS:
      return standing && info.statusEffectTypes.contains(StatusEffectParam::TYPE_PARALYSIS);
    default: return false;
  }
}

void Battle::useItem(const BattleItemDef& item) {
  if (!canUseItem(item)) return;
  BattlePlayerInfo& info = playerInfo(humanIndex_);
  Seat& seat = seats_[static_cast<std::size_t>(humanIndex_)];
  const auto cure = [&](std::int32_t type) {
    std::erase(info.statusEffectTypes.edit(), type);
    sendInts(P::QUEST_S_PLAYER_REMOVE_STATUS_EFFECT, {humanIndex_, type});
  };
  switch (item.type) {
    case BattleItemDef::TYPE_HEAL: {
      // Rounded down: a maximum of 201 gives 100. The message carries this amount even when the
      // heal is capped.
      const std::int32_t amount = info.status->maxHp * ITEM_HEAL_PERCENT / 100;
      healPlayer(humanIndex_, amount);
      sendInts(P::QUEST_S_HEALING_OVER_TIME, {0, humanIndex_, humanIndex_, amount});
      break;
    }
    case BattleItemDef::TYPE_REVIVE:
      // Back at once with half the hit points, as the right answers would bring the player back.
      seat.revival = 0;
      info.revivalCountdown = 0;
      // Set directly, since healPlayer refuses a fallen seat.
      info.hp = info.status->maxHp / 2;
      sendInts(P::QUEST_S_PLAYER_REVIVAL, {humanIndex_, info.hp});
      break;
    case BattleItemDef::TYPE_ADD_STATUS_EFFECT: {
      // The end moves on with each use. If the effect is already there, only the time changes,
      // with no second entry and no new message.
      seat.boostEnds = Clock::millis() + ITEM_BOOST_MILLIS;
      if (info.statusEffectTypes.contains(ITEM_BOOST)) break;
      info.statusEffectTypes.push_back(ITEM_BOOST);
      const auto packet = PacketUtil::createWithInt(P::QUEST_S_PLAYER_ADD_STATUS_EFFECT, {humanIndex_, 1});
      packet->payloadObj0 = IntList{ITEM_BOOST};
      send(packet);
      break;
    }
    case BattleItemDef::TYPE_REMOVE_DAMAGE_OVER_TIME: cure(StatusEffectParam::TYPE_DAMAGE_OVER_TIME); break;
    case BattleItemDef::TYPE_REMOVE_PARALYSIS: cure(StatusEffectParam::TYPE_PARALYSIS); break;
    default: break;
  }
}

}  // namespace vyx::server
