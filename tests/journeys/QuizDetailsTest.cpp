#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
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
  game.tap("choice" + std::to_string(open) + "/choice");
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
