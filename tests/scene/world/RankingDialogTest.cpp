/*
 * Checks how the ranking dialog places the player's own row among the top records and how it turns
 * stored points into text. Each ranking is built from pairs of player id and points. Arranging
 * changes the list in place and returns the player's place, so both the result and the new order
 * of ids are compared.
 */
#include <gtest/gtest.h>

#include "scene/world/RankingDialog.h"

namespace vyx {
namespace {

constexpr std::int32_t ME = 7;

Ref<RankingInfo> ranking(std::vector<std::pair<std::int32_t, std::int32_t>> records, std::int32_t myPoint,
                         std::int32_t roughPlace = 3) {
  auto info = make<RankingInfo>();
  info->myPoint = myPoint;
  info->myRoughPlace = roughPlace;
  info->topRecords = RecordList<RankingRecord>::makeEmpty();
  for (const auto& [uid, point] : records) {
    auto record = make<RankingRecord>();
    record->uid = uid;
    record->point = point;
    info->topRecords.push_back(record);
  }
  return info;
}

std::vector<std::int32_t> uids(const RankingInfo& info) {
  std::vector<std::int32_t> result;
  for (const Ref<RankingRecord>& record : info.topRecords) result.push_back(record->uid);
  return result;
}

TEST(RankingDialog, ThePlayerSharesThePlaceOfEqualPointsAndComesFirstAmongThem) {
  // Only the 500 is above the player's 400, so the place is 2. The two equal records share it, and
  // the 300 comes fifth because four rows stand before it.
  const auto info = ranking({{1, 500}, {2, 400}, {3, 400}, {4, 300}}, 400);
  EXPECT_EQ(RankingDialog::arrangeMyRecord(*info, ME, "me"), 2);
  EXPECT_EQ(uids(*info), (std::vector<std::int32_t>{1, ME, 2, 3, 4}));
  EXPECT_EQ(RankingDialog::places(info->topRecords), (std::vector<int>{1, 2, 2, 2, 5}));
}

TEST(RankingDialog, ArrangesThePlayersRecordByItsOwnPoints) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> records;
    std::int32_t myPoint;
    std::int32_t roughPlace;
    std::int32_t place;
    std::vector<std::int32_t> order;
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> twenty;
  for (std::int32_t i = 0; i < 20; ++i) twenty.emplace_back(100 + i, 1000 - i);
  std::vector<std::int32_t> twentyUids;
  for (const auto& [uid, point] : twenty) twentyUids.push_back(uid);
  // With five rows the place is counted, 6, and the rough place 9 is ignored. With twenty rows and
  // fewer points than all of them, the list stays as it is and the rough place 321 is returned. A
  // row the player already has is moved to fit the new points, and a rough place of 0 means no row
  // and place 0.
  for (const Case& it : std::vector<Case>{
           {"below five", {{1, 50}, {2, 40}, {3, 30}, {4, 20}, {5, 10}}, 5, 9, 6, {1, 2, 3, 4, 5, ME}},
           {"below twenty", twenty, 5, 321, 321, twentyUids},
           {"alone", {}, 5, 9, 1, {ME}},
           {"own row moved", {{1, 50}, {ME, 45}, {2, 40}}, 35, 2, 3, {1, 2, ME}},
           {"not ranked", {{1, 50}, {2, 40}}, 5, 0, 0, {1, 2}},
       }) {
    SCOPED_TRACE(it.name);
    const auto info = ranking(it.records, it.myPoint, it.roughPlace);
    EXPECT_EQ(RankingDialog::arrangeMyRecord(*info, ME, "me"), it.place);
    EXPECT_EQ(uids(*info), it.order);
  }
}

TEST(RankingDialog, DecodesRatingsAndTimes) {
  // Ratings are stored with 10000 added: 10150 becomes 150, 9900 becomes -100, and the player's
  // 10000 becomes 0.
  auto info = ranking({{1, 10150}, {2, 9900}}, 10000);
  info->type = RankingDialog::TYPE_RATING;
  RankingDialog::decodeConvertedRecordRecode(*info);
  EXPECT_EQ(info->myPoint, 0);
  EXPECT_EQ(info->topRecords[0]->point, 150);
  EXPECT_EQ(RankingDialog::decodeConvertedPoint(RankingDialog::TYPE_RATING, info->topRecords[1]->point), "-100");

  // Times are stored as 180000 less the hundredths of a second, so a faster run has more points.
  // 174000 leaves 6000, which is one minute, and a negative value is simply a time over thirty
  // minutes.
  for (const auto& [point, text] : std::vector<std::pair<std::int32_t, std::string>>{
           {180000, "00:00.00"}, {179999, "00:00.01"}, {174000, "01:00.00"}, {0, "30:00.00"}, {-60000, "40:00.00"}}) {
    EXPECT_EQ(RankingDialog::decodeConvertedPoint(RankingDialog::TYPE_TIME, point), text) << point;
  }
  // Plain numbers and ratings are grouped by thousands, as every other figure of the game is.
  EXPECT_EQ(RankingDialog::decodeConvertedPoint(1, 1234), "1,234");
  EXPECT_EQ(RankingDialog::decodeConvertedPoint(RankingDialog::TYPE_RATING, -3075), "-3,075");
  EXPECT_EQ(RankingDialog::decodeConvertedPoint(1, 999), "999");
}

}  // namespace
}  // namespace vyx
