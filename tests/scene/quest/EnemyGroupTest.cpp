#include <array>

#include "base/TaskQueue.h"
#include "data/master/GameSetting.h"
#include "platform/display/Image.h"
#include "protocol/records/BattleRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "support/scene/quest/FakeQuestControl.h"
#include "support/ui/UiTest.h"

namespace vyx {
namespace {

/// The sample game's battle screen with three enemies of the sample game, each with a skill, whose gauges both fill
/// in ten seconds. The scene's clock goes with the frames.
class EnemyGroup : public UiTest {
protected:
  EnemyGroup() {
    control->addOwnSkillPlayer(0, 1);
    const Ref<TaskQueue> queue = control->setUpLayer(layer, *proxy);
    waitUntil("the battle screen", [&] { return queue->isFinished(); });
    for (const std::int32_t book : {9001, 9002, 9031}) {
      auto info = make<BattleEnemyInfo>();
      info->bookId = info->skillId = book;
      info->status = make<StatusParam>();
      info->status->maxHp = info->hp = 500;
      info->attackInterval = info->attackRestTime = 10000;
      info->skillInterval = info->skillRestTime = 10000;
      control->enemies.push_back(make<EnemyModel>(info, static_cast<std::int32_t>(control->enemies.size())));
    }
    int loaded = 0;
    group()->initEnemies(control->enemies, bindStatic([&loaded] { ++loaded; }));
    waitUntil("the enemies", [&] { return loaded == 3; });
    FakeQuestControl* scene = control.get();
    layer->addEventListener(Event::ENTER_FRAME,
                            control->bind([scene] { scene->sceneJuggler->advanceTime(EngineCore::elapsed / 1000.0); }));
    group()->showEnemies(0);
    group()->startBattle(0);
    wait(1);
  }

  const Ref<EnemyGroupUI>& group() const { return layer->getEnemyGroup(); }
  std::array<double, 3> attacks() const { return ratios(&EnemyAttackTimer::attackRatio); }
  std::array<double, 3> skills() const { return ratios(&EnemyAttackTimer::skillRatio); }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<QuestProxy> proxy = make<QuestProxy>(*control);

private:
  std::array<double, 3> ratios(double (EnemyAttackTimer::*ratio)() const) const {
    std::array<double, 3> each{};
    for (std::size_t i = 0; i < each.size(); ++i) {
      each[i] = (*group()->getEnemyUI(static_cast<std::int32_t>(i))->getAttackTimer().*ratio)();
    }
    return each;
  }
};

TEST_F(EnemyGroup, ItsTimingReachesEveryEnemy) {
  const auto filling = [](const std::array<double, 3>& before, const std::array<double, 3>& after) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (after[i] <= before[i]) return false;
    }
    return true;
  };
  std::array<double, 3> attack = attacks();
  std::array<double, 3> skill = skills();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_GT(attack[i], 0) << i;
    EXPECT_GT(skill[i], 0) << i;
  }
  // A skill's performance holds both gauges of every enemy for its time, and then they go on.
  group()->startEnemyBlockTimer(1000);
  wait(0.9);
  EXPECT_EQ(attacks(), attack);
  EXPECT_EQ(skills(), skill);
  wait(0.3);
  EXPECT_TRUE(filling(attack, attacks()));
  EXPECT_TRUE(filling(skill, skills()));

  // The server's hold stops every circle; the skill gauges go on.
  group()->setEnabledSuspendAttackTimer(true);
  attack = attacks();
  skill = skills();
  wait(0.5);
  EXPECT_EQ(attacks(), attack);
  EXPECT_TRUE(filling(skill, skills()));
  group()->setEnabledSuspendAttackTimer(false);
  attack = attacks();
  wait(0.2);
  EXPECT_TRUE(filling(attack, attacks()));

  // A hurry-up stage speeds every circle by its percentage, on top of the slower pace of the enemies behind.
  const auto gained = [&](std::int32_t stage) {
    control->hurryUp = stage;
    const std::array<double, 3> before = attacks();
    wait(1);
    const std::array<double, 3> after = attacks();
    std::array<double, 3> each{};
    for (std::size_t i = 0; i < each.size(); ++i) each[i] = after[i] - before[i];
    return each;
  };
  GameSetting::rule()->hurryUpEnemyAttackIntervalPercent = {125, 300};
  const std::array<double, 3> plain = gained(-1);
  const std::array<double, 3> hurried = gained(1);
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_NEAR(hurried[i], plain[i] * 3, 0.01) << i;
  EXPECT_NEAR(plain[1], plain[0] / 2, 0.01);
  control->hurryUp = -1;

  // A used skill empties its owner's gauge alone; -1 empties every one.
  group()->startEnemySkillTimer(1);
  skill = skills();
  EXPECT_EQ(skill[1], 0);
  EXPECT_GT(skill[0], 0);
  EXPECT_GT(skill[2], 0);
  group()->startEnemySkillTimer(-1);
  EXPECT_EQ(skills(), (std::array<double, 3>{}));

  // A charge fills every circle within about a fifth of a second.
  group()->chargeAttackTimer(100);
  EXPECT_EQ(attacks(), (std::array<double, 3>{}));
  wait(0.25);
  EXPECT_EQ(attacks(), (std::array<double, 3>{1, 1, 1}));
}

TEST_F(EnemyGroup, ANewCountdownTurnsTheArrowAgainstTheClockAndThenTheDialWithIt) {
  const Ref<DisplayObject> dial = DisplayTreeUtil::get(*group()->getDisplaySprite(), "base");
  const Ref<DisplayObject> arrow = DisplayTreeUtil::get(*group()->getDisplaySprite(), "arrow");
  EXPECT_EQ(dial->rotation(), 0);
  EXPECT_EQ(arrow->rotation(), 0);
  group()->rotateEnemies(1, 5000);
  EXPECT_TRUE(group()->isRotationUIShown());
  // The quick whole turn, then the slow ones: the dial turns once in 10 s with the clock, the arrow once in 20 s
  // against it.
  wait(0.3 + 1);
  EXPECT_NEAR(dial->rotation(), 6.2831853 / 10, 0.05);
  EXPECT_NEAR(arrow->rotation(), -6.2831853 / 20, 0.05);
  EXPECT_EQ(group()->getRemainingTime(), 4);
}

TEST_F(EnemyGroup, AModeThatFollowsBeforeTheEnemiesHaveComeBackIsTheOneThatHolds) {
  group()->setMode(EnemyUI::MODE_HIDDEN);
  wait(1);
  const Ref<EnemyUI> front = group()->getFrontEnemyUI();
  ASSERT_FALSE(front->isVisible());
  // Touchable for a skill's target, and then, while the enemies still fade in, not.
  group()->setMode(EnemyUI::MODE_TRIGGERABLE, bindStatic([](std::int32_t) {}));
  group()->setMode(EnemyUI::MODE_NOT_TRIGGERABLE);
  wait(1);
  EXPECT_TRUE(front->isVisible());
  EXPECT_TRUE(front->getStatusSprite()->visible());
  EXPECT_FALSE(front->getEnemyModelView()->touchable());
  // Hidden again while they come in: neither their touch nor their names come back.
  group()->setMode(EnemyUI::MODE_HIDDEN);
  wait(1);
  group()->setMode(EnemyUI::MODE_IDLING);
  group()->setMode(EnemyUI::MODE_HIDDEN);
  wait(1);
  EXPECT_FALSE(front->isVisible());
  EXPECT_FALSE(front->getStatusSprite()->visible());
  EXPECT_FALSE(front->getEnemyModelView()->touchable());
}

TEST_F(EnemyGroup, ARotationThatFindsTheGroupBusyWaitsAndOnlyTheLastOneHappens) {
  // During another's move: carried out by a retry once the move is over, its seconds counted down by the wait.
  group()->rotateEnemies(1, 5000);
  group()->rotateEnemies(2, 5000);
  EXPECT_EQ(group()->getFrontEnemyIndex(), 1);
  wait(0.6);
  EXPECT_EQ(group()->getFrontEnemyIndex(), 2);
  EXPECT_EQ(group()->getRemainingTime(), 4);
  // During a lock: the last front and the last time.
  group()->lockRotation();
  group()->rotateEnemies(0, 9000);
  group()->rotateEnemies(1, 8000);
  wait(1);
  EXPECT_EQ(group()->getFrontEnemyIndex(), 2);
  group()->unlockRotation();
  wait(0.6);
  EXPECT_EQ(group()->getFrontEnemyIndex(), 1);
  EXPECT_EQ(group()->getRemainingTime(), 8);
  EXPECT_EQ(group()->getEnemyPosition(2), 1);
  EXPECT_EQ(group()->getEnemyPosition(0), 2);
}

}  // namespace
}  // namespace vyx
