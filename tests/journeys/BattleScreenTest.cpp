#include "base/Clock.h"
#include "data/player/UserDataWrapper.h"
#include "layout/LayoutLoader.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// A solo battle against the stand-in, up to its first question.
struct Battle {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  Ref<QuestScene> scene;

  Battle() {
    game.waitFor("TitleScene");
    game.tap("TitleScene/quad");
    game.waitFor("HomeScene");
    const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, 1);
    result->questData->background = 1;
    Navigator::get().toQuest(result, false);
    game.waitFor("QuestScene");
    scene = game.find("QuestScene").as<QuestScene>();
    game.waitUntil("the battle's start", [&] { return scene->isInQuizChoicePhase(); });
  }

  QuestUILayer& layer() { return scene->getUILayer(); }

  /// Hits twice, 100 ms apart, and answers the milliseconds between the two numbers that appear in `container`.
  std::int64_t distance(const Ref<Sprite>& container, const std::function<void()>& hit) {
    std::vector<std::int64_t> times;
    const std::int64_t start = Clock::millis();
    bool second = false;
    int seen = container->numChildren();
    hit();
    for (int frame = 0; frame < 200 && times.size() < 2; ++frame) {
      if (container->numChildren() > seen) times.push_back(Clock::millis());
      seen = container->numChildren();
      if (!second && Clock::millis() - start >= 100) {
        second = true;
        hit();
      }
      game.step();
    }
    return times.size() == 2 ? times[1] - times[0] : -1;
  }
};

TEST(BattleScreen, ThePanelsAndTheEnemiesShowTheBattleModels) {
  Battle battle;
  QuestUILayer& layer = battle.layer();
  battle.game.shot("battle-start");
  const Ref<PlayerGroupUI>& party = layer.getPlayerGroup();
  ASSERT_TRUE(party);
  // Slot 0 holds the own player, the others follow in the server's order.
  EXPECT_EQ(party->getMyPlayerUI()->getModel(), battle.scene->getMyPlayerModel());
  for (const Ref<PlayerModel>& player : battle.scene->getPlayerModels()) {
    const Ref<PlayerUI> panel = layer.getPlayerUI(player->getPlayerIndex());
    EXPECT_EQ(panel->getNameField()->text(), player->getPlayerName());
    const Ref<BattlePlayerInfo>& info = player->getPlayerInfo();
    EXPECT_EQ(panel->getHpField()->text(), std::to_string(info->hp) + "/" + std::to_string(info->status->maxHp));
    EXPECT_TRUE(panel->getPlayerIcon()->isLoaded());
  }
  const Ref<EnemyUI> front = layer.getFrontEnemyUI();
  ASSERT_TRUE(front);
  EXPECT_TRUE(front->getDisplaySprite()->visible());
  EXPECT_EQ(front->getNameField()->text(), front->getModel()->getBookDef()->name);
  EXPECT_EQ(layer.getEnemyGroup()->getEnemyCount(), static_cast<int>(battle.scene->getEnemyModels().size()));
  EXPECT_TRUE(layer.getStatusEffectTexture(0));
  EXPECT_TRUE(layer.getStatusEffectTexture(QuestUILayer::STATUS_EFFECT_NUM - 1));
  EXPECT_FALSE(layer.getStatusEffectTexture(QuestUILayer::STATUS_EFFECT_NUM));

  // A blow of the enemy lands on its player's panel and leaves a number there.
  const Ref<PlayerModel> own = battle.scene->getMyPlayerModel();
  const std::int32_t before = own->getPlayerInfo()->hp;
  own->decreaseHp(7);
  layer.notifyGiveDamageToPlayer(front->getIndex(), own->getPlayerIndex(), 7, false);
  EXPECT_EQ(battle.scene->getSkitCounter(), 1);
  battle.game.wait(0.6);
  battle.game.shot("battle-hit");
  EXPECT_EQ(party->getMyPlayerUI()->getHpField()->text().substr(0, std::to_string(before - 7).size()),
            std::to_string(before - 7));
  battle.game.wait(1);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
}

TEST(BattleScreen, NumbersOnOneWidgetKeepTheirDistance) {
  Battle battle;
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  const Ref<Sprite>& popups = layer.getDamagePopupContainer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<PlayerUI> panel = layer.getPlayerGroup()->getMyPlayerUI();
  EXPECT_NEAR(battle.distance(popups, [&] { enemy->onAttacked(1, 0, EnemyUI::DAMAGE_EFFECT_NONE); }), 380, 20);
  battle.game.wait(1.5);
  EXPECT_NEAR(battle.distance(popups, [&] { panel->onAttacked(1); }), 480, 20);
  battle.game.wait(1.5);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  EXPECT_EQ(popups->numChildren(), 0);
  battle.game.server.paused = false;
}

TEST(BattleScreen, TheOwnDeathWaitsWithThePhaseHidden) {
  Battle battle;
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  bool shown = false;
  layer.processMyPlayerDieSkit(bindStatic([&] { shown = true; }));
  EXPECT_TRUE(battle.scene->isDecidedMyPlayerDie());
  EXPECT_FALSE(layer.getPhaseContainer()->visible());
  EXPECT_EQ(battle.scene->getSkitCounter(), 1);
  battle.game.wait(1.1);
  EXPECT_FALSE(shown);
  battle.game.wait(0.2);
  EXPECT_TRUE(shown);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  battle.game.server.paused = false;
}

TEST(BattleScreen, TheEndBannerCallsBackOnceItHasFaded) {
  Battle battle;
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  std::int64_t faded = -1;
  const std::int64_t start = Clock::millis();
  layer.showQuestFinish(true, bindStatic([&] { faded = Clock::millis() - start; }));
  battle.game.wait(1);
  EXPECT_EQ(layer.getFrontestContainer()->numChildren(), 1);
  battle.game.shot("battle-clear");
  battle.game.waitUntil("the banner's fade", [&] { return faded >= 0; });
  EXPECT_NEAR(faded, 3300, 20);
  EXPECT_EQ(layer.getFrontestContainer()->numChildren(), 0);
  battle.game.server.paused = false;
}

TEST(BattleScreen, OnlyTheLastRotationDuringALockHappens) {
  Battle battle;
  // A group of three, whatever the first zone holds.
  Ref<EnemyGroupUI> enemies;
  LayoutLoader::setupLayout("EnemyGroupLayout", bindStatic([&](const Ref<BuiltLayout>& layout) {
                              enemies = make<EnemyGroupUI>(layout->object.as<Sprite>(), nullptr);
                            }));
  battle.game.waitUntil("the enemies' layout", [&] { return static_cast<bool>(enemies); });
  ASSERT_EQ(enemies->getEnemyCount(), 3);
  const double middle = enemies->getEnemyUI(0)->getDisplaySprite()->x();
  enemies->lockRotation();
  enemies->rotateEnemies(1, 0);
  enemies->rotateEnemies(0, 0);
  enemies->rotateEnemies(2, 0);
  battle.game.wait(0.6);
  EXPECT_EQ(enemies->getFrontEnemyIndex(), 0);
  EXPECT_EQ(enemies->getEnemyUI(0)->getDisplaySprite()->x(), middle);
  enemies->unlockRotation();
  battle.game.wait(0.6);
  EXPECT_EQ(enemies->getFrontEnemyIndex(), 2);
  EXPECT_DOUBLE_EQ(enemies->getEnemyUI(2)->getDisplaySprite()->x(), middle);
  EXPECT_EQ(enemies->getEnemyPosition(2), 0);
  EXPECT_EQ(enemies->getEnemyPosition(0), 1);
  EXPECT_EQ(enemies->getEnemyPosition(1), 2);
  EXPECT_THROW(enemies->getEnemyPosition(3), std::out_of_range);
  // A front index that no enemy has changes nothing.
  enemies->rotateEnemies(5, 0);
  EXPECT_EQ(enemies->getFrontEnemyIndex(), 2);
  enemies->dispose();
}

}  // namespace
}  // namespace vyx
