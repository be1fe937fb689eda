/*
 * Checks the JSON text written for friend board cells, including the order of its fields.
 */
#include "scene/friend/FriendBoardUI.h"
#include "support/data/TestData.h"

namespace vyx {
namespace {

TEST(FriendBoardJson, TheCellsGoOutAsTheServerReadsThem) {
  auto cell = cellOf(10042, 3);
  cell->playCount = 7;
  cell->lastPlaySecs = 123456;
  cell->boardLevel = 2;
  EXPECT_EQ(FriendBoardUI::boardJson(RecordList<BoardData>{cell}),
            R"([{"encodedUid":10042,"playCount":7,"lastPlaySecs":123456,"boardIndex":3,"boardLevel":2}])");
  // An empty list and a missing one stay distinct in the text: "[]" against "null".
  EXPECT_EQ(FriendBoardUI::boardJson(RecordList<BoardData>::makeEmpty()), "[]");
  EXPECT_EQ(FriendBoardUI::boardJson(nullptr), "null");
}

}  // namespace
}  // namespace vyx
