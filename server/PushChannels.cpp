/*
 * Tracks WebSocket peers from connection to close in two lists. `accept` files a peer as a
 * newcomer; its first message reaches `identify`, which either closes it or moves it to the
 * listeners, where `push` and `closeAll` find it by player. Closed peers are swept out of each
 * list when another one joins it.
 */
#include "server/PushChannels.h"

#include "base/Clock.h"
#include "protocol/CompatibleDataIO.h"

namespace vyx::server {

void PushChannels::accept(std::string channel, const Ref<Peer>& peer) {
  // The callback captures a bare pointer, because a `Ref` kept inside the peer's own callback
  // would make the peer hold itself alive.
  peer->onReceived = bind([this, channel = std::move(channel), peer = peer.get()](ByteView message) {
    identify(channel, *peer, asText(message));
  });
  std::erase_if(newcomers_, [](const Newcomer& newcomer) { return !newcomer.peer->isOpen(); });
  newcomers_.push_back({Clock::millis(), peer});
}

void PushChannels::closeStalled() {
  const std::int64_t now = Clock::millis();
  std::erase_if(newcomers_, [now](const Newcomer& newcomer) {
    // A newcomer from millisecond 1000 stays at 20999 and is closed at 21000.
    if (now - newcomer.since < IDENTIFY_MILLIS && newcomer.peer->isOpen()) return false;
    newcomer.peer->close();
    return true;
  });
}

void PushChannels::identify(const std::string& channel, Peer& peer, std::string_view sessionId) {
  std::erase_if(newcomers_, [&](const Newcomer& newcomer) { return newcomer.peer.get() == &peer; });
  const Session* session = sessions_.find(sessionId);
  if (!session) return peer.close();
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.peer->isOpen(); });
  listeners_.push_back({session->uid, channel, &peer});
  peer.onReceived = nullptr;
}

void PushChannels::push(std::int32_t uid, std::string_view channel, const Value& value) {
  for (const Ref<Peer>& peer : peers(uid, channel)) peer->send(CompatibleDataIO::encodeAsServer(value));
}

std::vector<Ref<Peer>> PushChannels::peers(std::int32_t uid, std::string_view channel) const {
  std::vector<Ref<Peer>> found;
  for (const Listener& listener : listeners_) {
    if (listener.uid == uid && listener.channel == channel && listener.peer->isOpen()) found.push_back(listener.peer);
  }
  return found;
}

void PushChannels::closeAll(std::int32_t uid) {
  for (const Listener& listener : listeners_) {
    if (listener.uid == uid) listener.peer->close();
  }
}

}  // namespace vyx::server
