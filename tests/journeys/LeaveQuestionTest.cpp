#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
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

/// The longest stretch in which a dialog stood on show while no tap could reach it. Its closing takes a moment.
class OutOfReach {
public:
  void look(Game& game) {
    const bool unreachable = game.find("MessageDialog") && Engine::isTouchInputLocked();
    if (!unreachable) since_ = 0;
    if (unreachable && since_ == 0) since_ = Clock::millis();
    if (since_ != 0) longest_ = std::max(longest_, Clock::millis() - since_);
  }
  std::int64_t longest() const { return longest_; }
  static constexpr std::int64_t CLOSING = 400;

private:
  std::int64_t since_ = 0;
  std::int64_t longest_ = 0;
};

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
  OutOfReach reach;
  game.waitUntil("the end of the choice", [&] {
    reach.look(game);
    return interruption.partyQuiz ? scene->getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER
                                  : battle->isOver();
  });
  EXPECT_LT(reach.longest(), OutOfReach::CLOSING) << "the question stood where no tap reached it";
  game.waitUntil("the question taken back", [&] { return !game.find("MessageDialog"); });
  game.wait(1);
  EXPECT_FALSE(game.find("MessageDialog"));
  EXPECT_FALSE(battle->isAbandoned());
}

/// The first enemy's skill that plays a party quiz.
Ref<SkillDef> enemyPartyQuizSkill() {
  constexpr std::int32_t ENEMY_SKILLS = 9001;
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    if (skill && GameSetting::getCollaboQuiz(skill->collaboQuiz) && !skill->skipCollaboQuiz &&
        !skill->chanceQuizSkill && id >= ENEMY_SKILLS) {
      return skill;
    }
  }
  return nullptr;
}

// Seen by a player: "Cancel" did nothing as an enemy's party quiz began. Its notice raises the loading overlay while
// the quiz choice still runs, and the question stood under it, out of every finger's reach, until the quiz itself
// took it back. It is answered during the countdown, and goes once the notice comes.
class LeaveQuestionAtAnEnemysPartyQuiz : public testing::TestWithParam<bool> {};

TEST_P(LeaveQuestionAtAnEnemysPartyQuiz, IsAnsweredInItsCountdownAndTakenBackAtItsNotice) {
  const bool cancelInTheCountdown = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  const Ref<SkillDef> skill = enemyPartyQuizSkill();
  ASSERT_TRUE(skill);
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
  enemy.skillId = skill->id;
  enemy.skillInterval = 600000;
  const Ref<QuestScene> scene = enterBattle(game, result);
  game.wait(1);
  game.tap("btn_exit");
  game.waitFor("MessageDialog");
  battle->useSkillIn(0, 0);
  game.waitUntil("the countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  if (cancelInTheCountdown) {
    game.tap("MessageDialog/btn1");
    game.waitUntilGone("MessageDialog");
  }
  OutOfReach reach;
  game.waitUntil("the party quiz", [&] {
    reach.look(game);
    return scene->getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER;
  });
  EXPECT_LT(reach.longest(), OutOfReach::CLOSING) << "the question stood where no tap reached it";
  EXPECT_FALSE(game.find("MessageDialog"));
  EXPECT_FALSE(battle->isAbandoned());
}

INSTANTIATE_TEST_SUITE_P(LeaveQuestion, LeaveQuestionAtAnEnemysPartyQuiz, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "CancelledInTheCountdown" : "LeftOpen");
                         });

INSTANTIATE_TEST_SUITE_P(LeaveQuestion, LeaveQuestion,
                         testing::Values(Interruption{"ByAPartyQuiz", true}, Interruption{"ByTheBattlesEnd", false}),
                         [](const testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyx
