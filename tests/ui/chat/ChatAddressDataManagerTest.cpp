/*
 * Checks how the address book sorts messages into conversations, orders their lines, and keeps its
 * short lists of recent partners. The fixture prepares master data, a player, one room and one
 * friend, and then calls `setup`, so each of its tests starts from a filled book. A fake
 * controller supplies the room and records the book ids reported to it. The helpers flatten
 * threads and lists into plain strings, so that a test compares order and content at once.
 */
#include "ui/chat/ChatAddressDataManager.h"

#include "support/base/LogCapture.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "ui/chat/IChatControl.h"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr std::int32_t ME = 555;
constexpr std::int32_t DAY = 86400;

/// What the address book asks of the controller.
class Control : public IChatControl {
public:
  void sendMessage(const std::string&, Callback<void(bool)>) override {}
  void getMessages(bool, Action) override {}
  bool isRecentMetUpdatable() const override { return false; }
  void showMessageListScene(const Ref<AddressData>&) override {}
  void showAddressListScene() override {}
  void hide(Action) override {}
  void gotoGuildScene() override {}
  void loadChatGuildInfoList(Callback<void(const RecordList<ChatGuildInfo>&)>) override {}
  // Gives the room with that id, or null if none was added; this is where the room slot gets the
  // name "Lobby" from.
  Ref<ChatGuildInfo> getChatGuildInfo(std::int32_t id) const override {
    for (const auto& room : rooms)
      if (room->id == id) return room;
    return nullptr;
  }
  int getNumNewMessage(int, std::int32_t) const override { return 0; }
  std::int32_t getBookIdAtTarget(std::int32_t) const override { return 0; }
  void updateBookId(std::int32_t target, std::int32_t bookId, std::int32_t) override {
    // Folds both ids into one number and leaves the time out: player 42 with book 3 is recorded as
    // 42003.
    books.push_back(target * 1000 + bookId);
  }
  // The return type is a reference and the fake has no collection to refer to, so a call ends the
  // test with an error.
  HierarchicalCollection& getAddresses() override { throw Error("unused"); }
  void updateAddress() override {}
  ListCollection& getRecentChatCollection() override { throw Error("unused"); }
  ListCollection& getRecentMetCollection() override { throw Error("unused"); }
  Ref<UserProfileData> getRecentUserProfile(std::int32_t) const override { return nullptr; }
  void showUserProfile(std::int32_t) override {}

  std::vector<Ref<ChatGuildInfo>> rooms;
  std::vector<std::int32_t> books;
};

// Number, text and time all grow with `n`, so the expected order can be read from the texts. The
// group is 7, the room the player has joined; a test that wants another room must change it
// afterwards.
Ref<LocalMessageData> messageOf(int n, int type, std::int32_t sender, IntList receivers = {},
                                std::int32_t secs = 500'000'000) {
  auto message = make<LocalMessageData>();
  message->seq = IntList{0, n};
  message->type = type;
  message->sender = sender;
  message->senderName = "S" + std::to_string(sender);
  message->receivers = receivers;
  message->receiverNames = TextList{"R"};
  message->groupId = 7;
  message->message = "m" + std::to_string(n);
  message->receivedSecs = secs + n;
  return message;
}

// Joins the lines of the date groups in the order in which the thread holds them, so an error in
// the order of groups shows as well as one inside a group.
std::vector<std::string> threadOf(AddressData& address) {
  std::vector<std::string> lines;
  for (const ListGroup& group : address.getMessages().groups)
    for (const ListItem& child : group.children) lines.push_back(child.as<LocalMessageData>().message);
  return lines;
}

std::vector<std::string> namesOf(ListCollection& list) {
  std::vector<std::string> names;
  for (const ListItem& item : list.items()) names.push_back(item.as<AddressData>().getName());
  return names;
}

class AddressBook : public HostTest {
protected:
  AddressBook() {
    // With room for two partners, a third one already pushes the oldest out.
    useMasterData(R"({"rule": {"maxRecentChatUserNum": 2}})");
    // The position in this list is the room's slot: 7 stands at index 1, so the tests reach it by
    // `getRoom(1)`, and the -1 entries are empty slots.
    usePlayer(R"({"uid": 1, "encodedUid": 555, "joinedChatGuildIds": [-1, 7, -1]})");
    auto room = make<ChatGuildInfo>();
    room->id = 7;
    room->name = "Lobby";
    control.rooms.push_back(room);
    auto friendProfile = profileOf(42, UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL);
    friendProfile->playerName = "Bo";
    friendProfile->leaderBookId = 3;
    // The friend must be in the list before `setup` runs, because that call reports his leader
    // book to the controller; the partner test finds 42003 there before it has done anything
    // itself.
    UserDataWrapper::friendPart().setupList(RecordList<UserProfileData>{friendProfile});
    book.setup(control, {}, ME);
  }

  LogCapture log;
  Control control;
  ChatAddressDataManager book;
};

TEST_F(AddressBook, ThreadsReadOldestFirstWhateverTheOrderOfArrival) {
  // A fetched page comes newest first, over two days; then a push, and one line again.
  for (int n = 50; n >= 1; --n)
    book.addMessage(messageOf(n, MessageData::TYPE_GUILD_MEMBERS, 9, {}, n <= 10 ? 500'000'000 - DAY : 500'000'000));
  book.receivedMessage(messageOf(51, MessageData::TYPE_GUILD_MEMBERS, 9));
  // Number 30 is already in the thread, so it adds no line and the total stays at 51.
  book.receivedMessage(messageOf(30, MessageData::TYPE_GUILD_MEMBERS, 9));
  AddressData& guild = *book.getGuild();
  const std::vector<std::string> lines = threadOf(guild);
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines.front(), "m1");
  EXPECT_EQ(lines[49], "m50");
  EXPECT_EQ(lines.back(), "m51");
  ASSERT_EQ(guild.getMessages().groups.size(), 2u);
  EXPECT_EQ(guild.getMessages().groups[0].children.size(), 10u);
  EXPECT_EQ(guild.getNewestMessage(), "m51");

  // The newest is the highest number, even when it came first.
  AddressData& gm = *book.getOperator();
  book.addMessage(messageOf(5, MessageData::TYPE_FRIEND, -1, {ME}));
  book.addMessage(messageOf(3, MessageData::TYPE_FRIEND, -1, {ME}));
  EXPECT_EQ(gm.getNewestMessage(), "m5");
  EXPECT_THAT(threadOf(gm), ElementsAre("m3", "m5"));
}

TEST_F(AddressBook, RoutesEachMessageToItsConversation) {
  book.receivedMessage(messageOf(1, MessageData::TYPE_CHANNEL_MEMBERS, 9));
  EXPECT_THAT(threadOf(*book.getRoom(1)), ElementsAre("m1"));
  EXPECT_EQ(book.getRoom(1)->getName(), "Lobby");
  auto elsewhere = messageOf(2, MessageData::TYPE_CHANNEL_MEMBERS, 9);
  // The player has joined room 7 but not room 8, so the message has no conversation to go to.
  elsewhere->groupId = 8;
  EXPECT_EQ(book.addressOf(*elsewhere), nullptr);

  book.receivedMessage(messageOf(3, MessageData::TYPE_FRIEND, 42, {ME}));
  // A one-to-one thread is found by the other party: the sender for a line that came in, the
  // receiver for a line of one's own. Both therefore land with player 42.
  book.receivedMessage(messageOf(4, MessageData::TYPE_FRIEND, ME, {42}));
  EXPECT_THAT(threadOf(*book.getFriend(42)), ElementsAre("m3", "m4"));
  // A stranger has no thread until an address is made for him.
  EXPECT_EQ(book.addressOf(*messageOf(5, MessageData::TYPE_FRIEND, 77, {ME})), nullptr);

  // A room that gets another channel forgets the old one's lines.
  book.getRoom(1)->updateData(AddressData::RoomSlot{nullptr, 1});
  EXPECT_TRUE(threadOf(*book.getRoom(1)).empty());
}

TEST_F(AddressBook, PutsTheLatestPartnerInFrontOfAFullList) {
  EXPECT_THAT(control.books, ElementsAre(42003));
  book.addRecentChat(messageOf(1, MessageData::TYPE_FRIEND, 42, {ME}));
  book.addRecentChat(messageOf(2, MessageData::TYPE_FRIEND, ME, {77}));  // named from the message: its receiver
  book.addRecentChat(messageOf(3, MessageData::TYPE_FRIEND, -1, {ME}));  // the game master is no partner
  // The latest comes first. Player 42 appears as "Bo" from his profile, although the message calls
  // him "S42".
  EXPECT_THAT(namesOf(book.getRecentChatCollection()), ElementsAre("R", "Bo"));
  // A partner who is already listed moves to the front and is not entered twice.
  book.addRecentChat(messageOf(4, MessageData::TYPE_FRIEND, 42, {ME}));
  EXPECT_THAT(namesOf(book.getRecentChatCollection()), ElementsAre("Bo", "R"));
  // The third partner, 88, takes the front, and 77, now the oldest, drops out. He has no profile,
  // so the sender name of the message serves.
  book.addRecentChat(messageOf(5, MessageData::TYPE_FRIEND, 88, {ME}));
  EXPECT_THAT(namesOf(book.getRecentChatCollection()), ElementsAre("S88", "Bo"));

  // A login starts the lists again.
  auto met = profileOf(60);
  met->playerName = "Cy";
  // The first element fills the list of players met and the null second one leaves the recent
  // chats empty, so nothing of the earlier partners survives.
  book.setup(control, Value::array({Value(RecordList<UserProfileData>{met}), Value()}), ME);
  EXPECT_THAT(namesOf(book.getRecentMetCollection()), ElementsAre("Cy"));
  EXPECT_EQ(book.getRecentChatCollection().length(), 0);
  EXPECT_EQ(book.getRecentUserProfile(60), met);
}

TEST(AddressBookGroups, LeaveTheGuildOutWhenGuildsAreOff) {
  TestHost host;
  LogCapture log;
  // The fourth flag is the one that switches guilds off here; it is set before the book is built,
  // as the groups are read without a call to `setup`.
  useMasterData(R"({"screening": {"flags": [0, 0, 0, 1]}})");
  ChatAddressDataManager book;
  EXPECT_EQ(book.getAddresses().groups.size(), 3u);
}

}  // namespace
}  // namespace vyx
