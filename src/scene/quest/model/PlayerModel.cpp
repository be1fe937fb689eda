#include "scene/quest/model/PlayerModel.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "protocol/ResponseMismatchError.h"

namespace vyx {

PlayerModel::PlayerModel(Ref<BattlePlayerInfo> info) : playerInfo(std::move(info)) {
  if (!playerInfo->status) throw ResponseMismatchError("a battle player without status");
  const IntList charged = getPassiveAbility(AbilityParam::TYPE_STATUS_SKILL_CHARGED);
  for (int i = 0; i < playerInfo->skillBookIds.size(); ++i) {
    const std::int32_t bookId = playerInfo->skillBookIds[i];
    auto book = make<SkillBook>(bookId, *this);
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
  playerInfo->hp = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{playerInfo->hp} - dHp));
}

void PlayerModel::increaseHp(std::int32_t dHp) {
  playerInfo->hp =
      static_cast<std::int32_t>(std::min<std::int64_t>(playerInfo->status->maxHp, std::int64_t{playerInfo->hp} + dHp));
}

double PlayerModel::getCurrentHpPercent() const {
  const std::int32_t maxHp = playerInfo->status->maxHp;
  return maxHp > 0 ? static_cast<double>(playerInfo->hp) / maxHp : 0;
}

const Ref<SkillBook>& PlayerModel::getSkillBook(std::int32_t skillIndex) const {
  return at(skillBooks, skillIndex);
}

bool PlayerModel::isSkillJobMismatch(std::int32_t skillIndex) const {
  return (getSkillBook(skillIndex)->getBookDef()->jobBits & (1 << (playerInfo->deckJob & 31))) == 0;
}

IntList PlayerModel::getPassiveAbility(std::int32_t type) const {
  for (const IntList& ability : playerInfo->abilities) {
    if (!ability.empty() && ability[0] == type) return ability;
  }
  return nullptr;
}

void PlayerModel::processQuizCorrect(std::int32_t difficulty, std::int32_t chanceQuizType) {
  const Ref<RuleDef>& rule = GameSetting::rule();
  std::int32_t gain = rule->difficultySkillPoints[difficulty];
  // Rounded up.
  if (!isAlive())
    gain = static_cast<std::int32_t>((std::int64_t{gain} * rule->playerDeadGetSkillPointPercent + 99) / 100);
  if (chanceQuizType > 0) {
    // The bonus quizzes bring their points with their performance.
    if (chanceQuizType != SkillDef::CHANCEQUIZ_TYPE_SP_BONUS &&
        chanceQuizType != SkillDef::CHANCEQUIZ_TYPE_SP_BONUS_RANDOM)
      skillPoint += gain;
  } else {
    if (hasStatusEffect(StatusEffectParam::TYPE_AFRAID)) {
      gain = std::max(1, gain + rule->skillPointDownStatusAfraid);
    } else if (hasStatusEffect(StatusEffectParam::TYPE_ROUSE)) {
      gain += rule->skillPointUpStatusRouse[difficulty];
    }
    skillPoint += gain;
  }
  ++correctCount;
  ++consecutiveCorrectCount;
  ++correctCountDifficulty[difficulty];
  if (revivalCountdown > 0) advanceRevivalCount(chanceQuizType > 0 ? 2 : 1);
}

void PlayerModel::processDead(std::int32_t countdown) {
  skillPoint = 0;
  revivalCountdown = countdown;
}

void PlayerModel::advanceRevivalCount(std::int32_t value) {
  revivalCountdown = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{revivalCountdown} - value));
}

Ref<SkillBook> PlayerModel::getMostChargedSkill() const {
  Ref<SkillBook> best;
  std::int64_t bestTotal = NOT_CLOSE;
  for (const Ref<SkillBook>& book : skillBooks) {
    if (book->isCharged() || book->isUsedSkill()) continue;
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
  return std::ranges::any_of(skillBooks, [](const Ref<SkillBook>& book) { return !book->isUsedSkill(); });
}

std::size_t PlayerModel::slot(std::int32_t index) {
  if (index < 0 || index >= NUM_CHANCE_QUIZZES)
    throw ResponseMismatchError("no chance quiz slot " + std::to_string(index));
  return static_cast<std::size_t>(index);
}

}  // namespace vyx
