#include <gtest/gtest.h>

#include <limits>

#include "protocol/records/BattleRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/phase/QuizChoicePhase.h"
#include "scene/quest/phase/SkillPerformancePhase.h"
#include "scene/quest/phase/SkillPowerCount.h"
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
  // Numbers from the server that add up past 32 bits show the largest total, never a wrapped one.
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(SkillPerformancePhase::totalOf(heal, Value(IntList{most, most, 1})), most);
  RecordList<SkillAttackResult> huge;
  huge.push_back(hits({most, most}, {most, 0}, 2));
  EXPECT_EQ(SkillPerformancePhase::totalOf(attack, Value(huge)), most);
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

/// Steps the count by `dt` until it stops or `seconds` have passed; the count reached and the seconds it took.
std::pair<std::int64_t, double> rollUntilDone(SkillPowerCount& count, double dt, double seconds) {
  std::int64_t shown = 0;
  double at = 0;
  while (at < seconds - 1e-9 && !count.isDone()) {
    at += dt;
    const SkillPowerCount::Step step = count.advance(dt);
    if (!step.changed) continue;
    shown = 0;
    for (std::size_t place = SkillPowerCount::PLACES; place-- > 0;) {
      if (step.places[place].shown) shown = shown * 10 + step.places[place].digit;
    }
  }
  return {shown, at};
}

TEST(SkillPowerCount, EndsWithTheMovieAndNeverCountsSlowerThanFifteenASecond) {
  struct Case {
    std::int32_t total;
    double playTime;
    double startDelay;
    double ratio;
  };
  for (const Case& c : {
           // Too little for the whole movie: fifteen a second during its last two seconds.
           Case{30, 4, 2, 15},
           // Enough: the whole rest of the movie.
           Case{3000, 4, 0, 750},
           // A movie without time left counts at the slowest pace, at once.
           Case{100, -1, 0, 15},
           Case{100, 0, 0, 15},
           Case{0, 4, 0, 0},
       }) {
    SkillPowerCount count;
    count.begin(c.total, c.playTime);
    EXPECT_DOUBLE_EQ(count.startDelay(), c.startDelay) << c.total << " in " << c.playTime;
    EXPECT_DOUBLE_EQ(count.ratio(), c.ratio) << c.total << " in " << c.playTime;
  }
}

TEST(SkillPowerCount, StopsOnTheFirstStepPastNinetyPercentAndANoughtNeverCounts) {
  SkillPowerCount count;
  count.begin(3000, 4);
  const auto [shown, seconds] = rollUntilDone(count, 1.0 / 60, 10);
  EXPECT_TRUE(count.isDone());
  EXPECT_GT(shown, 2700);
  EXPECT_LE(shown, 2700 + 13);
  EXPECT_NEAR(seconds, 3.6, 1.0 / 60 + 1e-9);
  // Once stopped, nothing changes any longer.
  EXPECT_FALSE(count.advance(1).changed);

  SkillPowerCount nought;
  nought.begin(0, 4);
  for (int frame = 0; frame < 600; ++frame) EXPECT_FALSE(nought.advance(1.0 / 60).changed);
  EXPECT_FALSE(nought.isDone());
}

TEST(SkillPowerCount, ShowsThePlacesInUseAndRestartsADigitOnlyWhenItRollsOver) {
  SkillPowerCount count;
  count.begin(900, 0.9);  // A thousand a second.
  // A step of the clock's forced completion moves nothing.
  EXPECT_FALSE(count.advance(120).changed);
  SkillPowerCount::Step step = count.advance(0.009);  // 9
  EXPECT_TRUE(step.places[0].shown);
  EXPECT_EQ(step.places[0].digit, 9);
  EXPECT_FALSE(step.places[1].shown);
  EXPECT_FALSE(step.places[0].restart);
  step = count.advance(0.001);  // 10: the tens roll over.
  EXPECT_EQ(step.places[1].digit, 1);
  EXPECT_EQ(step.places[0].digit, 0);
  EXPECT_TRUE(step.places[1].restart);
  step = count.advance(0.001);  // 11: no carry.
  EXPECT_FALSE(step.places[1].restart);
  step = count.advance(0.089);  // 100: the hundreds roll over; over 500 the tens no longer restart.
  EXPECT_TRUE(step.places[2].shown);
  EXPECT_EQ(step.places[2].digit, 1);
  EXPECT_TRUE(step.places[2].restart);
  EXPECT_FALSE(step.places[1].restart);

  // A small total restarts its ones at every change.
  SkillPowerCount small;
  small.begin(8, 4);
  bool restarted = false;
  for (int frame = 0; frame < 60 && !restarted; ++frame) restarted = small.advance(0.1).places[0].restart;
  EXPECT_TRUE(restarted);

  // Five places show their first four digits.
  SkillPowerCount large;
  large.begin(20000, 4);
  step = large.advance(2.5);  // 12500
  EXPECT_EQ(step.places[3].digit, 1);
  EXPECT_EQ(step.places[2].digit, 2);
  EXPECT_EQ(step.places[1].digit, 5);
  EXPECT_EQ(step.places[0].digit, 0);
}

}  // namespace
}  // namespace vyx
