/*
 * Plays a battle in a timed zone up to a skill that starts a shared question, and checks that the
 * elapsed-time counter hides and leaves the quiz out, then shows and runs again once the turns are
 * back. The battle's setup is changed on the server side before the scene is entered, and the
 * scene is then driven by taps and waits. Counter readings are set against the scene juggler's
 * clock, with the quiz's span taken off.
 */
#include "data/master/GameSetting.h"
#include "journeys/SoloBattle.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "server/battle/Battle.h"
#include "server/battle/Collabo.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

constexpr std::int32_t TIMED_ZONE = 4;

/// A readers' book charged by points alone whose skill plays a shared question.
std::int32_t sharedQuestionBook() {
  // Books from this id up are passed over, even when their skill would fit.
  constexpr std::int32_t ENEMY_BOOKS = 9001;
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    const Ref<SkillDef> skill = GameSetting::getSkill(book->skill);
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    // A skill with a chance quiz or a correct-answer condition would need more than points before
    // it could be used.
    if (quiz && quiz->type == CollaboQuizDef::TYPE_COMMON_QUESTION && !skill->skipCollaboQuiz &&
        !skill->chanceQuizSkill && skill->conditionCorrectCount == 0 && skill->conditionConsecutiveCorrectCount == 0 &&
        id < ENEMY_BOOKS) {
      return id;
    }
  }
  // Zero stands for no fitting book; the test asserts against it before going on.
  return 0;
}

/// Whether the host's notice that a party quiz holds the time comes before the skill's countdown, or with the quiz.
struct Order {
  const char* name;
  bool early;
  // When false, no option is tapped and the quiz has to end by itself.
  bool answered;
};

class TimedPartyQuiz : public testing::TestWithParam<Order> {};

TEST_P(TimedPartyQuiz, GoesBackToTheTurnsWithTheCounterGoingOnWhicheverComesFirst) {
  const Order order = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game, TIMED_ZONE);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  battle->setEnemyQuizzes(false);
  const std::int32_t book = sharedQuestionBook();
  ASSERT_NE(book, 0);
  // Health this large keeps both sides standing through the quiz, so the battle is still open at
  // the last check.
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  for (const auto& player : battle->setup()->players) {
    player->hp = player->status->maxHp = 1000000;
    player->skillPoint = player->pseudoPlayer ? 0 : 500;
    // Slot 0 is the one that onSkillTriggered(0) fires later.
    if (!player->pseudoPlayer) player->skillBookIds[0] = book;
  }
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();
  TimeAttackUI& counter = *layer.getTimeAttackUI();
  game.waitUntil("the counter", [&] { return counter.getDisplaySprite()->visible(); });

  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  layer.getSkillButtonUI()->onSkillTriggered(0);
  game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  game.wait(1);
  // Read together with the scene's clock, so that both spans start at the same moment; the counter
  // is in milliseconds, the clock in seconds.
  const std::int32_t before = counter.getElapsedTime();
  const double since = scene->getSceneJuggler().elapsedTime();
  if (order.early) battle->sendToPlayer(PacketUtil::create(P::QUEST_S_START_TIMEATTACK_SUSPEND));
  game.tap("challenge");
  game.waitUntil("the party quiz", [&] { return battle->collabo() && !battle->collabo()->isOver(); });
  game.waitUntil("its cards",
                 [&] { return scene->getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER; });
  const double quizFrom = scene->getSceneJuggler().elapsedTime();
  EXPECT_FALSE(counter.getDisplaySprite()->visible());
  if (order.answered) {
    // The option stays negative until there is a question, and its number is needed for the tap's
    // path.
    game.waitUntil("the question", [&] { return battle->collabo()->correctOption() >= 0; });
    game.wait(1.5);
    game.tap("option" + std::to_string(battle->collabo()->correctOption()) + "/option");
  }
  game.waitUntil("the quiz's end", [&] { return battle->collabo()->isOver(); });
  const double quizSpan = (scene->getSceneJuggler().elapsedTime() - quizFrom) * 1000;
  game.waitUntil("the turns again", [&] { return scene->isInQuizChoicePhase(); });
  EXPECT_TRUE(counter.getDisplaySprite()->visible());
  // The counter leaves the quiz out, and runs again.
  constexpr double FRAME_SLACK = 100;
  const double passed = (scene->getSceneJuggler().elapsedTime() - since) * 1000;
  const std::int32_t back = counter.getElapsedTime();
  // With 20000 ms passed and a quiz of 12000, the counter may have gained 8100 at most. A counter
  // that stood still would pass too, hence the check after two more seconds.
  EXPECT_LE(back - before, passed - quizSpan + FRAME_SLACK) << "quiz " << quizSpan;
  game.wait(2);
  EXPECT_GE(counter.getElapsedTime() - back, 1900);
  EXPECT_FALSE(battle->isOver());
}

// The names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(TimedPartyQuiz, TimedPartyQuiz,
                         testing::Values(Order{"WithTheQuizWon", false, true}, Order{"EarlyWon", true, true},
                                         Order{"EarlyRunOut", true, false}),
                         [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyx
