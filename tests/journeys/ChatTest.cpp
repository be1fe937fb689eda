#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <functional>

#include "base/TimeZoneUtil.h"
#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/ListRows.h"
#include "net/HttpConnector.h"
#include "platform/controls/list/GroupedList.h"
#include "platform/controls/list/List.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/friend/FriendBoardUI.h"
#include "scene/friend/FriendScene.h"
#include "server/Players.h"
#include "server/Request.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/Navigator.h"
#include "ui/chat/ChatAddressListDialog.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/ChatMessageListDialog.h"
#include "ui/chat/InputPanel.h"

namespace vyx {
namespace {

ChatManager& chat() {
  return ChatManager::instance();
}

ChatMessageListDialog& thread() {
  return *chat().threadDialog().as<ChatMessageListDialog>();
}

void openChat(Game& game) {
  game.tap("ResidentMenuUI/btn_chat");
  game.waitFor("ChatAddressListDialog/btn_close");
  settle(game);
}

/// The list of a page of the address list, once it is in view.
Ref<VirtualList> page(Game& game, int index) {
  const auto pager = DisplayTreeUtil::get<List>(*chat().addressListDialog(), "list");
  Ref<VirtualList> found;
  game.waitUntil("the page", [&] {
    for (const auto& renderer : pager->renderers()) {
      if (renderer->index() != index) continue;
      found = DisplayTreeUtil::find<VirtualList>(*renderer, "");
      if (!found && renderer->numChildren() > 0) found = renderer->getChildAt(0).as<VirtualList>();
    }
    return found && !found->renderers().empty();
  });
  return found;
}

/// Opens the conversation of the first recent chat, a friend's, and waits for its newest page.
void openFirstRecentChat(Game& game) {
  game.tap("ChatAddressListDialog/btn_recent");
  settle(game);
  EXPECT_EQ(chat().addressListDialog().as<ChatAddressListDialog>()->currentState(),
            ChatAddressListDialog::RECENT_CHAT_LIST);
  game.shot("chat-recent");
  const Ref<VirtualList> recent = page(game, ChatAddressListDialog::RECENT_CHAT_LIST);
  game.tap(*DisplayTreeUtil::get(*recent->renderers().front(), "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_remark");
  settle(game);
}

const LocalMessageData* lastShown(ChatMessageListDialog& dialog) {
  const auto rows = dialog.list()->renderers();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (const auto* message = (*row)->data().get<LocalMessageData>()) return message;
  }
  return nullptr;
}

void write(Game& game, const std::string& text, const std::string& shot = {}) {
  game.tap("ChatMessageListDialog/btn_remark");
  game.waitUntil("the field", [] { return thread().inputPanel()->textInput().hasFocus(); });
  game.type(text);
  if (!shot.empty()) game.shot(shot);
  game.tap("ChatMessageListDialog/btn_send");
}

// Found by a player on other lists: their scroll bar lay on the rows' right edge. Here it shows while the rows move.
TEST(Chat, TheAddressListsScrollBarStandsClearOfItsRows) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  const Ref<VirtualList> addresses = page(game, ChatAddressListDialog::ADDRESS_LIST);
  game.press(Point(320, 800));
  for (int step = 1; step <= 6; ++step) {
    game.wait(0.03);
    game.moveTo(Point(320, 800 - step * 40));
  }
  EXPECT_EQ(rowsUnderTheBar(addresses).size(), 0);
  game.lift(Point(320, 560));
  settle(game);
}

TEST(Chat, TalksWithAFriendAndFindsTheTalkAgainAfterARestart) {
  World world;
  playEarlier(world, [](Game& game) {
    game.seed(savedAt(NoticeFlagData::PROGRESS_MAX));
    logInAtHome(game);
    openChat(game);
    game.shot("chat-addresses");
    openFirstRecentChat(game);
    ChatMessageListDialog& dialog = thread();
    const Ref<AddressData> partner = chat().currentAddress();
    ASSERT_GE(partner->messageCount(), 50);
    // It opens at its newest line, under the date of that line.
    EXPECT_EQ(lastShown(dialog)->seq, partner->getNewestSeq());
    EXPECT_NE(dialog.list()->renderers().front()->data().get<std::string>(), nullptr);
    game.shot("chat-thread");

    // A pull at the top brings the next older page above, and what was on top stays in view.
    dialog.list()->setVerticalScrollPosition(0);
    settle(game);
    const ListItem top = dialog.list()->renderers().at(1)->data();
    const int held = partner->messageCount();
    game.drag(Point(320, 300), Point(320, 700));
    game.waitUntil("the older page", [&] { return partner->messageCount() > held && !chat().inGetMessages(); });
    settle(game);
    EXPECT_EQ(partner->messageCount(), held + 50);
    EXPECT_FALSE(dialog.list()->isTopPullViewActive());
    ASSERT_TRUE(dialog.list()->itemToItemRenderer(top));
    EXPECT_GT(dialog.list()->verticalScrollPosition(), 2000);
    dialog.list()->scrollToDisplayIndex(static_cast<int>(partner->getMessages().groups.size()) - 1,
                                        static_cast<int>(partner->getMessages().groups.back().children.size()) - 1);
    settle(game);

    const int unread = chat().getNumAllNotice();
    write(game, "  See you at the library  ", "chat-write");
    // Only the server's echo puts it in the thread.
    game.waitUntil("the echo", [&] { return lastShown(dialog)->message == "See you at the library"; });
    EXPECT_EQ(lastShown(dialog)->sender, UserDataWrapper::data()->encodedUid);
    EXPECT_EQ(chat().getNumAllNotice(), unread);
    game.shot("chat-sent");
  });

  Game game{world};
  logInAtHome(game);
  openChat(game);
  openFirstRecentChat(game);
  EXPECT_EQ(lastShown(thread())->message, "See you at the library");
}

/// A recent chat's thread loads when it is first opened: until then its row says how to read it, then it shows the
/// newest line and its time.
TEST(Chat, ARecentChatSaysHowToReadItUntilItsThreadHasLoadedThenItsNewestLineAndTime) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  game.tap("ChatAddressListDialog/btn_recent");
  settle(game);
  const auto firstRow = [&game](const std::string& field) {
    const Ref<VirtualList> recent = page(game, ChatAddressListDialog::RECENT_CHAT_LIST);
    return DisplayTreeUtil::get<ColorTextField>(*recent->renderers().front(), field)->text();
  };
  EXPECT_EQ(firstRow("log"), "Tap to read your talk");
  EXPECT_EQ(firstRow("time"), "");
  game.shot("chat-recent-unread");

  openFirstRecentChat(game);
  const Ref<AddressData> partner = chat().currentAddress();
  game.tap("ChatMessageListDialog/btn_back");
  game.waitUntilGone("ChatMessageListDialog");
  settle(game);
  EXPECT_EQ(firstRow("log"), partner->getNewestMessage());
  EXPECT_EQ(firstRow("time"), TimeZoneUtil::getDateHHmm(partner->getNewestMessageSec()));
  game.shot("chat-recent-read");
}

// Found in play: after the server had restarted under a running game, the player came back through the title and
// wrote again; the line was kept by the server but never came into the thread, the player's own nor the others'.
TEST(Chat, AThreadStaysLiveAfterTheServerRestartsAndThePlayerLogsInAgain) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  openFirstRecentChat(game);
  write(game, "Before the break");
  game.waitUntil("the first echo", [] { return lastShown(thread())->message == "Before the break"; });
  game.tap("ChatMessageListDialog/btn_back");
  game.tap("ChatAddressListDialog/btn_close");
  settle(game);

  game.server.stop();
  game.server.start();
  // The first request after the restart finds no session and leads back to the title.
  game.expectWarning("error response");
  game.tap("ResidentMenuUI/btn_friend");
  game.waitFor("TitleScene");
  logInAtHome(game);
  openChat(game);
  openFirstRecentChat(game);
  write(game, "After the break");
  game.waitUntil("the echo after the restart", [] { return lastShown(thread())->message == "After the break"; });
}

// Found in play: the server restarted while the game lay at home; the first thread the player then opened met the
// closed session and led to the title. After the next login every thread stood blank under the loading mark, until
// the time-out asked to try again or go back to the title.
TEST(Chat, AThreadFirstOpenedAsTheServerRestartedOpensAtTheNextLogin) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  // The chat's first opening loads the friends again; here it is the thread that meets the restart.
  openChat(game);
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");
  settle(game);
  game.server.stop();
  game.server.start();
  game.expectWarning("error response");
  openChat(game);
  game.tap("ChatAddressListDialog/btn_recent");
  settle(game);
  const Ref<VirtualList> recent = page(game, ChatAddressListDialog::RECENT_CHAT_LIST);
  game.tap(*DisplayTreeUtil::get(*recent->renderers().front(), "btn_chat"));
  game.waitFor("TitleScene");
  logInAtHome(game);
  openChat(game);
  openFirstRecentChat(game);
  write(game, "Back again");
  game.waitUntil("the echo", [] { return lastShown(thread())->message == "Back again"; });
}

/// The unread count of a player who has done `then` at home, in a run of the game before, and at its next start.
template <typename Then>
std::pair<int, int> unreadAcrossARestart(World& world, const std::string& name, Then then) {
  // The earlier run plays in a process of its own: its count comes back through a file.
  const std::string kept = testing::TempDir() + "/" + name;
  playEarlier(world, [&](Game& game) {
    game.seed(savedAt(NoticeFlagData::PROGRESS_MAX));
    logInAtHome(game);
    game.wait(3);
    then(game);
    std::ofstream(kept) << chat().getNumAllNotice();
  });
  int before = -1;
  std::ifstream(kept) >> before;
  Game game{world};
  logInAtHome(game);
  game.wait(3);
  return {before, chat().getNumAllNotice()};
}

TEST(Chat, ANewPlayersUnreadCountIsTheSameBeforeAndAfterARestartAndCountsOnlyTheNewestLines) {
  // A new player's first chat holds a long talk with a friend: its history was read, its last lines were not.
  World world;
  const auto [before, after] = unreadAcrossARestart(world, "unread-before-restart", [](Game&) {});
  EXPECT_GT(before, 0);
  EXPECT_LE(before, 5);
  EXPECT_EQ(after, before);
}

// Found in play: the badge read 4 after joining a guild and 12 at the next start, the guild's talk from before the
// join counted as new. A newcomer's guild thread starts read at the join.
TEST(Chat, JoiningAGuildLeavesTheUnreadCountAsItIsAtTheNextStart) {
  World world;
  const auto [before, after] = unreadAcrossARestart(world, "unread-after-joining", [](Game& game) {
    const std::int32_t gid = game.server->cast.guild().value();
    bool joined = false;
    HttpConnector::main().sendRequest(
        PacketUtil::createWithIntAndObject(VyxServletConstants::PACKET_JOIN_GUILD, gid, Value()),
        bindStatic([&joined](const Value&) { joined = true; }));
    game.waitUntil("the join", [&] { return joined; });
    game.wait(1);
  });
  EXPECT_GE(before, 0);
  EXPECT_EQ(after, before);
}

// A reading room's talk from before the join is not new to its newcomer either: the badge after a join and at the
// next start agree.
TEST(Chat, JoiningAReadingRoomLeavesTheUnreadCountAsItIsAtTheNextStart) {
  World world;
  const auto [before, after] = unreadAcrossARestart(world, "unread-after-joining-a-room", [](Game& game) {
    // Another reader spoke in the room before the player came in.
    constexpr std::int32_t room = 1'000'002;
    const std::int32_t other = game.server->cast.members().front();
    for (const char* text : {"Who knows the capital of Peru?", "Lima, I think."}) {
      const auto line = server::messageFrom(*game.server, other, MessageData::TYPE_CHANNEL_MEMBERS, text, 0);
      line->groupId = room;
      game.server->messages.post(line, room);
    }
    bool joined = false;
    HttpConnector::main().sendRequest(
        PacketUtil::createWithInt(VyxServletConstants::GENERAL_JOIN_CHAT_CHANNEL, {0, room}),
        bindStatic([&joined](const Value&) { joined = true; }));
    game.waitUntil("the join", [&] { return joined; });
    game.wait(1);
  });
  EXPECT_GE(before, 0);
  EXPECT_EQ(after, before);
}

/// The row of that conversation on a page, once it is in view.
Ref<ItemRenderer> rowOf(Game& game, int pageIndex, const Ref<AddressData>& address) {
  const Ref<VirtualList> list = page(game, pageIndex);
  Ref<ItemRenderer> row;
  game.waitUntil("the row", [&] { return (row = list->itemToItemRenderer(ListItem(address))) != nullptr; });
  return row;
}

/// Joins the room listed under `shown` into the slot, from the slot's row: the question, then its result, which
/// `whileTold` sees before it is answered.
void joinRoom(Game& game, const Ref<AddressData>& slot, const std::string& shown, const std::string& shot = {},
              const std::function<void()>& whileTold = {}) {
  game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, slot), "btn"));
  game.waitFor("ChatRoomListDialog/btn_back");
  settle(game);
  if (!shot.empty()) game.shot(shot);
  game.tapText(shown);
  game.waitForText("Join the room \"" + shown + "\"?");
  game.tap("MessageDialog/btn0");
  game.waitForText("You have joined");
  if (whileTold) whileTold();
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("ChatRoomListDialog");
}

/// Leaves the slot's room, named `shown`, from its row.
void leaveRoom(Game& game, const Ref<AddressData>& slot, const std::string& shown) {
  game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, slot), "btn"));
  game.waitForText("Leave the room \"" + shown + "\"?");
  game.tap("MessageDialog/btn0");
  game.waitForText("You have left \"" + shown + "\".");
  game.tap("MessageDialog/btn0");
  settle(game);
}

TEST(Chat, JoinsAReadingRoomIntoTheThirdSlotTalksThereAndLeavesIt) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  const Ref<AddressData> slot = chat().book().getRoom(2);
  // The slot is the room's only once the result has been read.
  joinRoom(game, slot, "Quiz talk", "chat-rooms", [] { EXPECT_LT(UserDataWrapper::wrapper().getChatGuildId(2), 0); });
  const std::int32_t room = UserDataWrapper::wrapper().getChatGuildId(2);
  EXPECT_GT(room, 0);
  EXPECT_EQ(slot->getAddress(), room);
  EXPECT_EQ(slot->getName(), "Quiz talk");
  EXPECT_LT(UserDataWrapper::wrapper().getChatGuildId(0), 0);
  settle(game);

  game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, slot), "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_remark");
  settle(game);
  write(game, "Hello, room!");
  game.waitUntil("the echo", [] { return lastShown(thread()) && lastShown(thread())->message == "Hello, room!"; });
  EXPECT_EQ(lastShown(thread())->groupId, room);
  game.shot("chat-room-thread");

  // Back to the list, which comes back in, and out of the chat.
  game.tap("ChatMessageListDialog/btn_back");
  game.waitUntilGone("ChatMessageListDialog");
  settle(game);
  EXPECT_EQ(DisplayTreeUtil::get(*chat().addressListDialog(), "list")->alpha(), 1);
  EXPECT_EQ(chat().currentTarget(), ChatManager::NONE_TARGET);

  // Leaving frees the slot, and the row stays the third slot's.
  leaveRoom(game, slot, "Quiz talk");
  EXPECT_LT(UserDataWrapper::wrapper().getChatGuildId(2), 0);
  EXPECT_LT(slot->getAddress(), 0);
  EXPECT_EQ(slot->getIndex(), 2);
  EXPECT_EQ(slot->messageCount(), 0);
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");
}

// A room's name comes from the server: every dialog that names it shows it as plain text.
TEST(Chat, AMarkedUpRoomNameIsShownAsPlainTextWhenJoiningAndLeaving) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.server->on(VyxServletConstants::GENERAL_GET_CHAT_ROOM_LIST, [] {
    auto room = make<ChatGuildInfo>();
    room->id = 1'000'002;
    room->name = "@[ff0000]Quiz talk";
    room->desc = "Questions that stumped you.";
    auto rooms = RecordList<ChatGuildInfo>::makeEmpty();
    rooms.push_back(room);
    return Value::array({Value(rooms)});
  });
  logInAtHome(game);
  openChat(game);
  const Ref<AddressData> slot = chat().book().getRoom(2);
  joinRoom(game, slot, "@ [ff0000]Quiz talk");
  settle(game);
  leaveRoom(game, slot, "@ [ff0000]Quiz talk");
  EXPECT_LT(UserDataWrapper::wrapper().getChatGuildId(2), 0);
}

// The thread dialog lives for the whole run: what an opening asks of it must go with that opening.
TEST(Chat, EachOpeningWithUnreadLinesTellsOfThemOnceAndLeavesNothingOnTheDialog) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  const Ref<AddressData> master = chat().book().getOperator();
  std::vector<std::uint32_t> held;
  int unread = 0;
  // Every other opening finds nothing unread, and tells the server nothing.
  for (int round = 1; round <= 4; ++round) {
    if (round % 2 == 1) {
      chat().addNotice(MessageData::TYPE_FRIEND, master->getAddress());
      ++unread;
    }
    game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, master), "btn_chat"));
    game.waitFor("ChatMessageListDialog/btn_back");
    settle(game);
    EXPECT_EQ(game.server.count(VyxServletConstants::GENERAL_CHECKED_MESSAGE), unread) << round;
    game.tap("ChatMessageListDialog/btn_back");
    game.waitUntilGone("ChatMessageListDialog");
    settle(game);
    held.push_back(master->refCount());
  }
  // Openings of the same kind leave the address held as often: nothing piles up.
  EXPECT_EQ(held[2], held[0]);
  EXPECT_EQ(held[3], held[1]);
}

/// Whether the line is one of that reader's: written by them or to them.
bool concerns(const LocalMessageData& message, std::int32_t reader) {
  return message.sender == reader || message.receivers.getOr(0, 0) == reader ||
         message.type != MessageData::TYPE_FRIEND;
}

std::vector<Ref<LocalMessageData>> linesOf(const Ref<AddressData>& address) {
  std::vector<Ref<LocalMessageData>> lines;
  for (const ListGroup& day : address->getMessages().groups) {
    for (const ListItem& line : day.children) lines.emplace_back(&line.as<LocalMessageData>());
  }
  return lines;
}

/// The address list's row of that friend.
Ref<AddressData> friendAddress(std::int32_t encodedUid) {
  for (const ListGroup& group : chat().book().getAddresses().groups) {
    for (const ListItem& item : group.children) {
      const auto* address = item.get<AddressData>();
      if (address && address->isFriend() && address->getAddress() == encodedUid)
        return Ref<AddressData>(&item.as<AddressData>());
    }
  }
  return nullptr;
}

TEST(Chat, AFriendRemovedFromTheChatOverTheFriendScreenLeavesItsBoard) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  Navigator::get().toFriend();
  game.waitFor("FriendScene/btn_friendsearch");
  settle(game);
  const Ref<FriendScene> friends = Engine::getSceneFromStack<FriendScene>();
  const Ref<FriendBoardUI> board = friends->board();
  game.tap(*board->buttonAt(1));
  game.waitFor("FriendListDialog/list");
  game.tap("FriendListDialog/row");
  game.tapText("Confirm");
  game.waitUntilGone("FriendListDialog");
  ASSERT_TRUE(board->playerAt(1));
  const std::int32_t placed = board->playerAt(1)->encodedUid;

  openChat(game);
  const Ref<AddressData> address = friendAddress(placed);
  ASSERT_TRUE(address);
  const auto& groups = chat().book().getAddresses().groups;
  for (std::size_t group = 0; group < groups.size(); ++group) {
    for (std::size_t row = 0; row < groups[group].children.size(); ++row) {
      if (groups[group].children[row].get<AddressData>() != address.get()) continue;
      page(game, ChatAddressListDialog::ADDRESS_LIST)
          .as<GroupedList>()
          ->scrollToDisplayIndex(static_cast<int>(group), static_cast<int>(row));
    }
  }
  settle(game);
  game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, address), "btn"));
  game.waitFor("UserProfileDialog2/btn_remove");

  // A refused change leaves the board alone and still gives the list its touches back.
  bool refuse = true;
  game.server.rewrite(VyxServletConstants::GENERAL_REQUEST_FOLLOW, [&refuse](server::Answer& answer) {
    if (refuse) answer.value = Value::array({Value::ofInt(VyxServletConstants::FAIL_ALREADY_FOLLOW)});
  });
  game.tap("UserProfileDialog2/btn_remove");
  game.tapText("Confirm");
  game.waitFor("MessageDialog/btn0");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
  EXPECT_TRUE(board->playerAt(1));
  EXPECT_FALSE(Engine::isTouchInputLocked());

  refuse = false;
  game.tap("UserProfileDialog2/btn_remove");
  game.tapText("Confirm");
  // The change went through the friend screen, whose board lets the friend go; the chat's list takes touches again.
  game.waitUntil("the emptied slot", [&] { return !board->playerAt(1); });
  EXPECT_FALSE(UserDataWrapper::friendPart().getFriendData(placed));
  game.waitUntil("the unlocked list", [] { return !Engine::isTouchInputLocked(); });
}

/// Away from the friend screen the change goes straight to the server; the friends group under the profile follows it.
TEST(Chat, AFriendRemovedFromTheChatsOwnProfileLeavesTheFriendsGroupWhenTheProfileCloses) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  const auto& groups = chat().book().getAddresses().groups;
  const auto friends = std::ranges::find_if(groups, [](const ListGroup& group) {
    return !group.children.empty() && group.children.front().get<AddressData>()->isFriend();
  });
  ASSERT_NE(friends, groups.end());
  const int count = static_cast<int>(friends->children.size());
  const Ref<AddressData> address(&friends->children.front().as<AddressData>());
  const std::int32_t removed = address->getAddress();
  page(game, ChatAddressListDialog::ADDRESS_LIST)
      .as<GroupedList>()
      ->scrollToDisplayIndex(static_cast<int>(friends - groups.begin()), 0);
  settle(game);
  game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, address), "btn"));
  game.waitFor("UserProfileDialog2/btn_remove");
  game.tap("UserProfileDialog2/btn_remove");
  game.tapText("Confirm");
  game.waitUntil("the removal", [&] { return !UserDataWrapper::friendPart().getFriendData(removed); });
  game.waitUntil("the unlocked profile", [] { return !Engine::isTouchInputLocked(); });
  game.tap("UserProfileDialog2/btn_close");
  game.waitUntilGone("UserProfileDialog2");
  settle(game);
  game.shot("chat-friend-removed");
  EXPECT_FALSE(friendAddress(removed));
  EXPECT_TRUE(game.sees("Friends (" + std::to_string(count - 1) + ")"));
}

/// Another player's answer changes the player's friends while the player is elsewhere: the chat, opened after the
/// next page, lists the friend who accepted and no longer lists the one who left.
TEST(Chat, TheFriendsGroupFollowsWhatTheOtherPlayersDidSinceTheLogin) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  const std::int32_t uid = game.account()->uid;
  const std::vector<std::int32_t> known = game.server->follows.friends(uid);
  ASSERT_FALSE(known.empty());
  const int before = static_cast<int>(known.size());
  std::int32_t asked = 0;
  for (const std::int32_t other : game.server->cast.members()) {
    if (game.server->follows.state(uid, other) == UserProfileData::FOLLOWSTATE_NONE) asked = other;
  }
  ASSERT_GT(asked, 0);

  const auto friendsShown = [&game](int count) {
    openChat(game);
    EXPECT_TRUE(game.sees("Friends (" + std::to_string(count) + ")"));
  };
  // The player's request, and its answer while the player is at home.
  game.server->follows.follow(uid, asked, 0);
  game.server->follows.follow(asked, uid, 0);
  goToTheWorld(game);
  friendsShown(before + 1);
  EXPECT_TRUE(friendAddress(server::publicIdOf(asked)));
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");
  settle(game);

  game.server->follows.cut(known.front(), uid);
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
  friendsShown(before);
  EXPECT_FALSE(friendAddress(server::publicIdOf(known.front())));
  EXPECT_TRUE(friendAddress(server::publicIdOf(asked)));
}

/// The chat's first opening meets the server's restart while it loads the friends: the title comes, and the next login
/// opens the chat and lists the friends.
TEST(Chat, AnOpeningThatMetTheServersRestartOpensAtTheNextLogin) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  game.server.stop();
  game.server.start();
  game.expectWarning("error response");
  game.tap("ResidentMenuUI/btn_chat");
  game.waitFor("TitleScene");
  logInAtHome(game);
  openChat(game);
  const int friends = static_cast<int>(game.server->follows.friends(game.account()->uid).size());
  EXPECT_TRUE(game.sees("Friends (" + std::to_string(friends) + ")"));
  EXPECT_FALSE(Engine::isTouchInputLocked());
}

/// The guild row follows the guild as another player left it since the login: the leader removes the player, and the
/// next opening says so; the guild hall then tells the player of the removal, which the server says only once.
TEST(Chat, TheGuildRowFollowsALeaderWhoRemovedThePlayerSinceTheLogin) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  const std::int32_t uid = game.account()->uid;
  const std::int32_t gid = game.server->cast.guild().value();
  game.server->guilds.join(gid, {.uid = uid});
  const std::string name = game.server->guilds.load(gid)->guildName;
  logInAtHome(game);
  openChat(game);
  EXPECT_TRUE(game.sees(name));
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");
  settle(game);

  const std::int32_t leader = game.server->guilds.members(gid).front().uid;
  const auto kick = PacketUtil::createWithInt(VyxServletConstants::PACKET_KICK_GUILDMEMBER, server::publicIdOf(uid));
  server::Request asLeader{*game.server, leader, *kick, {}};
  game.server->handlerOf(kick->type)(asLeader);
  openChat(game);
  EXPECT_FALSE(game.sees(name));
  EXPECT_TRUE(game.sees(GameSetting::getUIText("%chat.guild.notJoined")));
  game.shot("chat-guild-removed");
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");
  settle(game);

  Navigator::get().toGuild();
  game.waitUntil("the removal told", [&game] { return game.sees("You have been removed"); });
  game.tapText("Close");
  game.waitFor("GuildScene");
  settle(game);
  EXPECT_FALSE(UserDataWrapper::guildPart().isAffiliationGuild());
}

/// The address list knows the player's guild and friends from the login on, before either screen has been opened.
TEST(Chat, KnowsTheGuildAndTheFriendsFromTheLoginOn) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  const std::int32_t uid = game.account()->uid;
  const std::int32_t gid = game.server->cast.guild().value();
  game.server->guilds.join(gid, {.uid = uid});
  logInAtHome(game);
  const int friends = static_cast<int>(game.server->follows.friends(uid).size());
  ASSERT_GT(friends, 0);
  EXPECT_TRUE(UserDataWrapper::guildPart().isAffiliationGuild());
  EXPECT_EQ(UserDataWrapper::friendPart().getFriendNum(), friends);
  openChat(game);
  EXPECT_TRUE(game.sees(game.server->guilds.load(gid)->guildName));
  EXPECT_TRUE(game.sees("Friends (" + std::to_string(friends) + ")"));
}

TEST(Chat, AfterATakeoverInTheSameRunShowsNothingOfTheFirstReader) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto second =
      server::loadPlayer(*game.server, game.server->accounts.findOrCreate(server::Accounts::newDeviceId()));
  second->noticeFlagData->tutorialProgress = NoticeFlagData::PROGRESS_MAX;
  second->doneFirstLogin = true;
  second->playerName = "Wren";
  server::giveStarterDecks(*game.server, *second);
  game.server->accounts.save(second->uid, second);
  const std::string code = game.server->takeoverCodes.issue(second->uid, "owl4ever");

  logInAtHome(game);
  const std::int32_t first = UserDataWrapper::data()->encodedUid;
  openChat(game);
  game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, chat().book().getOperator()),
                                 "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_back");
  settle(game);
  ASSERT_FALSE(linesOf(chat().book().getOperator()).empty());

  Engine::recoverScene();
  game.waitFor("TitleScene/btn_migration");
  game.tap("btn_migration");
  game.tap("codeInput");
  game.type(code);
  game.tap("passInput");
  game.type("owl4ever");
  game.tap("ok");
  game.waitForText("Your account has arrived.");
  game.tap("MessageDialog/btn0");
  game.waitFor("HomeScene");
  closeTheWelcome(game);
  const std::int32_t reader = UserDataWrapper::data()->encodedUid;
  ASSERT_NE(reader, first);

  openChat(game);
  game.tap(*DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, chat().book().getOperator()),
                                 "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_back");
  settle(game);
  const auto lines = linesOf(chat().book().getOperator());
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) EXPECT_EQ(line->receivers.getOr(0, 0), reader) << line->message;
  for (const ListItem& item : chat().getRecentChatCollection().items()) {
    for (const auto& line : linesOf(Ref<AddressData>(&item.as<AddressData>()))) EXPECT_TRUE(concerns(*line, reader));
  }
}

/// A line of another member of the guild, kept and told to the player as the stand-in tells its guild's lines.
void anotherMemberSays(Game& game, std::int32_t gid, const std::string& text) {
  const std::int32_t member = game.server->cast.members().front();
  const auto line = server::messageFrom(*game.server, member, MessageData::TYPE_GUILD_MEMBERS, text,
                                        TimeZoneUtil::epochMillisToOffsetSecs());
  line->groupId = gid;
  const std::int32_t id = game.server->messages.post(line, gid);
  line->seq = IntList{0, 0, static_cast<std::int16_t>(id >> 16), static_cast<std::int16_t>(id & 0xFFFF)};
  auto packet = make<Packet>();
  packet->type = VyxServletConstants::GENERAL_PUSH_PACKET;
  packet->payloadInt = IntList{VyxServletConstants::GENERAL_SEND_MESSAGE};
  packet->payloadObj0 = line;
  game.server->channels.push(game.account()->uid, "ws/messenger", Value(packet));
}

void openTheGuildsThread(Game& game) {
  openChat(game);
  game.tap(
      *DisplayTreeUtil::get(*rowOf(game, ChatAddressListDialog::ADDRESS_LIST, chat().book().getGuild()), "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_remark");
  settle(game);
}

/// At the title, the player joins the cast's guild, whose id it gives, and logs in to its open thread.
std::int32_t joinTheCastsGuildAndOpenItsThread(Game& game) {
  game.expectWarning("saveLocalMessageData");
  game.waitFor("TitleScene");
  const std::int32_t gid = game.server->cast.guild().value();
  game.server->guilds.join(gid, {.uid = game.account()->uid});
  logInAtHome(game);
  openTheGuildsThread(game);
  return gid;
}

bool threadHolds(const Ref<AddressData>& address, const std::string& text) {
  const auto lines = linesOf(address);
  return std::ranges::any_of(lines, [&](const auto& line) { return line->message == text; });
}

// Found in play: after the server went down and came back, the guild's thread took no more live lines, not even the
// player's own, and what others said in the meantime never came; only a new start of the game showed them.
TEST(Chat, AfterTheServerCameBackAndTheReaderLoggedInAgainTheThreadIsLiveAndHoldsWhatWasSaidMeanwhile) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.expectWarning("error response");
  // The guild's newest lines are kept on the device, which the log tells at that level.
  const std::int32_t gid = joinTheCastsGuildAndOpenItsThread(game);
  const Ref<AddressData> guild = chat().book().getGuild();
  write(game, "Before the break");
  game.waitUntil("the echo", [&] { return lastShown(thread())->message == "Before the break"; });

  game.server.stop();
  game.server.start();
  // The old session is gone with the server: the next line ends on the title.
  write(game, "Anyone there?");
  game.waitFor("TitleScene");
  anotherMemberSays(game, gid, "Said while you were away");
  game.wait(1);
  logInAtHome(game);

  // A line said while the chat is closed counts on its badge.
  const int unread = chat().getNumAllNotice();
  anotherMemberSays(game, gid, "Said while you were at home");
  game.waitUntil("the badge", [&] { return chat().getNumAllNotice() == unread + 1; });

  openTheGuildsThread(game);
  EXPECT_TRUE(threadHolds(guild, "Said while you were away"));
  EXPECT_TRUE(threadHolds(guild, "Said while you were at home"));
  EXPECT_EQ(lastShown(thread())->message, "Said while you were at home");
  // The line that never went waits in the field, and goes now.
  game.tap("ChatMessageListDialog/btn_remark");
  game.waitUntil("the field", [] { return thread().inputPanel()->textInput().hasFocus(); });
  EXPECT_EQ(thread().inputPanel()->textInput().text(), "Anyone there?");
  game.tap("ChatMessageListDialog/btn_send");
  game.waitUntil("the echo", [&] { return lastShown(thread())->message == "Anyone there?"; });
  anotherMemberSays(game, gid, "Welcome back");
  game.waitUntil("the other's line", [&] { return lastShown(thread())->message == "Welcome back"; });
  game.shot("chat-live-after-the-servers-return");
}

// Found in play: one tap on Back just after a line was sent did nothing, and a second went back. The field's panel,
// fading out over the thread with its dim layer, still took every touch. Cancel closes the field the same way.
class ThreadBack : public testing::TestWithParam<const char*> {};

TEST_P(ThreadBack, ATapOnBackAsTheFieldFadesGoesBack) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  openFirstRecentChat(game);
  const Point back = game.find("ChatMessageListDialog/btn_back")->getBounds(nullptr).center();
  game.tap("ChatMessageListDialog/btn_remark");
  game.waitUntil("the field", [] { return thread().inputPanel()->textInput().hasFocus(); });
  game.type("See you there");
  game.tap(std::string("ChatMessageListDialog/") + GetParam());
  const Ref<DisplayObject> panel = game.find("ChatMessageListDialog/_ChatInputPanel");
  ASSERT_TRUE(panel && panel->visible()) << "the field has gone before the tap";
  game.tap(back);
  game.waitUntil("the address list", [] { return !Engine::containsSceneStack<ChatMessageListDialog>(); });
  EXPECT_TRUE(game.find("ChatAddressListDialog/btn_close"));
}

INSTANTIATE_TEST_SUITE_P(Chat, ThreadBack, testing::Values("btn_send", "btn_cancel"));

// Found in play: a long last line in the recent chats was drawn smaller than the short ones beside it. A row keeps its
// size and shows as much of a long line as fits, then "...".
struct RecentLine {
  const char* said;
  bool cut;
};
class RecentChatLine : public testing::TestWithParam<RecentLine> {};

TEST_P(RecentChatLine, KeepsTheRowsSizeAndCutsWhatDoesNotFit) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  openFirstRecentChat(game);
  const std::string said = GetParam().said;
  write(game, said);
  game.waitUntil("the echo", [&] { return lastShown(thread())->message == said; });
  game.tap("ChatMessageListDialog/btn_back");
  game.waitUntil("the address list", [] { return !Engine::containsSceneStack<ChatMessageListDialog>(); });
  settle(game);
  const Ref<VirtualList> recent = page(game, ChatAddressListDialog::RECENT_CHAT_LIST);
  const auto log = DisplayTreeUtil::get<ColorTextField>(*recent->renderers().front(), "log");
  game.shot("chat-recent-long-line");
  EXPECT_EQ(log->fittedSize(), log->fontSize()) << log->text();
  EXPECT_LE(log->textBounds().right(), log->width());
  if (!GetParam().cut) {
    EXPECT_EQ(log->text(), said);
    return;
  }
  const std::string& shown = log->text();
  ASSERT_TRUE(shown.ends_with("...")) << shown;
  const std::string start = shown.substr(0, shown.size() - 3);
  EXPECT_TRUE(said.starts_with(start)) << shown;
  // No more is cut than the row needs.
  EXPECT_GT(utf::length16(start), utf::length16(said) / 3) << shown;
}

INSTANTIATE_TEST_SUITE_P(Chat, RecentChatLine,
                         testing::Values(RecentLine{"See you there", false},
                                         RecentLine{"Meet me at the Night Desk after the lantern festival tonight",
                                                    true},
                                         RecentLine{"図書館の夜の受付で明日の朝まで本を読みながら待っています", true}));

// Found in play: a line read as it came into the open thread counted as new again at the next login.
TEST(Chat, ALineReadAsItCameIsNotCountedAsNewAtTheNextLogin) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const std::int32_t gid = joinTheCastsGuildAndOpenItsThread(game);
  for (const char* text : {"Anyone up for a quest?", "I am!"}) {
    anotherMemberSays(game, gid, text);
    game.waitUntil("the line", [&] { return lastShown(thread())->message == text; });
  }
  game.wait(1);
  EXPECT_EQ(chat().getNumNewMessage(MessageData::TYPE_GUILD_MEMBERS, gid), 0);

  Engine::recoverScene();
  game.waitFor("TitleScene");
  logInAtHome(game);
  EXPECT_EQ(chat().getNumNewMessage(MessageData::TYPE_GUILD_MEMBERS, gid), 0);
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

/// The game master's row on the address list, once it is in view.
Ref<ItemRenderer> masterRow(Game& game) {
  return rowOf(game, ChatAddressListDialog::ADDRESS_LIST, chat().book().getOperator());
}

int masterUnread() {
  return chat().getNumNewMessage(MessageData::TYPE_FRIEND, chat().book().getOperator()->getAddress());
}

void readTheMastersThread(Game& game) {
  game.tap(*DisplayTreeUtil::get(*masterRow(game), "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_back");
  settle(game);
  game.tap("ChatMessageListDialog/btn_back");
  game.waitUntilGone("ChatMessageListDialog");
  settle(game);
}

/// A word of the game master that came while the game was closed: kept by the server, pushed to nobody.
void gameMasterWroteMeanwhile(Game& game, const std::string& text) {
  const Ref<UserData> player = server::loadPlayer(*game.server, game.account()->uid);
  const auto message = make<MessageData>();
  message->type = MessageData::TYPE_FRIEND;
  message->sender = chat().book().getOperator()->getAddress();
  message->senderName = "Game Master";
  message->message = text;
  message->receivedSecs = TimeZoneUtil::epochMillisToOffsetSecs();
  message->receivers = IntList{player->encodedUid};
  message->receiverNames = TextList{player->playerName};
  game.server->messages.post(message, player->encodedUid);
}

// Seen in play: after a restart the game master's row kept its badge until the thread was opened a second time.
TEST(Chat, TheGameMastersBadgeGoesAtTheFirstOpeningAfterARestartAndStaysGoneAtTheNextLogin) {
  World world;
  playEarlier(world, [](Game& game) {
    game.seed(savedAt(NoticeFlagData::PROGRESS_MAX));
    logInAtHome(game);
    openChat(game);
    readTheMastersThread(game);
    // Killed: nothing is saved on the way out.
    std::fflush(nullptr);
    _exit(0);
  });
  Game game{world};
  logInAtHome(game);
  gameMasterWroteMeanwhile(game, "While you were away");
  Engine::recoverScene();
  game.waitFor("TitleScene");
  logInAtHome(game);
  openChat(game);
  ASSERT_EQ(masterUnread(), 1);
  EXPECT_TRUE(DisplayTreeUtil::get(*masterRow(game), "notice")->visible());
  readTheMastersThread(game);
  EXPECT_EQ(masterUnread(), 0);
  EXPECT_FALSE(DisplayTreeUtil::get(*masterRow(game), "notice")->visible());
  Engine::recoverScene();
  game.waitFor("TitleScene");
  logInAtHome(game);
  EXPECT_EQ(masterUnread(), 0);
}

// Joining a room leaves the read counts as they are: the rebuilt list brings back no badge of a thread already read.
TEST(Chat, TheGameMastersBadgeStaysGoneAfterAReadingRoomIsJoined) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  ASSERT_EQ(masterUnread(), 1);
  readTheMastersThread(game);
  ASSERT_EQ(masterUnread(), 0);
  joinRoom(game, chat().book().getRoom(0), "Deck builders");
  settle(game);
  EXPECT_EQ(masterUnread(), 0);
  EXPECT_FALSE(DisplayTreeUtil::get(*masterRow(game), "notice")->visible());
  game.shot("chat-master-read-after-join");
}

// Seen in play: the game master's welcome linked to a page that is nowhere, and a tap on it showed nothing.
TEST(Chat, ATapOnTheGameMastersWelcomeOpensTheHelpPage) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  openChat(game);
  game.tap(*DisplayTreeUtil::get(*masterRow(game), "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_back");
  settle(game);
  ASSERT_NE(lastShown(thread()), nullptr);
  EXPECT_EQ(lastShown(thread())->message.find("example"), std::string::npos);
  const auto rows = thread().list()->renderers();
  const auto welcome = std::ranges::find_if(
      rows, [](const Ref<ItemRenderer>& row) { return row->data().get<LocalMessageData>() != nullptr; });
  ASSERT_NE(welcome, rows.end());
  game.tap(*DisplayTreeUtil::get(**welcome, "messageSprite"));
  game.waitFor("WebViewDialog");
  // A page that cannot be loaded closes the dialog again.
  game.wait(2);
  game.shot("chat-master-help");
  EXPECT_NE(game.find("WebViewDialog"), nullptr);
  game.tap("WebViewDialog/close");
  game.waitUntilGone("WebViewDialog");
}

}  // namespace
}  // namespace vyx
