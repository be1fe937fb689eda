#pragma once

#include "data/player/UserDataWrapper.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "server/Server.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {

/// From the title home, where the stand-in opens a solo battle of the zone for the player; the client has not seen it.
inline Ref<QuestMatchingResult> openBattleFromHome(Game& game, std::int32_t zone = 1) {
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  return game.server->battles.open(UserDataWrapper::data()->uid, zone);
}

/// The quest scene that the client is entering, which may still be setting up.
inline Ref<QuestScene> questScene(Game& game) {
  return game.waitFor("QuestScene").as<QuestScene>();
}

/// The same, once the battle has shown its first quiz choice.
inline Ref<QuestScene> waitForTheFirstChoice(Game& game) {
  const Ref<QuestScene> scene = questScene(game);
  game.waitUntil("the battle's start", [&] { return scene->isInQuizChoicePhase(); });
  return scene;
}

/// Starts entering the opened battle; its scene may still be setting up.
inline Ref<QuestScene> startBattle(Game& game, const Ref<QuestMatchingResult>& battle) {
  Navigator::get().toQuest(battle, false);
  return questScene(game);
}

/// Enters the opened battle, up to its first quiz choice.
inline Ref<QuestScene> enterBattle(Game& game, const Ref<QuestMatchingResult>& battle) {
  Navigator::get().toQuest(battle, false);
  return waitForTheFirstChoice(game);
}

}  // namespace vyx
