#include <algorithm>

#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "server/battle/Battle.h"
#include "server/battle/Collabo.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

/// The first book of a reader whose skill plays a party quiz of that kind, needs no count of right answers and is
/// no chance quiz's.
Ref<SkillDef> cooperativeSkillOf(std::int32_t type) {
  constexpr std::int32_t ENEMY_BOOKS = 9001;
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    const Ref<SkillDef> skill = GameSetting::getSkill(book->skill);
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (quiz && quiz->type == type && !skill->skipCollaboQuiz && !skill->chanceQuizSkill &&
        skill->conditionCorrectCount <= 0 && id < ENEMY_BOOKS) {
      return skill;
    }
  }
  return nullptr;
}

/// The hit points of the party and the enemies, as the client shows them, are those that the server holds.
void expectTheServersHitPoints(const QuestScene& scene, const server::Battle& battle) {
  for (const Ref<PlayerModel>& player : scene.getPlayerModels()) {
    EXPECT_EQ(player->getPlayerInfo()->hp, battle.setup()->players[player->getPlayerIndex()]->hp)
        << player->getPlayerName();
  }
  const std::vector<Ref<EnemyModel>>& enemies = scene.getEnemyModels();
  for (std::size_t index = 0; index < enemies.size(); ++index) {
    EXPECT_EQ(enemies[index]->getEnemyInfo()->hp, battle.setup()->enemies[index]->hp) << "enemy " << index;
  }
}

/// So are the skill points of every seat, and the own ones on the skill button.
void expectTheServersSkillPoints(Game& game, QuestScene& scene, const server::Battle& battle) {
  const auto serverPoints = [&](const PlayerModel& player) {
    return battle.setup()->players[player.getPlayerIndex()]->skillPoint;
  };
  const auto agree = [&] {
    return std::ranges::all_of(scene.getPlayerModels(), [&](const Ref<PlayerModel>& player) {
      return player->getSkillPoint() == serverPoints(*player);
    });
  };
  // An answer of the cast may be on its way to the client.
  for (int frame = 0; frame < 10 && !agree(); ++frame) game.step();
  for (const Ref<PlayerModel>& player : scene.getPlayerModels()) {
    EXPECT_EQ(player->getSkillPoint(), serverPoints(*player)) << player->getPlayerName();
  }
  const auto button = DisplayTreeUtil::get(scene.getUILayer(), "SkillButtonGroup");
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*button, "skillpoint")->text(),
            std::to_string(scene.getMyPlayerModel()->getSkillPoint()));
}

struct Kind {
  const char* name;
  std::int32_t type;
  enum Outcome { EITHER, WON, LOST };
  /// WON: the party can always finish it in time (the cast makes no wrong move in it); LOST: it is made unwinnable.
  Outcome outcome = EITHER;
};

// Found by a player: a battle killed during a party quiz and resumed ended in the error dialog a few seconds later,
// while the battle went on behind it.
class ResumedPartyQuiz : public testing::TestWithParam<Kind> {};

TEST_P(ResumedPartyQuiz, GoesOnToTheTurnsWithoutAnError) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<SkillDef> skill = cooperativeSkillOf(GetParam().type);
  ASSERT_TRUE(skill);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  me.skillBookIds[0] = skill->id;
  me.skillPoint = skill->skillPoint;
  const Ref<CollaboQuizDef> quiz =
      game.server->staticArea.masterData().as<GameDef>()->collaboQuizMap.get(skill->collaboQuiz);
  ASSERT_TRUE(quiz);
  // More right answers than its time can hold.
  if (GetParam().outcome == Kind::LOST) quiz->param = IntList{1000};
  Ref<QuestScene> scene = enterBattle(game, result);

  // The skill is used as its button and the list's first row do, aimed and confirmed.
  scene->getUILayer().getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  scene->getUILayer().getSkillButtonUI()->onSkillTriggered(0);
  game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  game.wait(1);
  game.tap("challenge");
  game.waitUntil("the quiz", [&] { return dynamic_cast<CollaboQuizPhase*>(scene->getCurrentPhase()) != nullptr; });
  game.wait(1);
  if (GetParam().type == CollaboQuizDef::TYPE_SURVIVAL || GetParam().type == CollaboQuizDef::TYPE_COMMON_QUESTION) {
    // The genre's name stands in white on its coloured band, as on an ordinary question; pale on the card it was lost.
    game.waitUntil("the question", [&] { return game.find("QuestionGroup/genreBand") != nullptr; });
    game.shot(std::string("party-quiz-") + GetParam().name);
  }

  // The client goes without a word, as a killed one does, and comes back through the title during the quiz. While it
  // waits for the turns, the quiz goes on without it: none of the quiz's steps reach it, so it warns of none.
  backThroughTheTitle(game, scene);
  EXPECT_TRUE(scene->isWaitingForCollaboQuiz());
  game.waitUntil("the cards", [&] { return scene->isInQuizChoicePhase(); });
  if (scene->isWaitingForCollaboQuiz()) {
    // The waiting word stands clear of the cards, which stay readable behind it.
    const Rect word = game.find("dialogSprite")->getBounds(nullptr);
    for (int card = 0; card < 4; ++card) {
      const Ref<DisplayObject> shown = game.find("choice" + std::to_string(card));
      if (shown) {
        EXPECT_TRUE(word.intersection(shown->getBounds(nullptr)).isEmpty()) << "card " << card;
      }
    }
    game.shot(std::string("party-quiz-waited-") + GetParam().name);
  }
  game.waitUntil("the quiz's end", [&] { return battle->collabo() == nullptr || battle->collabo()->isOver(); });
  const std::int64_t quizOver = Clock::millis();
  // Found by a player: the waiting word stayed 40 s. The quiz waited out its clock for the seat of the client that
  // sat it out, the letters dealt to that seat were never placed, and after a failure the turns came back only when
  // the client's word that it had shown the failure failed to come.
  if (GetParam().outcome == Kind::WON) {
    ASSERT_TRUE(battle->collabo());
    EXPECT_TRUE(battle->collabo()->succeeded());
  }
  game.waitUntil("the waiting word's end", [&] { return !scene->isWaitingForCollaboQuiz() || battle->isOver(); });
  if (!battle->isOver()) {
    // The outcome's banner, and after a win the skill's movie, are all that stand between the quiz and the turns.
    const std::int64_t outcome = std::max(quiz->successDelayTime + 500 + 2500, quiz->failureDelayTime);
    EXPECT_LE(Clock::millis() - quizOver, outcome + 1000);
  }
  game.waitUntil("the turns again", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
  // Long enough for whatever followed the quiz to be played.
  game.wait(8);
  EXPECT_FALSE(game.find("MessageDialog"));
  EXPECT_TRUE(scene->isInQuizChoicePhase() || battle->isOver());
  // Played: the resumed battle of a quest without a time attack showed a time-attack clock from the turns on.
  ASSERT_FALSE(GameSetting::def()->zoneMap.get(battle->zoneId())->timeAttack);
  EXPECT_FALSE(scene->getUILayer().getTimeAttackUI()->isRunning());
  expectTheServersSkillPoints(game, *scene, *battle);
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, ResumedPartyQuiz,
                         testing::Values(Kind{"Survival", CollaboQuizDef::TYPE_SURVIVAL},
                                         Kind{"CommonQuestion", CollaboQuizDef::TYPE_COMMON_QUESTION},
                                         Kind{"FillTheBlanks", CollaboQuizDef::TYPE_FILL_LETTERS, Kind::WON},
                                         Kind{"TrueOrFalseLost", CollaboQuizDef::TYPE_TWO_CHOICE, Kind::LOST}),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

/// The first enemy's skill that plays a party quiz of that kind.
Ref<SkillDef> enemySkillOf(std::int32_t type) {
  constexpr std::int32_t ENEMY_SKILLS = 9001;
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (quiz && quiz->type == type && !skill->skipCollaboQuiz && !skill->chanceQuizSkill && id >= ENEMY_SKILLS) {
      return skill;
    }
  }
  return nullptr;
}

struct Owner {
  const char* name;
  bool enemy;
};

// Found by a player: a battle killed while an enemy's party quiz was being announced, and resumed, ended in the error
// dialog as the quiz began: the client had not seen the announcement, which names the quiz's owner, and took the
// enemy's quiz for a player's of no one.
class ResumedPartyQuizCountdown : public testing::TestWithParam<Owner> {};

TEST_P(ResumedPartyQuizCountdown, WaitsForTheQuizAndGoesOnToTheTurns) {
  const bool byEnemy = GetParam().enemy;
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  // A countdown long enough for the kill and the way back through the title to fall inside it.
  game.server->staticArea.masterData().as<GameDef>()->rule->collaboQuizCountdownTime = 10000;
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  if (byEnemy) {
    const Ref<SkillDef> skill = enemySkillOf(CollaboQuizDef::TYPE_SPEED_ANSWER);
    ASSERT_TRUE(skill);
    BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
    enemy.skillId = skill->id;
    enemy.skillInterval = 600000;
    enemy.skillRestTime = 1500;
  } else {
    const Ref<SkillDef> skill = cooperativeSkillOf(CollaboQuizDef::TYPE_SPEED_ANSWER);
    ASSERT_TRUE(skill);
    BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
    me.skillBookIds[0] = skill->id;
    me.skillPoint = skill->skillPoint;
  }
  Ref<QuestScene> scene = enterBattle(game, result);
  if (!byEnemy) {
    scene->getUILayer().getStatusBarUI()->showSkillButton();
    game.wait(0.6);
    game.tap("skillButton/button");
    game.wait(0.6);
    scene->getUILayer().getSkillButtonUI()->onSkillTriggered(0);
    game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
    game.wait(1);
    game.tap("challenge");
  }
  game.waitUntil("the countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  const std::int64_t countdownSeen = Clock::millis();
  game.wait(0.5);

  backThroughTheTitle(game, scene);
  EXPECT_TRUE(scene->isWaitingForCollaboQuiz());
  // The quiz starts once its title has had its time, with no wait for the word of a client that sits it out.
  game.waitUntil("the quiz", [&] { return battle->collabo() != nullptr; });
  const GameDef& master = *game.server->staticArea.masterData().as<GameDef>();
  const std::int64_t prepare = byEnemy ? master.rule->collaboQuizPreparePerformanceByEnemy : 0;
  EXPECT_LE(Clock::millis() - countdownSeen, master.rule->collaboQuizCountdownTime + prepare + 5000);
  game.waitUntil("the quiz's end", [&] { return battle->collabo() != nullptr && battle->collabo()->isOver(); });
  game.waitUntil("the turns again", [&] { return !scene->isWaitingForCollaboQuiz() || battle->isOver(); });
  game.wait(8);
  EXPECT_FALSE(game.find("MessageDialog"));
  EXPECT_TRUE(scene->isInQuizChoicePhase() || battle->isOver());
  // Played: after a kill during a party quiz the result showed more hit points than the server's own, which the
  // next restart showed. The skill that the quiz played off lands on the resumed client too.
  expectTheServersHitPoints(*scene, *battle);
  // Played: a heal used a second before the kill, while its owner still turned pages, came back paid for with nothing:
  // the skill button still showed the points from before it.
  expectTheServersSkillPoints(game, *scene, *battle);
  if (!byEnemy) {
    // It had the skill's points and no more, and paid them once.
    EXPECT_EQ(battle->setup()->players[battle->humanIndex()]->skillPoint, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Owners, ResumedPartyQuizCountdown,
                         testing::Values(Owner{"Enemy", true}, Owner{"Player", false}),
                         [](const testing::TestParamInfo<Owner>& info) { return std::string(info.param.name); });

/// The element of the first card that holds a quiz, or nothing when every slot is empty.
std::string openCard(QuestScene& scene) {
  const auto& slots = scene.getChoosableQuizzes();
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot]) return "choice" + std::to_string(slot) + "/choice";
  }
  return {};
}

/// Taps an open card of the resumed client while it waits for the party's quiz: the battle refuses the choice, so no
/// question opens under the waiting word, and the server holds none for the player to lose or to be judged on.
void tapACardWhileWaiting(Game& game, QuestScene& scene, const server::Battle& battle, const char* when) {
  const std::string card = openCard(scene);
  ASSERT_FALSE(card.empty()) << when;
  game.tap(card);
  // Past the card's own play before its question would open.
  game.wait(GameSetting::rule()->normalQuizStartDelayTime * 0.001 + 1);
  EXPECT_TRUE(scene.isWaitingForCollaboQuiz()) << when;
  EXPECT_EQ(scene.getCurrentPhaseIndex(), Phase::PHASE_QUIZ_CHOICE) << when;
  EXPECT_EQ(battle.humanQuiz(), nullptr) << when;
}

// Played: a battle killed while a cast member's party quiz began, and resumed, opened a card's question under the
// waiting word, across its number and its clock, for the rest of the quiz: the battle had taken a card in the middle
// of the quiz, whose question it then held.
TEST(ResumedPartyQuizCards, TakeNoChoiceUntilTheTurnsComeBack) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  // A countdown long enough for the kill and the way back through the title to fall inside it.
  game.server->staticArea.masterData().as<GameDef>()->rule->collaboQuizCountdownTime = 10000;
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  const Ref<SkillDef> skill = enemySkillOf(CollaboQuizDef::TYPE_SPEED_ANSWER);
  ASSERT_TRUE(skill);
  BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
  enemy.skillId = skill->id;
  enemy.skillInterval = 600000;
  enemy.skillRestTime = 1500;
  Ref<QuestScene> scene = enterBattle(game, result);
  game.waitUntil("the countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  game.wait(0.5);

  backThroughTheTitle(game, scene);
  ASSERT_TRUE(scene->isWaitingForCollaboQuiz());
  game.waitUntil("the cards", [&] { return scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
  if (battle->collabo() == nullptr) tapACardWhileWaiting(game, *scene, *battle, "in the countdown");
  game.waitUntil("the quiz", [&] { return battle->collabo() != nullptr; });
  if (!battle->collabo()->isOver()) tapACardWhileWaiting(game, *scene, *battle, "in the quiz");
  game.shot("party-quiz-waited-card-tapped");

  game.waitUntil("the turns again", [&] { return !scene->isWaitingForCollaboQuiz() || battle->isOver(); });
  ASSERT_FALSE(battle->isOver());
  game.waitUntil("the cards again", [&] { return scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
  game.wait(1);
  EXPECT_FALSE(game.find("MessageDialog"));
  // The turns are the player's again: a card now opens its question.
  const std::string card = openCard(*scene);
  ASSERT_FALSE(card.empty());
  game.tap(card);
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  EXPECT_NE(battle->humanQuiz(), nullptr);
}

// Played: a player killed just after answering its own question came back under the word that the party plays a
// quiz. An enemy's quiz that waited for that answer had begun at it; the word stays no longer than that quiz.
TEST(ResumedPartyQuizAfterAnAnswer, WaitsOnlyForTheQuizThatBeganAtTheAnswer) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  const Ref<SkillDef> skill = enemySkillOf(CollaboQuizDef::TYPE_SPEED_ANSWER);
  ASSERT_TRUE(skill);
  BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
  enemy.skillId = skill->id;
  enemy.skillInterval = 600000;
  // Due while the question is open, so that it waits for the answer.
  enemy.skillRestTime = 2500;
  Ref<QuestScene> scene = enterBattle(game, result);
  answerATurnRightly(game, *scene, *battle, [&] {
    game.wait(3);
    EXPECT_EQ(battle->collabo(), nullptr);
  });
  game.wait(0.3);

  backThroughTheTitle(game, scene);
  ASSERT_TRUE(scene->isWaitingForCollaboQuiz()) << "no party quiz had begun at the answer";
  game.waitUntil("the enemy's quiz", [&] { return battle->collabo() != nullptr; });
  game.waitUntil("the quiz's end", [&] { return battle->collabo()->isOver(); });
  const std::int64_t quizOver = Clock::millis();
  game.waitUntil("the waiting word's end", [&] { return !scene->isWaitingForCollaboQuiz() || battle->isOver(); });
  const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(skill->collaboQuiz);
  const std::int64_t outcome = std::max(quiz->successDelayTime, quiz->failureDelayTime) + 2500;
  EXPECT_LE(Clock::millis() - quizOver, outcome + 1000);
  game.waitUntil("the turns again", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
  game.wait(4);
  EXPECT_FALSE(game.find("MessageDialog"));
  expectTheServersHitPoints(*scene, *battle);
}

}  // namespace
}  // namespace vyx
