/*
 * Checks the texts that the book tabs build from skill and ability records, and the choice of
 * abilities to list. The functions are static and look up their words in the master data that the
 * fixture installs before each test. The cases mostly concern absent parts: a value of 0 or -1, or
 * an id without a text, must leave out its words and the joint beside them.
 */
#include <gmock/gmock.h>

#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "ui/book/BookInfoTabs.h"

namespace vyx {
namespace {

using Tabs = BookInfoTabs;

// Only genre 2 and difficulty 1 are defined, so genre 7 and difficulty 9 serve as unknown ids in
// the tests.
constexpr std::string_view MASTER = R"({"quizGenreMap": {"2": {"id": 2, "name": "History"}},
  "dict": {"uitext": {
    "skillinfo.condition.point": "Costs %1.", "skillinfo.condition": "Needs ", "skillinfo.condition.count": "any ",
    "skillinfo.condition.consecutive": "%1 in a row", "quiz.difficulty1": "hard ", "ability.difficulty": "%1 quizzes",
    "ability.name.3": "Insight"}}})";

class BookTabTextsTest : public HostTest {
protected:
  BookTabTextsTest() { useMasterData(MASTER); }
};

// The default of -1 means no genre or no difficulty.
Ref<AbilityParam> ability(std::int32_t type, std::int32_t grade, std::int32_t genre = -1,
                          std::int32_t difficulty = -1) {
  auto made = make<AbilityParam>();
  made->type = type;
  made->grade = grade;
  made->genre = genre;
  made->difficulty = difficulty;
  return made;
}

TEST_F(BookTabTextsTest, TheSkillConditionJoinsItsPartsOnlyWhereTheyAre) {
  struct Case {
    std::int32_t point, count, difficulty, consecutive;
    std::string text;
  };
  // The space before "Needs" stays even when no cost precedes it. With both a count and a run, a
  // slash joins them: 5 and 2 give "5/2 in a row".
  for (const Case& each : std::vector<Case>{
           {0, 0, -1, 0, ""},
           {8, 0, -1, 0, "Costs 8."},
           {0, 0, -1, 3, " Needs 3 in a row"},
           {0, 4, -1, 0, " Needs any 4"},
           {6, 5, 1, 2, "Costs 6. Needs hard 5/2 in a row"},
           // A difficulty that no text names counts as any.
           {0, 4, 9, 0, " Needs any 4"},
       }) {
    SkillDef skill;
    skill.skillPoint = each.point;
    skill.conditionCorrectCount = each.count;
    skill.conditionCorrectCountDifficultyType = each.difficulty;
    skill.conditionConsecutiveCorrectCount = each.consecutive;
    EXPECT_EQ(Tabs::skillCondition(skill), each.text) << each.point << " " << each.count << " " << each.consecutive;
  }
}

// One row a type, flag bits included: the highest grade, the first of equal grades.
TEST_F(BookTabTextsTest, AbilitiesOfOneTypeShowTheirHighestGradeOnce) {
  const auto low = ability(3, 1);
  const auto high = ability(3, 3);
  const auto first = ability(5, 2);
  const auto second = ability(5, 2);
  // The flag makes this a type of its own, so it is kept beside type 5 despite its grade of 0.
  const auto flagged = ability(AbilityParam::MOST_POWERFUL_BITFLAG | 5, 0);
  const RecordList<AbilityParam> shown =
      Tabs::getActivateAbilites(RecordList<AbilityParam>({low, first, high, second, flagged}));
  ASSERT_EQ(shown.size(), 3);
  // The higher grade comes first in the result, although it follows the first ability of type 5 in
  // the input.
  EXPECT_EQ(shown[0], high);
  EXPECT_EQ(shown[1], first);
  EXPECT_EQ(shown[2], flagged);
  EXPECT_TRUE(Tabs::getActivateAbilites(RecordList<AbilityParam>::makeEmpty()).empty());
}

TEST_F(BookTabTextsTest, AnAbilitysNameAndLineLeaveOutWhatItLacks) {
  EXPECT_EQ(Tabs::abilityName(*ability(3, 0)), "Insight");
  // The grade is added only when it is above 0, as the line before shows.
  EXPECT_EQ(Tabs::abilityName(*ability(3, 3)), "Insight+3");
  EXPECT_EQ(Tabs::abilityInfo(*ability(3, 0)), "");
  EXPECT_EQ(Tabs::abilityInfo(*ability(3, 0, 2)), "History");
  // A genre without a definition gives no text, and no joint.
  EXPECT_EQ(Tabs::abilityInfo(*ability(3, 0, 7, 1)), "hard  quizzes");
  // The double space is expected: "hard " ends in one and the pattern "%1 quizzes" brings another.
  EXPECT_EQ(Tabs::abilityInfo(*ability(3, 0, 2, 1)), "History + hard  quizzes");
  // Nor does a difficulty that no text names.
  EXPECT_EQ(Tabs::abilityInfo(*ability(3, 0, 2, 9)), "History");
  EXPECT_EQ(Tabs::abilityInfo(*ability(3, 0, -1, 9)), "");
}

}  // namespace
}  // namespace vyx
