#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "journeys/SoloBattle.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "server/battle/Battle.h"
#include "server/battle/Collabo.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/TypingTextField.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// Books and skills from here on are the enemies'.
constexpr std::int32_t ENEMY_IDS = 9001;
/// How long the player takes over a question once it shows: a person's pace, not a quick one.
constexpr std::int64_t HUMAN_PACE = 2000;
/// The least time that the cast leaves the player to read a question that stands whole before it answers.
constexpr std::int64_t READING = 2000;
/// How far the client's timer and the stand-in's deadline may differ: a tenth that the timer shows, and a frame.
constexpr std::int64_t CLOCK_SLACK = 150;

/// A skill that plays a party quiz of that kind: an enemy's, or one of a readers' book that needs no count of right
/// answers.
Ref<SkillDef> partyQuizSkill(std::int32_t type, bool byEnemy) {
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (!quiz || quiz->type != type || skill->skipCollaboQuiz || skill->chanceQuizSkill) continue;
    if (byEnemy == (id >= ENEMY_IDS) && skill->conditionCorrectCount <= 0) return skill;
  }
  return nullptr;
}

struct Case {
  const char* name;
  std::int32_t type;
  bool byEnemy;
};

/// The quiz of a kind, from an enemy's skill or from the player's own, watched frame by frame from its first frame
/// to its end.
class PacedQuiz {
public:
  PacedQuiz(Game& game, const Case& run) : game(game) {
    const Ref<QuestMatchingResult> result = openBattleFromHome(game);
    const Ref<SkillDef> skill = partyQuizSkill(run.type, run.byEnemy);
    if (!skill) throw std::runtime_error("no skill plays that quiz");
    battle = game.server->battles.find(result->sessionId);
    if (run.byEnemy) {
      BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
      enemy.skillId = skill->id;
      enemy.skillRestTime = SOON;
      scene = startBattle(game, result);
      return;
    }
    BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
    for (const auto& [id, book] : GameSetting::def()->bookMap)
      if (book->skill == skill->id && id < ENEMY_IDS) me.skillBookIds[0] = id;
    me.skillPoint = skill->skillPoint;
    battle->setEnemyQuizzes(false);
    scene = enterBattle(game, result);
    useOwnSkill();
  }

  /// Waits for the quiz's first frame.
  CollaboQuizPhase& waitForTheQuiz() {
    game.waitUntil("the quiz", [&] { return dynamic_cast<CollaboQuizPhase*>(scene->getCurrentPhase()) != nullptr; });
    return dynamic_cast<CollaboQuizPhase&>(*scene->getCurrentPhase());
  }
  CollaboPlayerUI& panel(std::int32_t player) const { return *scene->getUILayer().getCollaboPlayerUI(player); }
  /// What the quiz's timer shows once it runs; none before.
  static std::optional<std::string> timerShows(const CollaboQuizPhase& phase) {
    const auto timer = DisplayTreeUtil::find<ColorTextField>(*phase.getDisplaySprite(), "timer");
    if (!timer || !phase.getQuestion()->isTimerRunning()) return std::nullopt;
    return timer->text();
  }
  static bool typing(const CollaboQuizPhase& phase) {
    const auto text = DisplayTreeUtil::find<TypingTextField>(*phase.getDisplaySprite(), "questionText");
    return text && text->getTyping();
  }

  static constexpr std::int32_t SOON = 1500;
  Game& game;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;

private:
  void useOwnSkill() {
    QuestUILayer& layer = scene->getUILayer();
    layer.getStatusBarUI()->showSkillButton();
    game.wait(0.6);
    game.tap("skillButton/button");
    game.wait(0.6);
    // What a tap on the list's first row does.
    layer.getSkillButtonUI()->onSkillTriggered(0);
    game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
    game.wait(1);
    game.tap("challenge");
  }
};

class PartyQuizPace : public testing::TestWithParam<Case> {};

// The player sees the quiz when the stand-in starts its clock, with the time that the stand-in allows, and the cast
// answers no sooner than a person who has read the question: a player who answers two seconds after the question
// shows is counted, in a race too.
TEST_P(PartyQuizPace, ThePlayersAnswerAtAHumanPaceCountsOnTheStandInsClock) {
  const Case run = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PacedQuiz quiz{game, run};
  CollaboQuizPhase& phase = quiz.waitForTheQuiz();
  const std::int64_t firstFrame = Clock::millis();
  const server::Collabo& collabo = *quiz.battle->collabo();
  const std::int32_t me = quiz.battle->humanIndex();
  const bool twoChoice = run.type == CollaboQuizDef::TYPE_TWO_CHOICE;

  std::optional<std::int64_t> standsWhole, castFirst, tappedAt, answeredAt;
  std::optional<std::string> timerFrom;
  bool typingSeen = false, clockCompared = false;
  std::int32_t taps = 0;
  for (int frame = 0; frame < 60 * 60 && !collabo.isOver(); ++frame) {
    const std::int64_t now = Clock::millis();
    const auto shown = PacedQuiz::timerShows(phase);
    if (shown && !timerFrom) timerFrom = shown;
    if (shown && *shown != *timerFrom && !clockCompared) {
      // Where the client's timer will reach zero, read at its first step, and where the stand-in stops taking
      // answers.
      clockCompared = true;
      const auto clientEnd = now + std::llround(std::strtod(shown->c_str(), nullptr) * 1000);
      EXPECT_LE(std::llabs(clientEnd - collabo.deadline()), CLOCK_SLACK)
          << "the client's timer ends at " << clientEnd << ", the stand-in's deadline is " << collabo.deadline();
    }
    typingSeen = typingSeen || PacedQuiz::typing(phase);
    const bool typedOut = run.type == CollaboQuizDef::TYPE_SPEED_ANSWER || (typingSeen && !PacedQuiz::typing(phase));
    if (typedOut && !standsWhole) standsWhole = now;
    for (std::int32_t player = 0; player < 4 && !castFirst; ++player) {
      if (player == me) continue;
      const CollaboPlayerUI& cast = quiz.panel(player);
      if (twoChoice ? cast.getPoint() != 0 : cast.isShown()) castFirst = now;
    }
    if (!answeredAt && tappedAt && quiz.panel(me).getPoint() > 0) answeredAt = now;
    // The player answers each of its questions once, a person's time after it shows.
    const std::int64_t questionFrom = tappedAt && twoChoice ? *tappedAt + 1000 : firstFrame;
    const bool open = !tappedAt || (twoChoice && now >= questionFrom);
    if (open && now - questionFrom >= HUMAN_PACE && taps < 3) {
      tappedAt = now;
      ++taps;
      game.tap("option" + std::to_string(collabo.correctOption()) + "/option");
      continue;
    }
    game.step();
  }
  game.waitUntil("the verdict", [&] { return phase.getResult() != CollaboQuizPhase::RESULT_UNSET; });
  EXPECT_TRUE(clockCompared);
  ASSERT_TRUE(standsWhole);
  if (castFirst) {
    EXPECT_GE(*castFirst - *standsWhole, READING) << "the cast answered before the question could be read";
  }
  ASSERT_TRUE(tappedAt) << "the quiz ended before the player's first answer";
  if (twoChoice) {
    // Each right answer of the player lights a lamp of its own.
    EXPECT_TRUE(answeredAt);
  } else {
    // The player's draw won the race: no one of the cast had drawn, right or wrong.
    EXPECT_TRUE(quiz.panel(me).isShown());
    for (std::int32_t player = 0; player < 4; ++player) {
      if (player == me) continue;
      EXPECT_FALSE(quiz.panel(player).isShown()) << "player " << player << " drew first";
    }
  }
  EXPECT_EQ(phase.getResult() == CollaboQuizPhase::RESULT_SUCCESS, collabo.succeeded());
  if (!twoChoice) {
    EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  }
  game.shot(std::string("collabo-pace-") + run.name);
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, PartyQuizPace,
                         testing::Values(Case{"AnEnemysTrueOrFalse", CollaboQuizDef::TYPE_TWO_CHOICE, true},
                                         Case{"AnEnemysQuickDraw", CollaboQuizDef::TYPE_SPEED_ANSWER, true},
                                         Case{"AnOwnQuickDraw", CollaboQuizDef::TYPE_SPEED_ANSWER, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyx
