#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "effects/player/EffectPlayer.h"
#include "effects/player/EffectPlayerManager.h"
#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "layout/CacheObject.h"
#include "layout/LayoutLoader.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/host/Files.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/BattleItemConfirm.h"
#include "scene/quest/ui/BattleItemDialog.h"
#include "scene/quest/ui/BattleLogDialog.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/HurryUpUI.h"
#include "scene/quest/ui/JudgeUI.h"
#include "scene/quest/ui/NumberBitmapFontUtil.h"
#include "scene/quest/ui/PlayerDyingOverlayUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerMyselfUI.h"
#include "scene/quest/ui/PopupBattleLogManager.h"
#include "scene/quest/ui/QuizBackgroundUI.h"
#include "scene/quest/ui/RotationCounter.h"
#include "scene/quest/ui/SimpleMessageWindow.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// A solo battle against the stand-in, up to its first question.
struct Battle {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  Ref<QuestScene> scene;

  /// `arrange` changes the server's battle before the client has seen it.
  explicit Battle(const std::function<void(BattleSetupInfo&)>& arrange = {}) {
    const Ref<QuestMatchingResult> result = openBattleFromHome(game);
    result->questData->background = 1;
    if (arrange) arrange(*game.server->battles.find(result->sessionId)->setup());
    scene = enterBattle(game, result);
  }

  QuestUILayer& layer() { return scene->getUILayer(); }

  /// Numbers in `container` whose digits have begun to rise; a number waiting its turn is there with hidden digits.
  static int risen(const Ref<Sprite>& container) {
    int count = 0;
    for (int i = 0; i < container->numChildren(); ++i) {
      const auto number = container->getChildAt(i).as<Sprite>();
      if (number && number->numChildren() > 0 && number->getChildAt(0)->visible()) ++count;
    }
    return count;
  }

  struct Spacing {
    /// Milliseconds between the rise of the two numbers, -1 when fewer rose.
    std::int64_t distance = -1;
    /// Whether the second number stood in the container, hidden, while it waited.
    bool waitedInPlace = false;
  };
  /// Hits twice, 100 ms apart, and measures how the two numbers that appear in `container` are spaced.
  Spacing distance(const Ref<Sprite>& container, const std::function<void()>& hit) {
    std::vector<std::int64_t> times;
    Spacing spacing;
    const std::int64_t start = Clock::millis();
    bool second = false;
    int seen = risen(container);
    hit();
    for (int frame = 0; frame < 200 && times.size() < 2; ++frame) {
      const int now = risen(container);
      if (now > seen) times.push_back(Clock::millis());
      seen = now;
      if (second && times.size() == 1 && container->numChildren() >= 2) spacing.waitedInPlace = true;
      if (!second && Clock::millis() - start >= 100) {
        second = true;
        hit();
      }
      game.step();
    }
    if (times.size() == 2) spacing.distance = times[1] - times[0];
    return spacing;
  }
};

/// A battle whose server stands still, so that the test alone moves its screen; the server goes on at the end.
struct HeldBattle : Battle {
  HeldBattle() { game.server.paused = true; }
  ~HeldBattle() { game.server.paused = false; }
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
    // The hit points are an amount, written with separators as the game's other amounts are.
    EXPECT_EQ(panel->getHpField()->text(), StringUtil::getNumStringCommas(info->hp));
    EXPECT_TRUE(panel->getPlayerIcon()->isLoaded());
  }
  const Ref<EnemyUI> front = layer.getFrontEnemyUI();
  ASSERT_TRUE(front);
  EXPECT_TRUE(front->getDisplaySprite()->visible());
  EXPECT_EQ(front->getNameField()->text(), front->getModel()->getBookDef()->name);
  EXPECT_EQ(layer.getEnemyGroup()->getEnemyCount(), static_cast<int>(battle.scene->getEnemyModels().size()));
  // The enemy's bar wears its job's colour.
  Ref<Texture> jobGauge;
  TextureCollector::loadTexture("quest0@hpgauge_enemy_" + VyxUtil::getJobTweenName(front->getModel()->getJob()),
                                bindStatic([&](const Ref<Texture>& texture) { jobGauge = texture; }));
  battle.game.waitUntil("the gauge's picture", [&] { return jobGauge != nullptr; });
  EXPECT_EQ(front->getHpGauge()->texture(), jobGauge);
  // So do the party's bars, the own apart from the others'.
  for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(battle.scene->getPlayerModels().size()); ++slot) {
    const Ref<PlayerUI> panel = party->getPlayerUIAt(slot);
    const std::string job = VyxUtil::getJobTweenName(panel->getModel()->getPlayerJob());
    Ref<Texture> bar;
    TextureCollector::loadTexture("quest0@hpgauge" + std::string(slot == 0 ? "0_" : "1_") + job,
                                  bindStatic([&](const Ref<Texture>& texture) { bar = texture; }));
    battle.game.waitUntil("the bar's picture", [&] { return bar != nullptr; });
    EXPECT_EQ(panel->getHpGauge()->texture(), bar) << slot;
    EXPECT_EQ(panel->getHpField()->outlineColor(), VyxUtil::getJobTextColor(panel->getModel()->getPlayerJob()));
  }
  EXPECT_TRUE(layer.getStatusEffectTexture(0));
  EXPECT_TRUE(layer.getStatusEffectTexture(QuestUILayer::STATUS_EFFECT_NUM - 1));
  EXPECT_FALSE(layer.getStatusEffectTexture(QuestUILayer::STATUS_EFFECT_NUM));

  // A blow of the enemy lands on its player's panel and leaves a number there. Four digits are separated, and the
  // largest hit points of a deck fit the field.
  const Ref<PlayerModel> own = battle.scene->getMyPlayerModel();
  own->getPlayerInfo()->status->maxHp = 9999;
  own->getPlayerInfo()->hp = 3771;
  own->decreaseHp(7);
  layer.notifyGiveDamageToPlayer(front->getIndex(), own->getPlayerIndex(), 7, false);
  EXPECT_EQ(battle.scene->getSkitCounter(), 1);
  // A number lives for less than a shot's settling time, so it is taken as it stands.
  battle.game.wait(0.55);
  EXPECT_EQ(layer.getDamagePopupContainer()->numChildren(), 1);
  battle.game.saveShot("battle-hit");
  battle.game.wait(0.3);
  const Ref<ColorTextField>& hp = party->getMyPlayerUI()->getHpField();
  EXPECT_EQ(hp->text(), "3,764");
  own->getPlayerInfo()->hp = 9999 + 7;
  own->decreaseHp(7);
  layer.notifyGiveDamageToPlayer(front->getIndex(), own->getPlayerIndex(), 7, false);
  battle.game.wait(0.9);
  EXPECT_EQ(hp->text(), "9,999");
  const Rect letters = hp->textBounds();
  EXPECT_GE(letters.x, 0);
  EXPECT_LE(letters.right(), hp->areaWidth());
  battle.game.wait(1);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
}

TEST(BattleScreen, NumbersOnOneWidgetKeepTheirDistance) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<Sprite>& popups = layer.getDamagePopupContainer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<PlayerUI> panel = layer.getPlayerGroup()->getMyPlayerUI();
  // The second number is built and placed at once, and waits there hidden until its turn.
  const auto onEnemy = battle.distance(popups, [&] { enemy->onAttacked(1, 0, EnemyUI::DAMAGE_EFFECT_NONE); });
  EXPECT_NEAR(onEnemy.distance, 380, 20);
  EXPECT_TRUE(onEnemy.waitedInPlace);
  battle.game.wait(1.5);
  const auto onPanel = battle.distance(popups, [&] { panel->onAttacked(1); });
  EXPECT_NEAR(onPanel.distance, 480, 20);
  EXPECT_TRUE(onPanel.waitedInPlace);
  battle.game.wait(1.5);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  EXPECT_EQ(popups->numChildren(), 0);
}

/// Frame by frame until every number has gone: the worst overlap in height of two numbers that both show, and how
/// far from `spot` (in stage space) a new number's centre stood in the frame its digits appeared.
struct Crossing {
  double overlap = 0;
  double newestAway = 0;
  int seen = 0;
};
Crossing watchNumbers(Game& game, const Ref<Sprite>& popups, Point spot) {
  Crossing crossing;
  std::vector<const DisplayObject*> known;
  for (int frame = 0; frame < 400; ++frame) {
    game.step();
    std::vector<Rect> shown;
    for (const Ref<DisplayObject>& child : popups->children()) {
      const auto number = child.as<Sprite>();
      if (!number || number->numChildren() == 0 || dynamic_cast<const EffectPlayer*>(number.get())) continue;
      if (!number->getChildAt(0)->visible() || number->alpha() <= 0) continue;
      shown.push_back(number->getBounds(nullptr));
      if (std::find(known.begin(), known.end(), number.get()) != known.end()) continue;
      known.push_back(number.get());
      const Point centre = shown.back().center();
      crossing.newestAway = std::max(crossing.newestAway, std::hypot(centre.x - spot.x, centre.y - spot.y));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        crossing.overlap = std::max(crossing.overlap, shown[i].intersection(shown[j]).height);
      }
    }
    if (!known.empty() && shown.empty()) break;
  }
  crossing.seen = static_cast<int>(known.size());
  return crossing;
}

TEST(BattleScreen, NumbersOnOneWidgetInQuickTurnsCanAllBeRead) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<Sprite>& popups = layer.getDamagePopupContainer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<PlayerUI> panel = layer.getPlayerGroup()->getMyPlayerUI();
  const Ref<Sprite>& body = DisplayTreeUtil::get<Sprite>(*enemy->getDisplaySprite(), "enemyContainer");
  const Ref<DisplayObject> figure = DisplayTreeUtil::get(*panel->getDisplaySprite(), "character");
  // A party's hits, an own skill's blow and its heavy part, and a heal on one enemy; blows and a heal on one panel.
  struct Case {
    std::string name;
    std::function<void()> blows;
    Point spot;
  };
  const Case cases[] = {
      {"enemy",
       [&] {
         enemy->onAttacked(61, 2, EnemyUI::DAMAGE_EFFECT_NONE, 1);
         enemy->onAttacked(232, 0, EnemyUI::DAMAGE_EFFECT_NONE, 1);
         enemy->onAttacked(140, 0, EnemyUI::DAMAGE_EFFECT_SKILL);
         enemy->onAttacked(1234, 0, EnemyUI::DAMAGE_EFFECT_APPENDIX);
         enemy->onHealed(80);
       },
       body->localToGlobal({0, -EnemyUI::DAMAGE_NUMBER_RISE})},
      {"panel",
       [&] {
         panel->onAttacked(62);
         panel->onAttacked(73);
         panel->onHealed(15);
       },
       figure->parent()->localToGlobal({figure->x(), figure->y() - PlayerUI::NUMBER_RISE})},
  };
  for (const Case& c : cases) {
    c.blows();
    const Crossing crossing = watchNumbers(battle.game, popups, c.spot);
    EXPECT_GE(crossing.seen, 3) << c.name;
    EXPECT_LE(crossing.overlap, 0) << c.name;
    // Each new number comes where it would on its own, whatever the older ones do; a heal on the enemy stands on its
    // anchor, the height of the rise below a hit.
    EXPECT_LT(crossing.newestAway, EnemyUI::DAMAGE_NUMBER_RISE + 10) << c.name;
    battle.game.wait(1.5);
  }
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  EXPECT_EQ(popups->numChildren(), 0);
}

TEST(BattleScreen, TheOwnDeathWaitsWithThePhaseHidden) {
  HeldBattle battle;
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
}

TEST(BattleScreen, TheEndBannerCallsBackOnceItHasFaded) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  std::int64_t faded = -1;
  const std::int64_t start = Clock::millis();
  // The touch-through field lies at the bottom of the container, under every overlay.
  const Ref<DisplayObject> field = layer.getFrontestContainer()->getChildAt(0);
  layer.showQuestFinish(true, bindStatic([&] { faded = Clock::millis() - start; }));
  battle.game.wait(1);
  // The banner, and the clear's effect beside it.
  EXPECT_EQ(layer.getFrontestContainer()->numChildren(), 3);
  battle.game.shot("battle-clear");
  battle.game.waitUntil("the banner's fade", [&] { return faded >= 0; });
  // Three seconds from the effect's start, then a quarter of a second's fade.
  EXPECT_NEAR(faded, 3250, 40);
  ASSERT_EQ(layer.getFrontestContainer()->numChildren(), 1);
  EXPECT_EQ(layer.getFrontestContainer()->getChildAt(0), field);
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

TEST(BattleScreen, LinesPopUpOneAtATimeAndTheHistoryListsThemAll) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PopupBattleLogManager>& popups = layer.getPopupBattleLog();
  // The lines of the battle's start play out first.
  battle.game.waitUntil("a quiet log", [&] { return popups->getQueuedCount() == 0; });
  battle.game.wait(1.5);
  const std::size_t before = popups->getBattleLogList().size();
  layer.pushBattleLog(PopupBattleLogManager::TYPE_ATTACK_TO_ENEMY, {"Robin", "Goblin", "12"});
  layer.pushBattleLog(PopupBattleLogManager::TYPE_LOSS_HP_TO_PLAYER, {"Robin", "3"});
  layer.pushBattleLog(PopupBattleLogManager::TYPE_HEAL_TO_PLAYER, {"@[ff0000]Ada", "Robin", "20"});
  layer.pushBattleLog(PopupBattleLogManager::TYPE_REVIVE_PLAYER, {"Robin"});
  ASSERT_EQ(popups->getBattleLogList().size(), before + 4);
  EXPECT_EQ(popups->getBattleLogList()[before], "Robin hits Goblin for 12");
  // A typed name shows its markup as text.
  EXPECT_NE(popups->getBattleLogList()[before + 2].find("@ [ff0000]Ada"), std::string::npos);
  // The self damage is only in the history.
  EXPECT_EQ(popups->getQueuedCount(), 3u);
  battle.game.wait(0.3);
  EXPECT_EQ(popups->getQueuedCount(), 2u);
  battle.game.saveShot("battle-log-popup");
  battle.game.wait(1.2);
  EXPECT_EQ(popups->getQueuedCount(), 1u);
  battle.game.wait(1.4);
  EXPECT_EQ(popups->getQueuedCount(), 0u);
  EXPECT_EQ(popups->getPoolSize(), 2u);

  layer.showBattleLog();
  layer.showBattleLog();
  battle.game.waitFor("BattleLogDialog");
  const Ref<BattleLogDialog>& dialog = layer.getBattleLogDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getLineCount(), static_cast<int>(before + 4));
  // Lines of the open history show there at once, and never pop up.
  layer.pushBattleLog(PopupBattleLogManager::TYPE_HEAL_TO_ENEMY, {"Goblin", "5"});
  EXPECT_EQ(dialog->getLineCount(), static_cast<int>(before + 5));
  EXPECT_EQ(popups->getQueuedCount(), 0u);
  battle.game.shot("battle-log");
  battle.game.tap("BattleLogDialog/closeButton");
  battle.game.waitUntilGone("BattleLogDialog");
  EXPECT_FALSE(layer.getBattleLogDialog());
}

TEST(BattleScreen, TheCautionFrameFollowsTheOwnHitPoints) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  const Ref<PlayerModel>& model = own->getModel();
  const std::int32_t maxHp = model->getPlayerInfo()->status->maxHp;
  const Ref<PlayerDyingOverlayUI>& frame = layer.getPlayerDyingOverlay();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->isShown());
  model->setHp(maxHp * 3 / 10);
  own->updateHpInfo();
  EXPECT_TRUE(frame->isShown());
  EXPECT_TRUE(frame->getDisplaySprite()->visible());
  battle.game.wait(0.5);
  battle.game.saveShot("battle-caution");
  model->setHp(maxHp * 3 / 10 + 1);
  own->updateHpInfo();
  EXPECT_FALSE(frame->isShown());
  battle.game.wait(0.5);
  EXPECT_FALSE(frame->getDisplaySprite()->visible());
  model->setHp(0);
  own->updateHpInfo();
  EXPECT_FALSE(frame->isShown());
}

TEST(BattleScreen, TheOwnCooldownsCountGameTime) {
  HeldBattle battle;
  const Ref<PlayerMyselfUI> own = battle.layer().getPlayerGroup()->getPlayerMyselfUI();
  ASSERT_TRUE(own);
  own->startSkillCooldownTimer(2500);
  EXPECT_EQ(own->getSkillCooldownCount(), 2);
  battle.game.wait(1.05);
  EXPECT_EQ(own->getSkillCooldownCount(), 1);
  battle.game.wait(1);
  EXPECT_FALSE(own->isInSkillCooldown());
  EXPECT_EQ(own->getSkillCooldownCount(), -1);
  // Under a second there is nothing to count: it ends at once.
  own->startSkillCooldownTimer(800);
  EXPECT_EQ(own->getSkillCooldownCount(), -1);
  own->startSkillCooldownTimer(5000);
  own->resetCooldownTimer();
  EXPECT_FALSE(own->isInSkillCooldown());

  own->startBattleItemCooldownTimer(500);
  EXPECT_TRUE(battle.layer().isInBattleItemColldown());
  battle.game.wait(0.6);
  EXPECT_FALSE(battle.layer().isInBattleItemColldown());
}

TEST(BattleScreen, TheBannersAndTheCounterShowOverTheBattle) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  layer.startTimeAttack(1000);
  layer.showHurryUp(IntList{50, 1});
  EXPECT_TRUE(layer.getHurryUpUI()->isShown());
  battle.game.wait(0.5);
  battle.game.saveShot("battle-hurry-up");
  layer.hideHurryUp();
  EXPECT_FALSE(layer.getHurryUpUI()->isShown());
  battle.game.wait(3);
  EXPECT_NEAR(layer.getTimeAttackElapsedTime(), 3500, 50);
  layer.finishTimeAttack(4321);
  EXPECT_EQ(layer.getTimeAttackElapsedTime(), 4321);
}

TEST(BattleScreen, TheFocusDarkensAllButItsElementAndFollowsIt) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  int pressed = 0;
  const Ref<Quad> button = make<Quad>(100, 40, 0xFFE9A3);
  button->setPosition(200, 900);
  button->addEventListener(TouchEvent::TOUCH, bindStatic([&](Event& event) {
                             if (event.as<TouchEvent>().getTouch(*button, TouchPhase::Ended)) ++pressed;
                           }));
  layer.getFrontestContainer()->addChild(button);
  layer.showFocusOverlay(button);
  const Ref<FocusOverlaySprite>& focus = layer.getFocusOverlay();
  EXPECT_THAT(focus->getHole(), isRect(195, 895, 110, 50));
  battle.game.wait(0.2);
  battle.game.saveShot("battle-focus");
  // The darkened side margin, and the hole.
  EXPECT_THAT(battle.game.pixelAt(250, 920), isColor(0xFFE9A3, 8));
  EXPECT_LT(battle.game.pixelAt(250, 980) >> 16 & 0xFF, 0x80);
  // The shade takes no touches, in the hole or elsewhere.
  battle.game.tap(Point(250, 920));
  EXPECT_EQ(pressed, 1);
  button->setScale(1.2);
  battle.game.step();
  EXPECT_THAT(focus->getHole(), isRect(195, 895, 132, 60));
  layer.hideFocusOverlay();
  EXPECT_FALSE(focus->visible());
  button->removeFromParent();
}

TEST(BattleScreen, TheQuizPanelStaysThroughTheQuizAndTheWaitWindowShowsItsLine) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<QuizBackgroundUI>& panel = layer.getQuizBackground();
  ASSERT_TRUE(panel);
  panel->showQuizBackground();
  EXPECT_TRUE(panel->isShown());
  // A hide asked for while a quiz phase is current leaves the panel.
  panel->hideQuizBackground();
  battle.game.wait(0.5);
  EXPECT_TRUE(panel->isShown());
  EXPECT_TRUE(layer.getChildIndex(panel->getDisplaySprite()) < layer.getChildIndex(layer.getSkillContainer()));

  const Ref<SimpleMessageWindow>& window = layer.getSimpleMessageWindow();
  window->setup("Waiting for the party quiz");
  window->show();
  EXPECT_TRUE(window->isEnabled());
  battle.game.shot("battle-waiting");
  EXPECT_TRUE(battle.game.sees("Waiting for the party quiz"));
  window->show();
  window->setup("Again");
  EXPECT_FALSE(window->isEnabled());
}

TEST(BattleScreen, APanelShowsItsNewestStatusFirstAndCyclesBackwards) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  const auto icon = DisplayTreeUtil::get<Image>(*own->getDisplaySprite(), "statusEffectImage");
  own->getModel()->addStatusEffect({4, 9, 16});
  own->updateStatusEffectInfo();
  EXPECT_TRUE(icon->visible());
  std::vector<std::int32_t> shown;
  const auto typeShown = [&] {
    for (std::int32_t type = 0; type < QuestUILayer::STATUS_EFFECT_NUM; ++type) {
      if (icon->texture() == layer.getStatusEffectTexture(type)) return type;
    }
    return -1;
  };
  for (int step = 0; step < 4; ++step) {
    shown.push_back(typeShown());
    battle.game.wait(2.02);
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{16, 9, 4, 16}));
  own->getModel()->removeStatusEffect(-1);
  own->updateStatusEffectInfo();
  EXPECT_FALSE(icon->visible());
}

TEST(BattleScreen, TheRotationCountdownShowsTheSecondsLeft) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyGroupUI>& enemies = layer.getEnemyGroup();
  // A request for the enemy in front moves nothing but restarts the count.
  layer.rotateEnemies(enemies->getFrontEnemyIndex(), 3000);
  EXPECT_EQ(enemies->getRemainingTime(), 3);
  battle.game.wait(1.05);
  EXPECT_EQ(enemies->getRemainingTime(), 2);
  battle.game.saveShot("battle-rotation");
  layer.stopEnemyRotation();
  battle.game.wait(1.5);
  EXPECT_EQ(enemies->getRemainingTime(), 2);
  layer.rotateEnemies(enemies->getFrontEnemyIndex(), 500);
  EXPECT_EQ(enemies->getRemainingTime(), -1);
}

TEST(BattleScreen, TheTouchFieldPressesWhatLiesBeneathOnce) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  int closed = 0;
  int pressed = 0;
  const Ref<Quad> button = make<Quad>(200, 200);
  button->setX(220);
  button->setY(300);
  button->addEventListener(Event::TRIGGERED, bindStatic([&] { ++pressed; }));
  layer.getEffectContainer()->addChild(button);
  layer.setTouchableTrigger(bindStatic([&] { ++closed; }));
  battle.game.tap(Point(320, 400));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(pressed, 1);
  // Caught once: the next tap goes straight through.
  battle.game.tap(Point(320, 400));
  EXPECT_EQ(closed, 1);
  layer.setTouchableTrigger({});
  button->removeFromParent();
}

TEST(BattleScreen, TheItemDialogIsBuiltOnceAndConfirmsEachItem) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  layer.showBattleItem();
  layer.showBattleItem();
  battle.game.waitFor("BattleItemDialog");
  const Ref<BattleItemDialog> dialog = layer.getBattleItemDialog();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isShow());
  // Every item of the sample game is for sale, so each has a row.
  EXPECT_EQ(dialog->getItemIds().size(), GameSetting::def()->battleItemMap.size());
  battle.game.shot("battle-items");

  const std::int32_t id = dialog->getItemIds().back();
  const bool owned = UserDataWrapper::wrapper().getBattleItemNum(id) > 0;
  dialog->pressedBattleItemUI(id);
  battle.game.wait(0.3);
  EXPECT_TRUE(dialog->getConfirm()->isVisible());
  EXPECT_EQ(dialog->getConfirm()->isPurchase(), !owned);
  battle.game.shot("battle-item-confirm");
  battle.game.tapText("Cancel");
  battle.game.wait(0.3);
  EXPECT_FALSE(dialog->getConfirm()->isVisible());

  // While the cooldown runs a row only shakes the notice.
  layer.startBattleItemCooldownTimer(5000);
  dialog->pressedBattleItemUI(id);
  battle.game.wait(0.3);
  EXPECT_FALSE(dialog->getConfirm()->isVisible());

  battle.game.tap("BattleItemDialog/closeButton");
  battle.game.waitUntilGone("BattleItemDialog");
  EXPECT_FALSE(dialog->isShow());
  EXPECT_FALSE(dialog->isDisposed());
  layer.showBattleItem();
  battle.game.waitFor("BattleItemDialog");
  EXPECT_EQ(layer.getBattleItemDialog(), dialog);
  layer.hideStatusBarComponents();
  battle.game.waitUntilGone("BattleItemDialog");
  // Opening and closing the battle log keeps the item dialog for the next opening.
  layer.showBattleLog();
  battle.game.waitFor("BattleLogDialog");
  battle.game.tap("BattleLogDialog/closeButton");
  battle.game.waitUntilGone("BattleLogDialog");
  EXPECT_FALSE(dialog->isDisposed());
  layer.showBattleItem();
  battle.game.waitFor("BattleItemDialog");
  EXPECT_EQ(layer.getBattleItemDialog(), dialog);
  layer.hideStatusBarComponents();
  battle.game.waitUntilGone("BattleItemDialog");
}

/// Whether the object lies wholly on the canvas.
bool onCanvas(const DisplayObject& object) {
  const Point top = Engine::getCoordGlobal(object);
  const Rect bounds = object.getBounds(&object);
  const Point bottom = Engine::getCoordGlobal(object, bounds.x + bounds.width, bounds.y + bounds.height);
  return top.y >= 0 && bottom.y <= Engine::sceneHeight;
}

TEST(BattleScreen, TheEnemiesKeepTheirNamesAndBarsOnScreenWhileAQuestionIsAnswered) {
  Battle battle;
  QuestUILayer& layer = battle.layer();
  battle.game.tap("choice0/choice");
  battle.game.waitUntil("the question",
                        [&] { return battle.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  battle.game.wait(1);
  battle.game.server.paused = true;
  const Ref<EnemyGroupUI>& enemies = layer.getEnemyGroup();
  for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i) {
    const Ref<EnemyUI> enemy = enemies->getEnemyUI(i);
    if (!enemy->isAlive()) continue;
    EXPECT_TRUE(onCanvas(*enemy->getHpGauge())) << i;
    EXPECT_TRUE(onCanvas(*enemy->getNameField())) << i;
  }
  battle.game.saveShot("battle-answer");
  battle.game.server.paused = false;
}

// The rectangle an element covers on the screen, from its own bounds.
Rect screenRect(const DisplayObject& object) {
  const Rect bounds = object.getBounds(&object);
  const Point a = Engine::getCoordGlobal(object, bounds.x, bounds.y);
  const Point b = Engine::getCoordGlobal(object, bounds.right(), bounds.bottom());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Every place where a line of the log can be read, from half its alpha on, as it comes in and while it stays.
std::vector<Rect> placesOfTheLogsLine(Battle& battle) {
  QuestUILayer& layer = battle.layer();
  const Ref<PopupBattleLogManager>& popups = layer.getPopupBattleLog();
  const auto readable = [&](std::vector<Rect>* places) {
    bool any = false;
    for (int i = 0; i < popups->numChildren(); ++i) {
      const Ref<Sprite> popup = popups->getChildAt(i).as<Sprite>();
      const Ref<Sprite> group = DisplayTreeUtil::get<Sprite>(*popup, "battleLogGroup");
      if (!popup->visible() || group->alpha() < 0.5) continue;
      any = true;
      if (places) places->push_back(screenRect(*DisplayTreeUtil::get(*group, "band")));
    }
    return any;
  };
  // Without the lines still waiting from the battle's start.
  popups->setInvisiblePopupBattleLog(true);
  popups->setInvisiblePopupBattleLog(false);
  battle.game.waitUntil("a quiet log", [&] { return !readable(nullptr); });
  layer.pushBattleLog(PopupBattleLogManager::TYPE_COLLABO_ENEMY, {"Ember Bat"});
  std::vector<Rect> places;
  for (int frame = 0; frame < 60; ++frame) {
    battle.game.step();
    readable(&places);
  }
  EXPECT_FALSE(places.empty());
  return places;
}

// Where the arrow of an enemy's target mark is drawn: its triangle, as the mark's picture draws it, turned with it.
Rect targetArrow(const DisplayObject& mark) {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const Point corner : {Point{76, 38}, Point{96, 48}, Point{76, 58}}) {
    const Point at = Engine::getCoordGlobal(mark, corner.x, corner.y);
    left = std::min(left, at.x), right = std::max(right, at.x);
    top = std::min(top, at.y), bottom = std::max(bottom, at.y);
  }
  return {left, top, right - left, bottom - top};
}

// The names, bars, timers and target arrows of every enemy keep clear of the log's line, of the rotation counter and
// of each other.
void expectStatusBlocksClear(QuestUILayer& layer, const char* when, const std::vector<Rect>& lines) {
  SCOPED_TRACE(when);
  const Ref<EnemyGroupUI>& group = layer.getEnemyGroup();
  const Rect counter = screenRect(*DisplayTreeUtil::get(*group->getDisplaySprite(), "arrow"));
  for (std::int32_t i = 0; i < group->getEnemyCount(); ++i) {
    const Ref<EnemyUI> enemy = group->getEnemyUI(i);
    if (enemy->getTargetMark()->alpha() < 0.5) continue;
    const Rect arrow = targetArrow(*enemy->getTargetMark());
    for (const Rect& line : lines) {
      EXPECT_FALSE(overlap(arrow, line)) << "enemy " << i << "'s target arrow at y " << arrow.y << ".."
                                         << arrow.bottom() << ", the line at y " << line.y << ".." << line.bottom();
    }
  }
  std::vector<std::vector<Rect>> blocks;
  for (std::int32_t i = 0; i < group->getEnemyCount(); ++i) {
    const Ref<EnemyUI> enemy = group->getEnemyUI(i);
    std::vector<Rect>& parts = blocks.emplace_back();
    // Within the block, the name's letters stand clear of its own attack timer, the longest name too.
    const Ref<ColorTextField> nameField = DisplayTreeUtil::get<ColorTextField>(*enemy->getStatusSprite(), "name");
    const Rect letters = nameField->getTransformationMatrix(nullptr).apply(nameField->textBounds());
    const Rect timer = screenRect(*DisplayTreeUtil::get(*enemy->getStatusSprite(), "attacktimer"));
    EXPECT_FALSE(overlap(letters, timer)) << "enemy " << i << "'s name \"" << nameField->text() << "\" to x "
                                          << letters.right() << ", its timer from x " << timer.x;
    for (const char* name : {"name", "hp", "attacktimer", "skillgauge0", "skillgauge1", "statusEffectImage"}) {
      const Rect part = screenRect(*DisplayTreeUtil::get(*enemy->getStatusSprite(), name));
      for (const Rect& line : lines) {
        EXPECT_FALSE(overlap(part, line)) << "enemy " << i << " " << name << " at y " << part.y << ".." << part.bottom()
                                          << ", the line at y " << line.y << ".." << line.bottom();
      }
      EXPECT_FALSE(overlap(part, counter))
          << "enemy " << i << " " << name << " at x " << part.x << ".." << part.right();
      EXPECT_GE(part.y, 0) << "enemy " << i << " " << name;
      // Nothing of a side enemy's block is cut at the canvas's edges.
      EXPECT_GE(part.x, 0) << "enemy " << i << " " << name;
      EXPECT_LE(part.right(), Engine::designWidth) << "enemy " << i << " " << name;
      parts.push_back(part);
    }
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    for (std::size_t j = i + 1; j < blocks.size(); ++j) {
      for (const Rect& a : blocks[i]) {
        for (const Rect& b : blocks[j]) EXPECT_FALSE(overlap(a, b)) << "enemies " << i << " and " << j;
      }
    }
  }
}

TEST(BattleScreen, TheEnemiesStatusBlocksStandOverEveryEnemyAndFollowTheirOwn) {
  // Three enemies, the others copies of the first, under the longest name the sample game gives an enemy: a name
  // wider than the bars ran into the circle of the attack timer at their right.
  // The master data outlives the battle: the book takes its own name back at the end.
  struct NameBack {
    Ref<BookDef> book;
    std::string name;
    ~NameBack() {
      if (book) book->name = name;
    }
  } nameBack;
  Battle battle([&nameBack](BattleSetupInfo& setup) {
    while (setup.enemies.size() < 3) setup.enemies.push_back(make<BattleEnemyInfo>(*setup.enemies[0]));
    nameBack.book = GameSetting::getBook(setup.enemies[0]->bookId);
    nameBack.name = nameBack.book->name;
    nameBack.book->name = "The Unfinished Knight";
  });
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyGroupUI>& enemies = layer.getEnemyGroup();
  const Ref<Sprite> frontest = DisplayTreeUtil::get<Sprite>(*enemies->getDisplaySprite(), "frontestSprite");
  const Ref<Sprite> bodies = DisplayTreeUtil::get<Sprite>(*enemies->getDisplaySprite(), "enemiesSprite");
  // Drawn after every enemy, so that no enemy covers another's name or bars.
  EXPECT_GT(enemies->getDisplaySprite()->getChildIndex(frontest), enemies->getDisplaySprite()->getChildIndex(bodies));
  const auto expectFollowing = [&](const char* when) {
    SCOPED_TRACE(when);
    for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i) {
      const Ref<EnemyUI> enemy = enemies->getEnemyUI(i);
      ASSERT_EQ(enemy->getStatusSprite()->parent(), frontest.get()) << i;
      const Ref<DisplayObject> anchor = DisplayTreeUtil::get(*enemy->getDisplaySprite(), "enemyStatusSprite");
      const Point block = Engine::getCoordGlobal(*enemy->getStatusSprite(), 100, 0);
      const Point expected = Engine::getCoordGlobal(*anchor, 100, 0);
      EXPECT_NEAR(block.x, expected.x, 0.01) << i;
      EXPECT_NEAR(block.y, expected.y, 0.01) << i;
    }
  };
  expectFollowing("at the start");
  // The ratings shown as the battle opens stay on the canvas, and a side enemy's stands clear of its figure, just
  // under its block.
  for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i) {
    const Ref<EnemyUI> rated = enemies->getEnemyUI(i);
    ASSERT_TRUE(rated->isStatusInfoShown()) << i;
    const Rect rating = screenRect(*rated->getStrengthField());
    EXPECT_GE(rating.x, 0) << i;
    EXPECT_LE(rating.right(), Engine::designWidth) << i;
    if (i == enemies->getFrontEnemyIndex()) continue;
    const Rect figure = screenRect(*rated->getEnemyModelView());
    EXPECT_FALSE(overlap(rating, figure))
        << "rating " << i << " at y " << rating.y << ".." << rating.bottom() << ", its figure from y " << figure.y;
  }
  const std::vector<Rect> linesAtTheQuestion = placesOfTheLogsLine(battle);
  expectStatusBlocksClear(layer, "at the start", linesAtTheQuestion);
  const Ref<EnemyUI> front = enemies->getFrontEnemyUI();
  const Point before = Engine::getCoordGlobal(*front->getStatusSprite());
  layer.rotateEnemies((enemies->getFrontEnemyIndex() + 1) % enemies->getEnemyCount(), 5000);
  battle.game.wait(1);
  expectFollowing("after a rotation");
  expectStatusBlocksClear(layer, "after a rotation", linesAtTheQuestion);
  layer.rotateEnemies((enemies->getFrontEnemyIndex() + 1) % enemies->getEnemyCount(), 5000);
  battle.game.wait(1);
  expectStatusBlocksClear(layer, "after a second rotation", linesAtTheQuestion);
  battle.game.saveShot("battle-three-enemies");
  EXPECT_GT(std::abs(Engine::getCoordGlobal(*front->getStatusSprite()).x - before.x), 100);
  battle.game.server.paused = false;
  battle.game.tap("choice0/choice");
  battle.game.waitUntil("the question",
                        [&] { return battle.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  battle.game.wait(1);
  expectFollowing("with the enemies moved up");
  expectStatusBlocksClear(layer, "with the enemies moved up", placesOfTheLogsLine(battle));
  // Found in play: as the blows of a skill used at the question landed, the enemies in the middle, the line covered
  // the front enemy's name.
  battle.game.server.paused = true;
  layer.moveCenterPlayerAndEnemyUIWithQuizBg();
  battle.game.wait(1);
  expectStatusBlocksClear(layer, "with the enemies in the middle after the question", placesOfTheLogsLine(battle));
  battle.game.saveShot("battle-three-enemies-middle");
  battle.game.server.paused = false;
  battle.game.saveShot("battle-three-enemies-answer");
}

// A time attack's counter stands at the top, clear of the exit button, of the log's line and of the enemies' ratings
// and blocks.
TEST(BattleScreen, TheTimeCounterStaysClearOfTheEnemiesRatingsAndBlocks) {
  Battle battle([](BattleSetupInfo& setup) {
    while (setup.enemies.size() < 3) setup.enemies.push_back(make<BattleEnemyInfo>(*setup.enemies[0]));
  });
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  layer.startTimeAttack(1000);
  battle.game.wait(0.6);
  const Rect counter = screenRect(*DisplayTreeUtil::get(*layer.getTimeAttackUI()->getDisplaySprite(), "plate"));
  const Ref<EnemyGroupUI>& enemies = layer.getEnemyGroup();
  for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i) {
    const Ref<EnemyUI> enemy = enemies->getEnemyUI(i);
    ASSERT_TRUE(enemy->isStatusInfoShown()) << i;
    for (const char* name : {"name", "hp", "attacktimer", "hpNum"}) {
      const Rect part = screenRect(*DisplayTreeUtil::get(*enemy->getStatusSprite(), name));
      EXPECT_FALSE(overlap(part, counter)) << "enemy " << i << " " << name << " at " << part.x << "," << part.y << " "
                                           << part.width << "x" << part.height << ", the counter at " << counter.x
                                           << "," << counter.y << " " << counter.width << "x" << counter.height;
    }
  }
  const Rect exit = screenRect(*DisplayTreeUtil::get(*layer.getStatusBarUI()->getDisplaySprite(), "btn_exit"));
  EXPECT_FALSE(overlap(exit, counter)) << "the exit button at x " << exit.x << ".." << exit.right();
  for (const Rect& line : placesOfTheLogsLine(battle)) {
    EXPECT_FALSE(overlap(line, counter)) << "the log's line at y " << line.y << ".." << line.bottom();
  }
  battle.game.saveShot("battle-time-attack-start");
}

// Found in play: the hurry-up banner came in over an open question and hid its genre and its countdown for the
// three seconds it stays. It passes over the enemies, clear of the question, its options and the log's line.
TEST(BattleScreen, TheHurryUpBannerLeavesAnOpenQuestionInSight) {
  Battle battle;
  QuestUILayer& layer = battle.layer();
  battle.game.waitUntil("the cards", [&] { return battle.scene->isInQuizChoicePhase(); });
  battle.game.wait(0.6);
  battle.game.tap("choice0/choice");
  battle.game.waitUntil("the question",
                        [&] { return battle.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  battle.game.server.paused = true;
  const std::vector<Rect> lines = placesOfTheLogsLine(battle);
  const Ref<Sprite> answer = battle.scene->getCurrentPhase()->getDisplaySprite();
  const Ref<Sprite>& banner = layer.getHurryUpUI()->getDisplaySprite();
  layer.showHurryUp(IntList{50, 1});
  bool seen = false;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    battle.game.step();
    if (frame == 60) battle.game.saveShot("battle-hurry-up-over-a-question");
    for (const char* name : {"plate", "LineEffectSprite"}) {
      const Ref<DisplayObject> part = DisplayTreeUtil::get(*banner, name);
      const Ref<DisplayObject> group = DisplayTreeUtil::get(*banner, "hurryUpGroup");
      if ((std::string(name) == "plate" ? group : part)->alpha() < 0.1) continue;
      seen = true;
      const Rect at = screenRect(*part);
      for (const std::string covered : {"QuestionGroup", "option0", "option1"}) {
        const Rect under = screenRect(*DisplayTreeUtil::get(*answer, covered));
        ASSERT_FALSE(overlap(at, under)) << name << " at y " << at.y << ".." << at.bottom() << " over " << covered
                                         << " at y " << under.y << ".." << under.bottom() << ", frame " << frame;
      }
      for (const Rect& line : lines) {
        ASSERT_FALSE(overlap(at, line)) << name << " at y " << at.y << " over the log's line at y " << line.y;
      }
    }
  }
  EXPECT_TRUE(seen);
  battle.game.server.paused = false;
}

TEST(BattleScreen, AnEnemyShowsItsNewestStatusFirstAndCyclesBackwards) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<Image>& icon = enemy->getStatusEffectImage();
  EXPECT_FALSE(icon->visible());
  enemy->getModel()->addStatusEffect({4, 9, 16});
  enemy->updateStatusEffectInfo();
  EXPECT_TRUE(icon->visible());
  const auto typeShown = [&] {
    for (std::int32_t type = 0; type < QuestUILayer::STATUS_EFFECT_NUM; ++type) {
      if (icon->texture() == layer.getStatusEffectTexture(type)) return type;
    }
    return -1;
  };
  std::vector<std::int32_t> shown;
  for (int step = 0; step < 4; ++step) {
    shown.push_back(typeShown());
    battle.game.wait(2.02);
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{16, 9, 4, 16}));
  battle.game.saveShot("battle-enemy-status");
  // While a tutorial paragraph holds the battle, the icon holds too.
  layer.startSuspend();
  battle.game.wait(2.5);
  EXPECT_EQ(typeShown(), 9);
  layer.finishSuspend();
  enemy->getModel()->removeStatusEffect(-1);
  enemy->updateStatusEffectInfo();
  EXPECT_FALSE(icon->visible());
}

TEST(BattleScreen, EachEnemyAimsItsMarkAtThePlayerTheServerNames) {
  Battle battle;
  battle.game.wait(0.5);
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyGroupUI>& enemies = layer.getEnemyGroup();
  for (std::int32_t i = 0; i < enemies->getEnemyCount(); ++i) {
    const Ref<EnemyUI> enemy = enemies->getEnemyUI(i);
    // The stand-in names a target for every enemy at the battle's start.
    const std::int32_t target = enemy->getTargetIndex();
    ASSERT_GE(target, 0) << i;
    EXPECT_GT(enemy->getTargetMark()->alpha(), 0.9) << i;
    EXPECT_LT(enemy->getTargetMarkAll()->alpha(), 0.1) << i;
    // The players stand below the enemies, so the arrow points down.
    const double rotation = enemy->getTargetMark()->rotation();
    EXPECT_GT(rotation, 0) << i;
    EXPECT_LT(rotation, 3.1416) << i;
    const std::int32_t job = battle.scene->getPlayerModel(target)->getPlayerJob();
    EXPECT_EQ(enemy->getAttackTimer()->getCircle()->texture(), layer.getEnemyTargetTimerTexture(job)) << i;
  }
  battle.game.saveShot("battle-targets");
  // A mark for the whole party: the single arrow goes, the circle takes the first job's colour.
  const Ref<EnemyUI> front = layer.getFrontEnemyUI();
  front->startTargetMarkTween(-1);
  battle.game.wait(0.5);
  EXPECT_EQ(front->getTargetIndex(), -1);
  EXPECT_LT(front->getTargetMark()->alpha(), 0.1);
  EXPECT_GT(front->getTargetMarkAll()->alpha(), 0.9);
  EXPECT_EQ(front->getAttackTimer()->getCircle()->texture(), layer.getEnemyTargetTimerTexture(0));
  // Skill targeting rings one enemy, or every enemy; -1 takes every ring away.
  enemies->showTargetMark(0);
  EXPECT_TRUE(DisplayTreeUtil::get(*enemies->getEnemyUI(0)->getDisplaySprite(), "target")->visible());
  enemies->showTargetMark(-1);
  EXPECT_FALSE(DisplayTreeUtil::get(*enemies->getEnemyUI(0)->getDisplaySprite(), "target")->visible());
  battle.game.server.paused = false;
}

/// Whether the container holds a running effect of that name.
/// Where a panel's effects play over its figure.
Ref<Sprite> panelEffects(const Ref<PlayerUI>& panel) {
  return DisplayTreeUtil::get<Sprite>(*panel->getDisplaySprite(), "effectContainer");
}

bool playsEffect(const Sprite& container, std::string_view name) {
  for (int i = 0; i < container.numChildren(); ++i) {
    const auto effect = dynamic_cast<const EffectPlayer*>(container.getChildAt(i).get());
    if (effect && effect->effectName == name) return true;
  }
  return false;
}

TEST(BattleScreen, ABarrierTakesTheBlowWithoutANumberOrALine) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  const std::string hp = own->getHpField()->text();
  const std::size_t lines = layer.getPopupBattleLog()->getBattleLogList().size();
  layer.notifyGiveDamageToPlayer(enemy->getIndex(), own->getModel()->getPlayerIndex(), 0, false, false,
                                 AbilityParam::TYPE_DAMAED_AVOIDANCE);
  EXPECT_EQ(battle.scene->getSkitCounter(), 1);
  battle.game.wait(0.35);
  // Over the figure, in the panel's own layer of effects.
  EXPECT_TRUE(playsEffect(*panelEffects(own), "efx-shield"));
  battle.game.saveShot("battle-barrier");
  battle.game.wait(1);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  EXPECT_EQ(layer.getDamagePopupContainer()->numChildren(), 0);
  EXPECT_EQ(own->getHpField()->text(), hp);
  EXPECT_EQ(layer.getPopupBattleLog()->getBattleLogList().size(), lines);
  // The enemy's own barrier shows over the enemy.
  EXPECT_FALSE(playsEffect(*layer.getEffectContainer(), "efx-shield"));
  enemy->showBarrierEffect();
  EXPECT_TRUE(playsEffect(*layer.getEffectContainer(), "efx-shield"));
}

TEST(BattleScreen, AHealShowsItsNumberEvenWhenItsSparkleIsLeftOut) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  const std::int32_t ownIndex = own->getModel()->getPlayerIndex();
  const Ref<PlayerUI> other = layer.getPlayerGroup()->getPlayerUIAt(1);
  for (const bool skipEffect : {true, false}) {
    SCOPED_TRACE(skipEffect);
    own->getModel()->decreaseHp(4);
    own->updateHpInfo();
    own->getModel()->increaseHp(3);
    layer.notifyGiveHealingToPlayer(other->getModel()->getPlayerIndex(), ownIndex, 3, skipEffect);
    EXPECT_EQ(battle.scene->getSkitCounter(), 1);
    EXPECT_EQ(playsEffect(*panelEffects(own), "efx-heal"), !skipEffect);
    battle.game.wait(0.1);
    EXPECT_EQ(layer.getDamagePopupContainer()->numChildren(), 1);
    battle.game.wait(2);
    EXPECT_EQ(battle.scene->getSkitCounter(), 0);
    EXPECT_EQ(layer.getDamagePopupContainer()->numChildren(), 0);
  }
}

// Found in play: the thinking balloon of every card phase hid the skill points at the panel's top left. Through its
// whole bob it leaves three digits of points, their book and the status icon in sight.
TEST(BattleScreen, AThinkingBalloonLeavesThePanelsPointsAndStatusInSight) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  std::vector<Ref<PlayerUI>> others;
  for (std::int32_t slot = 1; slot < 4; ++slot) {
    if (const Ref<PlayerUI> other = layer.getPlayerGroup()->getPlayerUIAt(slot)) others.push_back(other);
  }
  ASSERT_FALSE(others.empty());
  for (const Ref<PlayerUI>& other : others) {
    DisplayTreeUtil::get<ColorTextField>(*other->getDisplaySprite(), "skillpoint")->setText("120");
    other->getModel()->addStatusEffect({4});
    other->updateStatusEffectInfo();
    other->showThinkingBalloon();
  }
  const auto textRect = [](const TextField& field) {
    const Rect text = field.textBounds();
    const Point a = Engine::getCoordGlobal(field, text.x, text.y);
    const Point b = Engine::getCoordGlobal(field, text.right(), text.bottom());
    return Rect{a.x, a.y, b.x - a.x, b.y - a.y};
  };
  for (int frame = 0; frame < 60 * 3; ++frame) {
    battle.game.step();
    if (frame == 60) battle.game.saveShot("battle-thinking-beside-the-points");
    for (const Ref<PlayerUI>& other : others) {
      const Sprite& panel = *other->getDisplaySprite();
      const Rect balloon = screenRect(*DisplayTreeUtil::get(panel, "thinking"));
      const Ref<DisplayObject> status = DisplayTreeUtil::get(panel, "statusEffectImage");
      ASSERT_TRUE(status->visible());
      for (const Rect& beside : {textRect(*DisplayTreeUtil::get<ColorTextField>(panel, "skillpoint")),
                                 screenRect(*DisplayTreeUtil::get(panel, "skillpointIcon")), screenRect(*status)}) {
        ASSERT_FALSE(overlap(balloon, beside))
            << "the balloon at x " << balloon.x << ".." << balloon.right() << ", y " << balloon.y << ".."
            << balloon.bottom() << " over x " << beside.x << ".." << beside.right() << ", y " << beside.y << ".."
            << beside.bottom() << ", frame " << frame;
      }
    }
  }
}

TEST(BattleScreen, AnotherPlayersPanelShowsItsThinkingItsMarksAndItsPoints) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI> other = layer.getPlayerGroup()->getPlayerUIAt(1);
  const Sprite& panel = *other->getDisplaySprite();
  const auto thinking = DisplayTreeUtil::get(panel, "thinking");
  other->showThinkingBalloon();
  battle.game.wait(0.6);
  EXPECT_TRUE(thinking->visible());
  EXPECT_TRUE(other->isThinking());
  battle.game.saveShot("battle-thinking");
  // Shown again while it closes, the balloon stays.
  other->hideThinkingBalloon();
  battle.game.wait(0.1);
  other->showThinkingBalloon();
  battle.game.wait(0.5);
  EXPECT_TRUE(thinking->visible());
  other->hideThinkingBalloon();
  battle.game.wait(0.5);
  EXPECT_FALSE(thinking->visible());

  const auto correct = DisplayTreeUtil::get(panel, "CorrectGroup");
  const auto incorrect = DisplayTreeUtil::get(panel, "IncorrectGroup");
  other->showCorrectSimple();
  battle.game.wait(0.4);
  EXPECT_TRUE(correct->visible());
  battle.game.wait(1.2);
  EXPECT_FALSE(correct->visible());
  other->showIncorrectSimple();
  battle.game.wait(0.4);
  EXPECT_TRUE(incorrect->visible());
  battle.game.saveShot("battle-incorrect-mark");
  battle.game.wait(2.5);
  EXPECT_FALSE(incorrect->visible());
  // The mark comes back from where it rests, though its last closing dropped it.
  other->showCorrectSimple();
  other->showIncorrectSimple();
  battle.game.wait(0.4);
  EXPECT_DOUBLE_EQ(incorrect->y(), correct->y());

  // A chance quiz's skill points show on another player's panel half a second later.
  const Ref<PlayerModel>& model = other->getModel();
  const auto points = DisplayTreeUtil::get<ColorTextField>(panel, "skillpoint");
  const std::string before = points->text();
  const Ref<ChanceQuizParam> param = make<ChanceQuizParam>();
  param->type = 20;
  layer.notifyPerformChanceQuizToPlayer(param, 0, model->getPlayerIndex(), 3);
  battle.game.wait(0.3);
  EXPECT_EQ(points->text(), before);
  battle.game.wait(0.3);
  EXPECT_EQ(points->text(), std::to_string(model->getSkillPoint()));
}

TEST(BattleScreen, TheOwnPanelsPointsCountOnTheSkillButton) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  const Ref<PlayerModel>& model = own->getModel();
  model->addSkillPoint(4);
  own->onSkillPointChanged(true);
  battle.game.wait(2);
  const auto button = DisplayTreeUtil::get(layer, "SkillButtonGroup");
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*button, "skillpoint")->text(),
            std::to_string(model->getSkillPoint()));
  // The own panel has no number of its own.
  EXPECT_FALSE(DisplayTreeUtil::find<ColorTextField>(*own->getDisplaySprite(), "skillpoint"));
}

/// What a screen builds or loads: layouts (effects among them), pictures and atlases, number fonts, effect players and
/// sound effects.
struct Built {
  std::uint64_t layouts = LayoutLoader::buildCount();
  std::uint64_t textures = CacheObject::loadCount();
  std::uint64_t fonts = NumberBitmapFontUtil::builtCount();
  std::uint64_t effects = EffectPlayerManager::buildCount();
  std::uint64_t sounds = SoundManager::effectLoadCount();

  bool operator==(const Built&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Built& built) {
  return out << "layouts " << built.layouts << ", textures " << built.textures << ", fonts " << built.fonts
             << ", effects " << built.effects << ", sounds " << built.sounds;
}

TEST(BattleScreen, NothingIsBuiltOrLoadedWhileTheBattleIsPlayed) {
  Battle battle;
  QuestUILayer& layer = battle.layer();
  battle.game.wait(1);
  const Built before;
  // A turn with the stand-in: a question, its answer, the attacks that follow.
  battle.game.tap("choice0/choice");
  battle.game.waitUntil("the question",
                        [&] { return battle.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  battle.game.wait(0.5);
  battle.game.tap("option0/option");
  battle.game.waitUntil("the next turn", [&] { return battle.scene->isInQuizChoicePhase(); });
  battle.game.wait(2);
  battle.game.server.paused = true;
  // Then every presentation of the screen, once each.
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  const Ref<PlayerUI> other = layer.getPlayerGroup()->getPlayerUIAt(1);
  const std::int32_t ownIndex = own->getModel()->getPlayerIndex();
  enemy->onAttacked(3, 1, EnemyUI::DAMAGE_EFFECT_CRITICAL, 1);
  enemy->onAttacked(3, 2, EnemyUI::DAMAGE_EFFECT_NONE, -1);
  for (std::int32_t kind = BookDef::ATTACK_SCRATCH; kind <= BookDef::ATTACK_MAGIC_2; ++kind) {
    enemy->onAttacked(1, 0, EnemyUI::DAMAGE_EFFECT_NONE, kind);
  }
  enemy->onAttacked(1, 0, EnemyUI::DAMAGE_EFFECT_SKILL, BookDef::ATTACK_NORMAL);
  own->onAttacked(1, BookDef::ATTACK_SLASH, true);
  own->playAttackAnime();
  own->playAttackedAnime();
  layer.getPlayerGroup()->onAttackSkill(false);
  enemy->onHealed(2);
  enemy->onAttackFailure();
  enemy->showBarrierEffect();
  for (std::int32_t kind = 0; kind < 3; ++kind) enemy->playChangeStatusEffect(kind);
  enemy->getModel()->addStatusEffect({7, 12});
  enemy->updateStatusEffectInfo();
  enemy->startTargetMarkTween(-1);
  enemy->startTargetMarkTween(ownIndex);
  layer.notifyGiveDamageToPlayer(enemy->getIndex(), ownIndex, 0, false, false, AbilityParam::TYPE_DAMAED_AVOIDANCE);
  other->onAttacked(1, 1);
  other->onHealed(1);
  other->onAttackFailure();
  other->showBarrierEffect();
  other->showThinkingBalloon();
  other->showCorrectSimple();
  other->onSkillPointChanged();
  for (std::int32_t kind = 0; kind < 3; ++kind) other->playChangeStatusEffect(kind);
  own->getModel()->addStatusEffect({3});
  own->updateStatusEffectInfo();
  layer.rotateEnemies(layer.getEnemyGroup()->getFrontEnemyIndex(), 5000);
  layer.showHurryUp(IntList{20, 0});
  battle.game.wait(3);
  EXPECT_EQ(Built(), before);
  battle.game.server.paused = false;
}

TEST(BattleScreen, AnEnemyLungesAtItsTargetAndAKillingBlowEndsInItsDeath) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<Sprite>& body = enemy->getOriginDisplayObject();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  // A rare enemy shows its badge while it readies itself, and puts it away after 1.2 s.
  const auto rare = DisplayTreeUtil::get(*enemy->getDisplaySprite(), "rare");
  enemy->showRareEnemyApperPerformance();
  EXPECT_TRUE(rare->visible());
  battle.game.wait(1.1);
  EXPECT_TRUE(rare->visible());
  battle.game.wait(0.5);
  EXPECT_FALSE(rare->visible());
  // The lunge goes towards the own panel, below and to the left, and comes back.
  bool hit = false;
  enemy->onAttack(own->getModel()->getPlayerIndex(), false, bindStatic([&] { hit = true; }));
  battle.game.wait(0.1);
  EXPECT_GT(body->y(), 10);
  EXPECT_FALSE(hit);
  battle.game.wait(0.25);
  EXPECT_TRUE(hit);
  battle.game.wait(0.3);
  EXPECT_NEAR(body->x(), 0, 0.01);
  EXPECT_NEAR(body->y(), 0, 0.01);

  const Ref<Sprite>& popups = layer.getDamagePopupContainer();
  enemy->getModel()->decreaseHp(enemy->getModel()->getEnemyInfo()->hp);
  enemy->onAttacked(9, 1, EnemyUI::DAMAGE_EFFECT_CRITICAL, 1);
  EXPECT_EQ(enemy->getState(), EnemyUI::STATE_DYING);
  battle.game.wait(0.3);
  EXPECT_EQ(popups->numChildren(), 0);
  battle.game.wait(0.1);
  // The number, over the critical blow's burst.
  ASSERT_EQ(popups->numChildren(), 2);
  EXPECT_TRUE(playsEffect(*popups, "efx-critical"));
  EXPECT_FALSE(dynamic_cast<const EffectPlayer*>(popups->getChildAt(1).get()));
  // Dead things take no further blows.
  enemy->onAttacked(9, 1, EnemyUI::DAMAGE_EFFECT_NONE, 1);
  battle.game.wait(1);
  EXPECT_TRUE(enemy->getDisplaySprite()->visible());
  battle.game.wait(0.3);
  EXPECT_LT(enemy->getStatusSprite()->alpha(), 1);
  battle.game.waitUntil("the death's end", [&] { return enemy->getState() == EnemyUI::STATE_DIED; });
  EXPECT_FALSE(enemy->getDisplaySprite()->visible());
  battle.game.wait(1);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  EXPECT_EQ(popups->numChildren(), 0);
}

TEST(BattleScreen, AKillingBlowOnTheOwnPlayerHidesThePhaseAndLandsLater) {
  // The own player has one hit point left; the others can take any blow.
  Battle battle([](BattleSetupInfo& setup) {
    for (const Ref<BattlePlayerInfo>& player : setup.players) player->hp = player->pseudoPlayer ? 100000 : 1;
  });
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerModel> own = battle.scene->getMyPlayerModel();
  const Ref<PlayerUI>& panel = layer.getPlayerGroup()->getMyPlayerUI();
  for (int frame = 0; frame < 6000 && own->isAlive(); ++frame) battle.game.step();
  ASSERT_FALSE(own->isAlive());
  EXPECT_TRUE(battle.scene->isDecidedMyPlayerDie());
  EXPECT_FALSE(layer.getPhaseContainer()->visible());
  battle.game.wait(1.1);
  EXPECT_EQ(panel->getState(), PlayerUI::STATE_ALIVE);
  // 1.2 s after the packet the enemy attacks, and its blow lands 0.3 s later.
  battle.game.wait(0.6);
  EXPECT_NE(panel->getState(), PlayerUI::STATE_ALIVE);
  battle.game.saveShot("battle-own-death");
}

TEST(BattleScreen, ASkillsOwnerTurnsPagesForAtLeastASecondAndAHalfBeforeItsBookShows) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI> other = layer.getPlayerGroup()->getPlayerUIAt(1);
  const auto effects = DisplayTreeUtil::get<Sprite>(*other->getDisplaySprite(), "effectContainer");
  const auto loading = make<TaskQueue>();
  other->loadSkillPreparationSkit(loading, 0);
  EXPECT_TRUE(playsEffect(*effects, "efx-fire"));
  bool loaded = false;
  loading->registerOnProgress(bindStatic([&](double progress) {
    if (progress < 1) return;
    loaded = true;
    other->startSkillPreparationSkit();
  }));
  loading->startTask();
  battle.game.waitUntil("the skill book's icon", [&] { return loaded; });
  const Ref<SkeletonAnimation> book = other->getSkillIconSkeleton();
  ASSERT_TRUE(book);
  const Ref<SkeletonModel>& icon = other->getPlayerIcon();
  ASSERT_EQ(icon->numChildren(), 1);
  const Ref<DisplayObject> leader = icon->getChildAt(0);
  // The book's icon, loaded at once from the cache, waits for the leader's pages.
  battle.game.wait(1.2);
  EXPECT_NE(book->parent(), other->getPlayerIcon().get());
  battle.game.wait(0.4);
  EXPECT_EQ(book->parent(), other->getPlayerIcon().get());
  battle.game.saveShot("battle-skill-preparation");
  other->finishSkillPreparationSkit();
  EXPECT_FALSE(other->getSkillIconSkeleton());
  // The leader comes back alone once the quiz begins.
  EXPECT_TRUE(leader->visible());
  EXPECT_NE(book->parent(), icon.get());
  battle.game.wait(0.1);
  EXPECT_FALSE(playsEffect(*effects, "efx-fire"));
  // Loaded later than the pages' time, the book shows at once.
  const auto late = make<TaskQueue>();
  other->loadSkillPreparationSkit(late, 0);
  battle.game.wait(2);
  late->registerOnProgress(bindStatic([&](double progress) {
    if (progress >= 1) other->startSkillPreparationSkit();
  }));
  late->startTask();
  battle.game.waitUntil("the book", [&] {
    const Ref<SkeletonAnimation>& shown = other->getSkillIconSkeleton();
    return shown && shown->parent() == other->getPlayerIcon().get();
  });
  other->finishSkillPreparationSkit();
}

TEST(BattleScreen, ThePartysModesChooseWhichPanelsShowAndTakeTouches) {
  HeldBattle battle;
  const Ref<PlayerGroupUI>& party = battle.layer().getPlayerGroup();
  const auto touchable = [&](int slot) { return party->getPlayerUIAt(slot)->getPlayerIcon()->touchable(); };
  const PlayerUI::TouchCallback tapped = bindStatic([](std::int32_t) {});
  party->setMode(PlayerUI::MODE_TRIGGERABLE_ALL, tapped);
  // The skill list leaves the own panel as it was and the others untouchable.
  party->setMode(PlayerUI::MODE_TRIGGERABLE_SKILLLIST, tapped);
  EXPECT_TRUE(touchable(0));
  EXPECT_FALSE(touchable(1));
  party->setMode(PlayerUI::MODE_TRIGGERABLE_WITHOUT_MYPLAYER, tapped);
  EXPECT_FALSE(touchable(0));
  EXPECT_TRUE(touchable(3));
  // Dimmed panels stay where they are and take no touch; the next mode brings them back.
  party->setMode(PlayerUI::MODE_TRANSPARENCE);
  EXPECT_DOUBLE_EQ(party->getPlayerUIAt(2)->getDisplaySprite()->alpha(), 0.3);
  EXPECT_FALSE(touchable(3));
  party->setMode(PlayerUI::MODE_NOT_TRIGGERABLE);
  EXPECT_DOUBLE_EQ(party->getPlayerUIAt(2)->getDisplaySprite()->alpha(), 1);
  // Marks by slot: one, or one more beside it, or none.
  party->showTargetMark(0);
  party->showTargetMark(2, false, true);
  EXPECT_TRUE(party->getPlayerUIAt(0)->isTargetMarkShown());
  EXPECT_TRUE(party->getPlayerUIAt(2)->isTargetMarkShown());
  EXPECT_FALSE(party->getPlayerUIAt(1)->isTargetMarkShown());
  party->showTargetMark(-1);
  EXPECT_FALSE(party->getPlayerUIAt(0)->isTargetMarkShown());
  EXPECT_FALSE(party->getPlayerUIAt(2)->isTargetMarkShown());
  party->setMode(PlayerUI::MODE_HIDDEN);
  battle.game.wait(0.5);
  EXPECT_FALSE(party->getPlayerUIAt(1)->getDisplaySprite()->visible());
  party->setMode(PlayerUI::MODE_NOT_TRIGGERABLE);
  battle.game.wait(0.5);
  EXPECT_TRUE(party->getPlayerUIAt(1)->getDisplaySprite()->visible());
}

TEST(BattleScreen, AKillingBlowDuringACooperativeCountdownLandsAtOnce) {
  HeldBattle battle;
  QuestScene& scene = *battle.scene;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<PlayerUI>& panel = layer.getPlayerGroup()->getMyPlayerUI();
  const std::int32_t own = scene.getMyPlayerIndex();
  using P = VyxPacketConstants;
  // An enemy's cooperative skill counts down; meanwhile another of its blows kills the own player.
  scene.processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_COUNTDOWN, {1, enemy->getIndex(), 0, 1}));
  ASSERT_TRUE(scene.isInCollaboQuizCountdown());
  const bool phaseShown = layer.getPhaseContainer()->visible();
  const std::int32_t hp = scene.getMyPlayerModel()->getPlayerInfo()->hp;
  scene.processPacket(PacketUtil::createWithInt(P::QUEST_S_ENEMY_ATTACK, {enemy->getIndex(), own, hp}));
  EXPECT_FALSE(scene.getMyPlayerModel()->isAlive());
  // No pause before the death: the phase stays as it was and the lunge's blow lands 0.3 s later.
  EXPECT_FALSE(scene.isDecidedMyPlayerDie());
  EXPECT_EQ(layer.getPhaseContainer()->visible(), phaseShown);
  battle.game.wait(0.45);
  EXPECT_NE(panel->getState(), PlayerUI::STATE_ALIVE);
}

TEST(BattleScreen, ABlowShowsItsBooksKindOfAttackAndASkillsNumberStandsOnItsBackdrop) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<Sprite>& effects = layer.getEffectContainer();
  const Ref<Sprite>& popups = layer.getDamagePopupContainer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<PlayerUI>& own = layer.getPlayerGroup()->getMyPlayerUI();
  const auto backdrop = [&] {
    const auto first =
        popups->numChildren() > 0 ? dynamic_cast<const EffectPlayer*>(popups->getChildAt(0).get()) : nullptr;
    return first && first->effectName == "efx-skillDamageMat";
  };
  // A plain blow on the enemy: its kind's effect, no backdrop under its number.
  enemy->onAttacked(1, 0, EnemyUI::DAMAGE_EFFECT_NONE, BookDef::ATTACK_SHOCK);
  EXPECT_TRUE(playsEffect(*effects, "efx-attack_shock"));
  battle.game.wait(0.4);
  EXPECT_EQ(popups->numChildren(), 1);
  EXPECT_FALSE(backdrop());
  battle.game.wait(1.5);
  // A skill's blow: the number stands on the backdrop, which lies under it.
  enemy->onAttacked(1, 0, EnemyUI::DAMAGE_EFFECT_SKILL, BookDef::ATTACK_SLASH);
  EXPECT_TRUE(playsEffect(*effects, "efx-attack_slash"));
  battle.game.wait(0.3);
  EXPECT_FALSE(backdrop());
  battle.game.wait(0.1);
  EXPECT_EQ(popups->numChildren(), 2);
  EXPECT_TRUE(backdrop());
  battle.game.saveShot("battle-skill-damage");
  battle.game.wait(2);
  EXPECT_EQ(popups->numChildren(), 0);
  // A critical and a heavy blow each burst behind their number with a look of their own.
  for (const auto& [type, burst] : {std::pair{EnemyUI::DAMAGE_EFFECT_CRITICAL, "efx-critical"},
                                    std::pair{EnemyUI::DAMAGE_EFFECT_APPENDIX, "efx-critical2"}}) {
    enemy->onAttacked(1, 0, type);
    battle.game.wait(0.4);
    EXPECT_TRUE(playsEffect(*popups, burst)) << type;
    EXPECT_FALSE(playsEffect(*popups, type == EnemyUI::DAMAGE_EFFECT_CRITICAL ? "efx-critical2" : "efx-critical"));
    if (type == EnemyUI::DAMAGE_EFFECT_APPENDIX) battle.game.saveShot("battle-heavy-damage");
    battle.game.wait(2);
  }
  // The same on a panel, 0.2 s after the blow; the blow's effect stands on the figure, in the panel's own layer.
  own->onAttacked(1, BookDef::ATTACK_MAGIC_2, true);
  const Ref<Sprite> ownEffects = panelEffects(own);
  EXPECT_TRUE(playsEffect(*ownEffects, "efx-attack_magic_2"));
  EXPECT_FALSE(playsEffect(*effects, "efx-attack_magic_2"));
  const Ref<DisplayObject> blow = ownEffects->getChildAt(ownEffects->numChildren() - 1);
  const Ref<Sprite>& figure = own->getOriginDisplayObject();
  const Point figureAt = figure->parent()->localToGlobal({figure->x(), figure->y()});
  const Point blowAt = ownEffects->localToGlobal({blow->x(), blow->y()});
  EXPECT_NEAR(blowAt.x, figureAt.x, 1e-6);
  EXPECT_NEAR(blowAt.y, figureAt.y, 1e-6);
  // Below the figure when asked.
  const Ref<EffectPlayer> under = own->playEffect("efx-heal", true, false);
  EXPECT_EQ(under->parent(), figure->parent());
  EXPECT_EQ(figure->parent()->getChildIndex(under) + 1, figure->parent()->getChildIndex(figure));
  battle.game.wait(0.25);
  EXPECT_TRUE(backdrop());
  battle.game.saveShot("battle-panel-blow");
  battle.game.wait(2);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  // The own answer's marks: power for a right one, a cross for a wrong one.
  own->playAttackAnime();
  EXPECT_TRUE(playsEffect(*ownEffects, "efx-get"));
  own->playAttackedAnime();
  EXPECT_TRUE(playsEffect(*ownEffects, "efx-cross"));
}

TEST(BattleScreen, ASkillOnAnEnemyFlashesTheScreenAndEverySkillHitShakesIt) {
  HeldBattle battle;
  const Ref<PlayerGroupUI>& party = battle.layer().getPlayerGroup();
  const DisplayObject& fill = *DisplayTreeUtil::get(*party->getDisplaySprite(), "fill");
  const DisplayObject& screen = Engine::getSceneContainer();
  // A sample of the frames: the brightest flash and the farthest shake.
  const auto watch = [&](double seconds) {
    double flash = 0;
    double moved = 0;
    for (const std::int64_t end = Clock::millis() + static_cast<std::int64_t>(seconds * 1000); Clock::millis() < end;) {
      battle.game.step();
      flash = std::max(flash, fill.alpha());
      moved = std::max({moved, std::abs(screen.x()), std::abs(screen.y())});
    }
    return std::pair{flash, moved};
  };
  EXPECT_FALSE(fill.touchable());
  party->onAttackSkill(true);
  const auto [playersFlash, playersShake] = watch(1.2);
  EXPECT_DOUBLE_EQ(playersFlash, 0);
  EXPECT_GE(playersShake, 10);
  party->onAttackSkill(false);
  const auto [enemyFlash, enemyShake] = watch(1.2);
  EXPECT_GT(enemyFlash, 0.5);
  EXPECT_GE(enemyShake, 10);
  EXPECT_DOUBLE_EQ(fill.alpha(), 0);
  EXPECT_DOUBLE_EQ(screen.x(), 0);
}

TEST(BattleScreen, TheBarBehindThePartyLeavesWithItAndComesBackEvenMidFade) {
  HeldBattle battle;
  const Ref<PlayerGroupUI>& party = battle.layer().getPlayerGroup();
  const DisplayObject& bar = *DisplayTreeUtil::get(*party->getDisplaySprite(), "mat_playerback");
  EXPECT_TRUE(bar.visible());
  party->setMode(PlayerUI::MODE_HIDDEN);
  battle.game.wait(0.5);
  EXPECT_FALSE(bar.visible());
  // Dimming leaves it where it is.
  party->setMode(PlayerUI::MODE_TRANSPARENCE);
  EXPECT_FALSE(bar.visible());
  party->setMode(PlayerUI::MODE_NOT_TRIGGERABLE);
  battle.game.wait(0.5);
  EXPECT_TRUE(bar.visible());
  EXPECT_DOUBLE_EQ(bar.alpha(), 1);
  // Called back while it fades out, it stays.
  party->setMode(PlayerUI::MODE_HIDDEN);
  battle.game.wait(0.1);
  party->setMode(PlayerUI::MODE_TRIGGERABLE_ALL, bindStatic([](std::int32_t) {}));
  battle.game.wait(0.5);
  EXPECT_TRUE(bar.visible());
  EXPECT_DOUBLE_EQ(bar.alpha(), 1);
}

TEST(BattleScreen, ATapOnAnIdlingEnemyShowsHowStrongItIsUntilTheNextTouch) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  // The enemy's level against the own player's picks the rating.
  const std::int32_t own = battle.scene->getMyPlayerModel()->getPlayerInfo()->status->level;
  enemy->getModel()->getEnemyInfo()->status->level = own + 11;
  layer.getEnemyGroup()->setMode(EnemyUI::MODE_IDLING);
  // The names and ratings shown as the battle opened go after three seconds.
  battle.game.waitUntil("the opening's names to go", [&] { return !enemy->isStatusInfoShown(); });
  const Rect body = enemy->getOriginDisplayObject()->getBounds(&Engine::getSceneContainer());
  battle.game.tap(Point(body.x + body.width / 2, body.y + body.height / 2));
  ASSERT_TRUE(enemy->isStatusInfoShown());
  EXPECT_EQ(enemy->getStrengthField()->text(), GameSetting::getUIText("battle.enemy.strength.highest"));
  EXPECT_EQ(enemy->getStrengthField()->color(), 0xFF6767U);
  battle.game.saveShot("battle-enemy-info");
  // The next touch anywhere puts it away.
  battle.game.tap(Point(40, 600));
  EXPECT_FALSE(enemy->isStatusInfoShown());
  enemy->getModel()->getEnemyInfo()->status->level = own - 3;
  enemy->showStatusInfo();
  EXPECT_EQ(enemy->getStrengthField()->text(), GameSetting::getUIText("battle.enemy.strength.low"));
  enemy->getModel()->getEnemyInfo()->status->level = own - 2;
  enemy->showStatusInfo();
  EXPECT_EQ(enemy->getStrengthField()->text(), GameSetting::getUIText("battle.enemy.strength.mid"));
}

TEST(BattleScreen, AnEnemyAlreadyDeadAtTheStartStaysHiddenAndHoldsNothingUp) {
  std::int32_t dead = -1;
  // A second enemy, already beaten, as a resumed battle would hold it.
  Battle battle([&](BattleSetupInfo& setup) {
    const auto beaten = make<BattleEnemyInfo>(*setup.enemies[0]);
    beaten->hp = 0;
    dead = static_cast<std::int32_t>(setup.enemies.size());
    setup.enemies.push_back(beaten);
  });
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getEnemyUI(dead);
  ASSERT_TRUE(enemy);
  // No appearance: the death ran unseen and its count has been given back.
  EXPECT_EQ(enemy->getState(), EnemyUI::STATE_DIED);
  EXPECT_FALSE(enemy->getDisplaySprite()->visible());
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  EXPECT_NE(layer.getEnemyGroup()->getFrontEnemyIndex(), dead);
  // Nothing more happens to it.
  enemy->onAttacked(5, 0, EnemyUI::DAMAGE_EFFECT_NONE, BookDef::ATTACK_NORMAL);
  enemy->setMode(EnemyUI::MODE_NOT_TRIGGERABLE);
  battle.game.wait(0.6);
  EXPECT_FALSE(enemy->getDisplaySprite()->visible());
  EXPECT_EQ(layer.getDamagePopupContainer()->numChildren(), 0);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  battle.game.server.paused = false;
}

/// The server's last player has fallen before the battle, as a resumed battle would hold it, and waits `countdown`
/// turns to rise; `fallen` learns its index.
std::function<void(BattleSetupInfo&)> fallenBefore(std::int32_t countdown, std::int32_t& fallen) {
  return [countdown, &fallen](BattleSetupInfo& setup) {
    const Ref<BattlePlayerInfo>& player = setup.players[setup.players.size() - 1];
    player->hp = 0;
    player->revivalCountdown = countdown;
    fallen = player->index;
  };
}

TEST(BattleScreen, APlayerFallenAtTheStartLiesDownWithItsCountAndHoldsNothingUp) {
  // A player other than the own one has fallen, and waits three turns to rise.
  std::int32_t fallen = -1;
  Battle battle(fallenBefore(3, fallen));
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI> panel = layer.getPlayerUI(fallen);
  ASSERT_TRUE(panel && panel->getModel());
  ASSERT_NE(panel->getPositionIndex(), 0);
  ASSERT_FALSE(panel->getModel()->isAlive());
  EXPECT_EQ(panel->getState(), PlayerUI::STATE_DIED);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  // Its panel is shaded and shows the turns left, with "0" hit points.
  const Ref<DisplayObject> shade = DisplayTreeUtil::get(*panel->getDisplaySprite(), "die");
  EXPECT_NEAR(shade->alpha(), 0.3, 1e-6);
  EXPECT_TRUE(DisplayTreeUtil::get(*panel->getDisplaySprite(), "RevivalCountSprite")->visible());
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*panel->getDisplaySprite(), "RevivalCount")->text(), "3");
  EXPECT_EQ(panel->getHpField()->text(), "0");
  battle.game.shot("battle-fallen");
  // Blows pass it by; a revival stands it up and lifts the shade.
  panel->onAttacked(5);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  panel->getModel()->setHp(10);
  panel->onRevived();
  battle.game.wait(0.5);
  EXPECT_EQ(panel->getState(), PlayerUI::STATE_ALIVE);
  EXPECT_NEAR(shade->alpha(), 0, 1e-6);
  EXPECT_FALSE(DisplayTreeUtil::get(*panel->getDisplaySprite(), "RevivalCountSprite")->visible());
  battle.game.shot("battle-fallen-rises");
  battle.game.server.paused = false;
}

TEST(BattleScreen, AnEnemysNumberAndItsBackdropFollowTheEnemyAsItMovesAndShrinks) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const Ref<Sprite>& popups = layer.getDamagePopupContainer();
  const int before = popups->numChildren();
  enemy->onAttacked(12, 0, EnemyUI::DAMAGE_EFFECT_CRITICAL);
  battle.game.waitUntil("the number", [&] { return popups->numChildren() >= before + 2; });
  // The backdrop lies behind the number, both bound to the enemy.
  const Ref<DisplayObject> anchor = enemy->getOriginDisplayObject();
  const Ref<DisplayObject> number = popups->getChildAt(popups->numChildren() - 1);
  const Ref<DisplayObject> backdrop = popups->getChildAt(0);
  EXPECT_EQ(number->transformationParent(), anchor.get());
  EXPECT_EQ(backdrop->transformationParent(), anchor.get());
  const auto over = [&](const Ref<DisplayObject>& object, double rise) {
    const Point at = object->localToGlobal({});
    const Point expected = anchor->localToGlobal({0, -rise});
    return std::abs(at.x - expected.x) < 0.5 && std::abs(at.y - expected.y) < 0.5;
  };
  EXPECT_TRUE(over(number, EnemyUI::DAMAGE_NUMBER_RISE));
  // The enemy steps aside and shrinks, as a rotation moves it: the number keeps its place over it.
  const Ref<Sprite> sprite = enemy->getDisplaySprite();
  sprite->setScale(0.6);
  sprite->setX(sprite->x() + 40);
  EXPECT_TRUE(over(number, EnemyUI::DAMAGE_NUMBER_RISE));
  EXPECT_TRUE(over(backdrop, EnemyUI::DAMAGE_BACKDROP_RISE));
  battle.game.wait(2);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
}

TEST(BattleScreen, TheTapHintPressesOnTheGlobalClockUntilItIsPutAway) {
  HeldBattle battle;
  const Ref<EnemyGroupUI>& enemies = battle.layer().getEnemyGroup();
  const Ref<EnemyUI> enemy = battle.layer().getFrontEnemyUI();
  const auto finger = DisplayTreeUtil::get<MovieClip>(*enemy->getDisplaySprite(), "finger");
  EXPECT_FALSE(finger->visible());
  enemies->startFingerClip();
  enemies->startFingerClip();
  EXPECT_TRUE(enemy->isFingerShown());
  // Two frames at six a second: each shows for a sixth of a second.
  std::vector<int> frames;
  for (int step = 0; step < 4; ++step) {
    frames.push_back(finger->currentFrame());
    battle.game.wait(1.0 / 6);
  }
  EXPECT_NE(frames[0], frames[1]);
  EXPECT_EQ(frames[0], frames[2]);
  EXPECT_EQ(frames[1], frames[3]);
  battle.game.saveShot("battle-tap-hint");
  enemies->finishFingerClip();
  EXPECT_FALSE(enemy->isFingerShown());
  const int stopped = finger->currentFrame();
  battle.game.wait(0.4);
  EXPECT_EQ(finger->currentFrame(), stopped);
}

TEST(BattleScreen, WhileASkillLooksForItsTargetTheEnemiesStepDownAndStandAlike) {
  HeldBattle battle;
  const Ref<EnemyGroupUI>& enemies = battle.layer().getEnemyGroup();
  const DisplayObject& group = *DisplayTreeUtil::get(*enemies->getDisplaySprite(), "enemiesSprite");
  const Ref<EnemyUI> front = battle.layer().getFrontEnemyUI();
  const double restY = group.y();
  enemies->startSkillTargetMode();
  EXPECT_TRUE(enemies->isSkillTargetMode());
  // The move holds the rotations back until it is over.
  EXPECT_TRUE(enemies->isRotationLocked());
  battle.game.wait(0.6);
  EXPECT_FALSE(enemies->isRotationLocked());
  EXPECT_GT(group.y(), restY);
  EXPECT_NEAR(front->getDisplaySprite()->scaleX(), EnemyGroupUI::BACK_SCALE, 0.01);
  enemies->startFingerClip();
  enemies->showTargetMark(front->getIndex());
  battle.game.saveShot("battle-skill-target");
  // Finishing puts the hints and rings away and brings the front enemy back to its size.
  enemies->finishSkillTargetMode();
  EXPECT_FALSE(front->isFingerShown());
  EXPECT_FALSE(DisplayTreeUtil::get(*front->getDisplaySprite(), "target")->visible());
  battle.game.wait(0.6);
  EXPECT_FALSE(enemies->isSkillTargetMode());
  EXPECT_NEAR(group.y(), restY, 0.01);
  EXPECT_NEAR(front->getDisplaySprite()->scaleX(), EnemyGroupUI::FRONT_SCALE, 0.01);
}

TEST(BattleScreen, TheAnswersPowerFliesFromTheMiddleIntoTheOwnFigure) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<Sprite>& effects = layer.getEffectContainer();
  const Ref<Sprite>& figure = layer.getPlayerGroup()->getMyPlayerUI()->getOriginDisplayObject();
  const DisplayObject& canvas = Engine::getSceneContainer();
  const auto flight = [&](std::string_view name) -> Ref<DisplayObject> {
    for (int i = 0; i < effects->numChildren(); ++i) {
      const auto effect = effects->getChildAt(i).as<EffectPlayer>();
      if (effect && effect->effectName == name) return effect;
    }
    return nullptr;
  };
  const auto onCanvas = [&](const DisplayObject& object) {
    return canvas.globalToLocal(object.parent()->localToGlobal({object.x(), object.y()}));
  };
  const Rect body = figure->getBounds(&canvas);
  for (const auto& [correct, name] : {std::pair{true, "efx-attack_charge"}, std::pair{false, "efx-incorrectShoot"}}) {
    SCOPED_TRACE(name);
    layer.playAttackPerformance(correct, 0.5);
    const Ref<DisplayObject> effect = flight(name);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(onCanvas(*effect).x, Engine::sceneWidth / 2.0, 1e-6);
    EXPECT_NEAR(onCanvas(*effect).y, Engine::sceneHeight / 2.0, 1e-6);
    battle.game.wait(0.25);
    if (correct) battle.game.saveShot("battle-answer-power");
    battle.game.wait(0.3);
    EXPECT_NEAR(onCanvas(*effect).x, body.x + body.width / 2, 1);
    EXPECT_NEAR(onCanvas(*effect).y, body.y + body.height / 2, 1);
    battle.game.wait(1);
  }
}

TEST(BattleScreen, AtTheBattlesEndTheBarLetsGoAndTheFallenRiseForTheFinalPose) {
  std::int32_t fallen = -1;
  Battle battle(fallenBefore(2, fallen));
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerUI> panel = layer.getPlayerUI(fallen);
  ASSERT_TRUE(panel && panel->getModel());
  const DisplayObject& bar = *layer.getStatusBarUI()->getDisplaySprite();
  const Ref<DisplayObject> exit = DisplayTreeUtil::get(bar, "btn_exit");
  const Ref<DisplayObject> shade = DisplayTreeUtil::get(*panel->getDisplaySprite(), "die");
  const Ref<DisplayObject> count = DisplayTreeUtil::get(*panel->getDisplaySprite(), "RevivalCountSprite");
  ASSERT_TRUE(exit->visible());
  ASSERT_TRUE(count->visible());
  layer.finishBattleUI(false);
  battle.game.wait(0.6);
  EXPECT_FALSE(exit->visible());
  // The fallen keeps lying for the pose's wait, then rises as the living take theirs.
  battle.game.wait(2.2);
  EXPECT_NEAR(shade->alpha(), 0.3, 1e-6);
  EXPECT_TRUE(count->visible());
  battle.game.wait(0.6);
  EXPECT_NEAR(shade->alpha(), 0, 1e-6);
  EXPECT_FALSE(count->visible());
  battle.game.server.paused = false;
}

TEST(BattleScreen, OnlyAChanceQuizsAttackStrikesTheEnemyAndItIsLoggedAsABlow) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyUI> enemy = layer.getFrontEnemyUI();
  const std::int32_t own = battle.scene->getMyPlayerModel()->getPlayerIndex();
  const auto& log = layer.getPopupBattleLog()->getBattleLogList();
  const std::size_t lines = log.size();
  auto param = make<ChanceQuizParam>();
  param->type = SkillDef::CHANCEQUIZ_TYPE_DEBUFF;
  layer.notifyPerformChanceQuizToEnemy(param, own, enemy->getIndex(), 5, EnemyUI::DAMAGE_EFFECT_SKILL);
  battle.game.wait(0.5);
  EXPECT_EQ(layer.getDamagePopupContainer()->numChildren(), 0);
  EXPECT_EQ(log.size(), lines);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
  param->type = SkillDef::CHANCEQUIZ_TYPE_ATTACK;
  layer.notifyPerformChanceQuizToEnemy(param, own, enemy->getIndex(), 5, EnemyUI::DAMAGE_EFFECT_SKILL);
  EXPECT_EQ(log.size(), lines + 1);
  battle.game.wait(0.5);
  // The number stands on the skill's backdrop.
  EXPECT_EQ(layer.getDamagePopupContainer()->numChildren(), 2);
  battle.game.wait(2);
  EXPECT_EQ(battle.scene->getSkitCounter(), 0);
}

TEST(BattleScreen, TheLayerStacksItsTwentyTwoPartsFromTheBackgroundToTheFrontmost) {
  Battle battle;
  QuestUILayer& layer = battle.layer();
  const std::vector<std::pair<std::string, Ref<DisplayObject>>> bottomUp = {
      {"background", layer.getBackgroundContainer()},
      {"enemies", layer.getEnemyGroup()->getDisplaySprite()},
      {"quiz background", layer.getQuizBackground()->getDisplaySprite()},
      {"skills", layer.getSkillContainer()},
      {"party", layer.getPlayerGroup()->getDisplaySprite()},
      {"phase", layer.getPhaseContainer()},
      {"numbers", layer.getDamagePopupContainer()},
      {"party quiz icons", layer.getCollaboPlayerGroup()->getDisplaySprite()},
      {"time attack", layer.getTimeAttackUI()->getDisplaySprite()},
      {"effects", layer.getEffectContainer()},
      {"judge", layer.getJudgeUI()->getDisplaySprite()},
      {"log popup", layer.getPopupBattleLog()},
      {"stamps", layer.getEmotionContainer()},
      {"skill list", layer.getSkillListUI()->getDisplaySprite()},
      {"status bar", layer.getStatusBarUI()->getDisplaySprite()},
      {"hurry-up", layer.getHurryUpUI()->getDisplaySprite()},
      {"caution", layer.getPlayerDyingOverlay()->getDisplaySprite()},
      {"focus", layer.getFocusOverlay()},
      {"tutorial", layer.getTutorialUI()->getDisplaySprite()},
      {"message window", layer.getSimpleMessageWindow()->getDisplay()},
      {"frontmost", layer.getFrontestContainer()},
  };
  // The character's bubble lies between the judge and the log's popup, the one place left.
  EXPECT_EQ(layer.numChildren(), 22);
  int last = -1;
  for (const auto& [name, part] : bottomUp) {
    ASSERT_EQ(part->parent(), &layer) << name;
    const int at = layer.getChildIndex(part);
    EXPECT_GT(at, last) << name;
    last = at;
  }
  EXPECT_EQ(
      layer.getChildIndex(layer.getPopupBattleLog()) - layer.getChildIndex(layer.getJudgeUI()->getDisplaySprite()), 2);
}

TEST(BattleScreen, AnEnemyWithASkillPlaysItsShowingAsItStarts) {
  HeldBattle battle;
  bool checked = false;
  const auto& models = battle.scene->getEnemyModels();
  for (std::int32_t index = 0; index < static_cast<std::int32_t>(models.size()); ++index) {
    const Ref<EnemyModel>& model = models[static_cast<std::size_t>(index)];
    const Ref<EnemyUI> enemy = battle.layer().getEnemyUI(index);
    if (!enemy || !model->isAlive()) continue;
    TweenAnimator::finishItself(enemy->getDisplaySprite());
    enemy->startBattle(1);
    // The sprite's own showing runs beside the gauge's.
    EXPECT_EQ(TweenAnimator::isRunning(enemy->getDisplaySprite(), "rare"), model->getSkillDef() != nullptr);
    checked = checked || model->getSkillDef();
  }
  EXPECT_TRUE(checked) << "no enemy of the battle has a skill";
}

TEST(BattleScreen, TheBattleStartsWithEverySkillMovieOfThePartyOnTheDevice) {
  // The own first book is one whose whole-screen movie the server keeps, not the package.
  Battle battle([](BattleSetupInfo& setup) {
    for (const auto& [id, book] : GameSetting::def()->bookMap) {
      if (book->skillMovieType == 2 && GameSetting::getSkill(book->skill)) {
        setup.players[0]->skillBookIds[0] = id;
        return;
      }
    }
  });
  RsrcManager& resources = RsrcManager::getInstance();
  int fetched = 0;
  for (const Ref<PlayerModel>& player : battle.scene->getPlayerModels()) {
    for (const Ref<SkillBook>& book : player->getSkillBooks()) {
      const Ref<BookDef>& def = book->getBookDef();
      if (!def || def->skillMovieType == 0) continue;
      const bool small = def->skillMovieType == 1;
      const std::string path = makePathFromName(VyxUtil::getSkillMovieName(def->rsrc, small), ".mp4");
      const std::optional<std::string> packaged = resources.getPackageFile(path);
      if (packaged && Files::exists(*packaged)) continue;
      // Not in the package: fetched into the cache before the battle began.
      const std::optional<std::string> cached = resources.getCacheFile(path);
      EXPECT_TRUE(cached && Files::exists(*cached)) << path;
      ++fetched;
    }
  }
  EXPECT_GT(fetched, 0) << "the party has no book whose movie the server keeps";
}

TEST(BattleScreen, TheRotationCounterCentresOneOrTwoDigits) {
  HeldBattle battle;
  const Ref<RotationCounter> counter = make<RotationCounter>();
  const auto glyph = [](char c) {
    Ref<Texture> texture;
    NumberBitmapFontUtil::getBitmapFont(NumberBitmapFontUtil::ROTATION_COUNT, bindStatic([&](const Ref<BitmapFont>& f) {
                                          texture = f->getChar(static_cast<char32_t>(c + 50))->texture;
                                        }));
    return texture;
  };
  struct Case {
    std::int32_t num;
    std::string shown;
    double x;
  };
  // More than two digits show the first two and leave the counter where it stood.
  for (const Case& c :
       {Case{12, "12", -20}, Case{7, "7", 0}, Case{10, "10", -20}, Case{345, "34", -20}, Case{0, "0", 0}}) {
    SCOPED_TRACE(c.num);
    counter->updateCounter(c.num);
    EXPECT_DOUBLE_EQ(counter->x(), c.x);
    for (std::size_t place = 0; place < RotationCounter::MAX_COUNT_LENGTH; ++place) {
      const Ref<Image>& digit = counter->getDigit(place);
      ASSERT_EQ(digit->visible(), place < c.shown.size()) << place;
      if (!digit->visible()) continue;
      EXPECT_EQ(digit->texture(), glyph(c.shown[place])) << place;
      EXPECT_DOUBLE_EQ(digit->pivotX(), digit->width() / 2) << place;
      EXPECT_DOUBLE_EQ(digit->x(), static_cast<double>(place) * RotationCounter::DIGIT_STEP) << place;
    }
  }
  // Updates change glyphs only: the counter keeps its two images.
  EXPECT_EQ(counter->numChildren(), 2);
  counter->dispose();
}

TEST(BattleScreen, RotationsThatFindTheGroupBusyWaitAndKeepTheirTime) {
  Battle battle([](BattleSetupInfo& setup) {
    while (setup.enemies.size() < 3) setup.enemies.push_back(make<BattleEnemyInfo>(*setup.enemies[0]));
  });
  battle.game.server.paused = true;
  QuestUILayer& layer = battle.layer();
  const Ref<EnemyGroupUI>& enemies = layer.getEnemyGroup();
  ASSERT_EQ(enemies->getEnemyCount(), 3);
  const std::int32_t start = enemies->getFrontEnemyIndex();
  const std::int32_t next = (start + 1) % 3;
  const std::int32_t last = (start + 2) % 3;
  // Of three requests during a lock, the last front and the last time are carried out.
  enemies->lockRotation();
  layer.rotateEnemies(next, 4000);
  layer.rotateEnemies(start, 6000);
  layer.rotateEnemies(last, 9000);
  battle.game.wait(0.3);
  EXPECT_EQ(enemies->getFrontEnemyIndex(), start);
  enemies->unlockRotation();
  battle.game.wait(0.15);
  EXPECT_EQ(enemies->getFrontEnemyIndex(), last);
  EXPECT_EQ(enemies->getRemainingTime(), 9);
  EXPECT_TRUE(enemies->isRotationUIShown());
  // The countdown's quick turn gives way to the arrow's endless slow one.
  const Ref<DisplayObject> arrow = DisplayTreeUtil::get(*enemies->getDisplaySprite(), "arrow");
  battle.game.wait(0.5);
  const double turned = arrow->rotation();
  battle.game.wait(0.2);
  EXPECT_NE(arrow->rotation(), turned);
  // One that comes during the move waits for it, and its time runs down by a tenth of a second per retry.
  layer.rotateEnemies(next, 9000);
  ASSERT_TRUE(enemies->isRotationAnimating());
  layer.rotateEnemies(start, 3000);
  EXPECT_EQ(enemies->getFrontEnemyIndex(), next);
  battle.game.wait(0.5);
  EXPECT_EQ(enemies->getFrontEnemyIndex(), start);
  EXPECT_EQ(enemies->getRemainingTime(), 2);
  // Mode -1 takes the indicator away; any other mode brings it back while seconds are left.
  enemies->setMode(-1);
  battle.game.wait(0.6);
  EXPECT_FALSE(enemies->isRotationUIShown());
  enemies->setMode(EnemyUI::MODE_IDLING);
  battle.game.wait(0.6);
  EXPECT_TRUE(enemies->isRotationUIShown());
  // In the middle placement the enemy that comes to the front stays small until the group stands down again.
  enemies->moveCenterEnemyGroupUI();
  layer.rotateEnemies(next, 5000);
  battle.game.wait(0.6);
  EXPECT_NEAR(enemies->getFrontEnemyUI()->getDisplaySprite()->scaleX(), EnemyGroupUI::BACK_SCALE, 0.01);
  enemies->moveDownEnemyGroupUI();
  battle.game.wait(0.6);
  EXPECT_NEAR(enemies->getFrontEnemyUI()->getDisplaySprite()->scaleX(), EnemyGroupUI::FRONT_SCALE, 0.01);
  battle.game.server.paused = false;
}

TEST(BattleScreen, EnemiesDrawnOnTopKeepTheDrawingOrderThroughRotations) {
  Ref<BookDef> book;
  Ref<BookEnemyParam> kept;
  Battle battle([&](BattleSetupInfo& setup) {
    while (setup.enemies.size() < 3) setup.enemies.push_back(make<BattleEnemyInfo>(*setup.enemies[0]));
    book = GameSetting::getBook(setup.enemies[0]->bookId);
    kept = book->enemyParam;
    book->enemyParam = make<BookEnemyParam>();
    book->enemyParam->layerFrontest = true;
  });
  battle.game.server.paused = true;
  const Ref<EnemyGroupUI>& enemies = battle.layer().getEnemyGroup();
  EXPECT_TRUE(enemies->hasFixedLayer());
  const Ref<Sprite> bodies = DisplayTreeUtil::get<Sprite>(*enemies->getDisplaySprite(), "enemiesSprite");
  const auto order = [&] {
    std::vector<const DisplayObject*> children;
    for (int i = 0; i < bodies->numChildren(); ++i) children.push_back(bodies->getChildAt(i).get());
    return children;
  };
  const auto before = order();
  battle.layer().rotateEnemies((enemies->getFrontEnemyIndex() + 1) % 3, 5000);
  battle.game.wait(0.5);
  EXPECT_EQ(order(), before);
  book->enemyParam = kept;
  battle.game.server.paused = false;
}

// Found in play: the number of the blow that fells a player rose through the count of turns that its panel shows at
// once.
TEST(BattleScreen, TheBlowThatFellsAPlayerRisesClearOfItsCountOfTurns) {
  HeldBattle battle;
  QuestUILayer& layer = battle.layer();
  const Ref<PlayerModel> model = battle.scene->getPlayerModels().back();
  const Ref<PlayerUI> panel = layer.getPlayerUI(model->getPlayerIndex());
  ASSERT_TRUE(panel);
  const std::int32_t hp = model->getPlayerInfo()->hp;
  model->decreaseHp(hp);
  panel->onAttacked(hp);
  battle.scene->processPlayerDead(model->getPlayerIndex(), 3);
  const Ref<DisplayObject> count = DisplayTreeUtil::get(*panel->getDisplaySprite(), "RevivalCount");
  const Ref<Sprite>& numbers = layer.getDamagePopupContainer();
  int seen = 0;
  for (int frame = 0; frame < 120; ++frame) {
    battle.game.step();
    if (!count->parent()->visible()) continue;
    const Rect counted = screenRect(*count);
    for (int i = 0; i < numbers->numChildren(); ++i) {
      const Ref<DisplayObject> number = numbers->getChildAt(i);
      if (!number->visible() || number->alpha() < 0.05) continue;
      ++seen;
      const Rect blow = screenRect(*number);
      EXPECT_FALSE(overlap(blow, counted))
          << "frame " << frame << ": the number at y " << blow.y << ".." << blow.bottom() << ", the count at y "
          << counted.y << ".." << counted.bottom();
    }
  }
  EXPECT_GT(seen, 0);
  battle.game.shot("battle-fallen-by-a-blow");
}

}  // namespace
}  // namespace vyx
