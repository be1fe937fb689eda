#pragma once

#include <string>
#include <vector>

#include "protocol/Packet.h"
#include "server/Sessions.h"
#include "server/transport/Peer.h"

namespace vyx::server {

/// The WebSocket channels. A connection belongs to the player whose session id is its first message.
class PushChannels : public Object {
public:
  static constexpr std::string_view MATCH = "ws/match";
  static constexpr std::string_view GUILD = "ws/guild";
  static constexpr std::string_view MESSENGER = "ws/messenger";

  explicit PushChannels(Sessions& sessions) : sessions_(sessions) {}

  /// By `Clock`, how long a new connection may take to name its session.
  static constexpr std::int64_t IDENTIFY_MILLIS = 20'000;

  static bool exists(std::string_view channel) { return channel == MATCH || channel == GUILD || channel == MESSENGER; }
  void accept(std::string channel, const Ref<Peer>& peer);
  /// Closes the connections that have not named a session in time.
  void closeStalled();

  /// Lost when the player has not opened that channel.
  void push(std::int32_t uid, std::string_view channel, const Value& value);
  /// The player's open connections to that channel.
  std::vector<Ref<Peer>> peers(std::int32_t uid, std::string_view channel) const;
  void closeAll(std::int32_t uid);

private:
  struct Listener {
    std::int32_t uid;
    std::string channel;
    Ref<Peer> peer;
  };

  void identify(const std::string& channel, Peer& peer, std::string_view sessionId);

  struct Newcomer {
    std::int64_t since;
    Ref<Peer> peer;
  };

  Sessions& sessions_;
  std::vector<Listener> listeners_;
  std::vector<Newcomer> newcomers_;
};

}  // namespace vyx::server
