/*
 * Brings a game to the first question of a battle and then pauses the server. The way from the
 * title joins the way from a later screen, which opens the battle on the server itself and sends
 * the client straight to it.
 */
#include "support/app/SteadyBattle.h"

#include "data/player/UserDataWrapper.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {

Ref<QuestScene> openSteadyBattle(Game& game, const std::function<void()>& atFirstTurn) {
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  return enterSteadyBattle(game, atFirstTurn);
}

Ref<QuestScene> enterSteadyBattle(Game& game, const std::function<void()>& atFirstTurn) {
  const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, 3);
  // The zone's second wave is the one with three enemies.
  game.server->battles.find(result->sessionId)->restartChain(result->questData);
  Navigator::get().toQuest(result, false);
  game.waitFor("QuestScene");
  const Ref<QuestScene> scene = game.find("QuestScene").as<QuestScene>();
  game.waitUntil("the first turn", [&] { return scene->isInQuizChoicePhase(); });
  if (atFirstTurn) atFirstTurn();
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  // Comes last, because the battle has to run until the question is up.
  game.server.paused = true;
  return scene;
}

}  // namespace vyx
