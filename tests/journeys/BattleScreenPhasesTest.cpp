/*
 * Plays solo battles through the real screen and checks what it shows as the phases change. The
 * first test goes from the cards to a question and on to its judge, comparing the widgets with the
 * quiz held by the answer phase. The second keeps hold of the server's battle as well, since it
 * needs the right option to build a chain of right answers and then break it.
 */
#include <cmath>

#include "data/player/UserDataWrapper.h"
#include "journeys/SoloBattle.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/ui/JudgeUI.h"
#include "server/battle/Battle.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

// A name that is not found counts as not shown. Only the object's own visibility and alpha are
// read, so a hidden parent goes unnoticed.
bool shown(QuestScene& scene, const char* name) {
  const Ref<DisplayObject> object = DisplayTreeUtil::find<DisplayObject>(scene.getUILayer(), name);
  return object && object->visible() && object->alpha() > 0;
}

TEST(BattleScreen, TheCardsShowTheStatusBarsButtonsAndTheQuestionFillsItsOptions) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestScene> scene = enterBattle(game, openBattleFromHome(game));
  game.wait(1);
  EXPECT_TRUE(shown(*scene, "btn_exit"));
  EXPECT_TRUE(shown(*scene, "SkillButtonGroup"));

  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.wait(1);
  // The cast gives null in any other phase, and the assertion then ends the test before the quiz
  // is read.
  const auto* answer = dynamic_cast<QuizAnswerPhase*>(scene->getCurrentPhase());
  ASSERT_TRUE(answer && answer->getQuiz());
  EXPECT_FALSE(shown(*scene, "btn_exit"));
  for (int i = 0; i < QuizAnswerPhase::NUM_OPTIONS; ++i) {
    const std::string path = "option" + std::to_string(i) + "/optionText";
    EXPECT_EQ(game.find(path).as<ColorTextField>()->text(), answer->getQuiz()->options[i]) << i;
    EXPECT_TRUE(answer->isOptionEnabled(i)) << i;
  }
  game.shot("battle-question");

  // The answer is judged: the judge shows over the question, whichever way it went.
  game.tap("option0/option");
  const Ref<Sprite> judge = scene->getUILayer().getJudgeUI()->getDisplaySprite();
  // Pictured once it has come in whole, before it starts to leave.
  const auto judged = [&] {
    // Option 0 may be right or wrong, so either group will do. Full alpha and a scale within 0.01
    // of 1 mean that it has finished coming in.
    for (const char* group : {"CorrectGroup", "IncorrectGroup"}) {
      const auto shownGroup = DisplayTreeUtil::get<DisplayObject>(*judge, group);
      if (judge->stage() && shownGroup->visible() && shownGroup->alpha() >= 1 &&
          std::abs(shownGroup->scaleX() - 1) < 0.01)
        return true;
    }
    return false;
  };
  game.waitUntil("the judge", judged);
  game.shot("battle-judge");
}

TEST(BattleScreen, ARightAnswerAfterAChainShowsTheChainWithItselfAndAWrongOneEndsIt) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> matching = openBattleFromHome(game);
  const Ref<QuestScene> scene = enterBattle(game, matching);
  const Ref<server::Battle> battle = game.server->battles.find(matching->sessionId);
  const Ref<Sprite> judge = scene->getUILayer().getJudgeUI()->getDisplaySprite();
  const auto correctShown = [&] {
    return judge->stage() && DisplayTreeUtil::get<DisplayObject>(*judge, "CorrectGroup")->visible();
  };
  // A chain shows from the second right answer in a row: the count before the answer and this one.
  std::int32_t before = -1;
  // The callback stores the chain's length before the answer. It stays -1 when no answer was
  // given, and the turn is tried again. A first right answer gives 0 and no chain; the next gives
  // 1, so the chain shows "2" and the loop ends.
  for (int turn = 0; turn < 20 && before < 1 && !battle->isOver(); ++turn) {
    before = -1;
    answerATurnRightly(game, *scene, *battle,
                       [&] { before = scene->getMyPlayerModel()->getConsecutiveCorrectCount(); });
    if (before < 0) {
      game.wait(0.5);
      continue;
    }
    game.waitUntil("the right answer's judge", correctShown);
    EXPECT_EQ(DisplayTreeUtil::get<DisplayObject>(*judge, "chain")->visible(), before >= 1) << before;
    if (before >= 1) {
      EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*judge, "chainnum")->text(), std::to_string(before + 1));
    }
    // The battle's end must also end the wait, because no more cards come after it.
    game.waitUntil("the next cards", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
  }
  EXPECT_GE(before, 1) << "no second right answer in a row";

  // A wrong answer ends the chain, on both sides.
  for (int turn = 0; turn < 20 && !battle->isOver(); ++turn) {
    if (!scene->isInQuizChoicePhase() || !game.find("choice0/choice")) {
      game.wait(0.5);
      continue;
    }
    game.tap("choice0/choice");
    game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
    const std::int32_t correct = battle->humanCorrectOption();
    // A negative option means the server has no question open for the player, so another turn is
    // tried.
    if (correct < 0) continue;
    // The option after the right one is wrong for certain; the remainder wraps the last option
    // round to 0.
    game.tap("option" + std::to_string((correct + 1) % QuizAnswerPhase::NUM_OPTIONS) + "/option");
    game.waitUntil("the next cards", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
    break;
  }
  // The server and the client's model each keep a count, so both are checked.
  EXPECT_EQ(battle->setup()->players[battle->humanIndex()]->consecutiveCorrectCount, 0);
  EXPECT_EQ(scene->getMyPlayerModel()->getConsecutiveCorrectCount(), 0);
}

}  // namespace
}  // namespace vyx
