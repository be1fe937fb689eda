/*
 * Checks which flag bits an unlock entry gets from a step's conditions and costs and from the
 * state of a book. Both tests compare the whole mask, so a surplus bit fails as surely as a
 * missing one.
 */
#include <gmock/gmock.h>

#include "ui/book/UnlockEntry.h"

namespace vyx {
namespace {

using Entry = UnlockEntry;

constexpr std::int32_t bit(int filter) {
  return 1 << filter;
}
constexpr std::int32_t ALL = bit(Entry::FILTER_ALL);
constexpr std::int32_t POSSIBLE = bit(Entry::FILTER_POSSIBLE);
constexpr std::int32_t UNLOCKED = bit(Entry::FILTER_UNLOCKED);
constexpr std::int32_t LEVEL = bit(Entry::FILTER_LEVEL_CONDITION);
constexpr std::int32_t BEFORE = bit(Entry::FILTER_UNLOCKED_CONDITION);
constexpr std::int32_t POINTS = bit(Entry::FILTER_PP_SHORTAGE);
constexpr std::int32_t GOLD = bit(Entry::FILTER_GM_SHORTAGE);

// The default `before` of -1 asks for no earlier ability, so a step made without it does not get
// `BEFORE`.
UnlockParam step(std::int32_t points, std::int32_t price, std::int32_t level, std::int32_t before = -1) {
  UnlockParam made;
  made.unlockPoint = points;
  made.price = price;
  made.conditionLevel = level;
  made.conditionUnlockedIndex = before;
  return made;
}

// A book at level 10 with 20 points, abilities 0 and 2 unlocked, two level-cap steps done; the player has 500.
BookData book() {
  BookData made;
  made.level = 10;
  made.unlockPoint = 20;
  made.unlockedIndicesBits = 0b101;
  made.levelUnlockedCount = 2;
  return made;
}

TEST(UnlockEntry, AnAbilityStepIsPossibleByItsConditionsAndShortByItsCosts) {
  struct Case {
    const char* what;
    UnlockParam step;
    int index;
    std::int32_t flags;
  };
  // Limits are inclusive: 20 points, a price of 500 and level 10 are all just enough, while 21,
  // 501 and 11 each set a bit. Index 2 is already unlocked, which drops the cost bits but keeps
  // `LEVEL`.
  const std::vector<Case> cases{
      {"ready", step(20, 500, 10, 0), 1, ALL | POSSIBLE},
      {"unlocked, whatever it costs", step(99, 9999, 99), 2, ALL | UNLOCKED | LEVEL},
      {"short of points and money, still possible", step(21, 501, 1), 3, ALL | POSSIBLE | POINTS | GOLD},
      {"its prerequisite missing", step(1, 1, 1, 1), 3, ALL | BEFORE},
      {"above the book's level and short", step(30, 0, 11), 4, ALL | LEVEL | POINTS},
      {"no bit past the thirty-second", step(0, 0, 0), 40, ALL | POSSIBLE},
  };
  for (const Case& each : cases) {
    const std::int32_t flags = Entry::abilityFlags(each.step, book(), each.index, 500);
    EXPECT_EQ(flags, each.flags) << each.what;
    const Entry entry{.filterFlags = flags};
    // A shortage leaves `POSSIBLE` set, so that bit alone does not mean the step can be taken: the
    // mask must hold nothing beyond `ALL` and `POSSIBLE`.
    EXPECT_EQ(entry.canUnlockNow(), each.flags == (ALL | POSSIBLE)) << each.what;
    EXPECT_EQ(entry.isLocked(), (each.flags & (LEVEL | BEFORE)) != 0) << each.what;
  }
}

// With two of five level-cap steps done, the third is the next; the later ones wait for the one before.
TEST(UnlockEntry, OnlyTheLevelCapStepAfterTheLastDoneIsNext) {
  const UnlockParam cheap = step(1, 1, 1);
  std::vector<std::int32_t> flags;
  // Index 2 equals `levelUnlockedCount`, which makes it the next step.
  for (int index = 0; index < 5; ++index) flags.push_back(Entry::levelFlags(cheap, book(), index, 500));
  EXPECT_THAT(flags, testing::ElementsAre(ALL | UNLOCKED, ALL | UNLOCKED, ALL | POSSIBLE, ALL | BEFORE, ALL | BEFORE));
}

}  // namespace
}  // namespace vyx
