/*
 * Checks what the social screens show for elapsed times and typed texts, and where the ability
 * board puts its slots. The Texts cases run on the host fixture and set the game data or texts
 * before the calls that look them up. The BoardGeometry cases set up nothing, since they compare
 * static results of AbilityBoard with fixed numbers.
 */
#include "data/PlainText.h"
#include "sorv/core/SorvGlobal.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "ui/social/AbilityBoard.h"
#include "ui/social/ElapsedTime.h"
#include "ui/social/EnterCommentUI.h"

namespace vyx {
namespace {

using Texts = HostTest;

constexpr std::int32_t HOUR = 3600, DAY = 86400;

TEST_F(Texts, ElapsedTimesRoundToHoursThenDaysThenTheLimit) {
  // The hour text holds its mark twice, so the expected "1h %1" shows that only the first one is
  // filled.
  useMasterData(R"({"rule": {"roundingFollowPastDay": 30}, "dict": {"uitext": {
    "friend.follow.rounding.pasthour0": "now", "friend.follow.rounding.pasthour": "%1h %1",
    "friend.follow.rounding.pastday0": "%1d", "friend.follow.rounding.pastday": "over %1", "present.time.day": " days"}}})");
  // Far enough from zero that the oldest case, 30 days back, is still a positive time.
  const std::int32_t now = 100 * DAY;
  struct Case {
    std::int32_t ago;
    const char* friends;
    const char* guild;
  };
  // The cases sit on both sides of each border: 3599 seconds are still "now" and 3600 are one
  // hour. Parts of a unit are dropped, so a second less than 30 days reads as 29. A time in the
  // future, here by one second, gives "-".
  for (const Case& c :
       {Case{0, "now", "now"}, Case{HOUR - 1, "now", "now"}, Case{HOUR, "1h %1", "1h %1"},
        Case{DAY - 1, "23h %1", "23h %1"}, Case{DAY, "1d", "1 days"}, Case{30 * DAY - 1, "29d", "29 days"},
        Case{30 * DAY, "over 30", "over 30"}, Case{-1, "-", "-"}}) {
    EXPECT_EQ(ElapsedTime::convertTimeText(now, now - c.ago), c.friends) << c.ago;
    // The guild text differs from the friends' one only for whole days, where the number is
    // followed by "present.time.day".
    EXPECT_EQ(ElapsedTime::convertGuildTimeText(now, now - c.ago), c.guild) << c.ago;
  }
  // With the limit at one day, an age that read "1d" above is now over it, so the rule counts at
  // the time of the call.
  GameSetting::rule()->roundingFollowPastDay = 1;
  EXPECT_EQ(ElapsedTime::convertTimeText(now, now - DAY), "over 1");
}

TEST_F(Texts, TypedTextsLoseTheirMarkupAndCommentsTheirBreaks) {
  SorvGlobal::setUitext({{"%dialog.button.cancel", "Cancel"}});
  // A space parts the characters that would open a mark, as in "@ [" or "< PLAYER>". Look-alikes
  // such as "<3", "5%" and "%2$s" must come out as typed.
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"a@[RED]b@[x", "a@ [RED]b@ [x"},
           {"@", "@"},
           {"%dialog.button.cancel", "% dialog.button.cancel"},
           {"%", "%"},
           {"%2$s", "%2$s"},
           {"5%", "5%"},
           {"<PLAYER> x<PLAYER_JOB>", "< PLAYER> x< PLAYER_JOB>"},
           {"<MALE>a</MALE><FEMALE>b</FEMALE>", "< MALE>a< /MALE>< FEMALE>b< /FEMALE>"},
           {"<3", "<3"}}) {
    EXPECT_EQ(plainText(typed), shown);
  }
  EXPECT_EQ(EnterCommentUI::deleteBR("ab\r\n"), "ab");
  // The three escaped bytes are a full-width exclamation mark in UTF-8, which is expected back as
  // the plain one.
  EXPECT_EQ(EnterCommentUI::deleteBR("Hi\xEF\xBC\x81\nyou\r"), "Hi!you");
}

TEST(BoardGeometry, TheSpiralFillsEachOddSquareAroundTheMiddle) {
  const auto& cells = AbilityBoard::elementMap();
  const auto at = [&](int slot) { return std::pair(cells[slot].column, cells[slot].row); };
  // Each ring starts at its low corner, at a slot that is the square of the side inside it: 1, 9,
  // 25 and 121. It then runs along growing rows first, so slot 9 is (4, 4) and slot 13 is (4, 8).
  for (const auto& [slot, column, row] : std::vector<std::tuple<int, int, int>>{{0, 6, 6},
                                                                                {1, 5, 5},
                                                                                {4, 6, 7},
                                                                                {8, 6, 5},
                                                                                {9, 4, 4},
                                                                                {13, 4, 8},
                                                                                {17, 8, 8},
                                                                                {21, 8, 4},
                                                                                {24, 5, 4},
                                                                                {25, 3, 3},
                                                                                {31, 3, 9},
                                                                                {121, 0, 0},
                                                                                {168, 1, 0}}) {
    EXPECT_EQ(at(slot), std::pair(column, row)) << slot;
  }
  // The first side * side slots must stay within the centred square of that side. For side 5
  // around the middle 6, low is 4 and high is 8, for slots 0 to 24.
  for (int side = 1; side <= AbilityBoard::GRID_SIDE; side += 2) {
    const int low = AbilityBoard::GRID_SIDE / 2 - side / 2, high = low + side - 1;
    for (int slot = 0; slot < side * side; ++slot) {
      EXPECT_TRUE(cells[slot].column >= low && cells[slot].column <= high && cells[slot].row >= low &&
                  cells[slot].row <= high)
          << slot;
    }
  }
  // A cell is 250 wide: column 4 gives 1000 and the middle column 6 gives 1500.
  EXPECT_EQ(AbilityBoard::slotPosition(9), Point(1000, 1000));
  EXPECT_EQ(AbilityBoard::slotPosition(0), Point(1500, 1500));
}

TEST(BoardGeometry, TheSideComesFromTheTableAndItsLastEntry) {
  const ByteList sides{3, 5, 7};
  EXPECT_EQ(AbilityBoard::sideOf(sides, 0), 3);
  EXPECT_EQ(AbilityBoard::sideOf(sides, 2), 7);
  // An index past the end takes the last entry, an oversized entry is cut to the grid, and an
  // empty table gives 1.
  EXPECT_EQ(AbilityBoard::sideOf(sides, 5), 7);
  EXPECT_EQ(AbilityBoard::sideOf(ByteList{99}, 0), AbilityBoard::GRID_SIDE);
  EXPECT_EQ(AbilityBoard::sideOf(ByteList::makeEmpty(), 0), 1);
  EXPECT_EQ(AbilityBoard::toggledScale(1), 0.5);
  EXPECT_EQ(AbilityBoard::toggledScale(0.5), 1);
}

}  // namespace
}  // namespace vyx
