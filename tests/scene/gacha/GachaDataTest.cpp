/*
 * Checks how gacha offers are ordered, when they are open, what a player pays for them and how
 * their limits and bonus are shown. Each test writes offers as JSON, turns them into records and
 * lets createGachaDataList wrap these. The results also depend on shared state, namely the game
 * time in Engine::now and the player's metal, tickets and counts, which the tests change between
 * two questions to the same offer.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/Engine.h"
#include "scene/gacha/GachaData.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using testing::ElementsAreArray;

// A comma goes before a record once the text is longer than the opening bracket, so an empty list
// gives "[]".
Value offers(const std::vector<std::string>& records) {
  std::string json = "[";
  for (const auto& record : records) json += (json.size() > 1 ? "," : "") + record;
  return valueFromJson(Json::parse(json + "]"));
}

// The two rest times are in seconds: -1 sets no end and 0 means already ended. A playLimit of 0
// sets no limit.
std::string offer(std::int32_t id, std::int32_t sortIndex, std::string_view prices = "[]", std::int32_t rest = -1,
                  std::int32_t restTicket = -1, std::int32_t playLimit = 0) {
  return R"({"$class": "ShopGachaData", "restEndTime": )" + std::to_string(rest) + R"(, "restTicketEndTime": )" +
         std::to_string(restTicket) + R"(, "bonusRate": 1, "def": {"id": )" + std::to_string(id) +
         R"(, "sortIndex": )" + std::to_string(sortIndex) + R"(, "playLimit": )" + std::to_string(playLimit) +
         R"(, "prices": )" + std::string(prices) + "}}";
}

std::vector<std::int32_t> sortIndexesOf(const GachaData::List& list) {
  std::vector<std::int32_t> indexes;
  for (const auto& entry : list) indexes.push_back(entry->record()->def->sortIndex);
  return indexes;
}

// 50 veltra, then a ticket of gacha 7.
constexpr std::string_view VELTRA_THEN_TICKET = R"([{"items": [
  {"item": {"kind": 5, "id": 50, "num": 1}, "num": 1},
  {"item": {"kind": 7, "id": 7, "num": 1}, "num": 1}]}])";

class GachaDataTest : public HostTest {
protected:
  GachaDataTest() {
    useMasterData();
    // The 100 metal pays for the price of 50 but not for the later one of 300.
    usePlayer(R"({"freeMetal": 100, "noticeFlagData": {"tutorialProgress": 11}})");
    Engine::now = 5000;
  }

  Ref<GachaData> only(const std::string& record) {
    auto list = GachaData::createGachaDataList(offers({record}));
    return list.at(0);
  }
};

TEST_F(GachaDataTest, OrdersBySignThenSortIndexThenId) {
  struct Case {
    std::vector<std::int32_t> given;
    std::vector<std::int32_t> shown;
  };
  // Positive indexes come before negative ones, each group ascending. Zero has no fixed side: next
  // to a lone -1 it comes second, while in the last case both zeros lead and the negatives end the
  // list.
  for (const Case& it : {Case{{3, 1, -2, -5}, {1, 3, -5, -2}},
                         {{2, 0}, {0, 2}},
                         {{0, -1}, {-1, 0}},
                         {{-4, 5, 0, 2, -1, 0}, {0, 0, 2, 5, -4, -1}}}) {
    std::vector<std::string> records;
    // The ids fall as the position rises, so the given order is never the order by id.
    for (std::size_t i = 0; i < it.given.size(); ++i) records.push_back(offer(static_cast<int>(10 - i), it.given[i]));
    const auto list = GachaData::createGachaDataList(offers(records));
    EXPECT_THAT(sortIndexesOf(list), ElementsAreArray(it.shown));
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i]->index, static_cast<int>(i));
      EXPECT_EQ(list[i]->length, static_cast<int>(list.size()));
    }
  }
  // At equal sort indexes the smaller id comes first.
  const auto list = GachaData::createGachaDataList(offers({offer(9, 1), offer(4, 1)}));
  EXPECT_EQ(list[0]->id(), 4);
  EXPECT_TRUE(GachaData::createGachaDataList(Value::ofInt(3)).empty());
}

TEST_F(GachaDataTest, APeriodEndsWhenItsSecondsOfGameTimeHavePassed) {
  EXPECT_TRUE(only(offer(1, 1, "[]", -1))->isInPeriod());
  EXPECT_FALSE(only(offer(1, 1, "[]", 0))->isInPeriod());
  const auto ten = only(offer(1, 1, "[]", 10));
  // The offer was made at 5000 and lasts 10 seconds, to 15000. At 14999 it is still open, and at
  // 15000 itself it is closed.
  Engine::now += 9999;
  EXPECT_TRUE(ten->isInPeriod());
  Engine::now += 1;
  EXPECT_FALSE(ten->isInPeriod());
  // Thirty days in milliseconds exceed 32 bits.
  EXPECT_TRUE(only(offer(1, 1, "[]", 30 * 24 * 3600))->isInPeriod());
  EXPECT_FALSE(GachaData::EMPTY()->isInPeriod());
}

TEST_F(GachaDataTest, AHeldTicketBeatsCurrencyListedFirst) {
  const auto both = only(offer(7, 1, VELTRA_THEN_TICKET));
  ASSERT_TRUE(both->getPayItemResult(0));
  EXPECT_EQ(both->getPayItemResult(0)->item.kind, ItemParam::KIND_FREE_METAL);
  UserDataWrapper::gachaPart().addTicket(7, 1);
  EXPECT_EQ(both->getPayItemResult(0)->item.kind, ItemParam::KIND_GACHA_TICKET);
  EXPECT_EQ(both->getPayItemResult(0)->payIndex, 1);
  // The offer has a single price, so 0 is the only valid index; others give an empty result.
  EXPECT_FALSE(both->getPayItemResult(1));
  EXPECT_FALSE(both->getPayItemResult(-1));
  EXPECT_TRUE(both->existsTicketSetting());
}

TEST_F(GachaDataTest, AnEndedPeriodTakesOnlyTicketsAndAnEndedTicketPeriodNothing) {
  // The 100 metal would cover the 50, yet the ended period rules currency out. The ticket has an
  // end of its own, still open here.
  const auto closed = only(offer(7, 1, VELTRA_THEN_TICKET, 0, -1));
  EXPECT_FALSE(closed->getPayItemResult(0));
  UserDataWrapper::gachaPart().addTicket(7, 1);
  EXPECT_EQ(closed->getPayItemResult(0)->item.kind, ItemParam::KIND_GACHA_TICKET);
  // An ended ticket period blocks the currency too, although the general period is open and the
  // player holds both metal and a ticket.
  const auto ended = only(offer(7, 1, VELTRA_THEN_TICKET, -1, 0));
  EXPECT_FALSE(ended->getPayItemResult(0));
  // The buttons still show the last alternative's price.
  ASSERT_TRUE(ended->getLastPayItemResult(0));
  EXPECT_EQ(ended->getLastPayItemResult(0)->item.kind, ItemParam::KIND_GACHA_TICKET);
}

TEST_F(GachaDataTest, ATableRaisesThePriceWithEachPayment) {
  const auto rising = only(offer(3, 1, R"([{"items": [{"item": {"kind": 5, "id": 1, "num": 1}, "num": 1,
    "itemValueTable": {"rate": 1, "values": [15, 300]}}]}])"));
  // The result carries the cost in item.id: the table's first value, 15, replaces the id of 1
  // given in the price.
  EXPECT_EQ(rising->getPayItemResult(0)->item.id, 15);
  UserDataWrapper::gachaPart().increasePayCount(3, 0, 0);
  EXPECT_EQ(rising->getLastPayItemResult(0)->item.id, 300);
  // 100 veltra are not enough any more.
  EXPECT_FALSE(rising->getPayItemResult(0));

  // A table's values as they may arrive: below zero, beyond 32 bits, or no number at all.
  for (const auto& [value, cost] : std::vector<std::pair<double, std::int32_t>>{
           {-40, 0}, {1e12, 2147483647}, {std::nan(""), 0}, {INFINITY, 2147483647}, {299.9, 299}}) {
    // One payment has been counted, so the second value is the one read. The change reaches the
    // result because the price is worked out from the record at each call. Fractions are cut off,
    // so 299.9 costs 299.
    rising->record()->def->prices[0]->items[0]->itemValueTable->values = FloatList({15, value});
    EXPECT_EQ(rising->getLastPayItemResult(0)->item.id, cost) << value;
  }
}

TEST_F(GachaDataTest, APlayLimitCountsWhateverItsSign) {
  // A limit of -3 allows three plays, just as 3 would.
  const auto limited = only(offer(5, 1, "[]", -1, -1, -3));
  const auto unlimited = only(offer(6, 1, "[]", -1, -1, 0));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(limited->isPlayable());
    UserDataWrapper::gachaPart().increasePlayCount(5);
    UserDataWrapper::gachaPart().increasePlayCount(6);
  }
  EXPECT_FALSE(limited->isPlayable());
  EXPECT_TRUE(unlimited->isPlayable());
}

TEST_F(GachaDataTest, ABonusAboveOneIsShownWithTwoDecimals) {
  useMasterData(R"({"dict": {"uitext": {"gacha.bonus.rate": "x%1"}}})");
  // The rate is compared before it is rounded: 1.004 is above one and so gives "x1.00", while
  // exactly 1 gives no text.
  for (const auto& [rate, text] :
       std::vector<std::pair<double, std::string>>{{1, ""}, {1.004, "x1.00"}, {2, "x2.00"}, {1.5, "x1.50"}}) {
    auto record = only(offer(1, 1));
    record->record()->bonusRate = rate;
    EXPECT_EQ(record->bonusRateText(), text) << rate;
  }
}

}  // namespace
}  // namespace vyx
