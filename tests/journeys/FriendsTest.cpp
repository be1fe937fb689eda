#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/BoardDrags.h"
#include "journeys/ListRows.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/VyxServletConstants.h"
#include "scene/friend/FriendBoardUI.h"
#include "scene/friend/FriendListDialog.h"
#include "scene/friend/FriendScene.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ImageUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

/// Opens the friends page by its route, as the lower bar does.
void enterFriends(Game& game) {
  Navigator::get().toFriend();
  game.waitFor("FriendScene/btn_friendsearch");
}

Ref<FriendScene> friendScene() {
  return Engine::getSceneFromStack<FriendScene>();
}

std::int32_t uidOf(Game& game) {
  return game.account()->uid;
}

/// Readers of the cast who are not yet related to the player.
std::vector<std::int32_t> strangers(Game& game, int count) {
  std::vector<std::int32_t> found;
  for (const std::int32_t other : game.server->cast.members()) {
    if (static_cast<int>(found.size()) == count) break;
    if (game.server->follows.state(uidOf(game), other) == UserProfileData::FOLLOWSTATE_NONE) found.push_back(other);
  }
  return found;
}

/// Makes the player's friends exactly `count` of the cast.
void befriend(Game& game, int count) {
  for (const std::int32_t other : game.server->follows.friends(uidOf(game)))
    game.server->follows.cut(uidOf(game), other);
  for (const std::int32_t other : strangers(game, count)) {
    game.server->follows.follow(uidOf(game), other, 0);
    game.server->follows.follow(other, uidOf(game), 0);
  }
}

/// The friend on the slot, placed there on the server as an earlier visit left it, the two having fought side by side
/// until their bond reached `level`.
void placeOnServer(Game& game, std::int32_t friendUid, std::int32_t slot, std::int32_t level) {
  auto cell = make<BoardData>();
  cell->encodedUid = server::publicIdOf(friendUid);
  cell->boardIndex = slot;
  game.server->accounts.save(uidOf(game), RecordList<BoardData>{cell}, server::Cast::FRIEND_BOARD);
  const std::array<std::int32_t, 1> party{friendUid};
  while (server::bondLevel(server::playsWith(*game.server, uidOf(game), friendUid)) < level) {
    server::recordParty(*game.server, uidOf(game), party, TimeZoneUtil::epochMillisToOffsetSecs());
  }
}

/// Ends a run of `playEarlier` as a kill does: no screen closes and nothing more is written.
[[noreturn]] void killTheGame() {
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void placeFirstUnplaced(Game& game, int slot) {
  game.tap(*friendScene()->board()->buttonAt(slot));
  game.waitFor("FriendListDialog/list");
  game.tap("FriendListDialog/row");
  game.tapText("Confirm");
  game.waitUntilGone("FriendListDialog");
}

TEST(Friends, FollowARecommendedPlayerAndPlaceThemOnTheBoard) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 1);
  enterFriends(game);
  game.shot("friend-board");

  const FriendPart& friends = UserDataWrapper::friendPart();
  const int related = friends.getFriendNum() + friends.getNumFollows();
  game.tap("btn_friendsearch");
  game.waitFor("FriendListDialog/list/btn_request");
  // Found by a player: the scroll bar lay on the rows' right edge.
  EXPECT_EQ(rowsUnderTheBar(game, "FriendListDialog/list").size(), 0);
  game.shot("friend-recommended");
  game.tap("FriendListDialog/btn_request");
  game.tapText("Confirm");
  // Some readers say yes at once, the others later.
  game.waitUntil("the request", [&] { return friends.getFriendNum() + friends.getNumFollows() == related + 1; });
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
  EXPECT_EQ(friends.getFriendData(board->playerAt(1)->encodedUid)->boardIndex, 1);
  game.shot("friend-placed");

  // The board is on the server from the placing on, so that a game killed here loses nothing; the close, with nothing
  // more to save, sends it no second time.
  const std::int32_t placed = board->playerAt(1)->encodedUid;
  game.waitUntil("the saved board", [&] {
    const Value saved = game.server->accounts.load(uidOf(game), server::Cast::FRIEND_BOARD);
    if (!saved.isObjectArray()) return false;
    for (const Ref<BoardData>& cell : saved.records<BoardData>()) {
      if (cell && cell->encodedUid == placed) return cell->boardIndex == 1;
    }
    return false;
  });
  EXPECT_EQ(game.server.count(Requests::PACKET_SAVE_BOARD), 1);
  Navigator::get().toGuild();
  game.waitFor("GuildListDialog/list");
  EXPECT_EQ(game.server.count(Requests::PACKET_SAVE_BOARD), 1);
}

// Found in play: the scale button shrank the board towards the top left corner of its window, where it ran out of
// sight, in place of about the window's middle, where the player looks. The guild's board shares the window.
TEST(Friends, TheBoardZoomsOutAndBackAboutTheMiddleOfItsWindow) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  enterFriends(game);
  const Ref<FriendBoardUI> board = friendScene()->board();
  game.waitUntil("the board", [&board] { return board->buttonAt(8) && board->buttonAt(0)->stage(); });
  settle(game);
  const Rect window = game.find("FriendScene/scalableScrollContainer")->getBounds(nullptr);
  const auto middle = [&board] { return board->buttonAt(0)->getBounds(nullptr).center(); };
  // The player's own slot stands near the window's middle, and its distance from there follows the scale.
  const Point centre = window.center(), before = middle();
  EXPECT_LT((before - centre).length(), 40);
  for (const double scale : {0.5, 1.0}) {
    game.tap("FriendScene/btn_change");
    game.wait(0.5);
    const Point expected = centre + (before - centre) * scale;
    EXPECT_NEAR(middle().x, expected.x, 1) << scale;
    EXPECT_NEAR(middle().y, expected.y, 1) << scale;
  }
}

// Found in play: one drag threw the board out of its window, and it stayed away until the screen was left.
TEST(Friends, TheBoardStaysInSightWhereverItIsDraggedAtBothScales) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  enterFriends(game);
  const Ref<FriendBoardUI> board = friendScene()->board();
  game.waitUntil("the board", [&board] { return board->buttonAt(8) && board->buttonAt(0)->stage(); });
  settle(game);
  dragTheBoardEveryWay(game, *board, "FriendScene", "first scale");
  game.tap("FriendScene/btn_change");
  game.wait(0.5);
  dragTheBoardEveryWay(game, *board, "FriendScene", "zoomed out");
}

/// The bond and plays that the set-on-board row shows for the only friend not yet placed.
std::pair<std::string, std::string> bondOfTheNewFriend(Game& game) {
  game.tap(*friendScene()->board()->buttonAt(1));
  game.waitFor("FriendListDialog/list/infoSprite");
  const auto text = [&](const char* name) {
    return game.find(std::string("FriendListDialog/list/infoSprite/") + name).as<ColorTextField>()->text();
  };
  std::pair<std::string, std::string> shown{text("friendLevel"), text("playnum")};
  game.tap("FriendListDialog/btn_back");
  game.waitUntilGone("FriendListDialog");
  return shown;
}

TEST(Friends, ANewFriendKeepsTheBondItShowedAtTheAcceptOnceTheServerKnowsTheirCell) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 0);
  const std::int32_t other = strangers(game, 1).front();
  game.server->follows.follow(other, uidOf(game), 0);
  enterFriends(game);
  game.tap("btn_pending");
  game.waitFor("FriendListDialog/btn_approve");
  game.tap("FriendListDialog/btn_approve");
  game.tapText("Confirm");
  game.waitUntil("the accept", [] { return UserDataWrapper::friendPart().getFriendNum() == 1; });
  game.tap("FriendListDialog/btn_back");
  game.waitUntilGone("FriendListDialog");

  // Until the next visit the client holds no cell for the friend; from then on the server's cell, of two who have
  // not yet fought side by side, must read the same.
  const std::pair<std::string, std::string> none{"0", "0"};
  EXPECT_EQ(bondOfTheNewFriend(game), none);
  Navigator::get().toGuild();
  game.waitFor("GuildListDialog/list");
  enterFriends(game);
  ASSERT_TRUE(UserDataWrapper::friendPart().getFriendData(server::publicIdOf(other)));
  EXPECT_EQ(bondOfTheNewFriend(game), none);
}

/// With sides [3, 5, 7] and no spare room, placing a friend grows the board once the friends no longer fit.
void placeAmong(int friendCount, int sideAfter) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, friendCount);
  GameSetting::rule()->friendsBoardElementNumMap = ByteList{3, 5, 7};
  GameSetting::rule()->friendBoardLvupSpace = 0;
  enterFriends(game);
  const Ref<FriendBoardUI> board = friendScene()->board();
  ASSERT_EQ(board->boardSize(), 9);
  placeFirstUnplaced(game, 1);
  if (sideAfter > 3) {
    game.waitForText("Your friend board has grown!");
    game.tap("MessageDialog/btn0");
  }
  game.waitUntil("the board", [&] { return board->side() == sideAfter && board->buttonAt(board->boardSize() - 1); });
  EXPECT_EQ(board->boardSize(), sideAfter * sideAfter);
  EXPECT_EQ(UserDataWrapper::friendPart().friendBoardLevel, sideAfter > 3 ? 1 : 0);
  EXPECT_TRUE(board->playerAt(1));
}

TEST(Friends, PlacingASeventhFriendKeepsTheBoard) {
  placeAmong(7, 3);
}

TEST(Friends, PlacingAnEighthFriendGrowsTheBoardToTwentyFiveSlots) {
  placeAmong(8, 5);
}

TEST(Friends, AVisitThatChangesNothingStillSavesTheBoard) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 2);
  enterFriends(game);
  Navigator::get().toGuild();
  game.waitUntil("the saved board", [&game] { return game.server.count(Requests::PACKET_SAVE_BOARD) == 1; });
}

TEST(Friends, ALevelThatRoseSinceTheLastVisitIsMarkedAfterARestart) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 2);
  const std::int32_t risen = game.server->follows.friends(uidOf(game)).front();
  placeOnServer(game, risen, 1, 2);
  enterFriends(game);
  EXPECT_FALSE(DisplayTreeUtil::get(*friendScene()->board()->buttonAt(1), "lvup")->visible());
  Navigator::get().toGuild();
  game.waitFor("GuildScene");

  // The device's record is all that the next start knows of the last visit.
  DataStorage::getLocalData()->friendData = RecordList<BoardData>::makeEmpty();
  DataStorage::loadLocalData();
  placeOnServer(game, risen, 1, 3);
  enterFriends(game);
  const Ref<ContainerButton> slot = friendScene()->board()->buttonAt(1);
  EXPECT_EQ(friendScene()->board()->playerAt(1)->encodedUid, server::publicIdOf(risen));
  EXPECT_TRUE(DisplayTreeUtil::get(*slot, "lvup")->visible());
  EXPECT_FALSE(DisplayTreeUtil::get(*slot, "lvdown")->visible());
}

// A game killed on the friend screen counts as a close: a mark once shown is not shown again after the restart.
TEST(Friends, AMarkSeenBeforeAKillIsNotShownAgain) {
  const World world;
  const auto risenFriend = [](Game& game, std::int32_t level) {
    befriend(game, 2);
    const std::int32_t risen = game.server->follows.friends(uidOf(game)).front();
    placeOnServer(game, risen, 1, level);
  };
  const auto lvupOnTheFirstSlot = [] {
    return DisplayTreeUtil::get(*friendScene()->board()->buttonAt(1), "lvup")->visible();
  };
  playEarlier(world, [&](Game& game) {
    game.seed(savedAt(NoticeFlagData::PROGRESS_MAX));
    game.logIn();
    risenFriend(game, 2);
    enterFriends(game);
    Navigator::get().toGuild();
    game.waitFor("GuildScene");
    risenFriend(game, 3);
    enterFriends(game);
    EXPECT_TRUE(lvupOnTheFirstSlot());
    // A placing in the same visit keeps the marks as they were, also where it grows the board anew.
    GameSetting::rule()->friendsBoardElementNumMap = ByteList{3, 5, 7};
    GameSetting::rule()->friendBoardLvupSpace = 6;
    placeFirstUnplaced(game, 2);
    game.waitForText("Your friend board has grown!");
    game.tap("MessageDialog/btn0");
    const Ref<FriendBoardUI> board = friendScene()->board();
    game.waitUntil("the grown board", [&] { return board->side() == 5 && board->buttonAt(board->boardSize() - 1); });
    EXPECT_TRUE(lvupOnTheFirstSlot());
    game.wait(0.5);
    killTheGame();
  });
  Game game{world};
  game.logIn();
  risenFriend(game, 3);
  enterFriends(game);
  EXPECT_EQ(friendScene()->board()->playerAt(1)->encodedUid,
            server::publicIdOf(game.server->follows.friends(uidOf(game)).front()));
  EXPECT_FALSE(lvupOnTheFirstSlot());
}

TEST(Friends, ACancelledRequestKeepsItsRowWhichOffersTheRequestAgain) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 0);
  const std::int32_t other = strangers(game, 2).back();
  game.server->follows.follow(uidOf(game), other, 0);
  enterFriends(game);
  game.tap("btn_applying");
  game.waitFor("FriendListDialog/btn_request_cancel");
  game.tap("FriendListDialog/btn_request_cancel");
  game.tapText("Confirm");
  game.waitUntil("the cancel", [] { return UserDataWrapper::friendPart().getNumFollows() == 0; });
  const auto dialog = friendScene()->friendListDialog;
  EXPECT_EQ(dialog->shownList().size(), 1);
  game.waitFor("FriendListDialog/btn_request");
  EXPECT_FALSE(game.find("FriendListDialog/btn_request_cancel"));
  EXPECT_FALSE(game.server->follows.follows(uidOf(game), other));
}

/// A request on a list that the other player answered after the list came up: the change the row offers would now do
/// something else (a withdrawal ends the friendship, an approval sends a request of the player's own), so nothing is
/// sent, the row and the profile show the new state and the player is told so, never asked about another change.
struct AnsweredMeanwhile {
  const char* from;
  bool viaProfile;
  bool sent;  ///< The player's own request, which the other accepts; else one received, which the other withdraws.
};

class RequestAnsweredMeanwhile : public testing::TestWithParam<AnsweredMeanwhile> {};

TEST_P(RequestAnsweredMeanwhile, TellsOfTheNewStateAndSendsNothing) {
  const AnsweredMeanwhile& story = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 0);
  const std::int32_t me = uidOf(game);
  // The one row of its list.
  for (const std::int32_t member : game.server->cast.members()) game.server->follows.cut(me, member);
  const std::int32_t other = strangers(game, 2).back();
  if (story.sent) {
    game.server->follows.follow(me, other, 0);
  } else {
    game.server->follows.follow(other, me, 0);
  }
  enterFriends(game);
  const std::string button = story.sent ? "btn_request_cancel" : "btn_approve";
  game.tap(story.sent ? "btn_applying" : "btn_pending");
  game.waitFor("FriendListDialog/" + button);
  std::string prefix = "FriendListDialog/";
  if (story.viaProfile) {
    game.tap("FriendListDialog/row");
    prefix = "UserProfileDialog2/";
  }
  game.waitFor(prefix + button);
  if (story.sent) {
    game.server->follows.follow(other, me, 0);
  } else {
    game.server->follows.cut(other, me);
  }
  int follows = 0;
  game.server.rewrite(Requests::GENERAL_REQUEST_FOLLOW, [&follows](server::Answer&) { ++follows; });
  game.tap(prefix + button);
  game.tapText("Confirm");
  const std::string name = server::loadPlayer(*game.server, other)->playerName;
  game.waitForText(story.sent ? name + " has accepted your request\nmeanwhile: you are friends now."
                              : name + " has withdrawn the request\nmeanwhile.");
  EXPECT_FALSE(game.sees("from your friends?"));
  game.shot(std::string("friend-answered-meanwhile-") + story.from);
  game.tapText("OK");
  game.waitUntilGone("MessageDialog");
  game.wait(2);
  EXPECT_EQ(follows, 0);
  EXPECT_EQ(game.server->follows.follows(me, other), story.sent);
  EXPECT_EQ(UserDataWrapper::friendPart().isFriend(server::publicIdOf(other)), story.sent);
  EXPECT_EQ(UserDataWrapper::friendPart().getNumFollows(), 0);
  EXPECT_FALSE(game.find(prefix + button));
  if (story.viaProfile) {
    EXPECT_EQ(static_cast<bool>(game.find(prefix + "btn_remove")), story.sent);
    EXPECT_EQ(static_cast<bool>(game.find(prefix + "btn_request")), !story.sent);
  } else if (!story.sent) {
    EXPECT_TRUE(game.find(prefix + "btn_request"));
  }
}

INSTANTIATE_TEST_SUITE_P(Friends, RequestAnsweredMeanwhile,
                         testing::Values(AnsweredMeanwhile{"AWithdrawalOnTheRow", false, true},
                                         AnsweredMeanwhile{"AWithdrawalOnTheProfile", true, true},
                                         AnsweredMeanwhile{"AnApprovalOnTheRow", false, false},
                                         AnsweredMeanwhile{"AnApprovalOnTheProfile", true, false}),
                         [](const auto& info) { return std::string(info.param.from); });

TEST(Friends, BoardIconsSurviveTheRepackOfASearch) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 1);
  placeOnServer(game, game.server->follows.friends(uidOf(game)).front(), 1, 1);
  enterFriends(game);
  const Ref<ContainerButton> slot = friendScene()->board()->buttonAt(1);
  const Ref<Bitmap> before = ImageUtil::copyAsBitmapData(*slot);
  const int packs = friendScene()->iconAtlas()->packs();

  game.tap("btn_friendsearch");
  game.waitFor("FriendListDialog/list");
  game.tap("FriendListDialog/btn_tab1/toggle_btn");
  game.waitFor("FriendSearchDialog/textInput");
  game.tap("FriendSearchDialog/textInput");
  // A name to search for has 15 characters at most.
  const auto input = game.find("FriendSearchDialog/textInput").as<TextInput>();
  game.type(std::string(17, 'a'));
  EXPECT_EQ(input->text(), std::string(15, 'a'));
  input->setText("");
  game.type("a");
  game.tap("FriendSearchDialog/btn_search");
  game.waitUntilGone("FriendSearchDialog");
  game.waitFor("FriendListDialog/list");
  EXPECT_GT(friendScene()->iconAtlas()->packs(), packs);
  const Ref<Bitmap> after = ImageUtil::copyAsBitmapData(*slot);
  ASSERT_EQ(after->width(), before->width());
  EXPECT_TRUE(std::ranges::equal(after->pixels(), before->pixels()));
}

/// The profile of a player shows the buttons of the follow state, and follows a change made from it: the dialog shows
/// the friend model's own record, which the change updates.
TEST(Friends, AProfileShowsTheButtonsOfItsFollowStateAndFollowsACancel) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 1);
  const std::int32_t other = strangers(game, 1).front();
  game.server->follows.follow(uidOf(game), other, 0);
  enterFriends(game);
  const auto shown = [&game](std::string_view name) {
    const Ref<DisplayObject> found = game.find(std::string("UserProfileDialog2/") + std::string(name));
    return found && found->visible();
  };

  game.tap("btn_applying");
  game.waitFor("FriendListDialog/row");
  game.tap("FriendListDialog/row");
  game.waitFor("UserProfileDialog2/btn_request_cancel");
  EXPECT_EQ(friendScene()->userProfileDialog->profileType(), UserProfileDialog2::TYPE_OTHER);
  EXPECT_TRUE(shown("label_requestTime"));
  for (const char* hidden : {"btn_request", "btn_approve", "btn_reject", "btn_remove"}) EXPECT_FALSE(shown(hidden));
  game.shot("profile-request-sent");

  game.tap("UserProfileDialog2/btn_request_cancel");
  game.tapText("Confirm");
  game.waitFor("UserProfileDialog2/btn_request");
  EXPECT_FALSE(shown("btn_request_cancel"));
  EXPECT_FALSE(shown("label_requestTime"));
  EXPECT_FALSE(game.server->follows.follows(uidOf(game), other));
  game.tap("UserProfileDialog2/btn_close");
  game.waitUntilGone("UserProfileDialog2");

  // A friend opened without a board slot gets the other layout, which offers the removal.
  const Ref<UserProfileData> mate = UserDataWrapper::friendPart().getFriendList()[0];
  Navigator::get().showUserProfile(mate, friendScene()->itemHandler());
  game.waitFor("UserProfileDialog2/btn_remove");
  EXPECT_FALSE(shown("btn_request"));
  EXPECT_FALSE(shown("label_requestTime"));
}

/// A friend found by id and removed from the profile that the row opens is offered the request again on that row: the
/// search answer's record of the friend follows the change made on the friend model's own.
TEST(Friends, AFriendRemovedFromTheProfileOfASearchRowIsOfferedTheRequestThere) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 1);
  const std::int32_t mate = game.server->follows.friends(uidOf(game)).front();
  enterFriends(game);
  game.tap("btn_friendsearch");
  game.waitFor("FriendListDialog/list");
  game.tap("FriendListDialog/btn_tab2/toggle_btn");
  game.waitFor("FriendSearchDialog/textInput");
  game.tap("FriendSearchDialog/textInput");
  game.type(std::to_string(server::publicIdOf(mate)));
  game.tap("FriendSearchDialog/btn_search");
  game.waitUntilGone("FriendSearchDialog");
  game.waitFor("FriendListDialog/row");
  game.tap("FriendListDialog/row");
  game.waitFor("UserProfileDialog2/btn_remove");
  game.tap("UserProfileDialog2/btn_remove");
  game.tapText("Confirm");
  game.waitFor("UserProfileDialog2/btn_request");
  game.tap("UserProfileDialog2/btn_close");
  game.waitUntilGone("UserProfileDialog2");
  game.waitFor("FriendListDialog/btn_request");
  EXPECT_EQ(friendScene()->friendListDialog->shownList()[0]->followState, UserProfileData::FOLLOWSTATE_NONE);
  EXPECT_FALSE(game.server->follows.follows(uidOf(game), mate));
}

/// The friend button counts the requests that wait from the login on, before the friend screen has loaded them.
TEST(Friends, TheFriendButtonCountsTheRequestsThatWaitAtTheLogin) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  for (const std::int32_t other : strangers(game, 2)) game.server->follows.follow(other, uidOf(game), 0);
  game.logIn();
  const std::string waiting = std::to_string(game.server->follows.requestsReceived(uidOf(game)).size());
  game.waitUntil("the friend button's badge", [&game] {
    const Ref<DisplayObject> badge = game.find("ResidentMenuUI/btn_friend/notice");
    return badge && badge->visible();
  });
  EXPECT_EQ(game.find("ResidentMenuUI/btn_friend/notice/num_text").as<ColorTextField>()->text(), waiting);
}

/// A request made while the player is elsewhere reaches the friend button at the next page the player opens, and
/// the friend page then lists it.
TEST(Friends, ARequestThatComesAfterTheLoginIsCountedAtTheNextPage) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  const std::int32_t asker = strangers(game, 1).front();
  game.server->follows.follow(asker, uidOf(game), 0);
  const std::string waiting = std::to_string(game.server->follows.requestsReceived(uidOf(game)).size());
  goToTheWorld(game);
  game.waitUntil("the friend button's count of the new request", [&game, &waiting] {
    const Ref<DisplayObject> badge = game.find("ResidentMenuUI/btn_friend/notice");
    return badge && badge->visible() &&
           game.find("ResidentMenuUI/btn_friend/notice/num_text").as<ColorTextField>()->text() == waiting;
  });
  enterFriends(game);
  game.waitUntil("the new request among the received", [&game, asker] {
    const Ref<UserProfileData> profile = UserDataWrapper::friendPart().getProfile(server::publicIdOf(asker));
    return profile && profile->followState == UserProfileData::FOLLOWSTATE_FOLLOWER;
  });
}

/// A dialog that was closing when another scene came over it still leaves the stack, and does not lie there unseen,
/// holding every touch of the screen below.
TEST(Friends, AListClosedUnderAnotherSceneStillLeaves) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.logIn();
  befriend(game, 1);
  enterFriends(game);
  game.tap("btn_applying");
  game.waitFor("FriendListDialog/btn_back");
  friendScene()->friendListDialog->processCloseDialog();
  Navigator::get().showUserProfile(UserDataWrapper::wrapper().getMyUserProfileData());
  game.waitFor("UserProfileDialog2/btn_close");
  EXPECT_FALSE(Engine::containsSceneStack<FriendListDialog>());
  game.tap("UserProfileDialog2/btn_close");
  game.waitUntilGone("UserProfileDialog2");
  game.tap("btn_pending");
  game.waitFor("FriendListDialog/btn_back");
}

/// A slot tapped while the panel of the last one fades out has its panel shown, not faded away with the last.
TEST(Friends, APanelAskedForWhileTheLastFadesOutStays) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.server.rewrite(VyxServletConstants::GENERAL_ENTER_HOME, [](server::Answer& answer) {
    answer.extras.emplace_back("m_balloon:shop:Book festival!\nTwo days only");
  });
  game.logIn();
  befriend(game, 1);
  placeOnServer(game, game.server->follows.friends(uidOf(game)).front(), 1, 1);
  enterFriends(game);
  const Ref<FriendScene> scene = friendScene();
  const Ref<UserProfileData> mate = scene->board()->playerAt(1);
  ASSERT_TRUE(mate);
  scene->changeFriendInfo(mate, 1);
  game.waitFor("FriendScene/btn_profile");
  scene->visibleFriendInfo(false);
  scene->changeFriendInfo(mate, 1);
  game.wait(1);
  game.waitFor("FriendScene/btn_profile");
  // Found by a player: the shop balloon stood over the panel's lower edge, and with two lines over its figures.
  EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", "FriendScene/infoSprite"));
}

}  // namespace
}  // namespace vyx
