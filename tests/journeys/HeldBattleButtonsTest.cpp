#include <gtest/gtest.h>

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "server/battle/Battle.h"
#include "sorv/display/ContainerButton.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

// Played: in the cards, with the skill button lit "Skill ready!", a tap on it opened nothing while a member of the
// cast announced a skill without its party quiz. The button takes no tap during that countdown, so it must not look
// as if it did; an open list still closes from it, and the button opens the list again once the countdown is over.
TEST(HeldBattleButtons, TheSkillButtonLooksHeldWhileACastMembersSkillCountsDown) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = lastingBattle(game, *result);
  const Ref<SkillDef> howl = skillNamed("Moon Howl");
  ASSERT_TRUE(howl && howl->skipCollaboQuiz);
  battle->setup()->players[battle->humanIndex()]->skillPoint = howl->skillPoint;
  const std::int32_t member = castMemberHolding(*battle, *howl);
  ASSERT_GE(member, 0);
  BattlePlayerInfo& other = *battle->setup()->players[member];
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();
  const Ref<ContainerButton> button = game.waitFor("skillButton/button").as<ContainerButton>();
  game.tap("skillButton/button");
  game.waitUntil("the list", [&] { return layer.isSkillListShown(); });

  other.skillPoint = howl->skillPoint;
  game.waitUntil("the member's skill", [&] { return battle->castTriesSkill(member); });
  game.waitUntil("its countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  game.tap(*button);
  game.waitUntil("the list closed", [&] { return !layer.isSkillListShown(); });
  int heldFrames = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    game.step();
    const bool held = scene->isInCollaboQuizCountdown() && scene->isInQuizChoicePhase();
    const bool looksReady = shown::reach(*button) && button->enabled() && !button->hasDrawCache();
    EXPECT_FALSE(held && looksReady) << "the button looks ready but opens nothing, frame " << frame;
    if (held && !looksReady && heldFrames++ == 10) game.shot("skill-button-held");
  }
  EXPECT_GT(heldFrames, 0) << "the countdown never held the button";
  ASSERT_FALSE(scene->isInCollaboQuizCountdown());
  EXPECT_TRUE(button->enabled() && !button->hasDrawCache());
  game.tap("skillButton/button");
  game.waitUntil("the list again", [&] { return layer.isSkillListShown(); });
}

// Played: a tap on the exit as an enemy's party quiz showed its notice did nothing. The notice brings the loading
// overlay, which takes every tap until the quiz begins, while the quiz choice goes on under it: the exit goes and the
// cards are masked, so that neither looks ready to take the taps that the overlay takes.
TEST(HeldBattleButtons, TheCardsAndTheExitGoUnderAPartyQuizsNotice) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = lastingBattle(game, *result);
  const Ref<SkillDef> quiz = enemyQuizSkill();
  ASSERT_TRUE(quiz);
  BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
  enemy.skillId = quiz->id;
  enemy.skillInterval = enemy.skillRestTime = 600000;
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Ref<DisplayObject> exit = game.waitFor("btn_exit"), mask = game.find("unTouchable");
  ASSERT_TRUE(mask);
  game.wait(1);
  battle->useSkillIn(0, 0);
  game.waitUntil("the quiz's notice", [&] { return Engine::isTouchInputLocked(); });
  // The exit fades out and the mask fades in, each in 0.3 s.
  game.wait(0.35);
  int heldFrames = 0;
  for (int frame = 0; frame < 60 * 6 && scene->isInQuizChoicePhase(); ++frame) {
    if (!Engine::isTouchInputLocked()) break;
    ++heldFrames;
    EXPECT_FALSE(exit->visible()) << "the exit looks ready under the notice, frame " << frame;
    EXPECT_TRUE(mask->alpha() >= 1 && mask->touchable()) << "the cards look ready under the notice, frame " << frame;
    if (heldFrames == 10) game.shot("party-quiz-notice-holds-the-choice");
    game.step();
  }
  EXPECT_GT(heldFrames, 30) << "the notice never held the quiz choice";
  game.waitUntil("the party quiz", [&] { return scene->isInCollaboQuizPhase(); });
}

}  // namespace
}  // namespace vyx
