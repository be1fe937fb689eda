/*
 * Runs the battle connections from their acceptance to their end. Received bytes gather in the
 * link's frames, and each whole packet goes to its handler in its own transaction. An exception on
 * the way, a peer's closing or a missed deadline takes the link out of the list.
 */
#include "server/BattlePort.h"

#include "base/Clock.h"
#include "base/Error.h"
#include "protocol/CompatibleDataIO.h"
#include "server/Log.h"
#include "server/store/Database.h"
#include "server/transport/Transport.h"

namespace vyx::server {

void BattleLink::send(const Ref<Packet>& packet) {
  packet->sequence = ++sequence;
  packet->time = static_cast<std::int32_t>(Clock::millis());
  peer->send(PacketFrames::frame(CompatibleDataIO::encodeAsServer(packet)));
}

void BattlePort::accept(const Ref<Peer>& peer) {
  const auto link = make<BattleLink>();
  link->peer = peer;
  link->silentSince = Clock::millis();
  // The callbacks keep a raw pointer: a Ref would close a cycle from link to peer to callback and
  // back. The list holds the owning Ref.
  peer->onReceived = bind([this, link = link.get()](ByteView bytes) { receive(*link, bytes); });
  peer->onClosed = bind([this, link = link.get()] { drop(*link); });
  links_.push_back(link);
}

void BattlePort::closeStalled() {
  const std::int64_t now = Clock::millis();
  // Walks a copy, because drop() erases from `links_` during the loop.
  for (const Ref<BattleLink>& link : std::vector(links_)) {
    const bool stalled = link->partSince >= 0 && now - link->partSince >= PART_MILLIS;
    // A player's client says who it is at once; one that has never said anything holds a descriptor for nothing.
    // Once it has spoken, a link may rest as long as its player does.
    const bool silent = link->silentSince >= 0 && now - link->silentSince >= Transport::IDLE_MILLIS;
    if (!stalled && !silent) continue;
    logProblem(stalled ? "battle connection dropped: a packet stayed unfinished"
                       : "battle connection dropped: it never said anything");
    link->peer->close();
    drop(*link);
  }
}

void BattlePort::drop(const BattleLink& link) {
  // Erasing a link that has already gone does nothing, so a close that also reports through
  // onClosed does no harm.
  std::erase_if(links_, [&](const Ref<BattleLink>& known) { return known.get() == &link; });
}

void BattlePort::receive(BattleLink& link, ByteView bytes) {
  // Keeps the link alive to the end of this call, even if a handler or drop() takes it off the
  // list.
  const Ref<BattleLink> held = &link;
  try {
    link.frames.append(bytes);
    while (const Ref<Packet> packet = link.frames.next()) {
      link.silentSince = -1;
      // Looked up without inserting: unknown types must cost nothing.
      const auto found = handlers_.find(packet->type);
      const Handler& handler = found != handlers_.end() ? found->second : any_;
      if (handler) {
        database_.transaction([&] {
          handler(link, *packet);
          return 0;
        });
      } else {
        logProblem("no handler for battle packet " + std::to_string(packet->type));
      }
    }
    const std::size_t pending = link.frames.pending();
    if (pending > MAX_PENDING_BYTES) throw Error(std::to_string(pending) + " bytes of an unfinished packet");
    // Later bytes do not renew the start time while something is pending: a part begun at 5,000 ms
    // is overdue from 25,000 ms, even if more came at 15,000.
    if (pending == 0)
      link.partSince = -1;
    else if (link.partSince < 0)
      link.partSince = Clock::millis();
  } catch (const std::exception& error) {
    logProblem("battle connection dropped: " + std::string(error.what()));
    link.peer->close();
    drop(link);
  }
}

}  // namespace vyx::server
