#pragma once

#include "base/Object.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

class PlayerModel;

/// Whether a book's job bits hold a job; a job outside them (below 0 or above 31) is never held.
bool hasJobBit(std::int32_t jobBits, std::int32_t job);

/// One skill book of a player in battle, and whether its skill is charged.
class SkillBook : public Object {
public:
  /// Throws when the master data lacks the book or its skill.
  SkillBook(std::int32_t bookId, PlayerModel& owner);

  const Ref<BookDef>& getBookDef() const { return bookDef_; }
  const Ref<SkillDef>& getSkillDef() const { return skillDef_; }
  void setChargedAbility(bool charged) { chargedAbility_ = charged; }
  /// Used or not.
  bool isCharged() const;
  std::int32_t getRemainingCorrectCount() const;
  std::int32_t getRemainingConsecutiveCorrectCount() const;
  std::int32_t getRemainingSkillPoint() const;
  void useSkill() { usedSkill_ = true; }
  bool isUsedSkill() const { return usedSkill_; }
  /// A chance skill of another job's book reaches fewer targets.
  bool getHalfTargetNumChanceQuiz() const { return halfTargetNumChanceQuiz_; }

private:
  std::int32_t ownCorrectCount() const;

  Ref<BookDef> bookDef_;
  Ref<SkillDef> skillDef_;
  /// The owner holds its books.
  PlayerModel& model_;
  bool usedSkill_ = false;
  bool chargedAbility_ = false;
  bool halfTargetNumChanceQuiz_ = false;
};

}  // namespace vyx
