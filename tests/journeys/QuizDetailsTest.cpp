#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/model/PlayerModel.h"
#include "server/battle/Collabo.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// Takes the first open card and answers it, rightly or not; false when no answer was given.
bool answerOnce(Game& game, QuestScene& scene, server::Battle& battle, bool right) {
  const auto& slots = scene.getChoosableQuizzes();
  int open = 0;
  while (open < 4 && !slots[static_cast<std::size_t>(open)]) ++open;
  if (open == 4 || battle.isOver()) return false;
  // A party quiz may hold the cards first.
  const std::string card = "choice" + std::to_string(open) + "/choice";
  if (!waitToTap(game, card, [&] { return battle.isOver() || !scene.isInQuizChoicePhase(); })) return false;
  game.tap(card);
  for (int frame = 0; frame < 180 && scene.getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER; ++frame) {
    if (battle.isOver()) return false;
    game.step();
  }
  const std::int32_t correct = battle.humanCorrectOption();
  if (scene.getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER || correct < 0) return false;
  game.tap("option" + std::to_string(right ? correct : (correct + 1) % 4) + "/option");
  game.waitUntil("the next turn or the end", [&] { return scene.isInQuizChoicePhase() || battle.isOver(); });
  return true;
}

std::string detail(const Game& game, const std::string& name) {
  return game.find("QuizScoreDetails/" + name + "/num").as<ColorTextField>()->text();
}

// Found by a player: right answers, then a wrong one, then the game killed and the battle resumed; the result's quiz
// details told a longest run of 0 beside one right answer or more.
TEST(QuizDetails, TheLongestRunAndTheAnswersOutlastAWrongAnswerAndAResume) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto matching = openBattleFromHome(game, 1);
  matching->questData->background = 1;
  Ref<QuestScene> scene = enterBattle(game, matching);
  const auto battle = game.server->battles.find(matching->sessionId);
  const auto& own = *battle->setup()->players[battle->humanIndex()];
  int answers = 0;
  for (int turn = 0; turn < 20 && own.correctCount < 2 && !battle->isOver(); ++turn) {
    answers += answerOnce(game, *scene, *battle, true);
  }
  ASSERT_EQ(own.correctCount, 2);
  ASSERT_TRUE(answerOnce(game, *scene, *battle, false));
  ++answers;
  ASSERT_EQ(own.consecutiveCorrectCount, 0);

  // The client goes without a word, as a killed one does, comes back through the title and resumes the battle, which
  // the party then wins without the player.
  Engine::recoverScene();
  game.waitFor("TitleScene");
  game.wait(3);
  game.tap("TitleScene/quad");
  scene = waitForTheFirstChoice(game);
  ASSERT_EQ(scene->getResumeState(), QuestScene::RESUME_RESUMED);
  for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) game.wait(0.5);
  ASSERT_TRUE(battle->isOver());
  ASSERT_EQ(battle->result(), 1);

  ResultPhase& phase = waitForResult(game, *scene);
  tapThroughPages(game, phase, "quiz-details");
  ASSERT_TRUE(phase.isFreeScroll());
  game.tap("btn_detail");
  game.waitFor("btn_close");
  settle(game);
  game.shot("quiz-details-resumed");
  EXPECT_EQ(detail(game, "correctCount"), "2");
  EXPECT_EQ(detail(game, "consecutiveCorrectCount"), "2");
  EXPECT_EQ(detail(game, "answerCount"), std::to_string(answers));
}

// Found by a player: the details read 4 right of 5 answers where each answer tapped was the right one. Every right
// answer tapped counts, whatever party quizzes of the cast and the enemies came between, and the party quizzes add
// neither answers nor right ones: the count is of the questions on the cards.
TEST(QuizDetails, CountEachRightAnswerTappedWhateverCameBetween) {
  constexpr int RIGHT_ANSWERS = 5;
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto matching = openBattleFromHome(game, 1);
  const auto battle = game.server->battles.find(matching->sessionId);
  // Sturdy enemies, so that the answers come before the party's win, and the first soon uses a skill of a party quiz.
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = enemy->status->maxHp * 4;
  constexpr std::int32_t ENEMY_SKILLS = 9001;
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (id < ENEMY_SKILLS || skill->skipCollaboQuiz || !quiz || quiz->type != CollaboQuizDef::TYPE_COMMON_QUESTION)
      continue;
    battle->setup()->enemies[0]->skillId = id;
    battle->setup()->enemies[0]->skillRestTime = 1500;
    break;
  }
  Ref<QuestScene> scene = enterBattle(game, matching);
  const auto& own = *battle->setup()->players[battle->humanIndex()];
  int rights = 0;
  bool partyAnswered = false;
  for (int turn = 0; turn < 60 && rights < RIGHT_ANSWERS && !battle->isOver(); ++turn) {
    const server::Collabo* party = battle->collabo();
    if (!partyAnswered && party && !party->isOver() && party->correctOption() >= 0) {
      // The party quiz's question, answered rightly too.
      const std::string option = "option" + std::to_string(party->correctOption()) + "/option";
      game.waitFor(option);
      game.wait(1);
      game.tap(option);
      partyAnswered = true;
    }
    rights += answerOnce(game, *scene, *battle, true);
    game.wait(0.5);
  }
  EXPECT_TRUE(partyAnswered);
  ASSERT_EQ(rights, RIGHT_ANSWERS);
  EXPECT_EQ(own.correctCount, RIGHT_ANSWERS);
  EXPECT_EQ(scene->getMyPlayerModel()->getCorrectCount(), RIGHT_ANSWERS);
  for (int turn = 0; turn < 4000 && !battle->isOver(); ++turn) game.wait(0.5);
  ASSERT_TRUE(battle->isOver());

  ResultPhase& phase = waitForResult(game, *scene);
  tapThroughPages(game, phase, "quiz-details-counted");
  game.tap("btn_detail");
  game.waitFor("btn_close");
  settle(game);
  EXPECT_EQ(detail(game, "correctCount"), std::to_string(RIGHT_ANSWERS));
  EXPECT_EQ(detail(game, "answerCount"), std::to_string(RIGHT_ANSWERS));
  EXPECT_EQ(detail(game, "correctPercent"), "100");
}

// The details fade out for a moment after "Close"; a tap on "Details" in that moment was taken by the fading panel.
TEST(QuizDetails, OpenAgainWhenDetailsIsTappedAsTheyFade) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> matching = openBattleFromHome(game);
  const Ref<QuestScene> scene = enterBattle(game, matching);
  const Ref<server::Battle> battle = game.server->battles.find(matching->sessionId);
  for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) {
    answerATurnRightly(game, *scene, *battle);
    game.wait(0.5);
  }
  ResultPhase& phase = waitForResult(game, *scene);
  tapThroughPages(game, phase, "quiz-details-again");
  // A point where the finger reaches it, as it will again once the details have gone.
  const std::optional<Point> details = shown::reach(*game.find("btn_detail"));
  ASSERT_TRUE(details);
  game.tap("btn_detail");
  game.waitFor("btn_close");
  settle(game);
  const Ref<DisplayObject> panel = game.find("QuizScoreDetails");
  game.tap("btn_close");
  ASSERT_TRUE(panel->visible() && panel->alpha() > 0.1) << "the details have gone before the tap";
  game.tap(*details);
  game.wait(1);
  EXPECT_TRUE(phase.isShownDialog());
  EXPECT_TRUE(panel->visible());
}

}  // namespace
}  // namespace vyx
