#pragma once

#include <map>
#include <span>

#include "protocol/records/QuestRecords.h"
#include "server/battle/Battle.h"

namespace vyx::server {

class Server;

/// The battles of the stand-in, by session id, and the links that take part in them.
class Battles : public Object {
public:
  /// Finished battles that the stand-in keeps for their results.
  static constexpr std::size_t KEPT_BATTLES = 16;

  explicit Battles(Server& server) : server_(server) {}

  /// A new battle of the zone for that player, and where the client finds it. The other seats go to the cast, the
  /// members of `party` first (a room's members), so that the party of the room is the party of the battle.
  Ref<QuestMatchingResult> open(std::int32_t uid, std::int32_t zoneId, std::span<const std::int32_t> party = {});
  /// The player's latest battle, or null.
  Ref<Battle> latestOf(std::int32_t uid) const;
  /// Where a client finds that battle again, for its resume; null when the player's latest battle is over for good.
  Ref<QuestMatchingResult> resumeOf(std::int32_t uid) const;
  /// Null for a session that is not there.
  Ref<Battle> find(std::int32_t sessionId) const;

  void receive(BattleLink& link, const Packet& packet);
  void tick();
  /// A stamp sent in one player's battle shows over that player's seat in the battles of the others of its party
  /// that are still under way, their latest ones only.
  void relayStamp(const Battle& from, std::int32_t stamp);

private:
  Ref<QuestMatchingResult> matchingResultOf(const Battle& battle) const;

  /// A link is held here too: a battle that the battles no longer keep lets go of its own.
  struct Linked {
    Ref<BattleLink> link;
    Ref<Battle> battle;
  };

  Server& server_;
  std::map<std::int32_t, Ref<Battle>> battles_;
  /// What each battle was opened as, with what its opener added (the story, the room's type), by session id: a
  /// resume must lead to where the battle itself would have led.
  std::map<std::int32_t, Ref<QuestMatchingResult>> openedAs_;
  std::map<const BattleLink*, Linked> links_;
  std::int32_t lastSessionId_ = 0;
};

}  // namespace vyx::server
