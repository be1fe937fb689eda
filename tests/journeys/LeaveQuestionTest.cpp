#include "data/master/GameSetting.h"
#include "journeys/SoloBattle.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "server/battle/Battle.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

/// A readers' book charged by points alone whose skill plays a party quiz.
std::int32_t partyQuizBook() {
  constexpr std::int32_t ENEMY_BOOKS = 9001;
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    const Ref<SkillDef> skill = GameSetting::getSkill(book->skill);
    if (skill && GameSetting::getCollaboQuiz(skill->collaboQuiz) && !skill->skipCollaboQuiz &&
        !skill->chanceQuizSkill && skill->conditionCorrectCount == 0 && skill->conditionConsecutiveCorrectCount == 0 &&
        id < ENEMY_BOOKS) {
      return id;
    }
  }
  return 0;
}

/// What ends the quiz choice while the player is asked whether to leave.
struct Interruption {
  const char* name;
  bool partyQuiz;
};

class LeaveQuestion : public testing::TestWithParam<Interruption> {};

// Leaving is offered at the quiz choice alone. A question left open when the choice ended stood over the next screen,
// its buttons under the loading overlay of a party quiz, and its "Yes" left the battle from there.
TEST_P(LeaveQuestion, IsTakenBackWhenTheQuizChoiceEnds) {
  const Interruption interruption = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  battle->setEnemyQuizzes(false);
  const std::int32_t book = partyQuizBook();
  ASSERT_NE(book, 0);
  for (const auto& player : battle->setup()->players) {
    if (player->pseudoPlayer) player->skillBookIds[0] = book;
  }
  const Ref<QuestScene> scene = enterBattle(game, result);
  // A turn played, so that the cast counts the player in and may call its party quizzes.
  answerATurnRightly(game, *scene, *battle);
  game.waitUntil("the next choice", [&] { return scene->isInQuizChoicePhase(); });
  game.wait(1);
  game.tap("btn_exit");
  game.waitFor("MessageDialog");

  if (interruption.partyQuiz) {
    for (const auto& player : battle->setup()->players) {
      if (player->pseudoPlayer) player->skillPoint = 500;
    }
  } else {
    // The cast's next blows end it.
    for (const auto& enemy : battle->setup()->enemies) enemy->hp = 1;
  }
  game.waitUntil("the end of the choice", [&] {
    return interruption.partyQuiz ? scene->getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER
                                  : battle->isOver();
  });
  game.waitUntil("the question taken back", [&] { return !game.find("MessageDialog"); });
  game.wait(1);
  EXPECT_FALSE(game.find("MessageDialog"));
  EXPECT_FALSE(battle->isAbandoned());
}

INSTANTIATE_TEST_SUITE_P(LeaveQuestion, LeaveQuestion,
                         testing::Values(Interruption{"ByAPartyQuiz", true}, Interruption{"ByTheBattlesEnd", false}),
                         [](const testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyx
