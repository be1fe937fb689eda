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
  /// Since when, by `Clock`, part of a packet has waited for the rest; -1 with none.
  std::int64_t partSince = -1;
  /// The number of the last packet sent.
  std::int32_t sequence = 0;
  /// When it opened, by `Clock`, until its first whole packet has come; -1 after.
  std::int64_t silentSince = -1;

  /// Stamps the packet with the next number and the server's clock.
  void send(const Ref<Packet>& packet);
};

class Database;

/// The battle port: framed packets, each handed to the handler of its type in a transaction of its own, which a
/// throwing handler undoes along with the connection.
class BattlePort : public Object {
public:
  using Handler = Callback<void(BattleLink&, const Packet&)>;

  /// What one connection may hold of packets that have not fully come; no client packet comes near it.
  static constexpr std::size_t MAX_PENDING_BYTES = 1 << 20;
  /// How long, by `Clock`, the rest of a begun packet may take.
  static constexpr std::int64_t PART_MILLIS = 20'000;

  explicit BattlePort(Database& database) : database_(database) {}

  void on(std::int32_t packetType, Handler handler) { handlers_[packetType] = std::move(handler); }
  /// Takes every packet whose type has no handler of its own.
  void onAny(Handler handler) { any_ = std::move(handler); }
  /// Called at each poll of the server, for what is due on its clock.
  void onTick(Action tick) { tick_ = std::move(tick); }
  void tick() { tick_(); }
  void accept(const Ref<Peer>& peer);
  /// The open connections, oldest first. A closed one leaves at once.
  const std::vector<Ref<BattleLink>>& links() const { return links_; }
  std::size_t handlerCount() const { return handlers_.size(); }
  /// Closes the connections whose begun packet has waited too long, and those that have said nothing as long as an
  /// idle HTTP connection may stay.
  void closeStalled();

private:
  void receive(BattleLink& link, ByteView bytes);
  void drop(const BattleLink& link);

  Database& database_;
  std::map<std::int32_t, Handler> handlers_;
  Handler any_;
  Action tick_;
  std::vector<Ref<BattleLink>> links_;
};

}  // namespace vyx::server
