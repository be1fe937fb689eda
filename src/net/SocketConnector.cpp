/*
 * Runs the battle connection: bytes from the socket are cut into frames, checked against the
 * host's numbering and queued, and the caller takes packets from the queue at its own pace.
 * Arrival and taking are counted apart, in `lastArrivedSequence_` and `lastReceivedSequence_`. A
 * gap, a malformed frame, a stalled frame and a close by the peer all end in `onBroken`, which
 * closes the socket and tells the owner. Queue, handlers and counts outlive `close` and `connect`;
 * `init` clears them. The connection state is worked out on request from how long answers have
 * been outstanding.
 */
#include "net/SocketConnector.h"

#include <algorithm>

#include "base/ClientState.h"
#include "base/Clock.h"
#include "base/Logger.h"
#include "platform/display/animation/Juggler.h"
#include "platform/host/network/TcpSocket.h"
#include "platform/host/network/Url.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

/// The stream has lost packets on the way, which a reconnection fetches again.
struct LostPackets : Error {
  using Error::Error;
};

}  // namespace

SocketConnector::SocketConnector(std::string host, int port) : host_(std::move(host)), port_(DEFAULT_PORT) {
  // A port named in the host is cut off even when the argument then overrides it: "battle:9000"
  // with port 7000 gives host "battle" and port 7000.
  if (const auto address = Url::parse("tcp://" + host_); address && address->port) {
    host_ = address->host;
    port_ = *address->port;
  }
  if (port >= 0) port_ = port;
}

void SocketConnector::init() {
  // The stream stays whole: a frame that has begun to arrive is read to its end.
  queue_.clear();
  handlers_.clear();
  awaited_.clear();
  lastReceivedSequence_ = -1;
  lastArrivedSequence_ = -1;
  packetSentCount_ = 0;
  brokenSince_ = -1;
}

void SocketConnector::connect(Action callback, Action failed) {
  if (connected_) stackTraceCauseCloseSocketConnector = stackTrace(Error("connected again"));
  close();
  // The new stream starts at a frame boundary, so the unfinished rest of the old one must not be
  // put before it. Packets already queued stay.
  frames_ = {};
  TcpSocket::Events events;
  events.connected = bind([this, callback = std::move(callback)] {
    connected_ = true;
    brokenSince_ = -1;
    callback();
  });
  events.received = bind(&SocketConnector::onData);
  events.closed = bind([this] { onBroken(Error("closed by the peer")); });
  events.failed = bind([failed = std::move(failed)](const std::string& reason) {
    Logger::debug("battle connection failed: {}", reason);
    if (failed) failed();
  });
  socket_ = make<TcpSocket>(host_, port_, std::move(events));
}

void SocketConnector::close() {
  connected_ = false;
  partSince_ = -1;
  if (stallWatch_) Juggler::global().remove(std::exchange(stallWatch_, nullptr));
  // The member is emptied before `dispose` runs, so nothing called from there finds the old socket
  // in it.
  if (socket_) std::exchange(socket_, nullptr)->dispose();
}

void SocketConnector::send(const Ref<Packet>& packet) {
  try {
    if (!connected_) throw Error("the battle connection is not open");
    packet->sequence = static_cast<std::int32_t>(packetSentCount_ + 1);
    socket_->send(PacketFrames::frame(CompatibleDataIO::encode(packet)));
    // Counted only once the socket has taken the packet: after a throw, the next packet gets the
    // same number again. The first one sent is 1.
    ++packetSentCount_;
  } catch (const std::exception& error) {
    Logger::error("e : {} ,\ncause : {}", error, stackTraceCauseCloseSocketConnector);
    throw;
  }
}

void SocketConnector::addOnetimeHandler(std::int32_t packetType, Handler callback) {
  // A multimap keeps equal keys in the order of insertion, which lets `take` find the oldest
  // handler of a type first.
  handlers_.emplace(packetType, OnetimeHandler{std::move(callback), EngineCore::now});
}

void SocketConnector::awaitMessage(std::vector<std::int32_t> packetTypes) {
  if (!packetTypes.empty()) awaited_.push_back({std::move(packetTypes), EngineCore::now});
}

Ref<Packet> SocketConnector::receive() {
  return queue_.empty() || EngineCore::isSuspended() ? nullptr : takeNext();
}

Ref<Packet> SocketConnector::receiveInTime(std::int64_t serverTime) {
  // Only the front is looked at, so a packet behind it waits even if its own time has come. Unlike
  // `receive`, this does not ask whether the engine is suspended.
  return queue_.empty() || queue_.front()->time > serverTime ? nullptr : takeNext();
}

int SocketConnector::getConnectionState() const {
  const ClientState::PacketDelays delays = ClientState::get().getPacketDelays();
  int state = STATE_CONNECTING;
  // Raises the state by the age of one wait and never lowers it: `STATE_ERROR` is the highest
  // value, so a later `std::max` keeps it. The result is thus that of the worst wait, whatever the
  // order of the calls.
  const auto grade = [&](std::int32_t type, std::uint32_t since) {
    const std::int64_t age = EngineCore::now - since;
    if (age >= delays.disconnectTime) {
      Logger::info("STATE_ERROR {}", type);
      state = STATE_ERROR;
    } else if (age >= delays.cautionTime) {
      Logger::info("STATE_DISCONNECTED {}", type);
      state = std::max(state, STATE_DISCONNECTED);
    } else if (age >= delays.connectingTime) {
      Logger::info("STATE_CAUTION {}", type);
      state = std::max(state, STATE_CAUTION);
    }
  };
  // An answer that has arrived and waits to be taken, as during a scene's set-up, is not late.
  const auto arrived = [this](std::int32_t type) {
    return std::ranges::any_of(queue_, [type](const Ref<Packet>& packet) { return packet->type == type; });
  };
  for (const auto& [type, handler] : handlers_) {
    if (!arrived(type)) grade(type, handler.since);
  }
  for (const AwaitedMessage& message : awaited_) {
    // One queued packet of any listed type is enough to count as the answer. The first type merely
    // stands for the group in the log.
    if (std::ranges::none_of(message.types, arrived)) grade(message.types.front(), message.since);
  }
  // A broken connection that has not been reopened answers nothing, whether or not anything was asked: a battle
  // waiting for the host's next turn would otherwise wait for good.
  if (brokenSince_ >= 0) grade(0, static_cast<std::uint32_t>(brokenSince_));
  return state;
}

void SocketConnector::onDispose() {
  close();
  init();
  Object::onDispose();
}

void SocketConnector::onData(ByteView bytes) {
  frames_.append(bytes);
  try {
    bool decoded = false;
    while (Ref<Packet> packet = frames_.next()) {
      decoded = true;
      // A repeat is dropped before it reaches the queue. This happens after a reconnection when
      // packets had arrived but were not yet taken, since the host replays from the last one
      // taken.
      if (!admit(*packet)) continue;
      packet->receivedTime = static_cast<std::int32_t>(Clock::millis());
      queue_.push_back(std::move(packet));
    }
    watchUnfinishedFrame(decoded);
  } catch (const LostPackets& gap) {
    Logger::info("{}", gap);
    onBroken(gap);
  } catch (const std::exception& error) {
    Logger::warn("Malformed battle frame: {}", error);
    onBroken(error);
  }
}

void SocketConnector::watchUnfinishedFrame(bool begunAgain) {
  if (frames_.pending() == 0) {
    partSince_ = -1;
    return;
  }
  // If a frame was completed by these bytes, what is left over belongs to a newer frame, so its
  // time starts afresh. Otherwise the first start stands, and a slow trickle of bytes does not
  // extend it.
  if (begunAgain || partSince_ < 0) partSince_ = Clock::millis();
  // One timer serves successive frames. With a limit of 10000 ms, a frame begun at 0 sets it for
  // 10000; if another begins at 4000, the timer finds only 6000 ms elapsed and is set again for
  // the remaining 4000.
  if (stallWatch_) return;
  const std::int64_t limit = ClientState::get().getPacketDelays().disconnectTime;
  const std::int64_t left = std::max<std::int64_t>(partSince_ + limit - Clock::millis(), 1);
  stallWatch_ = Juggler::global().delayCall(bind([this, limit] {
                                              // Cleared first, because `watchUnfinishedFrame` sets
                                              // no new timer while this is held.
                                              stallWatch_ = nullptr;
                                              if (!connected_ || partSince_ < 0) return;
                                              if (Clock::millis() - partSince_ < limit)
                                                return watchUnfinishedFrame(false);
                                              Logger::info("A battle packet stayed unfinished");
                                              onBroken(Error("a battle packet stayed unfinished"));
                                            }),
                                            static_cast<double>(left) / 1000.0);
}

bool SocketConnector::admit(const Packet& packet) {
  using P = VyxPacketConstants;
  const bool entry = packet.type == P::GENERAL_CS_ENTER_QUEST || packet.type == P::GENERAL_CS_ENTER_QUEST_AS_GALLERY ||
                     packet.type == P::GENERAL_CS_RECONNECT_QUEST;
  const bool refused = entry && packet.payloadInt.getOr(0, P::QUEST_ENTER_RESPONSE_OK) != P::QUEST_ENTER_RESPONSE_OK;
  // These packets pass without moving `lastArrivedSequence_`, so the numbered ones around them
  // still follow each other.
  if (packet.sequence == 0 || refused) return true;
  // The wire carries the count's low 16 bits, so a long battle's numbers wrap round.
  const auto steps = static_cast<std::int16_t>(static_cast<std::uint16_t>(packet.sequence - lastArrivedSequence_));
  // After 7, another 7 gives 0 steps and is a repeat, 8 gives 1 and is admitted, and 9 gives 2 and
  // is a gap. With -1 there is nothing to compare, and the first number to arrive starts the
  // count.
  if (lastArrivedSequence_ != -1 && steps <= 0) {
    Logger::debug("battle packet {} came again", packet.sequence);
    return false;
  }
  if (lastArrivedSequence_ != -1 && steps > 1) {
    throw LostPackets("battle packet " + std::to_string(packet.sequence) + " came after " +
                      std::to_string(lastArrivedSequence_));
  }
  lastArrivedSequence_ = packet.sequence;
  return true;
}

void SocketConnector::onBroken(const std::exception& cause) {
  stackTraceCauseCloseSocketConnector = stackTrace(cause);
  // A second break before a reopening keeps the first time, so failed reconnections do not make
  // the wait look younger.
  if (brokenSince_ < 0) brokenSince_ = EngineCore::now;
  // Closed before the callback, which can therefore call `connect` without having its new socket
  // closed here.
  close();
  onDisconnected_();
}

Ref<Packet> SocketConnector::takeNext() {
  // Recorded before `take`, which may run a one-time handler: that handler already sees this
  // packet as received.
  lastReceivedSequence_ = queue_.front()->sequence;
  return take(queue_.begin());
}

Ref<Packet> SocketConnector::take(const std::deque<Ref<Packet>>::iterator& position) {
  // A copy of the reference, since `erase` invalidates the position and removes the queue's own.
  Ref<Packet> packet = *position;
  queue_.erase(position);
  std::erase_if(awaited_, [&](const AwaitedMessage& message) {
    return std::ranges::find(message.types, packet->type) != message.types.end();
  });
  const auto oldest = handlers_.lower_bound(packet->type);
  if (oldest == handlers_.end() || oldest->first != packet->type) return packet;
  // The handler leaves the map before it is called, so it may register another for the same type
  // or call `init`. The extracted node keeps the callback alive until it returns.
  handlers_.extract(oldest).mapped().callback(packet);
  return nullptr;
}

}  // namespace vyx
