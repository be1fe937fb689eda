#include "server/BattlePort.h"

#include "base/Clock.h"
#include "protocol/CompatibleDataIO.h"
#include "server/Log.h"

namespace vyx::server {

void BattleLink::send(const Ref<Packet>& packet) {
  packet->sequence = ++sequence;
  packet->time = static_cast<std::int32_t>(Clock::millis());
  peer->send(PacketFrames::frame(CompatibleDataIO::encodeAsServer(packet)));
}

void BattlePort::accept(const Ref<Peer>& peer) {
  const auto link = make<BattleLink>();
  link->peer = peer;
  peer->onReceived = bind([this, link = link.get()](ByteView bytes) { receive(*link, bytes); });
  dropClosed();
  links_.push_back(link);
}

const std::vector<Ref<BattleLink>>& BattlePort::links() {
  dropClosed();
  return links_;
}

void BattlePort::dropClosed() {
  std::erase_if(links_, [](const Ref<BattleLink>& link) { return !link->peer->isOpen(); });
}

void BattlePort::receive(BattleLink& link, ByteView bytes) {
  const Ref<BattleLink> held = &link;
  try {
    link.frames.append(bytes);
    while (const Ref<Packet> packet = link.frames.next()) {
      const auto found = handlers_.find(packet->type);
      const Handler handler = found != handlers_.end() ? found->second : any_;
      if (!handler) {
        logProblem("no handler for battle packet " + std::to_string(packet->type));
        continue;
      }
      // A request that a handler cannot take is its fault, not the connection's: the client stays.
      try {
        handler(link, *packet);
      } catch (const std::exception& error) {
        logProblem("battle packet " + std::to_string(packet->type) + " failed: " + stackTrace(error));
      }
    }
  } catch (const std::exception& error) {
    logProblem("battle connection dropped: " + stackTrace(error));
    link.peer->close();
  }
}

}  // namespace vyx::server
