/*
 * Checks the figures and texts of the result panels through static functions, so no panel has to
 * be built. Most cases pin down rounding, ties and empty or out-of-range input. Only the zone
 * names need master data, and so they alone run on the HostTest fixture.
 */
#include <gtest/gtest.h>

#include "scene/quest/result/ExpPanel.h"
#include "scene/quest/result/RankupUI.h"
#include "scene/quest/result/ResultDialogs.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "scene/quest/result/ScorePanels.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using RankupNames = HostTest;

TEST(ResultFigures, TheCorrectRateIsRoundedToATenthOfAPerCentAndWrittenShort) {
  struct Case {
    std::int32_t correct, answers;
    const char* shown;
  };
  // 2 of 3 is 66.66 and rounds up to 66.7, while a whole result such as 50 loses its decimal. No
  // answers at all gives 0 instead of a division by zero.
  for (const Case& c : {Case{2, 3, "66.7"}, Case{1, 2, "50"}, Case{1, 3, "33.3"}, Case{3, 3, "100"}, Case{0, 0, "0"},
                        Case{0, 5, "0"}, Case{1, 8, "12.5"}}) {
    EXPECT_EQ(QuizScoreDetailsDialog::correctPercentText(c.correct, c.answers), c.shown)
        << c.correct << "/" << c.answers;
  }
}

TEST(ResultFigures, TimesShowMinutesSecondsAndHundredthsOfTwoDigits) {
  // 83456 ms is 1 minute, 23 seconds and 456 ms; the last digit is cut off, not rounded, which
  // leaves 45 hundredths.
  EXPECT_EQ(TimeAttackPanel::timeTexts(83456), (std::array<std::string, 3>{"01", "23", "45"}));
  EXPECT_EQ(TimeAttackPanel::timeTexts(90 * 1000), (std::array<std::string, 3>{"01", "30", "00"}));
  EXPECT_EQ(TimeAttackPanel::timeTexts(9), (std::array<std::string, 3>{"00", "00", "00"}));
  // Minutes run on past 60, as there is no place for hours.
  EXPECT_EQ(TimeAttackPanel::timeTexts(61 * 60000 + 5), (std::array<std::string, 3>{"61", "00", "00"}));
}

Ref<PlayerQuizRecord> scoring(std::int32_t score) {
  auto record = make<PlayerQuizRecord>();
  record->quizScore = score;
  return record;
}

TEST(ResultFigures, TheMostValuablePlayerIsTheFirstVisibleOneOfTheHighestScore) {
  RecordList<PlayerQuizRecord> records{scoring(300), scoring(500), scoring(500), scoring(900)};
  // The last player is hidden, so the tie of the two others goes to the lower index.
  EXPECT_EQ(MvpPanel::chooseMvp(records, [](std::int32_t index) { return index != 3; }), 1);
  EXPECT_EQ(MvpPanel::chooseMvp(records, [](std::int32_t) { return true; }), 3);
  // With nobody visible there is no index to give, so the caller gets -1.
  EXPECT_EQ(MvpPanel::chooseMvp(records, [](std::int32_t) { return false; }), -1);
  // A null record is passed over and does not disturb the choice of index 3.
  records.push_back(nullptr);
  EXPECT_EQ(MvpPanel::chooseMvp(records, [](std::int32_t) { return true; }), 3);
}

Ref<BookData> bookAt(std::int32_t level, std::int32_t hp) {
  auto book = make<BookData>();
  book->level = level;
  book->status = make<StatusParam>();
  book->status->maxHp = hp;
  book->status->atk = 1;
  return book;
}

TEST(ResultFigures, TheDeckLevelIsTheTruncatedAverageOfTheMainBooks) {
  // The levels add up to 34, and a third of that is cut to 11. Hit points and attack are plain
  // sums: 100 + 120 + 90 = 310 and 3 times 1.
  const auto totals = ExpPanel::totalsOf({bookAt(10, 100), bookAt(11, 120), bookAt(13, 90)});
  EXPECT_EQ(totals[0], 11);
  EXPECT_EQ(totals[1], 310);
  EXPECT_EQ(totals[2], 3);
  EXPECT_EQ(ExpPanel::totalsOf({})[0], 0);
}

TEST(ResultFigures, ABalloonStaysASecondAndAQuarterOfASecondACharacter) {
  // 1000 ms plus 2 times 250 ms.
  EXPECT_EQ(ResultPlayerUI::balloonTimeOf("hi"), 1500U);
  EXPECT_EQ(ResultPlayerUI::balloonTimeOf(std::string(28, 'a')), 8000U);
  // Characters, not bytes.
  EXPECT_EQ(ResultPlayerUI::balloonTimeOf("よろしく"), 2000U);
}

TEST(ResultFigures, EachJobHasItsLabelAndOutlineAndAnyOtherTheFirstOutlineAndNoLabel) {
  EXPECT_EQ(ResultPhase::getJobLabel(0), "brave");
  EXPECT_EQ(ResultPhase::getJobLabel(3), "strange");
  EXPECT_FALSE(ResultPhase::getJobLabel(4));
  EXPECT_FALSE(ResultPhase::getJobLabel(-1));
  EXPECT_EQ(ResultPhase::getJobOutlineColor(2), 0x4C7399U);
  EXPECT_EQ(ResultPhase::getJobOutlineColor(7), 0x994C59U);
}

TEST_F(RankupNames, NewZonesAreNamedInOrderJoinedByACommaAndUnknownOnesLeftOut) {
  useMasterData(R"({"zoneMap": {"4": {"id": 4, "name": "A"}, "5": {"id": 5, "name": "B"}}})");
  EXPECT_EQ(RankupUI::zoneNames({4, 5}), "A,B");
  // The names follow the order of the argument, not of the ids, and the unknown 99 leaves no empty
  // place between the commas.
  EXPECT_EQ(RankupUI::zoneNames({5, 99, 4}), "B,A");
  EXPECT_EQ(RankupUI::zoneNames({}), "");
}

}  // namespace
}  // namespace vyx
