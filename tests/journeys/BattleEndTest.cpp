#include "data/master/GameSetting.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/SkillCutinUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "server/battle/Battle.h"
#include "server/battle/Collabo.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

/// A readers' book whose skill strikes the enemies after a shared question, with a movie of that kind.
Ref<SkillDef> questionAttackWithMovie(std::int32_t movieType) {
  constexpr std::int32_t ENEMY_BOOKS = 9001;
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    const Ref<SkillDef> skill = GameSetting::getSkill(book->skill);
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (quiz && quiz->type == CollaboQuizDef::TYPE_COMMON_QUESTION && book->skillMovieType == movieType &&
        skill->type >= SkillDef::TYPE_ATTACK_NORMAL && skill->type <= SkillDef::TYPE_ATTACK_SEVERALLY &&
        !skill->skipCollaboQuiz && !skill->chanceQuizSkill && skill->conditionCorrectCount == 0 && id < ENEMY_BOOKS) {
      return skill;
    }
  }
  return nullptr;
}

/// The end of a battle as the player sees it, from its first turn.
struct EndOfBattle {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  Ref<QuestMatchingResult> result;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;

  /// `arrange` changes the server's battle before the client has seen it.
  explicit EndOfBattle(const std::function<void(BattleSetupInfo&)>& arrange = {}) {
    result = openBattleFromHome(game);
    battle = game.server->battles.find(result->sessionId);
    if (arrange) arrange(*battle->setup());
    scene = enterBattle(game, result);
  }

  QuestUILayer& layer() const { return scene->getUILayer(); }
  /// The next blow that lands on an enemy ends the fight.
  void fellAtTheNextBlow() const {
    for (const auto& enemy : battle->setup()->enemies) enemy->hp = 1;
  }

  /// From the host's notice of the end to the result, every frame: nothing of the fight comes back over the end, and
  /// what a skill of its last moments hid is back once the end has settled. `late` runs once the client has the end.
  void watchTheEndUpToTheResult(const std::function<void()>& late = {}) {
    game.waitUntil("the end", [&] { return battle->isOver(); });
    game.wait(0.1);
    const std::int32_t phaseAtTheEnd = scene->getCurrentPhaseIndex();
    if (late) late();
    for (int frame = 0; !scene->isInResultPhase(); ++frame) {
      ASSERT_LT(frame, 60 * 30) << "no result";
      game.step();
      if (scene->isInResultPhase()) break;
      EXPECT_FALSE(layer().getPhaseContainer()->visible()) << "a turn over the end, frame " << frame;
      const std::int32_t phase = scene->getCurrentPhaseIndex();
      ASSERT_TRUE(phase == phaseAtTheEnd || phase == Phase::PHASE_DUMMY) << "phase " << phase << ", frame " << frame;
      // The bar's buttons fade out within their tween.
      if (frame < 30) continue;
      ASSERT_FALSE(game.find("SkillButtonGroup")) << "the skill button under the end, frame " << frame;
      ASSERT_FALSE(scene->isInSkillMoviePhase()) << "frame " << frame;
      ASSERT_TRUE(layer().getBackgroundContainer()->visible()) << "the field black, frame " << frame;
      ASSERT_FALSE(layer().getSkillCutinUI()->getDisplaySprite()->visible()) << "frame " << frame;
    }
    waitForResult(game, *scene);
  }
};

/// Whose skill, with which kind of movie, strikes the last blow. No book of the sample game has a full movie on an
/// attack after a shared question.
struct LastBlow {
  const char* name;
  bool own;
  std::int32_t movieType;
};

class SkillAtTheEnd : public testing::TestWithParam<LastBlow> {};

TEST_P(SkillAtTheEnd, GivesWayToTheEndAndTheFieldComesBackForTheResult) {
  const LastBlow blow = GetParam();
  // The skill is charged on its owner's seat; the enemies outlast everything up to its quiz.
  EndOfBattle run{[&](BattleSetupInfo& setup) {
    const Ref<SkillDef> skill = questionAttackWithMovie(blow.movieType);
    ASSERT_TRUE(skill) << "no book of that movie";
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : setup.players) {
      player->skillPoint = 0;
      if (player->pseudoPlayer == blow.own || player->skillBookIds.empty()) continue;
      player->skillBookIds[0] = skill->id;
      player->skillPoint = 500;
    }
  }};
  if (blow.own) {
    QuestUILayer& layer = run.layer();
    layer.getStatusBarUI()->showSkillButton();
    run.game.wait(0.6);
    run.game.tap("skillButton/button");
    run.game.wait(0.6);
    layer.getSkillButtonUI()->onSkillTriggered(0);
    run.game.waitUntil("the aim",
                       [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
    run.game.wait(1);
    run.game.tap("challenge");
  } else {
    // The cast counts on a player who has played lately.
    server::Battle& battle = *run.battle;
    answerATurnRightly(run.game, *run.scene, battle);
  }
  run.game.waitUntil("the party quiz", [&] { return run.battle->collabo() && !run.battle->collabo()->isOver(); });
  run.fellAtTheNextBlow();
  run.game.waitUntil("the question", [&] { return run.battle->collabo()->correctOption() >= 0; });
  run.game.wait(1.5);
  run.game.tap("option" + std::to_string(run.battle->collabo()->correctOption()) + "/option");
  // The host tells the skill before the end that its blow brings, so its movie begins.
  run.game.waitUntil("the skill's movie", [&] { return run.scene->isInSkillMoviePhase(); });
  EXPECT_TRUE(run.battle->isOver());
  EXPECT_EQ(run.battle->result(), 1);
  run.watchTheEndUpToTheResult();
}

INSTANTIATE_TEST_SUITE_P(BattleEnd, SkillAtTheEnd,
                         testing::Values(LastBlow{"OwnSmallMovie", true, BookDef::SKILL_MOVIE_SMALL},
                                         LastBlow{"CastsSmallMovie", false, BookDef::SKILL_MOVIE_SMALL}),
                         [](const testing::TestParamInfo<LastBlow>& info) { return std::string(info.param.name); });

TEST(BattleEnd, TheLastAnswersTurnStaysOverUnderTheEnd) {
  // The player's answer is the last blow, and brings the skill's charge with it.
  EndOfBattle run{[](BattleSetupInfo& setup) {
    for (const auto& enemy : setup.enemies) enemy->hp = enemy->status->maxHp = 1000000;
  }};
  answerATurnRightly(run.game, *run.scene, *run.battle, [&] { run.fellAtTheNextBlow(); });
  // A host may still name a turn to go back to after its end, as after a skill that the end cut off.
  run.watchTheEndUpToTheResult([&] {
    run.battle->sendToPlayer(PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_RESTORE_PHASE,
                                                       {VyxPacketConstants::PHASE_QUIZ_CHOICE, 0}));
  });
}

TEST(BattleEnd, APlayerWhoFallsLastOverAQuestionIsNotSentBackToTheCards) {
  // An enemy that strikes often, at a party that stands until the player has a question open.
  EndOfBattle run{[](BattleSetupInfo& setup) {
    for (const auto& enemy : setup.enemies) {
      enemy->hp = enemy->status->maxHp = 1000000;
      enemy->attackInterval = 2000;
    }
    for (const auto& player : setup.players) player->hp = player->status->maxHp = 1000000;
  }};
  run.game.tap("choice0/choice");
  run.game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  // The next blow fells the player, the last of the party.
  for (const auto& player : run.battle->setup()->players) player->hp = player->pseudoPlayer ? 0 : 1;
  run.watchTheEndUpToTheResult();
  EXPECT_EQ(run.battle->result(), 0);
}

}  // namespace
}  // namespace vyx
