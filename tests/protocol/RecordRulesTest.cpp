/*
 * Checks the results that records compute from their fields, not how they arrive. The record()
 * helper builds a record from the few JSON fields a case needs, and the test compares what its
 * methods return. Several tests then change the same record in place, so their steps build on one
 * another and must keep their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/Records.h"
#include "protocol/ValueJson.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::Pair;

template <class T>
Ref<T> record(std::string_view json) {
  return recordFromJson<T>(Json::parse(json));
}

template <class Table>
std::vector<double> valuesAt(const Ref<Table>& table, std::initializer_list<int> indexes) {
  std::vector<double> values;
  for (const int index : indexes) values.push_back(table->valueAt(index));
  return values;
}

TEST(SequenceTable, ClampsThePositionThenScales) {
  // Index 2 less the offset 1 is position 1, and 150 * 2 + 0.25 gives 300.25. INT32_MIN must land
  // on the first value, which fails if subtracting the offset wraps around.
  const auto table =
      record<SequenceTable>(R"({"indexOffset": 1, "values": [100, 150, 200], "rate": 2, "offset": 0.25})");
  EXPECT_THAT(valuesAt(table, {INT32_MIN, 1, 2, 3, 99}), ElementsAre(200.25, 200.25, 300.25, 400.25, 400.25));
  EXPECT_THROW(SequenceTable().valueAt(0), ResponseMismatchError);
}

TEST(LinearTable, InterpolatesAndExtendsItsEnds) {
  // The slope is 10 and then 1, and the ends continue the slope next to them: -5 gives -50, 30
  // gives 110 + 10.
  const auto bent = record<LinearTable>(R"({"indexes": [0, 10, 20], "values": [0, 100, 110], "rate": 1})");
  EXPECT_THAT(valuesAt(bent, {-5, 0, 5, 10, 15, 20, 30}), ElementsAre(-50, 0, 50, 100, 105, 110, 120));

  const auto shifted =
      record<LinearTable>(R"({"indexes": [0, 2], "values": [0, 2], "rate": 3, "offset": 1, "indexOffset": 4})");
  EXPECT_THAT(valuesAt(shifted, {5}), ElementsAre(4));

  // One point, or two at the same index, leaves no width to divide by, so the first value holds
  // throughout.
  for (const auto* flat :
       {R"({"indexes": [3], "values": [7], "rate": 1})", R"({"indexes": [3, 3], "values": [7, 9], "rate": 1})"}) {
    EXPECT_THAT(valuesAt(record<LinearTable>(flat), {0, 3, 9}), ElementsAre(7, 7, 7)) << flat;
  }
  EXPECT_THROW(LinearTable().valueAt(0), ResponseMismatchError);
  EXPECT_THROW(record<LinearTable>(R"({"indexes": [0], "values": [1, 2]})")->valueAt(0), ResponseMismatchError);
}

// For the gacha ticket and the mission the amount becomes num; for free metal and the category
// ticket it becomes the id, with a num of 1. The 3.75 is cut to 3, not rounded.
TEST(PayItemParam, PutsTheTablesAmountWhereTheKindCountsIt) {
  const auto pay =
      record<PayItemParam>(R"({"item": {"id": 9, "num": 4}, "itemValueTable": {"values": [3.75, 5], "rate": 1}})");
  const auto due = [&](int kind, int payCount) {
    pay->item->kind = kind;
    return std::pair(pay->itemToPay(payCount)->id, pay->itemToPay(payCount)->num);
  };
  EXPECT_THAT(due(ItemParam::KIND_GACHA_TICKET, 0), Pair(9, 3));
  EXPECT_THAT(due(ItemParam::KIND_MISSION, 1), Pair(9, 5));
  EXPECT_THAT(due(ItemParam::KIND_FREE_METAL, 1), Pair(5, 1));
  EXPECT_THAT(due(ItemParam::KIND_GACHA_CATEGORY_TICKET, 0), Pair(3, 1));
  // Without a table the item is paid as it stands. Its num is still 4, so the earlier calls did
  // not write into it.
  pay->itemValueTable = nullptr;
  EXPECT_THAT(due(ItemParam::KIND_MONEY, 1), Pair(9, 4));
}

TEST(CollaboQuizDef, FallsBackToTheNextRuleText) {
  const auto quiz = record<CollaboQuizDef>(
      R"({"desc": "own", "descOthers": "others", "descByEnemy": "enemy", "descOthersByEnemy": "others, enemy"})");
  // Reads the fields anew on each call. The fourth text falls back to the enemy text first, then
  // to the others' text without an enemy, and last to "own".
  const auto texts = [&] {
    return std::vector{quiz->getDesc(true, false), quiz->getDesc(false, false), quiz->getDesc(true, true),
                       quiz->getDesc(false, true)};
  };
  EXPECT_THAT(texts(), ElementsAre("own", "others", "enemy", "others, enemy"));
  quiz->descOthersByEnemy.clear();
  EXPECT_THAT(texts(), ElementsAre("own", "others", "enemy", "enemy"));
  quiz->descByEnemy.clear();
  EXPECT_THAT(texts(), ElementsAre("own", "others", "own", "others"));
  quiz->descOthers.clear();
  EXPECT_THAT(texts(), ElementsAre("own", "own", "own", "own"));
}

TEST(CollectLettersData, NumbersLettersThroughTheQuestionAndTheOptions) {
  using Place = CollectLettersData::LetterPlace;
  // The numbering runs on from the question's letters 0 and 1: "a" is 2, the second option holds 3
  // and 4, and "c" is 6. It counts letters, not UTF-8 bytes.
  const auto data = record<CollectLettersData>(R"({"quiz": {"question": "本は", "options": ["a", "いう", "b", "c"]}})");
  EXPECT_EQ(data->locate(1), (Place{CollectLettersData::KIND_QUESTION, 0, 1}));
  EXPECT_EQ(data->locate(3), (Place{CollectLettersData::KIND_OPTION, 1, 0}));
  EXPECT_EQ(data->locate(6), (Place{CollectLettersData::KIND_OPTION, 3, 0}));
  EXPECT_FALSE(data->locate(7));
  EXPECT_FALSE(data->locate(-1));
}

TEST(Abilities, IgnoreTheirFlagsAndWeighTheirSources) {
  // 1610612749 is 0x6000000D, and 13 is what remains without the high bits.
  const auto ability = record<AbilityParam>(R"({"type": 1610612749, "power": 100})");
  EXPECT_EQ(ability->type, AbilityParam::TYPE_CORRECT_CHAIN_SP_BONUS);
  EXPECT_EQ(ability->number(), 13);
  EXPECT_EQ(ability->job(), BookDef::JOB_LOVE);
  ability->type = 15;
  EXPECT_THROW(ability->job(), ResponseMismatchError);

  // The place in the list sets the weight: 100 in full plus half of 100 is 150. A null keeps its
  // place, so the ability after it adds only 50.
  AbilityInfo info;
  info.sources = std::vector(2, ability);
  EXPECT_DOUBLE_EQ(info.totalPower(), 150);
  info.sources = std::vector(8, ability);
  EXPECT_DOUBLE_EQ(info.totalPower(), 255);
  info.sources = std::vector<Ref<AbilityParam>>{nullptr, ability};
  EXPECT_DOUBLE_EQ(info.totalPower(), 50);
}

TEST(ShownNumbers, OfRatingsRatesAndRankings) {
  EXPECT_EQ(VyxConstants::shownRating(VyxConstants::QUIZ_RATING_INITIAL), 0);
  EXPECT_EQ(VyxConstants::shownRating(1500), 3001);
  EXPECT_EQ(VyxConstants::shownRating(-1500), 2998);
  EXPECT_EQ(record<PlayerQuizRecord>(R"({"correctCount": 2, "answerCount": 3})")->correctRate(), 66.7);
  EXPECT_EQ(PlayerQuizRecord().correctRate(), 0);
  EXPECT_EQ(record<RankingInfo>(R"({"type": 1})")->valueOf(12), 12);
  EXPECT_EQ(record<RankingInfo>(R"({"type": 2})")->valueOf(10000), 0);
  EXPECT_EQ(record<RankingInfo>(R"({"type": 3})")->valueOf(170500), 95000);
}

// Index 2 lies past the two flags and counts as not pending; member 1 lies past the one status and
// counts as lost.
TEST(StateBytes, HaveAMeaningBeyondTheirEnd) {
  const auto notices = record<NoticeFlagData>(R"({"noticeFlags": [33, 18]})");
  EXPECT_TRUE(notices->isPending(0));
  EXPECT_FALSE(notices->isPending(1));
  EXPECT_FALSE(notices->isPending(2));

  const auto room = record<MatchingRoomInfo>(R"({"memberStatuses": [1]})");
  EXPECT_EQ(room->memberStatus(0), VyxConstants::STATE_MEMBER_READY);
  EXPECT_EQ(room->memberStatus(1), VyxConstants::STATE_MEMBER_LOST);
}

TEST(TalkSentenceParam, SplitsItsParameters) {
  TalkSentenceParam sentence;
  // Spaces go, even inside "la st", a later name replaces the first, and the part after a second
  // colon is dropped. Bare or empty keys such as hide and fade give no entry.
  sentence.paramStr = "name:first, x:1, hide,time:1:2,,fade:,name: la st,x";
  EXPECT_THAT(sentence.parameters(), ElementsAre(Pair("name", "last"), Pair("time", "1")));
}

}  // namespace
}  // namespace vyx
