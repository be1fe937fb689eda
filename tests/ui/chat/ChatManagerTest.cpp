/*
 * Checks the chat controller's unread counts, the book it remembers for each player, and the
 * notice that tells the server a thread was read. The first fixture logs in and feeds counts and
 * pushed lines straight to the controller, noting each total it announces. The second runs the
 * engine with a simple scene as the thread dialog, since the notice depends on whether that dialog
 * appears.
 */
#include "ui/chat/ChatManager.h"

#include "protocol/VyxServletConstants.h"
#include "support/data/OnlineData.h"
#include "support/engine/EngineTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr std::int32_t ME = 555;

Ref<LocalMessageData> lineOf(int n, int type, std::int32_t sender, std::int32_t group = 0, IntList receivers = {}) {
  auto message = make<LocalMessageData>();
  message->seq = IntList{0, n};
  message->type = type;
  message->sender = sender;
  message->groupId = group;
  message->receivers = receivers;
  message->message = "m" + std::to_string(n);
  return message;
}

class Controller : public OnlineData {
protected:
  Controller() {
    useMasterData();
    logIn();
    // Login counts are matched to rooms by position, so the empty slot in the middle checks that
    // room 9 still gets its own number.
    usePlayer(R"({"uid": 1, "encodedUid": 555, "joinedChatGuildIds": [7, -1, 9]})");
    auto guild = make<GuildData>();
    guild->gid = 12;
    UserDataWrapper::guildPart().setGuildData(guild);
    // Collects the totals as they are announced, so a test sees how often the listener ran as well
    // as the final sum.
    chat.addUpdateNoticeEventListener(bind([this](int total) { totals.push_back(total); }));
  }

  ChatManager chat;
  std::vector<int> totals;
};

TEST_F(Controller, LoginCountsReplaceTheLastOnes) {
  // The first list holds the guild's count and then one per room slot; the second holds pairs of
  // player and count. The total is 2 + 0 + 1 + 3 = 6.
  chat.setNumNewMessages(IntList{2, 0, 5, 1}, IntList{42, 3});
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_GUILD_MEMBERS, 12), 2);
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_CHANNEL_MEMBERS, 7), 0);
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_CHANNEL_MEMBERS, 9), 1);
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_FRIEND, 42), 3);
  EXPECT_EQ(chat.getNumAllNotice(), 6);  // the 5 of the empty slot counts nowhere
  // A null list of pairs clears the counts of players too, which is why player 42 falls back to 0.
  chat.setNumNewMessages(IntList{1}, nullptr);
  EXPECT_EQ(chat.getNumAllNotice(), 1);
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_FRIEND, 42), 0);
}

// Found by a storm: a spoilt count overflowed the sum.
TEST_F(Controller, CountsOfAnySizeAddUpWithoutOverflowing) {
  // Both the sum and a single count stop at the largest 32-bit value instead of wrapping to a
  // negative one.
  chat.setNumNewMessages(IntList{INT32_MAX, 0, 5, INT32_MAX}, IntList{42, INT32_MAX});
  EXPECT_EQ(chat.getNumAllNotice(), INT32_MAX);
  chat.addNotice(MessageData::TYPE_FRIEND, 42);
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_FRIEND, 42), INT32_MAX);
  EXPECT_EQ(chat.getNumAllNotice(), INT32_MAX);
}

TEST_F(Controller, CountsPushedLinesOfClosedThreadsButNeverTheSendersOwn) {
  chat.connectAndSetNumNewMessages(nullptr, nullptr);
  // Connecting asks the server for the room list; the pushes wait until that request has arrived.
  stepUntil([&] { return server.count(VyxServletConstants::GENERAL_GET_CHAT_ROOM_LIST) == 1; });
  chat.receivedMessage(lineOf(1, MessageData::TYPE_CHANNEL_MEMBERS, 77, 7));
  chat.receivedMessage(lineOf(2, MessageData::TYPE_FRIEND, 42, 0, {ME}));
  chat.receivedMessage(lineOf(3, MessageData::TYPE_FRIEND, ME, 0, {42}));  // my own, echoed back
  chat.receivedMessage(lineOf(4, MessageData::TYPE_GUILD_MEMBERS, ME, 12));
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_CHANNEL_MEMBERS, 7), 1);
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_FRIEND, 42), 1);
  EXPECT_EQ(chat.getNumNewMessage(MessageData::TYPE_GUILD_MEMBERS, 12), 0);
  // Four lines came but two totals were announced: the player's own lines change no count and so
  // call no listener.
  EXPECT_THAT(totals, ElementsAre(1, 2));

  EXPECT_TRUE(chat.resetNotice(MessageData::TYPE_FRIEND, 42));
  // The count is already 0, so the second reset reports no change and announces nothing; the
  // totals gain a single entry, from 2 down to 1.
  EXPECT_FALSE(chat.resetNotice(MessageData::TYPE_FRIEND, 42));
  EXPECT_THAT(totals, ElementsAre(1, 2, 1));
  // The room line went into the room's thread all the same.
  EXPECT_EQ(chat.book().getRoom(0)->getNewestMessage(), "m1");
}

TEST_F(Controller, KeepsTheNewestBookOfEachPlayer) {
  int updates = 0;
  chat.addBookIconUpdateListener(bind([&] { ++updates; }));
  EXPECT_EQ(chat.getBookIdAtTarget(42), 0);
  chat.updateBookId(42, 3, 100);
  // Time 90 lies before the stored 100, so book 4 is ignored. The message below has time 200 and
  // does replace book 3.
  chat.updateBookId(42, 4, 90);  // older news
  EXPECT_EQ(chat.getBookIdAtTarget(42), 3);
  auto line = lineOf(1, MessageData::TYPE_FRIEND, 42, 0, {ME});
  line->bookId = 5;
  line->receivedSecs = 200;
  chat.receivedMessage(line);
  EXPECT_EQ(chat.getBookIdAtTarget(42), 5);
  EXPECT_EQ(updates, 1);
}

/// A thread dialog kept for the run, as the real one is once built, that is ready at once or never while `hangs`.
class ThreadScene : public BaseScene {
public:
  ThreadScene() : BaseScene(TYPE_FREE) { scenePermanent = true; }
  bool hangs = false;

protected:
  void setupProgress(const ProgressCallback& onProgress) override { setupProgressForPermanent(onProgress); }
  void setupProgressForPermanent(const ProgressCallback& onProgress) override {
    // While the scene hangs, progress is never reported, so the engine keeps waiting and the
    // thread does not appear.
    if (!hangs) onProgress(1);
  }
};

/// The controller over a running engine, with a plain scene in place of the thread dialog.
class ThreadOpenings : public EngineTest {
protected:
  ThreadOpenings() {
    // The address must point to the test server before the login below connects.
    ApplicationSettings::setHostPattern(server->url());
    ClientState::install(&runLong<VyxClientState>());
    usePlayer(R"({"uid": 1, "encodedUid": 555})");
    // The login starts from the callback of the storage, so it runs once the storage is ready.
    DataStorage::init(bind([] { HttpConnector::main().login(bindStatic([] {}), "hardware"); }));
    stepUntil([] { return HttpConnector::main().isLoggedIn(); });
    chat.setDialogs(nullptr, nullptr, thread, nullptr);
    server->on(VyxServletConstants::GENERAL_CHECKED_MESSAGE, [this](server::Request& request) {
      const auto info = request.packet.payloadObj0.as<CheckedMessageInfo>();
      // A payload of another type is recorded as 0, which would show up in the expected list.
      checked.push_back(info ? info->target : 0);
      return Value();
    });
  }

  /// Opens the conversation with that player, unread or not; a thread that never appears is given up.
  void open(std::int32_t player, bool unread, bool appears = true) {
    if (unread) chat.addNotice(MessageData::TYPE_FRIEND, player);
    auto address = make<AddressData>(MessageData::TYPE_FRIEND);
    address->setAddress(player);
    // This must be set before the scene is shown, because showing it asks for its progress.
    thread->hangs = !appears;
    chat.showMessageListScene(address);
    step(10);
    // Removes the thread whether it appeared or is still waiting, so the next opening can use the
    // same scene.
    Engine::popScene(thread);
    step(10);
  }

  TestServer server{builtFolder("static")};
  /// The conversation of each notice of read lines that reached the server.
  std::vector<std::int32_t> checked;
  Ref<ThreadScene> thread = make<ThreadScene>();
  ChatManager chat;
};

TEST_F(ThreadOpenings, OnlyTheOpeningWhoseThreadAppearsTellsOfItsUnreadLines) {
  // Player 42 has an unread line but his thread never appears. Opening 43, with nothing unread,
  // must not send the notice left over from 42; 45 checks the same after an opening that did
  // appear.
  open(42, true, false);
  open(43, false);
  EXPECT_THAT(checked, testing::IsEmpty());
  open(44, true);
  open(45, false);
  EXPECT_THAT(checked, ElementsAre(44));
}

}  // namespace
}  // namespace vyx
