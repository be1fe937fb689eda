#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "scene/friend/FriendBoardUI.h"
#include "scene/friend/FriendScene.h"
#include "support/app/Game.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// Logs in and opens the friends page by its route, as the lower bar does.
void enterFriends(Game& game) {
  game.tap("quad");
  game.waitUntil("the first screen after the login", [&game] {
    return UserDataWrapper::isInitialized() && (game.find("MessageDialog") || !game.find("TitleScene"));
  });
  if (game.find("MessageDialog")) MessageDialog::hide();
  Navigator::get().toFriend();
  game.waitFor("FriendScene/btn_friendsearch");
}

Ref<FriendScene> friendScene() {
  return Engine::getSceneFromStack<FriendScene>();
}

TEST(Friends, FollowARecommendedPlayerAndPlaceThemOnTheBoard) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  enterFriends(game);
  game.shot("friend-board");

  const FriendPart& friends = UserDataWrapper::friendPart();
  const int related = friends.getFriendNum() + friends.getNumFollows();
  game.tap("btn_friendsearch");
  game.waitFor("FriendListDialog/list");
  game.shot("friend-recommended");
  game.tap("FriendListDialog/btn_request");
  game.tapText("Confirm");
  // Some readers say yes at once, the others later.
  game.waitUntil("the request", [&] { return friends.getFriendNum() + friends.getNumFollows() == related + 1; });
  ASSERT_GT(friends.getNewFriendList().size(), 0);
  game.tap("FriendListDialog/btn_back");
  game.waitUntilGone("FriendListDialog");

  const Ref<FriendBoardUI> board = friendScene()->board();
  ASSERT_FALSE(board->playerAt(1));
  game.tap(*board->buttonAt(1));
  game.waitFor("FriendListDialog/list");
  game.shot("friend-place");
  game.tap("FriendListDialog/row");
  game.tapText("Confirm");
  game.waitUntilGone("FriendListDialog");
  ASSERT_TRUE(board->playerAt(1));
  EXPECT_EQ(UserDataWrapper::friendPart().getFriendData(board->playerAt(1)->encodedUid)->boardIndex, 1);
  game.shot("friend-placed");
}

}  // namespace
}  // namespace vyx
