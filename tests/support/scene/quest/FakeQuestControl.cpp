#include "support/scene/quest/FakeQuestControl.h"

#include "base/Error.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"

namespace vyx {

void FakeQuestControl::answer(const Ref<Packet>& packet) {
  for (Sent& request : sent) {
    if (request.packet->type == packet->type && request.callback) {
      std::exchange(request.callback, {})(packet);
      return;
    }
  }
  throw Error("nothing awaits " + std::to_string(packet->type));
}

std::int32_t FakeQuestControl::getMyPlayerIndex() const {
  return players.empty() ? 0 : players.front()->getPlayerIndex();
}

Ref<PlayerModel> FakeQuestControl::getMyPlayerModel() const {
  return players.at(0);
}

Ref<PlayerModel> FakeQuestControl::getPlayerModel(std::int32_t playerIndex) const {
  return players.at(static_cast<std::size_t>(getPlayerPosition(playerIndex)));
}

std::int32_t FakeQuestControl::getPlayerPosition(std::int32_t playerIndex) const {
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (players[i]->getPlayerIndex() == playerIndex) return static_cast<std::int32_t>(i);
  }
  throw Error("playerIndex not found " + std::to_string(playerIndex));
}

Ref<EnemyModel> FakeQuestControl::getEnemyModel(std::int32_t index) const {
  return enemies.at(static_cast<std::size_t>(index));
}

}  // namespace vyx
