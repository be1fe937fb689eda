/*
 * Tests a push channel between WebSocketRequestor and the test server: how openings are reported,
 * how incoming messages are sorted into replies, pushes and text, and how pings are counted. The
 * channel needs a logged-in session, so the tests log in before they expect it to connect. What
 * the client hears gathers in opens and answers, whose order is then compared.
 */
#include "net/NetTest.h"
#include "net/WebSocketRequestor.h"

namespace vyx {
namespace {

constexpr std::string_view MATCH = server::PushChannels::MATCH;

class PushChannel : public NetTest {
protected:
  WebSocketRequestor::OpenCallback noting() {
    return bind([this](bool opened) { opens.push_back(opened); });
  }

  void reopen() {
    channel->reopen();
    stepUntil([this] { return channel->isConnected(); });
    step(3);
  }

  // The lookup throws while the server holds no connection for this user, so the channel must have
  // been opened first.
  server::Peer& peer() { return *server->channels.peers(UID, MATCH).at(0); }

  Ref<WebSocketRequestor> channel = make<WebSocketRequestor>("ws/match");
  std::vector<bool> opens;
};

TEST_F(PushChannel, ReportsEachOpeningOnce) {
  EXPECT_THROW(channel->open(), Error);
  channel->open(noting());
  logIn();
  channel->open(noting());
  channel->open(noting());
  channel->close();
  step(5);
  // Three openings with a callback give just two reports, one false and one true.
  EXPECT_THAT(std::exchange(opens, {}), ElementsAre(false, true));

  channel->open(noting());
  step(5);
  server.stop();
  stepUntil([this] { return !channel->isConnected(); });
  // Losing an open connection logs no problem in itself; the failed attempt that follows does.
  EXPECT_THAT(log.problems, IsEmpty());
  channel->open(noting());
  step(5);
  EXPECT_THAT(opens, ElementsAre(true, false));
  EXPECT_TRUE(log.has("[WebSocket-ws/match] connectionFailed. path:ws/match"));

  // The new server does not know the session, and hangs up on it.
  server.start();
  channel->open(noting());
  // The value of the third report is left open; what counts is that one comes and that the channel
  // ends up closed.
  stepUntil([this] { return opens.size() == 3 && !channel->isConnected(); });
}

TEST_F(PushChannel, HandsPushesToListenersAndRepliesToTheirCallbacks) {
  logIn();
  channel->setPacketListener(
      40, bind([this](const Ref<Packet>& packet) { answers.push_back(packet->payloadObj0.text()); }));
  channel->setTextListener(bind([this](const std::string& text) { answers.push_back(text); }));
  reopen();
  std::vector<Bytes> received;
  peer().onReceived = bind([&](ByteView message) { received.push_back(toBytes(message)); });
  // The two packets go out as numbers 181 and 182, and a reply names the number it answers. Below,
  // 182 is answered first, with null and error code 5, and then 181 twice, of which the second
  // finds no callback left.
  channel->sendPacket(PacketUtil::create(1), into(answers));
  channel->sendPacket(PacketUtil::create(1), into(answers));

  // Neither of these may show up in answers: one goes to another channel, the other to another
  // user.
  server->channels.push(UID, server::PushChannels::GUILD, PacketUtil::createWithObject(40, "other channel"));
  server->channels.push(UID + 1, MATCH, PacketUtil::createWithObject(40, "other player"));
  const Value reply = Value::array({Value::ofInt(181), "reply"});
  for (const Value& value : {Value(PacketUtil::createWithObject(19, "no listener")), Value("stray"),
                             Value(PacketUtil::createWithObject(40, "pushed")),
                             Value::array({Value::ofInt(182), nullptr, Value::ofInt(5)}), reply, reply})
    server->channels.push(UID, MATCH, value);
  // Three bytes are too few for a packet; the text sent next still arrives, so the channel
  // survives it.
  peer().send(crypto::fromHex("000C 00"));
  peer().send(asBytes("text"), true);
  step(3);

  EXPECT_THAT(answers, ElementsAre("pushed", "null", "reply", "text"));
  // The last two bytes, 00B5, are the number 181.
  EXPECT_EQ(received.at(0), crypto::fromHex("000C 00000001 00000000 0000 0000 0000 00B5"));
  EXPECT_TRUE(log.has("reply was error code: 5"));
  EXPECT_EQ(takeErrors().size(), 1);

  // The byte FF cannot occur in UTF-8, so as a text message it breaks the connection.
  peer().send(Bytes{0xFF}, true);
  stepUntil([this] { return log.has("abnormalClosed"); });
  EXPECT_FALSE(channel->isConnected());
}

TEST_F(PushChannel, PingsCountMissingEchoesAndAreLevelAfterAReopen) {
  // The steps run after each ping, the last included, which gives an echo time to return before
  // the next count.
  const auto pings = [this](int count) {
    std::vector<int> results;
    for (int i = 0; i < count; ++i, step(3)) results.push_back(channel->ping());
    return results;
  };
  logIn();
  EXPECT_EQ(channel->ping(), -1);
  reopen();
  // With echoes coming back the count settles at 1; while the server is paused it grows by one
  // with each ping.
  EXPECT_THAT(pings(3), ElementsAre(0, 1, 1));
  server.paused = true;
  EXPECT_THAT(pings(4), ElementsAre(1, 2, 3, 4));
  server.paused = false;
  reopen();
  EXPECT_THAT(pings(3), ElementsAre(0, 1, 1));
  // The reopenings left no older connection behind on the server.
  EXPECT_EQ(server->channels.peers(UID, MATCH).size(), 1);
}

}  // namespace
}  // namespace vyx
