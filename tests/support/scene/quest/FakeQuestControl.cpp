/*
 * Implements the parts of the fake quest scene that need more than a fixed value: answering kept
 * requests, adding a player, attaching the layer and looking up models. The lookups read the
 * public lists that tests fill.
 */
#include "support/scene/quest/FakeQuestControl.h"

#include "base/Error.h"
#include "engine/Engine.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"

namespace vyx {

void FakeQuestControl::answer(const Ref<Packet>& packet) {
  for (Sent& request : sent) {
    if (request.packet->type == packet->type && request.callback) {
      // The callback is taken out of the entry before it runs, so a second answer of this type
      // goes to the next waiting request. It may also send new packets, which can reallocate
      // `sent` and leave `request` dangling, so nothing touches `request` afterwards.
      std::exchange(request.callback, {})(packet);
      return;
    }
  }
  throw Error("nothing awaits " + std::to_string(packet->type));
}

Ref<BattlePlayerInfo> FakeQuestControl::addOwnSkillPlayer(std::int32_t skillPoint, std::int32_t level) {
  auto info = make<BattlePlayerInfo>();
  info->status = make<StatusParam>();
  info->hp = 100;
  info->skillPoint = skillPoint;
  info->visible = true;
  info->skillBookIds = IntList{1001, 1008, 1002, 2003};
  info->skillBookLevels = IntList{level, level, level, level};
  info->skillBookPowerPercents = IntList{100, 100, 100, 100};
  // Added at the end, so this is the own player only if the list was empty before.
  players.push_back(make<PlayerModel>(info));
  return info;
}

Ref<TaskQueue> FakeQuestControl::setUpLayer(const Ref<QuestUILayer>& uiLayer, QuestProxy& questProxy) {
  // Layer and proxy are set before the set-up starts, so that it can already ask the control for
  // them.
  layer = uiLayer.get();
  proxy = &questProxy;
  Engine::getTopScene()->addChild(uiLayer);
  auto queue = make<TaskQueue>();
  uiLayer->setupForTask(queue);
  queue->startTask();
  return queue;
}

std::int32_t FakeQuestControl::getMyPlayerIndex() const {
  return players.empty() ? 0 : players.front()->getPlayerIndex();
}

Ref<PlayerModel> FakeQuestControl::getMyPlayerModel() const {
  return players.at(0);
}

// Goes by the player's index, not by place in the list: with players of index 2 and 0, asking for
// 0 returns the second.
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
