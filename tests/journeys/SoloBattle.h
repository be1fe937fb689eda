#pragma once

#include <functional>
#include <string>

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "server/Server.h"
#include "server/battle/Battle.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/Navigator.h"

namespace vyx {

/// From the title home, where the stand-in opens a solo battle of the zone for the player; the client has not seen it.
inline Ref<QuestMatchingResult> openBattleFromHome(Game& game, std::int32_t zone = 1) {
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  return game.server->battles.open(UserDataWrapper::data()->uid, zone);
}

/// The sample game's skill of that name, or null.
inline Ref<SkillDef> skillNamed(const std::string& name) {
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    if (skill && skill->name == name) return skill;
  }
  return nullptr;
}

/// The first enemy's skill that plays a party quiz, or null.
inline Ref<SkillDef> enemyQuizSkill() {
  constexpr std::int32_t ENEMY_SKILLS = 9001;
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    if (id >= ENEMY_SKILLS && skill && !skill->skipCollaboQuiz && GameSetting::getCollaboQuiz(skill->collaboQuiz)) {
      return skill;
    }
  }
  return nullptr;
}

/// The stand-in's battle that the matching result opened, with enemies that outlast any test.
inline Ref<server::Battle> lastingBattle(Game& game, const QuestMatchingResult& result) {
  const Ref<server::Battle> battle = game.server->battles.find(result.sessionId);
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  return battle;
}

/// Gives the member of the cast beside the player the skill as its first, uncharged; its seat, or -1 when that seat
/// holds no skill books.
inline std::int32_t castMemberHolding(server::Battle& battle, const SkillDef& skill) {
  const std::int32_t member = (battle.humanIndex() + 1) % 4;
  BattlePlayerInfo& other = *battle.setup()->players[member];
  if (other.skillBookIds.empty()) return -1;
  other.skillBookIds[0] = skill.id;
  other.skillPoint = 0;
  return member;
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

/// Gone without a word, as a killed client is, and back through the title into the battle that it left, resumed. The
/// caller's hold on the old scene is let go, so that the old scene can go, and `scene` becomes the resumed one.
inline void backThroughTheTitle(Game& game, Ref<QuestScene>& scene) {
  Engine::recoverScene();
  scene = nullptr;
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitUntil("the resumed battle", [&] {
    scene = game.find("QuestScene").as<QuestScene>();
    return scene && scene->getResumeState() == QuestScene::RESUME_RESUMED;
  });
}

/// Waits until the element takes taps, or until `over`. A party quiz may take the screen in between and hold it
/// longer than a tap waits; the question or the cards come back after it. False once it is over.
inline bool waitToTap(Game& game, const std::string& path, const std::function<bool()>& over) {
  constexpr int MOST_FRAMES = 60 * 120;
  for (int frame = 0; frame < MOST_FRAMES && !over(); ++frame) {
    const Ref<DisplayObject> element = game.find(path);
    if (element && !Engine::isTouchInputLocked() && shown::reach(*element)) return true;
    game.step();
  }
  return !over();
}

/// At the cards, the first one and then its question's right answer. A card that crosses the server's turn is refused,
/// and the next turn brings new cards: then nothing is answered. `atTheQuestion` runs just before the answer's tap.
inline void answerATurnRightly(Game& game, QuestScene& scene, server::Battle& battle,
                               const std::function<void()>& atTheQuestion = {}) {
  if (!scene.isInQuizChoicePhase() || !game.find("choice0/choice")) return;
  if (!waitToTap(game, "choice0/choice", [&] { return battle.isOver() || !scene.isInQuizChoicePhase(); })) return;
  game.tap("choice0/choice");
  for (int frame = 0; frame < 300 && !battle.isOver(); ++frame) {
    if (scene.getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER) break;
    game.step();
  }
  const std::int32_t correct = battle.humanCorrectOption();
  if (scene.getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER || correct < 0) return;
  if (atTheQuestion) atTheQuestion();
  const std::string option = "option" + std::to_string(correct) + "/option";
  if (!waitToTap(game, option, [&] { return battle.isOver() || battle.humanCorrectOption() < 0; })) return;
  game.tap(option);
}

/// The data that a party quiz's start message carries for its kind, with nothing in it.
inline Value collaboStartData(const CollaboQuizDef& quiz) {
  if (quiz.type == CollaboQuizDef::TYPE_COLLECT_LETTERS) {
    auto letters = make<CollectLettersData>();
    letters->quiz = make<QuizData>();
    return Value(letters);
  }
  if (quiz.type == CollaboQuizDef::TYPE_FILL_LETTERS) return Value(make<FillLettersData>());
  return Value(make<QuizData>());
}

}  // namespace vyx
