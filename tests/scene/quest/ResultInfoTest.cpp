/*
 * Checks how the answer to a finished quest becomes both the record of the result and the gains of
 * the player. ResultCredit::takeResult builds the record from the notice packet, the QuestResult
 * and the player as it stands; applyGains then changes the player. The order matters, because the
 * last* fields keep the state from before the gains. All of it works on the one player behind
 * UserDataWrapper, which the fixture fills anew for each test. The cases are a full victory, a
 * reward acquired earlier, missing lists and malformed answers.
 */
#include <gtest/gtest.h>

#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxConstants.h"
#include "scene/quest/result/ResultCredit.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

/// A player of job 0 at rank 2 of 5, half way to rank 3, with a book that the quest will raise, against master data
/// with ten points a rank.
class ResultCreditTest : public HostTest {
protected:
  ResultCreditTest() {
    useMasterData(R"({"playerRank": {"maxRank": 5, "points": [10, 10, 10, 10, 10]}})");
    usePlayer(R"({"money": 1000, "currentDeckIndex": 0, "quizGenreRatings": [-1500],
                  "jobDecks": [{"job": 0, "jobRank": 2, "rankPoint": 5}],
                  "playableZones": [64], "clearedTimeAttackFlags": [0],
                  "bookMap": {"7": {"bookId": 100, "uniqueKey": 7, "level": 3}}})");
  }

  /// A victory that gives 12 rank points, 250 money, a new rating, two books (one new, one raised), money among the
  /// rewards and a time-attack reward.
  static Ref<QuestResult> victory(bool acquired) {
    // The nulls in expForBooks and updatedBooks make the tests cover holes in both lists. The
    // index of 1 picks the second record, so the new rating is 1234567 and not 1. rewardItems and
    // rewardParams pair up by position, and a money item carries its amount in id.
    return recordOf<QuestResult>(std::string(R"({"acquired": )") + (acquired ? "true" : "false") + R"(,
      "resultData": {"battleResult": 1, "index": 1, "deckJob": 0, "rankPoint": 12, "money": 250,
                     "expForBooks": [[7, 40], null, [8, 10]],
                     "records": [{"quizGenreRatings": [1]}, {"quizGenreRatings": [1234567]}]},
      "updatedBooks": [{"bookId": 100, "uniqueKey": 7, "level": 5}, null, {"bookId": 200, "uniqueKey": 8}],
      "rewardItems": [{"kind": 0, "id": 200}, {"kind": 1, "id": 30}, {"kind": 0, "id": 300}],
      "rewardParams": [[{"$class": "BookData", "bookId": 300, "uniqueKey": 9}], {"$class": "ItemParam", "kind": 1, "id": 30},
                       [{"$class": "BookData", "bookId": 300, "uniqueKey": 10}]],
      "timeAttackRewardItems": [{"kind": 1, "id": 5}], "timeAttackRewardParams": [{"$class": "ItemParam", "kind": 1, "id": 5}],
      "playableZones": [64, 64], "clearedTimeAttackFlags": [1, 3], "newZones": [4, 5]})");
  }

  // The chain battle state comes from this packet, as the QuestResult above holds none of it;
  // payloadObj1 carries the opinions.
  static Ref<Packet> notice() {
    auto packet = PacketUtil::createWithInt(0, {1, 1, 2, 0});
    packet->payloadObj1 = Value(IntList{0, 1, 2, 0});
    return packet;
  }
};

TEST_F(ResultCreditTest, TheRecordKeepsTheStateBeforeTheGainsWhichTheCreditThenAdds) {
  const Ref<QuestResult> response = victory(false);
  const Ref<ResultInfo> info = ResultCredit::takeResult(*notice(), *response);
  // Run before takeResult, this would leave 1285 in lastMoney instead of 1000.
  ResultCredit::applyGains(*response);
  UserDataWrapper& player = UserDataWrapper::wrapper();

  EXPECT_EQ(info->lastJobRank, 2);
  EXPECT_DOUBLE_EQ(info->lastJobRankPointRate, 0.5);
  EXPECT_FALSE(info->wasMaxJobRank);
  EXPECT_EQ(info->lastMoney, 1000);
  EXPECT_EQ(info->lastQuizRating, -1500);
  // Both shown figures fit 3000 plus a thousandth of the raw rating, rounded down: -1500 gives -2
  // and so 2998, where rounding toward zero would give 2999, and 1234567 gives 1234 and so 4234.
  EXPECT_EQ(VyxConstants::shownRating(info->lastQuizRating), 2998);
  EXPECT_EQ(VyxConstants::shownRating(player.getQuizGenreRating(0)), 4234);
  // 5 + 12 points: one rank up with 7 over.
  EXPECT_EQ(UserDataWrapper::jobPart().getRank(0), 3);
  EXPECT_EQ(player.getJobDeck(0)->rankPoint, 7);
  // The summary gives 250, the money item among the rewards 30 and the time-attack reward 5.
  EXPECT_EQ(player.getMoney(), 1000 + 250 + 30 + 5);
  // The null among the three updatedBooks gets no place in lastBooks. getUpdatedBook does count
  // it, so there index 1 is the hole and index 3 lies past the end; both give null.
  ASSERT_EQ(info->lastBooks.size(), 2);
  EXPECT_EQ(info->lastBooks[0]->level, 3);
  EXPECT_FALSE(info->lastBooks[1]) << "a book new to the player has no earlier copy";
  EXPECT_EQ(player.getBook(7)->level, 5);
  EXPECT_EQ(info->getUpdatedBook(0)->level, 5);
  EXPECT_FALSE(info->getUpdatedBook(1));
  EXPECT_FALSE(info->getUpdatedBook(3));
  EXPECT_EQ(info->getExpOf(8), 10);
  EXPECT_TRUE(player.getBook(9) && player.getBook(10));

  // Books first in their own order, the rest after, each with its own parameter.
  ASSERT_EQ(info->rewardArchiveItems.size(), 2);
  EXPECT_EQ(info->rewardArchiveItems[1]->id, 300);
  // This book stood third in the answer, behind the money item, so its parameter must move to
  // index 1 together with it.
  EXPECT_EQ(info->rewardArchiveParams[1][0].record<BookData>()->uniqueKey, 10);
  ASSERT_EQ(info->rewardOtherItems.size(), 1);
  EXPECT_EQ(info->rewardOtherItems[0]->kind, ItemParam::KIND_MONEY);
  EXPECT_TRUE(info->chainBattleEnabled);
  EXPECT_EQ(info->chainBattleCount, 2);
  EXPECT_EQ(info->chosenChainBattleOpinion, (IntList{0, 1, 2, 0}));
  EXPECT_EQ(info->newZones, (IntList{4, 5}));
}

TEST_F(ResultCreditTest, ARewardAlreadyAcquiredAddsNothingButStillUpdatesBooksZonesAndFlags) {
  const Ref<QuestResult> response = victory(true);
  const Ref<ResultInfo> info = ResultCredit::takeResult(*notice(), *response);
  ResultCredit::applyGains(*response);
  UserDataWrapper& player = UserDataWrapper::wrapper();
  EXPECT_EQ(player.getMoney(), 1000);
  EXPECT_EQ(UserDataWrapper::jobPart().getRank(0), 2);
  EXPECT_EQ(player.getQuizGenreRating(0), -1500);
  // Book 9 comes from rewardParams and counts as a gain; book 7 comes from updatedBooks, which is
  // applied either way.
  EXPECT_FALSE(player.getBook(9));
  EXPECT_EQ(player.getBook(7)->level, 5);
  EXPECT_TRUE(player.isPlayableZone(1));
  EXPECT_EQ(player.getClearedTimeAttackFlags(), (IntList{1, 3}));
  EXPECT_EQ(info->lastClearedTimeAttackFlags, (IntList{0}));
}

TEST_F(ResultCreditTest, MissingListsLeaveTheSplitEmptyAndAMaxRankIsCapturedAsFull) {
  // Replaces the fixture's player but keeps its master data, so rank 5 is the maximum. No
  // quizGenreRatings are given, hence the initial rating below.
  usePlayer(R"({"jobDecks": [{"job": 0, "jobRank": 5}]})");
  // The item has no rewardParams entry to pair with, so neither half of the split takes it.
  auto response = recordOf<QuestResult>(R"({"resultData": {"battleResult": 0},
                                            "rewardItems": [{"kind": 1, "id": 3}]})");
  const Ref<ResultInfo> info = ResultCredit::takeResult(*PacketUtil::create(0), *response);
  EXPECT_FALSE(info->existsRewardArchive());
  EXPECT_FALSE(info->existsRewardOthers());
  EXPECT_FALSE(info->isVictory());
  EXPECT_TRUE(info->wasMaxJobRank);
  EXPECT_DOUBLE_EQ(info->lastJobRankPointRate, 1);
  EXPECT_EQ(info->lastQuizRating, VyxConstants::QUIZ_RATING_INITIAL);
  EXPECT_TRUE(info->chosenChainBattleOpinion.isNull());
  // A summary is what the result is made of: without it the answer is malformed.
  EXPECT_THROW(ResultCredit::takeResult(*PacketUtil::create(0), QuestResult()), Error);
}

// Found by a storm: a summary whose job had no deck threw later, while the result was loading, and left it covered.
TEST_F(ResultCreditTest, ASummaryForAJobWithoutADeckIsMalformedBeforeAnythingIsCredited) {
  for (const char* job : {"1", "-1", "100"}) {
    auto response = recordOf<QuestResult>(std::string(R"({"resultData": {"deckJob": )") + job +
                                          R"(, "rankPoint": 3, "money": 5}, "updatedBooks": [{"uniqueKey": 8}]})");
    EXPECT_THROW(ResultCredit::takeResult(*notice(), *response), ResponseMismatchError) << job;
    // applyGains is not called here: this shows that takeResult itself leaves the player alone
    // when it throws.
    EXPECT_FALSE(UserDataWrapper::wrapper().getBook(8)) << job;
  }
}

}  // namespace
}  // namespace vyx
