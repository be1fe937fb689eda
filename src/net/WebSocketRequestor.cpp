/*
 * Runs one push channel over a WebSocket, using the session of the main `HttpConnector`. `open`
 * creates the socket, and once that is up `onOpened` sends the session id as the first text and
 * reports success. Incoming binary data goes either to the listener of its packet type or, as a
 * numbered reply, to the callback that `sendPacket` stored. `close` drops the socket but keeps
 * listeners and waiting replies, so they carry over to a reopened channel.
 */
#include "net/WebSocketRequestor.h"

#include "base/Logger.h"
#include "net/HttpConnector.h"
#include "protocol/CompatibleDataIO.h"

namespace vyx {
namespace {

constexpr int REPLY_SIZE = 2;
constexpr int ERROR_REPLY_SIZE = 3;

}  // namespace

void WebSocketRequestor::open(OpenCallback callback) {
  if (!HttpConnector::main().isLoggedIn()) {
    if (!callback) throw Error("session was not established.");
    return callback(false);
  }
  if (webSocket_) return callback(true);

  openCallback_ = std::move(callback);
  // The pings of an earlier connection will never be echoed.
  pingSeq_ = pongSeq_ = 0;
  WebSocket::Events events;
  events.opened = bind(&WebSocketRequestor::onOpened);
  events.text = bind([this](const std::string& text) { textListener_(text); });
  events.binary = bind(&WebSocketRequestor::onBinary);
  events.pong = bind(&WebSocketRequestor::onPong);
  events.ended = bind(&WebSocketRequestor::onEnded);
  webSocket_ = make<WebSocket>(HttpConnector::main().getWebSocketUrl(path_), std::move(events));
}

void WebSocketRequestor::reopen(OpenCallback callback) {
  close();
  open(std::move(callback));
}

void WebSocketRequestor::close() {
  isConnected_ = false;
  openCallback_ = nullptr;
  if (webSocket_) std::exchange(webSocket_, nullptr)->dispose();
}

int WebSocketRequestor::ping() {
  if (!isConnected_) return -1;
  // Taken before the count moves on. After pings 0, 1 and 2 with only 0 echoed, `pingSeq_` is 3
  // and `pongSeq_` 0, so the next call returns 3.
  const auto behind = static_cast<std::int32_t>(pingSeq_ - pongSeq_);
  ByteWriter payload;
  payload.writeI32(pingSeq_++);
  webSocket_->send(WebSocket::Frame::PING, payload.bytes());
  return behind;
}

void WebSocketRequestor::removePacketListener() {
  listeners_.clear();
  textListener_ = nullptr;
}

void WebSocketRequestor::sendPacket(const Ref<Packet>& packet, ReplyCallback callback) {
  if (!isConnected_) return;
  // The counter is one byte wide: the first packet gets 181, and 255 is followed by 0.
  packet->sequence = ++sequenceNumber_;
  waitingReply_[packet->sequence] = std::move(callback);
  webSocket_->send(WebSocket::Frame::BINARY, CompatibleDataIO::encode(packet));
}

void WebSocketRequestor::sendUTF(std::string_view text) {
  if (isConnected_) webSocket_->send(WebSocket::Frame::TEXT, asBytes(text));
}

void WebSocketRequestor::onDispose() {
  close();
  removePacketListener();
  waitingReply_.clear();
  Object::onDispose();
}

void WebSocketRequestor::onOpened() {
  // Set before `sendUTF`, which sends nothing while the channel counts as closed.
  isConnected_ = true;
  sendUTF(HttpConnector::main().getSessionId());
  std::exchange(openCallback_, nullptr)(true);
}

void WebSocketRequestor::onEnded(WebSocket::End how) {
  if (how == WebSocket::End::NEVER_OPENED) Logger::warn("[WebSocket-{}] connectionFailed. path:{}", path_, path_);
  if (how == WebSocket::End::PROTOCOL_ERROR) Logger::warn("[WebSocket-{}] abnormalClosed. path:{}", path_, path_);
  // Closed first, so that the callback may open the channel again.
  const OpenCallback pending = openCallback_;
  close();
  pending(false);
}

void WebSocketRequestor::onBinary(ByteView bytes) {
  const Value value = CompatibleDataIO::decode(bytes);
  if (const Ref<Packet> packet = value.as<Packet>()) {
    const auto listener = listeners_.find(packet->type);
    if (listener != listeners_.end()) listener->second(packet);
  } else if (value.isObjectArray() && value.size() == REPLY_SIZE) {
    reply(value[0].integerOr(-1), value[1]);
  } else if (value.isObjectArray() && value.size() == ERROR_REPLY_SIZE) {
    Logger::warn("[WebSocket-{}] reply was error code: {}", path_, value[2].integerOr(0));
    // Sent numbers run from 0 to 255, so the fallback -1 matches no waiting callback.
    reply(value[0].integerOr(-1), nullptr);
  }
}

void WebSocketRequestor::onPong(ByteView payload) {
  if (payload.size() >= sizeof pongSeq_) pongSeq_ = ByteReader(payload).readU32();
}

void WebSocketRequestor::reply(std::int32_t sequence, const Value& value) {
  // Taken out before the call, so a callback answers once, and a reply with an unknown number is
  // dropped.
  if (const auto waiting = waitingReply_.extract(sequence)) waiting.mapped()(value);
}

}  // namespace vyx
