/*
 * Checks how the message store pages through a conversation, caches its newest lines on disk, and
 * handles pushed lines. The first fixture answers page requests from a numbered history whose
 * length is `last`, so expected pages are plain ranges of numbers, newest first. Replacing the
 * store while the files stay imitates a new run of the app. The second fixture repeats the paging
 * against the test server's own chat. Answers arrive later than the calls, so tests step the
 * engine until a callback has filled an optional.
 */
#include "ui/chat/MessageDataManager.h"

#include <fmt/core.h>

#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "support/data/OnlineData.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::int32_t ME = 555;
constexpr std::int32_t GUILD = 12;

/// The number that the server gives the n-th line: it runs past 16 bits, so the words must compare unsigned.
IntList seqOf(int n) {
  const std::int32_t value = 70000 + n;
  return IntList{0, 0, static_cast<std::int16_t>(value >> 16), static_cast<std::int16_t>(value & 0xFFFF)};
}

int numberOf(const IntList& seq) {
  // Each word is made unsigned before joining; a negative low word would otherwise extend its sign
  // over the high one.
  return (static_cast<std::uint16_t>(seq[2]) << 16 | static_cast<std::uint16_t>(seq[3])) - 70000;
}

Ref<MessageData> lineOf(int n, int type = MessageData::TYPE_GUILD_MEMBERS) {
  auto line = make<MessageData>();
  line->seq = seqOf(n);
  line->type = type;
  line->groupId = GUILD;
  line->sender = 77;
  line->senderName = "Bo";
  line->message = "line " + std::to_string(n);
  line->receivedSecs = 500'000'000 + n;
  return line;
}

/// One conversation on the stand-in, lines 1 to `last`, with the pages of each command.
class ChatStore : public OnlineData {
protected:
  ChatStore() {
    useMasterData();
    logIn();
    usePlayer(R"({"uid": 1234, "encodedUid": 555})");
    store = make<MessageDataManager>();
    server->on(VyxServletConstants::GENERAL_GET_MESSAGES, [this](server::Request& request) {
      const Packet& packet = request.packet;
      asked.push_back(packet.payloadInt);
      const int command = packet.payloadInt[1];
      // A missing bound becomes -1, which lies below every line and so leaves the history open at
      // that end.
      const auto bound = [](const Value& value) { return value.isNull() ? -1 : numberOf(value.ints()); };
      const int from = bound(packet.payloadObj0);
      if (command == MessageDataManager::CMD_GET_COUNT_NEW)
        return Value::array({Value::ofInt(last - std::max(from, 0))});
      // Read only after the count command has returned, because the third number of that command
      // is the conversation and not a page size.
      const int count = packet.payloadInt[2];
      int high = last;  // newest first, strictly inside the bounds
      int low = 0;
      // `low` is excluded by the loop below, while `high` is included; this is why the upper
      // bounds of the other commands are lowered by one.
      if (command == MessageDataManager::CMD_GET_NEW) low = from;
      if (command == MessageDataManager::CMD_GET_REMAIN_NEW) low = from, high = bound(packet.payloadObj1) - 1;
      if (command == MessageDataManager::CMD_GET_MORE_OLD) high = from - 1;
      std::vector<Value> page;
      for (int n = high; n > std::max(low, 0) && static_cast<int>(page.size()) < count; --n)
        page.emplace_back(lineOf(n));
      return Value::array(std::move(page));
    });
  }

  /// The numbers of the lines of the next call, or -1 for none.
  std::vector<int> next(int type = MessageData::TYPE_GUILD_MEMBERS, int target = GUILD) {
    // Stays empty until the callback runs, which tells an answer without lines from no answer yet.
    std::optional<std::vector<int>> numbers;
    store->getMessages(type, bind([&](const MessageList& messages) {
                         numbers.emplace();
                         for (const auto& message : messages) numbers->push_back(numberOf(message->seq));
                         // An empty page is marked by -1, so it cannot be confused with the empty
                         // vector returned when no answer came.
                         if (messages.empty()) numbers->push_back(-1);
                       }),
                       target);
    stepUntil([&] { return numbers.has_value(); });
    return numbers.value_or(std::vector<int>{});
  }

  // Both ends are included: `range(20, 1)` has twenty numbers.
  static std::vector<int> range(int newest, int oldest) {
    std::vector<int> numbers;
    for (int n = newest; n >= oldest; --n) numbers.push_back(n);
    return numbers;
  }

  Ref<MessageDataManager> store;
  int last = 0;
  std::vector<IntList> asked;
};

TEST_F(ChatStore, PagesAnUncachedHistoryAndThenAsksNoMore) {
  last = 120;
  EXPECT_EQ(next(), range(120, 71));
  EXPECT_EQ(next(), range(70, 21));
  EXPECT_EQ(next(), range(20, 1));
  // The third page had 20 lines where 50 were asked for, and such a short page marks the end of
  // the history.
  EXPECT_EQ(store->currentMessageMode->state, MessageMode::STATE_EXHAUSTED);
  // Emptied so that the check below proves that the last call sent no request.
  asked.clear();
  EXPECT_THAT(next(), ElementsAre(-1));
  EXPECT_TRUE(asked.empty());
}

TEST_F(ChatStore, FollowsNewLinesWithTheCachedOnesAndThenOlderPages) {
  // A first run keeps the newest 50 of 80 once the newer pages are done; a second finds 10 more on the server.
  last = 80;
  EXPECT_EQ(next(), range(80, 31));
  const std::string file = store->cacheFile(MessageData::TYPE_GUILD_MEMBERS, GUILD);
  EXPECT_THAT(file, testing::EndsWith("/1234_g_messages.bin"));
  // A full first page leaves open whether more new lines follow, so nothing has been written yet.
  EXPECT_FALSE(Files::exists(file));
  EXPECT_EQ(next(), range(30, 1));
  // The mark against backup serves as the sign that the file is finished.
  stepUntil([&] { return Files::isExcludedFromBackup(file); });

  last = 90;
  // The new store knows nothing of the earlier paging; what it still has comes from the file.
  store = make<MessageDataManager>();  // the next run
  asked.clear();
  // That makes 60 lines, more than a page: the cached part is not cut to fit.
  EXPECT_EQ(next(), range(90, 31));  // 10 new, the 50 cached, handed over whole
  EXPECT_THAT(asked, ElementsAre(ElementsAre(11, 1, 50)));
  EXPECT_EQ(next(), range(30, 1));
  EXPECT_THAT(asked, testing::Contains(ElementsAre(11, 3, 50)));
}

TEST_F(ChatStore, AskesForTheMessagesStillWantedBelowTheCache) {
  last = 30;
  next();  // a partial first page is cached at once
  stepUntil([&] { return Files::isExcludedFromBackup(store->cacheFile(MessageData::TYPE_GUILD_MEMBERS, GUILD)); });
  last = 40;
  store = make<MessageDataManager>();  // the next run
  asked.clear();
  // 10 new and the 30 cached; then 10 older ones are asked for, and there are none.
  EXPECT_EQ(next(), range(40, 1));
  // The page wants 50 lines and 10 + 30 are at hand, so the second request asks for the 10 that
  // remain. Its empty answer marks the history as exhausted.
  EXPECT_THAT(asked, ElementsAre(ElementsAre(11, 1, 50), ElementsAre(11, 3, 10)));
  EXPECT_EQ(store->currentMessageMode->state, MessageMode::STATE_EXHAUSTED);
}

// A login of the same player in the same run goes on paging where each conversation stood; another player's login
// starts every conversation anew, under his own id and archive.
TEST_F(ChatStore, ALoginOfTheSamePlayerKeepsThePagingAndAnotherOnesStartsAnew) {
  last = 120;
  EXPECT_EQ(next(), range(120, 71));
  store->startLogin();
  EXPECT_EQ(next(), range(70, 21));
  EXPECT_EQ(next(), range(20, 1));
  store->startLogin();
  asked.clear();
  EXPECT_THAT(next(), ElementsAre(-1));
  EXPECT_TRUE(asked.empty());

  // The new player must be in place before `startLogin`, which compares his id with the one the
  // store holds.
  usePlayer(R"({"uid": 4321, "encodedUid": 556})");
  store->startLogin();
  EXPECT_EQ(store->uid(), 4321);
  // No conversation is current until the new player's first request, which then starts from the
  // newest line.
  EXPECT_EQ(store->currentMessageMode, nullptr);
  EXPECT_EQ(next(), range(120, 71));
  EXPECT_THAT(store->cacheFile(MessageData::TYPE_GUILD_MEMBERS, GUILD), testing::EndsWith("/4321_g_messages.bin"));
}

TEST_F(ChatStore, NamesTheConversationInTheRequestAndNeverCachesOneToOne) {
  last = 3;
  next(MessageData::TYPE_FRIEND, -1);
  next(MessageData::TYPE_CHANNEL_MEMBERS, 0);
  next(MessageData::TYPE_CHANNEL_MEMBERS, 7);
  // The first number follows the message type: 4 for a player, 9 for a room. The target comes last
  // and is left out when it is 0, while -1 is sent.
  EXPECT_THAT(asked, ElementsAre(ElementsAre(4, 1, 50, -1), ElementsAre(9, 1, 50), ElementsAre(9, 1, 50, 7)));
  EXPECT_EQ(store->cacheFile(MessageData::TYPE_FRIEND, 9), "");
  // A room's file carries the room id besides the player id. The guild's file carries the player
  // id alone.
  EXPECT_THAT(store->cacheFile(MessageData::TYPE_CHANNEL_MEMBERS, 7), testing::EndsWith("/1234_7_c_messages.bin"));
  std::optional<bool> saved;
  store->saveLocalMessageData(MessageData::TYPE_FRIEND, bind([&](bool ok) { saved = ok; }), -1);
  // The refusal comes before the call returns, so no stepping is needed here.
  EXPECT_EQ(saved, false);
}

TEST_F(ChatStore, ADamagedOrForeignCacheIsNoCache) {
  const std::string file = store->cacheFile(MessageData::TYPE_GUILD_MEMBERS, GUILD);
  // The length in the first four bytes promises more than the two bytes that follow.
  Files::write(file, Bytes{0, 0, 0, 9, 0, 0});
  last = 5;
  EXPECT_EQ(next(), range(5, 1));
  // The store must finish writing its own cache first, or that write could replace the file made
  // by hand below.
  stepUntil([&] { return Files::isExcludedFromBackup(file); });

  // The guild's file may hold another guild's lines: they are skipped.
  ByteWriter body;
  // What is written here must keep to the store's own layout: this number, the player id, then the
  // lines one after another.
  body.writeI32(2);
  body.writeI32(1234);
  auto other = make<LocalMessageData>(*lineOf(9));
  other->groupId = 99;
  other->write(body);
  LocalMessageData(*lineOf(8)).write(body);
  ByteWriter whole;
  // The length precedes the body, so the body is built in a writer of its own to learn its size.
  whole.writeI32(static_cast<std::int64_t>(body.size()));
  whole.writeBytes(body.bytes());
  Files::write(file, whole.bytes());
  std::optional<bool> loaded;
  store->loadLocalMessageData(MessageData::TYPE_GUILD_MEMBERS, bind([&](bool ok) { loaded = ok; }), GUILD);
  stepUntil([&] { return loaded.has_value(); });
  ASSERT_EQ(store->currentMessageMode->localKeptMessages.size(), 1u);
  EXPECT_EQ(store->currentMessageMode->localKeptMessages[0]->message, "line 8");
}

TEST_F(ChatStore, KeepsTheNewestSequenceNumberAndCountsFromIt) {
  std::vector<Ref<LocalMessageData>> heard;
  std::vector<std::string> announced;
  store->announce = bind([&](const std::string& text) { announced.push_back(text); });
  store->setMessageListener(bind([&](const Ref<LocalMessageData>& message) { heard.push_back(message); }));
  // Wraps a line in the packet in which the server would push it, so the test enters where real
  // pushes do.
  const auto push = [&](const Ref<MessageData>& line) {
    auto packet = make<Packet>();
    packet->type = VyxServletConstants::GENERAL_PUSH_PACKET;
    packet->payloadInt = IntList{VyxServletConstants::GENERAL_SEND_MESSAGE};
    packet->payloadObj0 = line;
    store->onPushPacket(packet);
  };
  push(lineOf(30));
  push(lineOf(20));  // lower: the archive keeps 30
  auto announcement = lineOf(31, MessageData::TYPE_IMPORTANT_BROADCAST);
  announcement->message = "Maintenance";
  push(announcement);
  // Three lines were pushed but two are heard: the broadcast goes to `announce` and not to the
  // listener.
  stepUntil([&] { return heard.size() == 2; });
  EXPECT_THAT(announced, ElementsAre("Maintenance"));
  EXPECT_EQ(numberOf(heard[1]->seq), 20);

  last = 34;
  std::optional<int> count;
  store->checkNewReceivedMessages(MessageData::TYPE_GUILD_MEMBERS, GUILD, bind([&](int n) { count = n; }));
  stepUntil([&] { return count.has_value(); });
  EXPECT_EQ(count, 4);
  EXPECT_THAT(asked.back(), ElementsAre(11, 0, GUILD));

  // Mine, to another player: the conversation of its first receiver, else of target 0.
  auto mine = make<LocalMessageData>(*lineOf(1, MessageData::TYPE_FRIEND));
  mine->sender = ME;
  // A message of one's own without receivers has nobody to name its conversation, hence 0.
  EXPECT_EQ(store->targetOf(*mine), 0);
  mine->receivers = IntList{88, 89};
  EXPECT_EQ(store->targetOf(*mine), 88);
}

/// The channel may bring a message twice; it is one message, heard once, so that it is counted once. Lines that come
/// out of order are all heard.
TEST_F(ChatStore, HearsARepeatedPushOnce) {
  std::vector<int> heard;
  std::vector<std::string> announced;
  store->announce = bind([&](const std::string& text) { announced.push_back(text); });
  store->setMessageListener(
      bind([&](const Ref<LocalMessageData>& message) { heard.push_back(numberOf(message->seq)); }));
  const auto push = [&](const Ref<MessageData>& line) {
    auto packet = make<Packet>();
    packet->type = VyxServletConstants::GENERAL_PUSH_PACKET;
    packet->payloadInt = IntList{VyxServletConstants::GENERAL_SEND_MESSAGE};
    packet->payloadObj0 = line;
    store->onPushPacket(packet);
  };
  auto announcement = lineOf(9, MessageData::TYPE_IMPORTANT_BROADCAST);
  for (const auto& line : {lineOf(5), lineOf(5), lineOf(7), lineOf(6), lineOf(7), announcement, announcement})
    push(line);
  stepUntil([&] { return heard.size() >= 3; });
  // Gives a repeat that is still on its way time to arrive; the wait above ends with the third
  // line.
  step(10);
  EXPECT_THAT(heard, ElementsAre(5, 7, 6));
  EXPECT_EQ(announced.size(), 1U);
}

/// An archive that cannot be read is made anew, and given up after some tries; a pushed line is heard either way.
TEST_F(ChatStore, ADamagedArchiveIsMadeAnewAndNeverHoldsBackAPush) {
  // The first store is closed and given a few steps to let go of the archive before the file is
  // overwritten.
  store->dispose();
  step(5);
  const std::string archive = Folders::storage() + "/newest_seq_1234.arfs";
  Files::write(archive, Bytes(64, 0x5A));
  store = make<MessageDataManager>();
  std::vector<int> heard;
  store->setMessageListener(
      bind([&](const Ref<LocalMessageData>& message) { heard.push_back(numberOf(message->seq)); }));
  const auto push = [&](int n) {
    auto packet = make<Packet>();
    packet->type = VyxServletConstants::GENERAL_PUSH_PACKET;
    packet->payloadInt = IntList{VyxServletConstants::GENERAL_SEND_MESSAGE};
    packet->payloadObj0 = lineOf(n);
    store->onPushPacket(packet);
  };
  push(3);
  stepUntil([&] { return heard.size() == 1; });
  // The second push comes some steps later, to check that the store goes on delivering after its
  // trouble with the archive.
  step(10);
  push(4);
  stepUntil([&] { return heard.size() == 2; });
  EXPECT_THAT(heard, ElementsAre(3, 4));
  // The damaged file is dealt with inside the store and leaves no error behind.
  EXPECT_THAT(takeErrors(), testing::IsEmpty());

  // The archive made anew keeps what it is given.
  std::optional<IntList> newest;
  store->reset(MessageData::TYPE_GUILD_MEMBERS, GUILD);
  store->getNewestMessageSeq(MessageData::TYPE_GUILD_MEMBERS, GUILD, bind([&](const IntList& seq) { newest = seq; }));
  stepUntil([&] { return newest.has_value(); });
  EXPECT_EQ(numberOf(*newest), 4);
}

TEST(MessageSeq, ComparesTheLastFourWordsUnsigned) {
  struct Case {
    IntList first, second;
    int sign;
  };
  // Missing leading words count as 0, so {1} equals {0, 0, 0, 1}, and null sorts below a sequence
  // that holds a 0. In the last case the first number is 2^32 and the second 2^32 - 1, though its
  // words are written as -1.
  const Case cases[] = {
      {{}, {}, 0},
      {nullptr, {0}, -1},
      {{1}, {0, 0, 0, 1}, 0},
      {{-1}, {1}, 1},                      // 65535 above 1
      {{5, 0, 0, 0, 1}, {0, 0, 0, 1}, 0},  // words before the last four do not count
      {{0, 1, 0, 0}, {0, 0, -1, -1}, 1},
  };
  for (const Case& c : cases) {
    const int result = MessageDataManager::compareSeq(c.first, c.second);
    // Reduces the result to -1, 0 or 1, because its sign is what matters and not its size.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.first.size() << " " << c.second.size();
  }
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

/// The store against the stand-in's own chat.
class StandInChat : public OnlineData {
protected:
  StandInChat() {
    useMasterData();
    logIn();
    // Takes an account outside the server's cast; if there are several, the last one wins.
    for (const std::int32_t account : server->accounts.all())
      if (!server->cast.contains(account)) uid = account;
    usePlayer(fmt::format(R"({{"uid": {}, "encodedUid": {}}})", uid, server::publicIdOf(uid)));
    // The chat's first look at its players seeds the player's conversations.
    std::optional<Value> recent;
    // This request has to be answered before the tests read a thread, or the conversations would
    // not be there yet.
    HttpConnector::main().sendRequest(
        PacketUtil::createWithInt(VyxServletConstants::GENERAL_GET_RECENT_USERPROFILES, 3),
        bind([&](const Value& answer) { recent = answer; }));
    stepUntil([&] { return recent.has_value(); });
    store = make<MessageDataManager>();
  }

  int pageSize(int type, int target) {
    std::optional<int> size;
    store->getMessages(type, bind([&](const MessageList& messages) { size = static_cast<int>(messages.size()); }),
                       target);
    stepUntil([&] { return size.has_value(); });
    // -1 means that no answer came, as 0 is a valid size.
    return size.value_or(-1);
  }

  std::int32_t uid = 0;
  Ref<MessageDataManager> store;
};

TEST_F(StandInChat, PagesALongThreadWithoutGapsOrRepeats) {
  const std::vector<std::int32_t> friends = server->follows.friends(uid);
  ASSERT_FALSE(friends.empty());
  const std::int32_t partner = server::publicIdOf(friends.front());
  EXPECT_EQ(pageSize(MessageData::TYPE_FRIEND, partner), 50);
  EXPECT_EQ(pageSize(MessageData::TYPE_FRIEND, partner), 50);
  // A last page of 10 to 49 lines is shorter than asked for, so it ends the thread, and the next
  // call brings 0. The whole thread thus has 110 to 149 lines.
  EXPECT_THAT(pageSize(MessageData::TYPE_FRIEND, partner), testing::AllOf(testing::Ge(10), testing::Lt(50)));
  EXPECT_EQ(pageSize(MessageData::TYPE_FRIEND, partner), 0);
  EXPECT_EQ(pageSize(MessageData::TYPE_FRIEND, -1), 1);  // the game master's welcome

  std::optional<bool> accepted;
  // A text of nothing but spaces is refused, and the callback still runs, with false.
  store->sendMessage("  ", MessageData::TYPE_FRIEND, IntList{partner}, bind([&](bool ok) { accepted = ok; }));
  stepUntil([&] { return accepted.has_value(); });
  EXPECT_EQ(accepted, false);
}

TEST_F(StandInChat, TheGameMasterWritesOnceToAPlayerWhoChats) {
  const std::int32_t partner = server::publicIdOf(server->follows.friends(uid).front());
  EXPECT_EQ(pageSize(MessageData::TYPE_FRIEND, -1), 1);
  // Two lines are sent so that a game master who answered each of them would be found out.
  for (const char* line : {"Hello!", "Anyone there?"}) {
    std::optional<bool> accepted;
    store->sendMessage(line, MessageData::TYPE_FRIEND, IntList{partner}, bind([&](bool ok) { accepted = ok; }));
    stepUntil([&] { return accepted.has_value(); });
    EXPECT_EQ(accepted, true);
  }
  // Runs the work the server has put off, among it the game master's message.
  server->scheduler.runWithin(120000);
  // The welcome was a short page, so this conversation counts as read to its end; without the
  // reset the next call would bring nothing.
  store->reset(MessageData::TYPE_FRIEND, -1);
  // The welcome and one further message, although the player wrote twice.
  EXPECT_EQ(pageSize(MessageData::TYPE_FRIEND, -1), 2);
}

}  // namespace
}  // namespace vyx
