#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "platform/display/animation/DelayedCall.h"
#include "protocol/PacketFrames.h"

namespace vyx {

class TcpSocket;

/// The battle connection: framed packets over TCP, queued until the quest scene takes them.
/// Each way of taking a packet gives null when a one-time handler has consumed it.
///
/// The host numbers what it sends from 1 up, in one count across reconnections, and replays after a reconnection all
/// that followed the last packet taken. So a packet whose place has already arrived is a repeat and is passed over,
/// and one that skips a place shows that the stream has lost something: the connection is then treated as broken,
/// and the reconnection fetches what is missing. A refused entry may come from outside the count.
class SocketConnector : public Object {
public:
  using Handler = Callback<void(const Ref<Packet>&)>;

  static constexpr int STATE_CONNECTING = 0;
  static constexpr int STATE_CAUTION = 1;
  static constexpr int STATE_DISCONNECTED = 2;
  static constexpr int NUM_STATE = 3;
  static constexpr int STATE_ERROR = 10;
  static constexpr int DEFAULT_PORT = 20480;

  /// Without a port, the one that the host names after a colon, or else the default.
  explicit SocketConnector(std::string host, int port = -1);

  /// Why the connection was last closed; logged when a later send fails.
  std::string stackTraceCauseCloseSocketConnector;

  /// Forgets packets, handlers and numbering, both ways. An open connection stays open, and what it has begun to
  /// receive is still read: the stream goes on.
  void init();
  /// Replaces any earlier connection. A failed attempt calls `failed` when it is given, and otherwise nothing: the
  /// caller's time-out then ends the wait.
  void connect(Action callback, Action failed = {});
  /// Called once the peer has closed the connection or broken it with a malformed frame.
  void setDisconnectedCallback(Action callback) { onDisconnected_ = std::move(callback); }
  /// Keeps the queue, the handlers and the numbering, and calls nothing.
  void close();
  bool isConnected() const { return connected_; }

  /// Numbers the packet. Throws unless connected.
  void send(const Ref<Packet>& packet);
  /// The next packet of that type goes to this callback, after those registered before it.
  void addOnetimeHandler(std::int32_t packetType, Handler callback);
  /// A message that answers no request of its own, such as the host's reply to a resume, is awaited all the same:
  /// until a packet of one of these types is taken, the wait counts in the state as a handler's does. The packet
  /// itself goes its usual way.
  void awaitMessage(std::vector<std::int32_t> packetTypes);

  /// The next packet; none while the engine is suspended.
  Ref<Packet> receive();
  /// The next packet, unless it is later than that time of the server.
  Ref<Packet> receiveInTime(std::int64_t serverTime);
  /// Whether `receiveInTime` would take a packet.
  bool hasPacketInTime(std::int64_t serverTime) const { return !queue_.empty() && queue_.front()->time <= serverTime; }
  /// The first packet whose type is accepted, out of order. The last received sequence stays.
  template <class Checker>
  Ref<Packet> receiveByPacketType(Checker accepts) {
    const auto found = std::ranges::find_if(queue_, [&](const Ref<Packet>& packet) { return accepts(packet->type); });
    return found == queue_.end() ? nullptr : take(found);
  }

  /// -1 until a packet has been taken.
  std::int32_t getLastReceivedSequence() const { return lastReceivedSequence_; }
  std::uint32_t packetSentCount() const { return packetSentCount_; }
  /// One of the states, by the age of the oldest one-time handler whose answer has not arrived.
  int getConnectionState() const;

protected:
  void onDispose() override;

private:
  struct OnetimeHandler {
    Handler callback;
    std::uint32_t since;
  };
  struct AwaitedMessage {
    std::vector<std::int32_t> types;
    std::uint32_t since;
  };

  void onData(ByteView bytes);
  /// Whether the packet takes the next place in the host's count, or none. Throws when it skips ahead.
  bool admit(const Packet& packet);
  /// A frame that has begun and stays unfinished as long as an answer may be awaited breaks the stream: its length
  /// was wrong, and what follows would only be eaten by it.
  void watchUnfinishedFrame(bool begunAgain);
  void onBroken(const std::exception& cause);
  Ref<Packet> takeNext();
  Ref<Packet> take(const std::deque<Ref<Packet>>::iterator& position);

  std::string host_;
  int port_;
  Ref<TcpSocket> socket_;
  bool connected_ = false;
  Action onDisconnected_;
  PacketFrames frames_;
  std::deque<Ref<Packet>> queue_;
  std::multimap<std::int32_t, OnetimeHandler> handlers_;
  std::vector<AwaitedMessage> awaited_;
  std::int32_t lastReceivedSequence_ = -1;
  /// The last place of the host's count that has arrived; -1 for none.
  std::int32_t lastArrivedSequence_ = -1;
  std::uint32_t packetSentCount_ = 0;
  /// When the frame that is still unfinished began to arrive, on `Clock`; -1 for none.
  std::int64_t partSince_ = -1;
  /// When the connection broke without being closed on purpose, on `EngineCore::now`; -1 while it is open or was
  /// closed on purpose.
  std::int64_t brokenSince_ = -1;
  Ref<DelayedCall> stallWatch_;
};

}  // namespace vyx
