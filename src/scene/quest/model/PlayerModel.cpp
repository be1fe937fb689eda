/*
 * Holds a player's state in battle, started from the server's record and then advanced here as
 * quizzes are answered. Hit points stay in the record, while skill points, correct counts and the
 * revival countdown live in the model's own fields. A correct answer feeds all of these counters
 * in one call. The skill books are built with a reference to the model, and the queries at the end
 * compare what each still lacks.
 */
#include "scene/quest/model/PlayerModel.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "protocol/ResponseMismatchError.h"

namespace vyx {
namespace {

/// Counters that the server seeds stop at the ends of their range instead of overflowing.
std::int32_t saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

void addTo(std::int32_t& counter, std::int64_t value) {
  // The sum is made in 64 bits and only then cut to range, so adding 1 to the largest counter
  // leaves it unchanged.
  counter = saturated(counter + value);
}

/// Rounded towards positive infinity, also below zero.
std::int64_t ceilDiv(std::int64_t numerator, std::int64_t denominator) {
  // Integer division cuts towards zero, which already rounds a negative result up; 1 is added just
  // for a remainder with like signs. So 7 / 2 gives 4 and -7 / 2 gives -3.
  const std::int64_t quotient = numerator / denominator;
  return quotient + ((numerator % denominator != 0 && (numerator < 0) == (denominator < 0)) ? 1 : 0);
}

}  // namespace

PlayerModel::PlayerModel(Ref<BattlePlayerInfo> info) : playerInfo(std::move(info)) {
  // The hit point methods read the status without a test and rely on this check.
  if (!playerInfo->status) throw ResponseMismatchError("a battle player without status");
  // In this ability the first number is its type and the second the id of the book that it
  // favours, hence the size check before reading it.
  const IntList charged = getPassiveAbility(AbilityParam::TYPE_STATUS_SKILL_CHARGED);
  for (int i = 0; i < playerInfo->skillBookIds.size(); ++i) {
    const std::int32_t bookId = playerInfo->skillBookIds[i];
    auto book = make<SkillBook>(bookId, *this);
    // The list of used books runs parallel to the book ids, and 1 marks a skill already spent.
    if (playerInfo->usedSkillBooks.getOr(i) == 1) book->useSkill();
    if (charged.size() > 1 && charged[1] == bookId) book->setChargedAbility(true);
    skillBooks.push_back(std::move(book));
  }
  skillPoint = playerInfo->skillPoint;
  addStatusEffect(playerInfo->statusEffectTypes);
  correctCount = playerInfo->correctCount;
  correctCountDifficulty = playerInfo->correctCountDifficulty;
  // Every difficulty has its counter, whatever the record brought.
  correctCountDifficulty.edit().resize(std::max(correctCountDifficulty.size(), SkillDef::TYPE_DIFFICULTY_NONE + 1));
  consecutiveCorrectCount = playerInfo->consecutiveCorrectCount;
  revivalCountdown = playerInfo->revivalCountdown;
}

Ref<BookDef> PlayerModel::getPlayerLeaderBookDef() const {
  return GameSetting::getBook(playerInfo->leaderBookId);
}

void PlayerModel::decreaseHp(std::int32_t dHp) {
  // Stops at 0; a negative blow heals and is not held to maxHp here.
  playerInfo->hp = saturated(std::max<std::int64_t>(0, std::int64_t{playerInfo->hp} - dHp));
}

void PlayerModel::increaseHp(std::int32_t dHp) {
  playerInfo->hp =
      static_cast<std::int32_t>(std::min<std::int64_t>(playerInfo->status->maxHp, std::int64_t{playerInfo->hp} + dHp));
}

double PlayerModel::getCurrentHpPercent() const {
  const std::int32_t maxHp = playerInfo->status->maxHp;
  // A fraction from 0 to 1, not a percentage: 150 of 600 gives 0.25. A maximum of 0 gives 0
  // instead of a division by zero.
  return maxHp > 0 ? std::clamp(static_cast<double>(playerInfo->hp) / maxHp, 0.0, 1.0) : 0;
}

const Ref<SkillBook>& PlayerModel::getSkillBook(std::int32_t skillIndex) const {
  return at(skillBooks, skillIndex);
}

bool PlayerModel::isSkillJobMismatch(std::int32_t skillIndex) const {
  return !hasJobBit(getSkillBook(skillIndex)->getBookDef()->jobBits, playerInfo->deckJob);
}

IntList PlayerModel::getPassiveAbility(std::int32_t type) const {
  for (const IntList& ability : playerInfo->abilities) {
    // The first ability of the type wins, and later ones are not merged in. Empty lists are passed
    // over, as they have no type to read.
    if (!ability.empty() && ability[0] == type) return ability;
  }
  return nullptr;
}

void PlayerModel::processQuizCorrect(std::int32_t difficulty, std::int32_t chanceQuizType) {
  const Ref<RuleDef>& rule = GameSetting::rule();
  std::int64_t gain = rule->difficultySkillPoints[difficulty];
  // A dead player earns a share, rounded up so that a small gain does not vanish: 5 points at 50
  // percent give 3.
  if (!isAlive()) gain = ceilDiv(gain * rule->playerDeadGetSkillPointPercent, 100);
  // Chance quizzes pay the plain gain, untouched by status effects, and the two bonus kinds add no
  // points here.
  if (chanceQuizType > 0) {
    // The bonus quizzes bring their points with their performance.
    if (chanceQuizType != SkillDef::CHANCEQUIZ_TYPE_SP_BONUS &&
        chanceQuizType != SkillDef::CHANCEQUIZ_TYPE_SP_BONUS_RANDOM)
      addTo(skillPoint, gain);
  } else {
    // Fear goes before rouse when both are on. Its value is added, so a loss is a negative number,
    // and at least 1 point remains: 3 with -5 gives 1.
    if (hasStatusEffect(StatusEffectParam::TYPE_AFRAID)) {
      gain = std::max<std::int64_t>(1, gain + rule->skillPointDownStatusAfraid);
    } else if (hasStatusEffect(StatusEffectParam::TYPE_ROUSE)) {
      gain += rule->skillPointUpStatusRouse[difficulty];
    }
    addTo(skillPoint, gain);
  }
  addTo(correctCount, 1);
  addTo(consecutiveCorrectCount, 1);
  // The constructor's resize makes room for every difficulty up to SkillDef::TYPE_DIFFICULTY_NONE,
  // which this index relies on.
  addTo(correctCountDifficulty[difficulty], 1);
  // A chance quiz counts double: a countdown of 3 falls to 1, and another takes it to 0, where it
  // stops.
  if (revivalCountdown > 0) advanceRevivalCount(chanceQuizType > 0 ? 2 : 1);
}

void PlayerModel::addSkillPoint(std::int32_t point) {
  addTo(skillPoint, point);
}

void PlayerModel::consumeSkillPoint(std::int32_t consumePoint) {
  // Widened before the sign is turned, as the smallest 32-bit number has no positive counterpart.
  addTo(skillPoint, -std::int64_t{consumePoint});
}

void PlayerModel::addCorrectCount(std::int32_t count) {
  addTo(correctCount, count);
}

// Skill points are lost, but the correct counts stay; hit points are not touched here.
void PlayerModel::processDead(std::int32_t countdown) {
  skillPoint = 0;
  revivalCountdown = countdown;
}

void PlayerModel::advanceRevivalCount(std::int32_t value) {
  revivalCountdown = saturated(std::max<std::int64_t>(0, std::int64_t{revivalCountdown} - value));
}

Ref<SkillBook> PlayerModel::getMostChargedSkill() const {
  Ref<SkillBook> best;
  // Also the limit for a choice: a book whose total reaches NOT_CLOSE is never picked, and the
  // result is null when no book stays below it.
  std::int64_t bestTotal = NOT_CLOSE;
  for (const Ref<SkillBook>& book : skillBooks) {
    if (book->isCharged() || book->isUsedSkill()) continue;
    // The three shortfalls are simply added up, and the smallest sum wins. Of equal sums the
    // earlier book stays: 7, 4, 4 gives the second.
    const std::int64_t total = std::int64_t{book->getRemainingCorrectCount()} +
                               book->getRemainingConsecutiveCorrectCount() + book->getRemainingSkillPoint();
    if (bestTotal > total) {
      best = book;
      bestTotal = total;
    }
  }
  return best;
}

bool PlayerModel::hasChargedSkill() const {
  return std::ranges::any_of(skillBooks,
                             [](const Ref<SkillBook>& book) { return book->isCharged() && !book->isUsedSkill(); });
}

bool PlayerModel::hasAvailableSkill() const {
  // Not yet used is enough here, charged or not, unlike hasChargedSkill.
  return std::ranges::any_of(skillBooks, [](const Ref<SkillBook>& book) { return !book->isUsedSkill(); });
}

std::size_t PlayerModel::slot(std::int32_t index) {
  // Checked before the conversion, which would turn a negative index into a huge one.
  if (index < 0 || index >= NUM_CHANCE_QUIZZES)
    throw ResponseMismatchError("no chance quiz slot " + std::to_string(index));
  return static_cast<std::size_t>(index);
}

}  // namespace vyx
