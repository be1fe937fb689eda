#include <gtest/gtest.h>

#include <algorithm>

#include "data/master/GameSetting.h"
#include "effects/movie/MoviePlayer.h"
#include "journeys/SoloBattle.h"
#include "platform/display/Display.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "server/battle/Battle.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

bool showsABand(QuestUILayer& layer) {
  const auto& front = *layer.getFrontestContainer();
  for (int i = 0; i < front.numChildren(); ++i) {
    if (dynamic_cast<MoviePlayer*>(front.getChildAt(i).get())) return true;
  }
  return false;
}

// Played: a skill without a party quiz used just as an enemy's party quiz began; the big countdown's "3" stood over
// the skill's band and its name.
TEST(SkillBand, CrossesTheScreenBeforeAnEnemysPartyQuizCountsDown) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = lastingBattle(game, *result);
  const Ref<SkillDef> howl = skillNamed("Moon Howl"), quiz = enemyQuizSkill();
  ASSERT_TRUE(howl && howl->skipCollaboQuiz);
  ASSERT_TRUE(quiz);
  BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
  enemy.skillId = quiz->id;
  enemy.skillInterval = enemy.skillRestTime = 600000;
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  me.skillBookIds[0] = howl->id;
  me.skillPoint = howl->skillPoint;
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();

  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  layer.getSkillButtonUI()->onSkillTriggered(0);
  game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  game.wait(1);
  // The enemy's skill comes due while the skill is aimed, and waits for it to go off.
  battle->useSkillIn(0, 0);
  game.tap("challenge");
  bool banded = false, counted = false, shot = false;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    game.step();
    const Ref<DisplayObject> three = game.find("count_3");
    const bool band = showsABand(layer), countdown = three && three->alpha() > 0;
    banded = banded || band;
    counted = counted || countdown;
    EXPECT_FALSE(band && countdown) << "the countdown over the band, frame " << frame;
    if (countdown && !shot) game.shot("skill-band-then-countdown"), shot = true;
  }
  EXPECT_TRUE(banded);
  EXPECT_TRUE(counted) << "the enemy's quiz never came";
}

int bandsShown(QuestUILayer& layer) {
  const auto& front = *layer.getFrontestContainer();
  int bands = 0;
  for (int i = 0; i < front.numChildren(); ++i) {
    if (dynamic_cast<MoviePlayer*>(front.getChildAt(i).get())) ++bands;
  }
  return bands;
}

// Played: a member of the cast used a skill without its party quiz just after the player's own; the two bands crossed
// the screen at once, one over the other.
TEST(SkillBand, OfTheCastWaitsForThePlayersOwnToCross) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = lastingBattle(game, *result);
  const Ref<SkillDef> howl = skillNamed("Moon Howl");
  ASSERT_TRUE(howl && howl->skipCollaboQuiz);
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  me.skillBookIds[0] = howl->id;
  me.skillPoint = howl->skillPoint;
  // A member of the cast holds the same skill, charged only once the player's has gone off.
  const std::int32_t member = castMemberHolding(*battle, *howl);
  ASSERT_GE(member, 0);
  BattlePlayerInfo& other = *battle->setup()->players[member];
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();

  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  layer.getSkillButtonUI()->onSkillTriggered(0);
  game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  game.wait(1);
  game.tap("challenge");
  other.skillPoint = howl->skillPoint;
  // The member looks at its skills every frame from then on, where its turns would come only now and then. Its band
  // comes once the player's has gone, and not into it.
  bool used = false;
  int bandsSeen = 0;
  bool before = false;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    if (!used) used = battle->castTriesSkill(member);
    game.step();
    const int bands = bandsShown(layer);
    if (bands > 0 && !before) ++bandsSeen;
    before = bands > 0;
    if (bands > 1) game.shot("skill-bands-crossing");
    EXPECT_LE(bands, 1) << "two bands at once, frame " << frame;
  }
  EXPECT_TRUE(used);
  EXPECT_EQ(bandsSeen, 2) << "the cast's band did not follow the player's after it had gone";
}

/// Whether the object is the band or lies inside it.
bool inBand(const DisplayObject* object) {
  for (; object; object = object->parent()) {
    if (dynamic_cast<const MoviePlayer*>(object)) return true;
  }
  return false;
}

// Played: a member of the cast used a skill without its party quiz while the player's skill list was open; its band
// crossed the list's header. The band crosses the whole screen for the moment that the skill takes effect, but the
// list stays open under it and keeps taking its taps, and the skill chosen there goes to its aim.
TEST(SkillBand, OfTheCastCrossesAnOpenSkillListThatKeepsTakingItsTaps) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = lastingBattle(game, *result);
  const Ref<SkillDef> howl = skillNamed("Moon Howl");
  ASSERT_TRUE(howl && howl->skipCollaboQuiz);
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  std::fill(me.skillBookIds.begin(), me.skillBookIds.end(), howl->id);
  me.skillPoint = howl->skillPoint;
  const std::int32_t member = castMemberHolding(*battle, *howl);
  ASSERT_GE(member, 0);
  BattlePlayerInfo& other = *battle->setup()->players[member];
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();

  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  ASSERT_TRUE(layer.isSkillListShown());
  other.skillPoint = howl->skillPoint;
  bool used = false;
  for (int frame = 0; frame < 60 * 5 && bandsShown(layer) == 0; ++frame) {
    if (!used) used = battle->castTriesSkill(member);
    game.step();
  }
  ASSERT_TRUE(used);
  ASSERT_EQ(bandsShown(layer), 1) << "the member's band never came";
  game.wait(0.3);
  // Every point of the band reaches what lies under it.
  int points = 0;
  const auto& front = *layer.getFrontestContainer();
  for (int i = 0; i < front.numChildren(); ++i) {
    const DisplayObject& band = *front.getChildAt(i);
    if (!inBand(&band)) continue;
    const Rect area = band.getBounds(&Display::stage());
    for (int row = 1; row < 8; ++row) {
      for (int column = 1; column < 8; ++column, ++points) {
        const Point at(area.x + area.width * column / 8, area.y + area.height * row / 8);
        EXPECT_FALSE(inBand(Display::stage().hitTest(at))) << "the band takes the tap at " << at.x << "," << at.y;
      }
    }
  }
  EXPECT_GT(points, 0) << "the band had gone";
  game.shot("skill-band-over-the-open-list");
  EXPECT_EQ(bandsShown(layer), 1);
  EXPECT_TRUE(layer.isSkillListShown()) << "the band closed the list";
  const Ref<DisplayObject> row =
      DisplayTreeUtil::find<DisplayObject>(*layer.getSkillListUI()->getDisplaySprite(), "skillOption");
  ASSERT_TRUE(row);
  game.tap(*row);
  game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  game.tap("cancel");
  game.waitUntil("the cards", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_CHOICE; });
}

}  // namespace
}  // namespace vyx
