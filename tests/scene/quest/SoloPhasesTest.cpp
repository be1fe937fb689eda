#include <gtest/gtest.h>

#include "protocol/records/BattleRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/phase/QuizChoicePhase.h"
#include "scene/quest/phase/SkillPerformancePhase.h"
#include "scene/quest/phase/SkillTargetChoicePhase.h"

namespace vyx {
namespace {

TEST(QuizCards, ShowTheFirstSevenCharactersOfAQuestionWhateverItsLengthAndScript) {
  EXPECT_EQ(ChoiceOptionUI::shortQuestion("Which river flows through Cairo?"), "Which r...");
  EXPECT_EQ(ChoiceOptionUI::shortQuestion("Why?"), "Why?...");
  EXPECT_EQ(ChoiceOptionUI::shortQuestion(""), "...");
  // Characters, never bytes: a cut in the middle of one would show garbage.
  EXPECT_EQ(ChoiceOptionUI::shortQuestion("日本で一番高い山はどこ？"), "日本で一番高い...");
}

Ref<SkillAttackResult> hits(IntList damage, IntList heavy, std::int32_t length) {
  auto record = make<SkillAttackResult>();
  record->damage = std::move(damage);
  record->heavyDamage = std::move(heavy);
  record->elementLength = length;
  return record;
}

TEST(SkillTotals, AddEveryHitAndHeavyHitOfTheTargetsThatARecordNamesAndEveryOtherResult) {
  SkillDef attack;
  attack.type = SkillDef::TYPE_ATTACK_EACH;
  RecordList<SkillAttackResult> records;
  records.push_back(hits({120, 0, 40}, {0, 300, 0}, 3));
  // Past its element length a record holds nothing that counts.
  records.push_back(hits({50, 999}, {0, 0}, 1));
  EXPECT_EQ(SkillPerformancePhase::totalOf(attack, Value(records)), 120 + 300 + 40 + 50);
  // The wrong shape from the server counts nothing rather than failing.
  EXPECT_EQ(SkillPerformancePhase::totalOf(attack, Value(IntList{5, 6})), 0);

  SkillDef heal;
  heal.type = SkillDef::TYPE_HEAL;
  EXPECT_EQ(SkillPerformancePhase::totalOf(heal, Value(IntList{0, 80, 0, 25})), 105);
  EXPECT_TRUE(SkillPerformancePhase::isHeal(heal));
  EXPECT_FALSE(SkillPerformancePhase::isAttack(heal));
}

TEST(SkillTargets, AChanceSkillOfAnIllFittingBookReachesOneTargetFewer) {
  struct Case {
    std::int32_t mask;
    bool half;
    std::int32_t expected;
  };
  for (const Case& c : {
           Case{SkillDef::TARGET_FRIEND_ALL, true, SkillDef::TARGET_FRIEND_ANY_AND_SELF},
           Case{SkillDef::TARGET_FRIEND_ANY_AND_SELF, true, SkillDef::TARGET_FRIEND_SELF},
           Case{SkillDef::TARGET_FRIEND_ANY, true, SkillDef::TARGET_FRIEND_ANY},
           Case{SkillDef::TARGET_FRIEND_ALL, false, SkillDef::TARGET_FRIEND_ALL},
           Case{SkillDef::TARGET_OPPONENT_ALL, true, SkillDef::TARGET_OPPONENT_ALL},
       }) {
    EXPECT_EQ(SkillTargetChoicePhase::checkChanceQuizSkillTarget(c.mask, c.half), c.expected) << c.mask;
  }
}

TEST(SkillTargets, ThePowerLineSaysHowFarTheBookIsFromFullStrength) {
  EXPECT_EQ(SkillTargetChoicePhase::powerText(120), "威力20%増");
  EXPECT_EQ(SkillTargetChoicePhase::powerText(80), "威力20%減");
  EXPECT_EQ(SkillTargetChoicePhase::powerText(100), "");
}

}  // namespace
}  // namespace vyx
