#include "server/battle/BattleResult.h"

#include <algorithm>
#include <vector>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

}  // namespace

BattleResult::BattleResult(const Ref<Battle>& battle, bool chainBattleEnabled)
    : battle_(battle),
      chain_(chainBattleEnabled),
      chainCount_(battle->chainCount()),
      castChoosesAt_(Clock::millis() + CAST_OWN_CHOICE_DELAY) {
  battle_->keepResultOpen(true);
}

bool BattleResult::receive(BattleLink& link, const Packet& packet) {
  link_ = &link;
  switch (packet.type) {
    case P::QUEST_C_CHOOSE_CHAIN_BATTLE: {
      const std::int32_t opinion = packet.payloadInt.getOr(0);
      // Approval means nothing where no chain is offered, and a member who has left chooses nothing.
      if ((opinion != P::CHAIN_BATTLE_APPROVE && opinion != P::CHAIN_BATTLE_OPPOSE) || decided_) return true;
      if (!chain_ && opinion == P::CHAIN_BATTLE_APPROVE) return true;
      choose(battle_->humanIndex(), opinion);
      castChoosesAt_ = std::min(*castChoosesAt_, Clock::millis() + CAST_CHOICE_DELAY);
      return true;
    }
    case P::QUEST_C_LEAVE_RESULT:
    case P::QUEST_C_FINISH_RESULT:
      // Either way the player is gone from the party's room.
      left_[static_cast<std::size_t>(battle_->humanIndex())] = true;
      battle_->keepResultOpen(false);
      return true;
    default: return false;
  }
}

void BattleResult::choose(std::int32_t seat, std::int32_t opinion) {
  // Once everybody has chosen, the choices stand.
  if (everyoneChose()) return;
  opinions_[static_cast<std::size_t>(seat)] = opinion;
  battle_->setResultChoices(IntList(std::vector<std::int32_t>(opinions_.begin(), opinions_.end())));
  const bool all = everyoneChose();
  const bool approved = std::ranges::all_of(opinions_, [](std::int32_t o) { return o == P::CHAIN_BATTLE_APPROVE; });
  const bool showOk = chain_ && all && approved && !std::exchange(showedOk_, true);
  send(PacketUtil::createWithInt(P::QUEST_S_CHOOSE_CHAIN_BATTLE,
                                 {seat, opinion, all ? 1 : 0, showOk ? 1 : 0, opinionOf(battle_->humanIndex())}));
}

bool BattleResult::everyoneChose() const {
  for (std::size_t seat = 0; seat < opinions_.size(); ++seat) {
    if (!left_[seat] && opinions_[seat] == P::CHAIN_BATTLE_NONE) return false;
  }
  return true;
}

void BattleResult::send(const Ref<Packet>& packet) {
  // In the battle's count, which a reconnection replays from: a count of its own here collided with it.
  battle_->sendToPlayer(packet);
}

void BattleResult::tick(std::int64_t now) {
  if (decided_ || !link_) return;
  if (castChoosesAt_ && now >= *castChoosesAt_) {
    for (std::int32_t seat = 0; seat < Battle::NUM_SEATS; ++seat) {
      if (seat == battle_->humanIndex() || opinions_[static_cast<std::size_t>(seat)] != P::CHAIN_BATTLE_NONE) continue;
      // The cast stays with the party, and in a chain follows the player's lead, or fights on when none was given.
      const std::int32_t human = opinionOf(battle_->humanIndex());
      choose(seat, chain_ && human != P::CHAIN_BATTLE_OPPOSE ? P::CHAIN_BATTLE_APPROVE : P::CHAIN_BATTLE_OPPOSE);
    }
  }
  if (!everyoneChose()) return;
  if (!decideAt_) decideAt_ = now + DECISION_DELAY;
  if (now < *decideAt_) return;
  decided_ = true;
  battle_->keepResultOpen(false);
  const bool approved = std::ranges::all_of(opinions_, [](std::int32_t o) { return o == P::CHAIN_BATTLE_APPROVE; });
  if (chain_ && approved && chainStart_) {
    chainStart_(*link_);
    return;
  }
  send(PacketUtil::create(P::QUEST_S_MOVE_MATCHING));
}

}  // namespace vyx::server
