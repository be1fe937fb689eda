/*
 * Checks two calculations on abilities: the weighted sum of an ability's sources with the
 * percentages shown for them, and the choice of one ability per type from a list.
 */
#include <gmock/gmock.h>

#include "protocol/records/SkillRecords.h"
#include "scene/formation/AbilitySkillConfirmDialog.h"
#include "ui/book/AbilityCalculatdInfoCallout.h"
#include "ui/book/BookInfoTabs.h"

namespace vyx {
namespace {

Ref<AbilityParam> ability(std::int32_t type, std::int32_t power, std::int32_t grade = 0) {
  auto made = make<AbilityParam>();
  made->type = type;
  made->power = power;
  made->grade = grade;
  return made;
}

AbilityInfo infoOf(std::vector<std::int32_t> powers) {
  AbilityInfo info;
  info.ability = ability(1, 0);
  for (const std::int32_t power : powers) info.sources.push_back(ability(1, power));
  return info;
}

TEST(DeckAbilities, WeighTheirSourcesByPositionAndNoneAfterTheSeventh) {
  // The first source counts in full, the second half and the third 40%: 100 + 40 + 20 = 160. Eight
  // sources of 100 give 255, as the seven weights add up to 2.55 and the eighth is 0.
  EXPECT_DOUBLE_EQ(AbilitySkillConfirmDialog::calculatePower(infoOf({100, 80, 50})), 160);
  EXPECT_DOUBLE_EQ(AbilitySkillConfirmDialog::calculatePower(infoOf({33, 5})), 35.5);
  EXPECT_DOUBLE_EQ(AbilitySkillConfirmDialog::calculatePower(infoOf({100, 100, 100, 100, 100, 100, 100, 100})), 255);
  EXPECT_EQ(AbilityCalculatdInfoCallout::ratioText(1), "");
  EXPECT_EQ(AbilityCalculatdInfoCallout::ratioText(2), "50%");
  EXPECT_EQ(AbilityCalculatdInfoCallout::ratioText(7), "5%");
  EXPECT_EQ(AbilityCalculatdInfoCallout::ratioText(8), "0%");
}

TEST(BookAbilities, ShowTheHighestGradeOfEachTypeAndTheFirstOfEqualOnes) {
  const auto first = ability(3, 10, 2);
  const RecordList<AbilityParam> owned{ability(5, 1, 1), first, ability(5, 3, 3), ability(3, 20, 2), nullptr};
  // Type 3 comes out before type 5 although 5 is met first. Of the two type 3 abilities with grade
  // 2 the earlier stays, despite its lower power, and the null entry is skipped.
  const RecordList<AbilityParam> shown = BookInfoTabs::getActivateAbilites(owned);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], first);
  EXPECT_EQ(shown[1]->grade, 3);
  EXPECT_TRUE(BookInfoTabs::getActivateAbilites({}).empty());
}

}  // namespace
}  // namespace vyx
