#pragma once

#include <array>
#include <optional>

#include "server/battle/Battle.h"

namespace vyx::server {

/// What the party decides after a battle, while its room outlives it: each member votes on a chain battle, or checks
/// that it stays together; the cast's seats choose a while after the player, or on their own once the player has had
/// time to read the result; a member may leave. Once every member still there has chosen, the party is moved back to
/// its room, or the next battle of the chain begins. Until then a client that comes back finds the result again.
class BattleResult : public Object {
public:
  /// How long the cast's seats think before they choose, in milliseconds.
  static constexpr std::int64_t CAST_CHOICE_DELAY = 1500;
  /// From the result's start to the cast's choice when the player has made none.
  static constexpr std::int64_t CAST_OWN_CHOICE_DELAY = 6000;
  /// Between the last choice and the server's decision.
  static constexpr std::int64_t DECISION_DELAY = 1000;

  /// Starts the next battle of the chain on the same link; without one, approval moves the party as well.
  using ChainStart = Callback<void(BattleLink&)>;

  BattleResult(const Ref<Battle>& battle, bool chainBattleEnabled);

  /// A message of the result from the player's client; false for one that is none.
  bool receive(BattleLink& link, const Packet& packet);
  /// The player's client is on that link now: the choices that follow go there.
  void attach(BattleLink& link) { link_ = &link; }
  void tick(std::int64_t now);
  void setChainStart(ChainStart start) { chainStart_ = std::move(start); }

  std::int32_t opinionOf(std::int32_t seat) const { return opinions_.at(static_cast<std::size_t>(seat)); }
  bool isDecided() const { return decided_; }
  bool hasLeft(std::int32_t seat) const { return left_.at(static_cast<std::size_t>(seat)); }
  /// The place in its chain of the battle that this vote follows.
  std::int32_t chainCount() const { return chainCount_; }

private:
  void choose(std::int32_t seat, std::int32_t opinion);
  bool everyoneChose() const;
  void send(const Ref<Packet>& packet);

  Ref<Battle> battle_;
  bool chain_;
  std::int32_t chainCount_;
  std::array<std::int32_t, Battle::NUM_SEATS> opinions_{};
  std::array<bool, Battle::NUM_SEATS> left_{};
  /// The cast follows the player's choice, when the player's client is surely showing the result.
  std::optional<std::int64_t> castChoosesAt_;
  std::optional<std::int64_t> decideAt_;
  bool decided_ = false;
  bool showedOk_ = false;
  Ref<BattleLink> link_;
  ChainStart chainStart_;
};

}  // namespace vyx::server
