#include "base/Clock.h"
#include "net/NetTest.h"
#include "net/SocketConnector.h"
#include "protocol/VyxPacketConstants.h"

namespace vyx {
namespace {

/// The first packet that a connection sends.
const std::string FIRST_FRAME = "00000018 000C 0AC0000E 00000000 0002 0001 00000002 0000 0000 0001";
/// The same unnumbered (sequence 0), so that it may arrive any number of times.
const Bytes FRAME = crypto::fromHex("00000018 000C 0AC0000E 00000000 0002 0001 00000002 0000 0000 0000");
constexpr std::int32_t FRAME_TYPE = 0x0AC0000E;

using P = VyxPacketConstants;

class BattleConnection : public NetTest {
protected:
  BattleConnection() {
    connector->setDisconnectedCallback(bind([this] { ++disconnects; }));
    connect();
  }

  void connect() {
    bool connected = false;
    connector->connect(bind([&] { connected = true; }));
    stepUntil([&] { return connected; });
    step(2);
  }

  server::BattleLink& link() { return *server->battle.links().back(); }

  void arrive(ByteView bytes) {
    link().peer->send(bytes);
    step(2);
  }

  void arrive(std::initializer_list<std::int32_t> types) {
    for (const std::int32_t type : types) link().send(PacketUtil::create(type));
    step(2);
  }

  Ref<SocketConnector> connector = make<SocketConnector>(server->battleHost());
  int disconnects = 0;
};

TEST_F(BattleConnection, SendsNumberedFramesEvenJustBeforeClosing) {
  std::string wire;
  link().peer->onReceived = bind([&](ByteView bytes) { wire += asText(bytes); });
  connector->send(PacketUtil::create(1));
  connector->init();
  connector->send(PacketUtil::createWithInt(FRAME_TYPE, 2));
  connector->send(PacketUtil::create(3));
  connector->close();
  stepUntil([this] { return server->battle.links().empty(); });
  EXPECT_EQ(toBytes(wire), crypto::fromHex("00000012 000C 00000001 00000000 0000 0000 0000 0001" + FIRST_FRAME +
                                           "00000012 000C 00000003 00000000 0000 0000 0000 0002"));

  connector->stackTraceCauseCloseSocketConnector = "left the quest";
  EXPECT_THROW(connector->send(PacketUtil::create(1)), Error);
  EXPECT_TRUE(log.has("cause : left the quest"));
  EXPECT_EQ(connector->packetSentCount(), 2);
  EXPECT_EQ(disconnects, 0);
}

TEST_F(BattleConnection, FramesSurviveASplitAtAnyByte) {
  const Bytes stream = crypto::fromHex(crypto::toHex(FRAME) + "00000000" + crypto::toHex(FRAME));
  for (std::size_t split = 1; split < stream.size(); ++split) {
    arrive(ByteView(stream).first(split));
    arrive(ByteView(stream).subspan(split));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(connector->receive()->payloadInt, IntList{2}) << split;
    EXPECT_FALSE(connector->receive());
  }

  // A stream that stays open across a hand-over forgets its queue but keeps the frame that has begun.
  arrive({4});
  arrive(ByteView(FRAME).first(9));
  connector->init();
  arrive(ByteView(FRAME).subspan(9));
  arrive({5});
  EXPECT_EQ(connector->receive()->payloadInt, IntList{2});
  EXPECT_EQ(connector->receive()->type, 5);
  EXPECT_EQ(disconnects, 0);
}

TEST_F(BattleConnection, AMalformedFrameBreaksItAndWhatCameBeforeIsKept) {
  for (const char* bad : {"FFFFFFFF", "7FFFFFFF", "00000002 0000", "00000004 000C 0000",
                          "00000013 000C 00000001 00000000 0000 0000 0000 0001 00"}) {
    arrive(crypto::fromHex(crypto::toHex(FRAME) + bad));
    EXPECT_EQ(std::exchange(disconnects, 0), 1) << bad;
    EXPECT_FALSE(connector->isConnected());
    connect();
    EXPECT_EQ(connector->receive()->type, FRAME_TYPE);
  }

  arrive(ByteView(FRAME).first(9));
  link().peer->close();
  stepUntil([this] { return disconnects == 1; });
  connect();
  EXPECT_EQ(connector->getLastReceivedSequence(), 0);
  arrive({5});
  EXPECT_EQ(connector->receive()->type, 5);

  server.stop();
  stepUntil([this] { return disconnects == 2; });
  connector->connect(bind([] { ADD_FAILURE(); }));
  step(10);
  EXPECT_EQ(disconnects, 2);
}

TEST_F(BattleConnection, PassesOverRepeatsAndBreaksAtAGapSoThatTheReplayFillsIt) {
  const auto arriveAt = [this](std::int32_t sequence, std::int32_t type) {
    link().sequence = sequence - 1;
    arrive({type});
  };
  arriveAt(1, 1);
  arriveAt(2, 2);
  arriveAt(2, 2);
  EXPECT_EQ(connector->receive()->type, 1);
  // The third is lost on the way: the fourth breaks the connection.
  arriveAt(4, 4);
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(connector->isConnected());

  // The host replays all that followed the last packet taken, the second too, which is still queued.
  connect();
  EXPECT_EQ(connector->getLastReceivedSequence(), 1);
  for (const std::int32_t type : {2, 3, 4}) arriveAt(type, type);
  // A refused reconnection may come from outside the count.
  link().sequence = 0;
  link().send(PacketUtil::createWithInt(P::GENERAL_CS_RECONNECT_QUEST, P::QUEST_RECONNECT_ENTRY_NOT_REGISTERED));
  step(2);
  for (const std::int32_t type : {2, 3, 4, P::GENERAL_CS_RECONNECT_QUEST}) EXPECT_EQ(connector->receive()->type, type);
  EXPECT_FALSE(connector->receive());

  // A hand-over starts the count again.
  connector->init();
  arriveAt(1, 6);
  EXPECT_EQ(connector->receive()->type, 6);
  EXPECT_EQ(disconnects, 1);

  // The wire keeps the count's low 16 bits: past 32767 the numbers read as negative, and still follow on.
  connector->init();
  for (const std::int32_t sequence : {32766, 32767, 32768, 32768, 32769}) arriveAt(sequence, sequence);
  for (const std::int32_t type : {32766, 32767, 32768, 32769}) EXPECT_EQ(connector->receive()->type, type);
  EXPECT_FALSE(connector->receive());
  EXPECT_EQ(disconnects, 1);
}

TEST_F(BattleConnection, AFrameThatStaysUnfinishedAsLongAsAnAnswerMayTakeBreaksIt) {
  // One that is finished in time, however slowly, is read.
  arrive(ByteView(FRAME).first(9));
  stepMillis(8000);
  arrive(ByteView(FRAME).subspan(9));
  EXPECT_EQ(connector->receive()->type, FRAME_TYPE);
  // The next begins then: its length promises more than ever comes.
  arrive(ByteView(FRAME).first(9));
  stepMillis(4000);
  arrive(ByteView(FRAME).subspan(9, 3));
  stepMillis(5000);
  EXPECT_EQ(disconnects, 0);
  stepMillis(2000);
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(connector->isConnected());
}

TEST_F(BattleConnection, PacketsAreTakenInOrderByTimeOrByType) {
  const auto sentAt = Clock::millis();
  arrive({1, 2, 3});
  Suspension::set(true);
  EXPECT_FALSE(connector->receive());
  EXPECT_EQ(connector->receiveByPacketType([](int type) { return type == 2; })->sequence, 2);
  EXPECT_EQ(connector->getLastReceivedSequence(), -1);
  EXPECT_FALSE(connector->receiveInTime(sentAt - 1));
  EXPECT_GT(connector->receiveInTime(sentAt)->receivedTime, sentAt);
  Suspension::set(false);
  EXPECT_EQ(connector->receive()->type, 3);
}

TEST_F(BattleConnection, OnetimeHandlersConsumeTheirAnswersAndGradeTheWait) {
  server->battle.on(7, bind([](server::BattleLink& to, const Packet& asked) {
                      to.send(PacketUtil::createWithInt(asked.type, asked.sequence));
                    }));
  EngineCore::now = 1000;
  for (const std::string name : {"first ", "second "}) {
    connector->send(PacketUtil::create(7));
    connector->addOnetimeHandler(7, bind([this, name](const Ref<Packet>& answer) {
                                   answers.push_back(name + std::to_string(answer->payloadInt[0]));
                                 }));
  }
  for (const auto& [now, grade] : {std::pair{3999, 0}, {4000, 1}, {6999, 1}, {7000, 2}, {10999, 2}, {11000, 10}}) {
    EngineCore::now = now;
    EXPECT_EQ(connector->getConnectionState(), grade) << now;
  }

  step(3);
  arrive({7});
  EXPECT_EQ(connector->getConnectionState(), 0);
  EXPECT_FALSE(connector->receive());
  EXPECT_FALSE(connector->receive());
  EXPECT_TRUE(connector->receive());
  EXPECT_THAT(answers, ElementsAre("first 1", "second 2"));
  EXPECT_EQ(connector->getConnectionState(), 0);
}

TEST_F(BattleConnection, AnAwaitedMessageGradesTheWaitUntilOneOfItsTypesIsTakenAndStillArrives) {
  EngineCore::now = 1000;
  connector->awaitMessage({2, 3});
  EngineCore::now = 12000;
  EXPECT_EQ(connector->getConnectionState(), SocketConnector::STATE_ERROR);
  arrive({1});
  EXPECT_EQ(connector->receive()->type, 1);
  EXPECT_EQ(connector->getConnectionState(), SocketConnector::STATE_ERROR);
  // Arrived and not yet taken, as while a scene sets up, it is not late.
  arrive({3});
  EXPECT_EQ(connector->getConnectionState(), 0);
  EXPECT_EQ(connector->receive()->type, 3);
  EXPECT_EQ(connector->getConnectionState(), 0);
}

// Found in play: the server restarted under a battle that was waiting for the host's next turn, with nothing asked;
// the connection could not be reopened, and nothing ever graded the wait, so the battle stood still for good.
TEST_F(BattleConnection, ABreakGradesTheTimeSinceItWithNothingAskedUntilTheConnectionOpensAgain) {
  EngineCore::now = 1000;
  link().peer->close();
  stepUntil([this] { return disconnects == 1; });
  for (const auto& [now, grade] : {std::pair{3999, 0}, {4000, 1}, {7000, 2}, {11000, 10}}) {
    EngineCore::now = now;
    EXPECT_EQ(connector->getConnectionState(), grade) << now;
  }
  connect();
  EXPECT_EQ(connector->getConnectionState(), 0);

  // A connection closed on purpose is not waited for.
  EngineCore::now = 1000;
  connector->close();
  EngineCore::now = 12000;
  EXPECT_EQ(connector->getConnectionState(), 0);
}

}  // namespace
}  // namespace vyx
