/*
 * Presents skills, abilities and board cells to a FieldVisitor, and derives two values from
 * abilities: the job an ability belongs to and the weighted power of a deck's ability. Both rest
 * on constant tables in AbilityParam that are read by position, so reordering a table changes
 * results without any error.
 */
#include "protocol/records/SkillRecords.h"

#include <algorithm>

#include "protocol/FieldVisitor.h"

namespace vyx {

void AppendixParam::visitFields(FieldVisitor& v) {
  v.i32("triggerStatusType", triggerStatusType);
  v.boolean("removeStatusEffect", removeStatusEffect);
}

void StatusEffectParam::visitFields(FieldVisitor& v) {
  v.i32("type", type);
  v.i32("target", target);
}

void SkillDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.utf("comment", comment);
  v.utf("detailedComment", detailedComment);
  v.i16("skillPoint", skillPoint);
  v.i16("conditionCorrectCount", conditionCorrectCount);
  v.i16("conditionConsecutiveCorrectCount", conditionConsecutiveCorrectCount);
  v.i16("conditionCorrectCountDifficultyType", conditionCorrectCountDifficultyType);
  v.i32("collaboQuiz", collaboQuiz);
  v.i32("enemyAttackBlockedTime", enemyAttackBlockedTime);
  v.i16("type", type);
  // Needs all 32 bits, since the side is held in bits 29 and 30 above the choice within it.
  v.i32("target", target);
  v.i32("power", power);
  v.value("typeParam", typeParam);
  v.i32("hateValue", hateValue);
  v.i32("attackRepeat", attackRepeat);
  v.value("statusEffects", statusEffects);
  v.value("appendixes", appendixes);
  v.boolean("skipCollaboQuiz", skipCollaboQuiz);
  v.boolean("chanceQuizSkill", chanceQuizSkill);
  v.i8("skillEffect", skillEffect);
  v.i8("skillEffectPos", skillEffectPos);
}

// Clears the top four bits, which hold the flags, and looks up the rest.
// TYPE_CORRECT_CHAIN_SP_BONUS becomes 13, which gives job 1.
std::int32_t AbilityParam::job() const {
  const std::int32_t index = type & 0x0FFFFFFF;
  // The mask also clears the sign bit, so the index can't be negative and the upper bound is
  // enough. A new ability number needs its own entry in JOB_TYPE.
  if (index >= std::ssize(JOB_TYPE)) throwIndexMismatch(index, std::ssize(JOB_TYPE));
  return JOB_TYPE[index];
}

void AbilityParam::visitFields(FieldVisitor& v) {
  v.i32("type", type);
  v.utf("desc", desc);
  v.i32("genre", genre);
  v.i32("difficulty", difficulty);
  v.i8("grade", grade);
  v.i32("power", power);
}

double AbilityInfo::totalPower() const {
  const int count = std::min(sources.size(), static_cast<int>(AbilityParam::RATIOS.size()));
  double total = 0;
  for (int i = 0; i < count; ++i) {
    // A null source still uses up its position: powers 10, null and 20 give 10 * 1.0 + 20 * 0.4 =
    // 18.
    if (const Ref<AbilityParam>& source = sources[i]) total += source->power * AbilityParam::RATIOS[i];
  }
  return total;
}

void AbilityInfo::visitFields(FieldVisitor& v) {
  v.value("ability", ability);
  v.value("sources", sources);
  v.value("bookIds", bookIds);
}

void FriendAbilityDef::visitFields(FieldVisitor& v) {
  v.i16("id", id);
  v.value("abilityParam", abilityParam);
}

void GuildAbilityDef::visitFields(FieldVisitor& v) {
  v.i16("id", id);
  v.value("abilityParam", abilityParam);
}

void BoardData::visitFields(FieldVisitor& v) {
  v.i32("encodedUid", encodedUid);
  v.i32("playCount", playCount);
  v.i32("lastPlaySecs", lastPlaySecs);
  v.i16("boardIndex", boardIndex);
  v.i8("boardLevel", boardLevel);
}

}  // namespace vyx
