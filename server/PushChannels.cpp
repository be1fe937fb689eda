#include "server/PushChannels.h"

#include "protocol/CompatibleDataIO.h"

namespace vyx::server {

void PushChannels::accept(std::string channel, const Ref<Peer>& peer) {
  peer->onReceived = bind([this, channel = std::move(channel), peer = peer.get()](ByteView message) {
    identify(channel, *peer, asText(message));
  });
}

void PushChannels::identify(const std::string& channel, Peer& peer, std::string_view sessionId) {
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
