/*
 * Keeps recent battles under rising session ids and steers each link's packets to the battle it
 * joined. open() creates a battle and stores the result handed to the client, which resumeOf()
 * later returns again. An enter, reconnect or gallery packet ties a link to a battle in links_,
 * and later packets from that link follow the tie without naming a session. tick() drops finished
 * ties, then advances the kept battles.
 */
#include "server/battle/Battles.h"

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/Log.h"
#include "server/Server.h"

namespace vyx::server {

Ref<QuestMatchingResult> Battles::open(std::int32_t uid, std::int32_t zoneId, std::span<const std::int32_t> party) {
  const std::int32_t sessionId = ++lastSessionId_;
  battles_[sessionId] = make<Battle>(server_, sessionId, zoneId, uid, server_.random.next(), party);
  // Ids only rise, so begin() is the oldest battle: opening session 17 drops session 1, even if it
  // is still running.
  while (battles_.size() > KEPT_BATTLES) {
    // Must come first, as it reads the key from the entry that the next line erases.
    openedAs_.erase(battles_.begin()->first);
    battles_.erase(battles_.begin());
  }
  // The caller and openedAs_ share one object, so what the opener adds afterwards also shows up in
  // a resume.
  return openedAs_[sessionId] = matchingResultOf(*battles_[sessionId]);
}

Ref<QuestMatchingResult> Battles::matchingResultOf(const Battle& battle) const {
  auto result = make<QuestMatchingResult>();
  result->zoneId = battle.zoneId();
  result->questData = make<QuestData>();
  result->sessionId = battle.sessionId();
  result->hostGlobal = server_.battleHost();
  return result;
}

Ref<QuestMatchingResult> Battles::resumeOf(std::int32_t uid) const {
  const Ref<Battle> battle = latestOf(uid);
  if (!battle || !battle->isResumable()) return nullptr;
  const auto opened = openedAs_.find(battle->sessionId());
  return opened != openedAs_.end() ? opened->second : matchingResultOf(*battle);
}

Ref<Battle> Battles::latestOf(std::int32_t uid) const {
  // Walks from the highest id down, so the first match is the newest.
  for (auto i = battles_.rbegin(); i != battles_.rend(); ++i) {
    if (i->second->uid() == uid) return i->second;
  }
  return nullptr;
}

Ref<Battle> Battles::find(std::int32_t sessionId) const {
  const auto found = battles_.find(sessionId);
  return found == battles_.end() ? nullptr : found->second;
}

void Battles::receive(BattleLink& link, const Packet& packet) {
  using P = VyxPacketConstants;
  if (packet.type == P::GENERAL_CS_ENTER_QUEST_AS_GALLERY) {
    const Ref<Battle> battle = find(packet.payloadInt.getOr(1, -1));
    if (!battle || !battle->isResumable()) {
      link.send(PacketUtil::createWithInt(packet.type, P::QUEST_ENTER_SESSION_FINISHED));
      return;
    }
    // The key is a bare pointer; the Ref beside it keeps the link alive, so its address cannot
    // pass to another link while the entry stands.
    links_[&link] = {Ref<BattleLink>(&link), battle};
    battle->watch(&link);
    link.send(PacketUtil::createWithInt(packet.type, P::QUEST_ENTER_RESPONSE_OK));
    return;
  }
  if (packet.type == P::GENERAL_CS_ENTER_QUEST || packet.type == P::GENERAL_CS_RECONNECT_QUEST) {
    const Ref<Battle> battle = find(packet.payloadInt.getOr(1, -1));
    // Unlike a gallery entry, playing needs the battle's own uid (integer 0) as well as the
    // session (integer 1).
    if (!battle || battle->uid() != packet.payloadInt.getOr(0, -1)) {
      const std::int32_t code = packet.type == P::GENERAL_CS_ENTER_QUEST ? P::QUEST_ENTER_SESSION_FINISHED
                                                                         : P::QUEST_RECONNECT_ENTRY_NOT_REGISTERED;
      link.send(PacketUtil::createWithInt(packet.type, code));
      return;
    }
    // Tied before the battle sees the packet; entering again on the same link replaces its earlier
    // tie.
    links_[&link] = {Ref<BattleLink>(&link), battle};
    battle->receive(link, packet);
    return;
  }
  const auto found = links_.find(&link);
  if (found != links_.end()) {
    found->second.battle->receive(link, packet);
  } else if ((packet.type >> 22 & 3) == 3) {
    // A request outside any battle is still answered, in its own type.
    link.send(PacketUtil::createWithInt(packet.type, P::RESPONSE_FAILURE));
  } else {
    logProblem("no handler for battle packet " + std::to_string(packet.type));
  }
}

void Battles::relayStamp(const Battle& from, std::int32_t stamp) {
  for (const auto& [id, battle] : battles_) {
    if (battle.get() == &from || !battle->isResumable() || latestOf(battle->uid()) != battle) continue;
    // The seat is looked up in the receiving battle, as the sender's seat may differ there.
    battle->showStamp(battle->seatOfPartyMember(from.uid()), stamp);
  }
}

void Battles::tick() {
  const std::int64_t now = Clock::millis();
  // Both conditions are needed: a closed link stays tied while its battle runs, and an open one
  // stays after the end.
  std::erase_if(links_,
                [](const auto& entry) { return entry.second.battle->isOver() && !entry.second.link->peer->isOpen(); });
  for (const auto& [id, battle] : battles_) battle->tick(now);
}

}  // namespace vyx::server
