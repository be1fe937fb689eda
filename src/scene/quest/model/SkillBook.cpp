/*
 * Tells whether a skill is charged and how much of each condition is left, by comparing the
 * thresholds in the skill's master data with the counters its player keeps. No counter is copied
 * here: each call reads the owner through a reference, so the owner must outlive the book.
 */
#include "scene/quest/model/SkillBook.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "protocol/ResponseMismatchError.h"
#include "scene/quest/model/PlayerModel.h"

namespace vyx {
namespace {

// The subtraction runs in 64 bits so it cannot overflow, and a condition already passed leaves 0:
// 3 needed with 5 held gives 0, not -2.
std::int32_t remaining(std::int64_t needed, std::int64_t has) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(needed - has, 0, INT32_MAX));
}

}  // namespace

bool hasJobBit(std::int32_t jobBits, std::int32_t job) {
  // The range is tested first because shifting by a negative count, or by 32 or more, is
  // undefined.
  return job >= 0 && job < 32 && (static_cast<std::uint32_t>(jobBits) >> job & 1U) != 0;
}

SkillBook::SkillBook(std::int32_t bookId, PlayerModel& owner) : bookDef_(GameSetting::getBook(bookId)), model_(owner) {
  if (!bookDef_) throw ResponseMismatchError("no book " + std::to_string(bookId));
  skillDef_ = GameSetting::getSkill(bookDef_->skill);
  if (!skillDef_) throw ResponseMismatchError("no skill " + std::to_string(bookDef_->skill));
  halfTargetNumChanceQuiz_ =
      skillDef_->type == SkillDef::TYPE_CHANCE_QUIZ && !hasJobBit(bookDef_->jobBits, owner.getPlayerJob());
}

bool SkillBook::isCharged() const {
  // The ability overrides all three conditions, while the getRemaining methods ignore it and may
  // still return more than 0.
  if (chargedAbility_) return true;
  return model_.getSkillPoint() >= skillDef_->skillPoint && ownCorrectCount() >= skillDef_->conditionCorrectCount &&
         model_.getConsecutiveCorrectCount() >= skillDef_->conditionConsecutiveCorrectCount;
}

std::int32_t SkillBook::getRemainingCorrectCount() const {
  return remaining(skillDef_->conditionCorrectCount, ownCorrectCount());
}

std::int32_t SkillBook::getRemainingConsecutiveCorrectCount() const {
  return remaining(skillDef_->conditionConsecutiveCorrectCount, model_.getConsecutiveCorrectCount());
}

std::int32_t SkillBook::getRemainingSkillPoint() const {
  return remaining(skillDef_->skillPoint, model_.getSkillPoint());
}

std::int32_t SkillBook::ownCorrectCount() const {
  const std::int32_t difficulty = skillDef_->conditionCorrectCountDifficultyType;
  // A negative difficulty type means that correct answers of all difficulties count.
  return difficulty >= 0 ? model_.getCorrectCountDifficulty(difficulty) : model_.getCorrectCount();
}

}  // namespace vyx
