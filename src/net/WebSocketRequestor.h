#pragma once

#include <map>
#include <string>

#include "platform/host/network/WebSocket.h"
#include "protocol/Packet.h"

namespace vyx {

/// One push channel. It never reconnects by itself: its user pings it, and reopens it when the echoes stay away.
class WebSocketRequestor : public Object {
public:
  using OpenCallback = Callback<void(bool opened)>;
  using PacketListener = Callback<void(const Ref<Packet>&)>;
  using ReplyCallback = Callback<void(const Value&)>;

  /// The path below "/vyx/": "ws/match", "ws/guild" or "ws/messenger".
  explicit WebSocketRequestor(std::string path) : path_(std::move(path)) {}

  /// Reports true at once when a connection exists, even one that is still being made. Before the first login it
  /// reports false, or throws when there is no callback.
  void open(OpenCallback callback = {});
  void reopen(OpenCallback callback = {});
  /// A pending open callback is dropped. Listeners and reply callbacks stay.
  void close();
  bool isConnected() const { return isConnected_; }
  /// Whether a connection is open or still being made; false once it has ended, whoever ended it.
  bool hasConnection() const { return webSocket_ != nullptr; }

  /// 0 for a connection's first ping, then 1, and one more for each ping without an echo; -1 unless open.
  int ping();

  /// Replaces the listener of that packet type.
  void setPacketListener(std::int32_t packetId, PacketListener func) { listeners_[packetId] = std::move(func); }
  void setTextListener(Callback<void(const std::string&)> func) { textListener_ = std::move(func); }
  /// Removes every listener, the text's too.
  void removePacketListener();

  // These do nothing unless the channel is open. An error reply gives null.
  void sendPacket(const Ref<Packet>& packet, ReplyCallback callback = {});
  void sendUTF(std::string_view text);

protected:
  void onDispose() override;

private:
  void onOpened();
  void onEnded(WebSocket::End how);
  void onBinary(ByteView bytes);
  void onPong(ByteView payload);
  void reply(std::int32_t sequence, const Value& value);

  std::string path_;
  Ref<WebSocket> webSocket_;
  OpenCallback openCallback_;
  bool isConnected_ = false;
  std::uint8_t sequenceNumber_ = 180;
  std::uint32_t pingSeq_ = 0;
  std::uint32_t pongSeq_ = 0;
  std::map<std::int32_t, PacketListener> listeners_;
  Callback<void(const std::string&)> textListener_;
  std::map<std::int32_t, ReplyCallback> waitingReply_;
};

}  // namespace vyx
