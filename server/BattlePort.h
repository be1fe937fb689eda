#pragma once

#include <map>
#include <vector>

#include "protocol/PacketFrames.h"
#include "server/transport/Peer.h"

namespace vyx::server {

/// One client's battle connection.
struct BattleLink : RefCounted {
  Ref<Peer> peer;
  PacketFrames frames;
  /// The number of the last packet sent.
  std::int32_t sequence = 0;

  /// Stamps the packet with the next number and the server's clock.
  void send(const Ref<Packet>& packet);
};

/// The battle port: framed packets, each handed to the handler of its type.
class BattlePort : public Object {
public:
  using Handler = Callback<void(BattleLink&, const Packet&)>;

  void on(std::int32_t packetType, Handler handler) { handlers_[packetType] = std::move(handler); }
  /// Takes every packet whose type has no handler of its own.
  void onAny(Handler handler) { any_ = std::move(handler); }
  /// Called at each poll of the server, for what is due on its clock.
  void onTick(Action tick) { tick_ = std::move(tick); }
  void tick() { tick_(); }
  void accept(const Ref<Peer>& peer);
  /// The open connections, oldest first.
  const std::vector<Ref<BattleLink>>& links();

private:
  void dropClosed();
  void receive(BattleLink& link, ByteView bytes);

  std::map<std::int32_t, Handler> handlers_;
  Handler any_;
  Action tick_;
  std::vector<Ref<BattleLink>> links_;
};

}  // namespace vyx::server
