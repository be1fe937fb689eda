/*
 * Tests the battle's overlays by driving their clocks by hand and reading back positions,
 * visibility and callbacks. Damage numbers are composed, placed over an anchor, raised and stacked
 * on the tween clock, while their pacing uses the global juggler. The enemy's attack circle moves
 * by the milliseconds passed to it, but its charge and the skill balloon take their time from the
 * quest control. The time attack counter reads the engine's clock when a frame event arrives, so a
 * test has to move that clock before it sends the event.
 */
#include <numbers>

#include "base/Event.h"
#include "data/master/GameSetting.h"
#include "effects/LayoutClasses.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/animation/Juggler.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/ui/DamagePopup.h"
#include "scene/quest/ui/EnemyAttackTimer.h"
#include "scene/quest/ui/HurryUpUI.h"
#include "scene/quest/ui/PlayerDyingOverlayUI.h"
#include "scene/quest/ui/SimpleSkillCutinUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/base/LogCapture.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "support/scene/quest/FakeQuestControl.h"
#include "support/scene/quest/QuestWidgetFixture.h"

namespace vyx {
namespace {

// The percentage is added to a rate of 1 and written with as few decimals as it needs: 205 gives 1
// + 2.05 = 3.05, 100 gives a bare 2, and -50 goes below one to 0.5.
TEST(HurryUp, TheRateIsWrittenWithoutTrailingZeros) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {50, "1.5"}, {40, "1.4"}, {15, "1.15"}, {0, "1"}, {100, "2"}, {205, "3.05"}, {-50, "0.5"},
  };
  for (const auto& [percent, text] : cases) EXPECT_EQ(HurryUpUI::rateText(percent), text) << percent;
}

TEST(CautionFrame, ThePulseQuickensAndBrightensAsTheHitPointsFall) {
  struct Case {
    double percent, time, alpha;
  };
  // Both values have reached their ends by 0.06 and are the same at 0. The alpha does not follow
  // one straight line: it gains 0.3 between 0.3 and 0.15, a slope that would give only 0.88 at
  // 0.06.
  const Case cases[] = {{0.3, 1, 0.4}, {0.15, 0.5, 0.7}, {0.06, 0.4, 1}, {0, 0.4, 1}};
  for (const Case& c : cases) {
    EXPECT_NEAR(PlayerDyingOverlayUI::pulseTime(c.percent), c.time, 1e-9) << c.percent;
    EXPECT_NEAR(PlayerDyingOverlayUI::pulseAlpha(c.percent), c.alpha, 1e-9) << c.percent;
  }
}

class DamageNumbers : public LayoutFixture {
protected:
  // Blank digits of 20 by 30 points, so that the expected places and bounds can be worked out by
  // hand.
  static std::vector<Ref<Image>> images(int count) {
    std::vector<Ref<Image>> made;
    for (int i = 0; i < count; ++i) made.push_back(make<Image>(Texture::empty(20, 30)));
    return made;
  }
  /// The digits' places, relative to the first.
  static std::vector<Point> places(const Ref<Sprite>& number) {
    std::vector<Point> found;
    const Ref<DisplayObject> first = number->getChildAt(0);
    for (int i = 0; i < number->numChildren(); ++i) {
      const Ref<DisplayObject> digit = number->getChildAt(i);
      found.emplace_back(digit->x() - first->x(), digit->y() - first->y());
    }
    return found;
  }
};

// The last argument picks the row among those for the digit count. In the first case the steps are
// 17, 19 and 21 points instead of the plain 20, and the digits climb to -10.
TEST_F(DamageNumbers, AnEnemysDigitsFollowTheirRowAndOthersStandSideBySide) {
  // Row "4_3": each gap and height of the table on 20-point digits.
  EXPECT_EQ(places(DamagePopup::compose(images(4), DamagePopup::enemyStyle(2), 3)),
            (std::vector<Point>{{0, 0}, {17, -3}, {36, -7}, {57, -10}}));
  const std::vector<Point> sideBySide = {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}};
  // Five digits have no row; a player's and a heal's never use one.
  EXPECT_EQ(places(DamagePopup::compose(images(5), DamagePopup::enemyStyle(0), 2)), sideBySide);
  EXPECT_EQ(places(DamagePopup::compose(images(5), DamagePopup::STYLE_DAMAGE_PLAYER, 2)), sideBySide);
  // The same four digits and row number as the enemy's first case, so the style alone makes the
  // difference.
  EXPECT_EQ(places(DamagePopup::compose(images(4), DamagePopup::STYLE_HEAL, 3)),
            (std::vector<Point>(sideBySide.begin(), sideBySide.begin() + 4)));
  // Centred on the origin.
  const Ref<Sprite> one = DamagePopup::compose(images(1), DamagePopup::enemyStyle(1), 0);
  // One digit 20 points wide reaches from -10 to 10.
  EXPECT_DOUBLE_EQ(one->getChildAt(0)->x(), -10);
}

TEST_F(DamageNumbers, TheNumberGoesAFadeAfterItsLastDigitHasLanded) {
  const LogCapture log;
  for (const int count : {3, 6}) {
    const Ref<Sprite> holder = make<Sprite>();
    const Ref<Sprite> number = DamagePopup::compose(images(count), DamagePopup::enemyStyle(0), 0);
    holder->addChild(number);
    EXPECT_FALSE(number->getChildAt(0)->visible());
    bool gone = false;
    // The callback holds a reference to this round's flag, so the number has to finish before the
    // round ends; the last advance below sees to that.
    DamagePopup::rise(number, bindStatic([&] { gone = true; }));
    EXPECT_TRUE(number->getChildAt(count - 1)->visible());
    // The digits start one stagger apart, so the last one lands after count - 1 staggers plus its
    // own rise. The loop stops about 0.05 s before the fade ends, when the number is nearly
    // transparent but still there, and the next 0.1 s carries it past the end.
    const double last = (count - 1) * DamagePopup::RISE_STAGGER + DamagePopup::RISE_TIME;
    for (double t = 0; t < last + DamagePopup::FADE_TIME - 0.05; t += 0.01) advanceTweens(0.01);
    EXPECT_FALSE(gone) << count;
    EXPECT_LT(number->alpha(), 0.2) << count;
    advanceTweens(0.1);
    EXPECT_TRUE(gone) << count;
    EXPECT_EQ(number->parent(), nullptr) << count;
  }
  // Its curves are all known, though no layout has been read.
  EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(DamageNumbers, ANumberFollowsItsAnchorAndStartsInsideTheScene) {
  const Ref<Sprite> root = show(make<Sprite>());
  const Ref<Sprite> slot = make<Sprite>();
  const Ref<Sprite> anchor = make<Sprite>();
  const Ref<Sprite> popups = make<Sprite>();
  // The popups' layer is shifted against the root, so a place that mixed up the two coordinate
  // systems would be off by 7 and 11.
  popups->setPosition(7, 11);
  root->addChild(slot);
  root->addChild(popups);
  slot->addChild(anchor);
  slot->setPosition(200, 300);
  anchor->setPosition(30, 40);
  const auto centre = [&](const Ref<Sprite>& number) { return number->getBounds(root.get()).center(); };
  const auto near = [](Point a, Point b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; };

  const Ref<Sprite> number = DamagePopup::compose(images(2), DamagePopup::STYLE_DAMAGE_PLAYER, 0);
  // Expected in the root's coordinates: x is 200 + 30 = 230, and y is 300 + 40 - 50 = 290,
  // whatever the layer's own shift.
  DamagePopup::place(number, popups, anchor, {0, -50});
  EXPECT_EQ(number->parent(), popups.get());
  EXPECT_TRUE(near(centre(number), {230, 290}));
  // The enemy's slot shrinks and turns a quarter: the number keeps its place over the anchor, shrunk and turned.
  slot->setScale(0.5);
  slot->setRotation(std::numbers::pi / 2);
  const Point over = anchor->localToGlobal({0, -50});
  EXPECT_TRUE(near(centre(number), root->globalToLocal(over)));
  // Two digits are 40 points wide. Halved and turned by a quarter, that width becomes a height of
  // 20.
  EXPECT_NEAR(number->getBounds(root.get()).height, 20, 1e-6);

  // At the scene's right edge, on a shrunk anchor, the whole number is moved back in, not half of it.
  const double right = stage().stageWidth();
  slot->setRotation(0);
  // The slot is still at half scale, so the anchor lies at right - 30 + 15 = right - 15. The
  // number is 80 * 0.5 = 40 wide and would stick out by 5. A correction of 5 applied in the
  // anchor's own units would move it by only 2.5.
  slot->setPosition(right - 30, 300);
  const Ref<Sprite> wide = DamagePopup::compose(images(4), DamagePopup::STYLE_DAMAGE_PLAYER, 0);
  DamagePopup::place(wide, popups, anchor, {});
  const Rect bounds = wide->getBounds(root.get());
  EXPECT_LE(bounds.right(), right + 1e-6);
  EXPECT_GE(bounds.right(), right - 1);
  EXPECT_NEAR(bounds.width, 40, 1e-6);
}

TEST_F(DamageNumbers, NumbersThatShowTogetherNeverCoverEachOther) {
  // Put on one spot of an enlarged anchor, a paced interval apart: the newest keeps the spot, the older make room.
  const Ref<Sprite> root = show(make<Sprite>());
  const Ref<Sprite> anchor = make<Sprite>();
  const Ref<Sprite> popups = make<Sprite>();
  root->addChild(anchor);
  root->addChild(popups);
  anchor->setPosition(320, 400);
  anchor->setScale(1.5);
  const Ref<PopupStack> stack = make<PopupStack>();
  std::vector<Ref<Sprite>> numbers;
  int gone = 0;
  double worst = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // A new number comes at frames 0, 23, 46 and 69, about 0.38 s apart, and the row alternates
    // between 2 and 3 so that neighbours differ in shape.
    if (frame % 23 == 0 && numbers.size() < 4) {
      const Ref<Sprite> number = DamagePopup::compose(images(3), DamagePopup::enemyStyle(0), 2 + numbers.size() % 2);
      DamagePopup::place(number, popups, anchor, {0, -50});
      DamagePopup::rise(number, bindStatic([&] { ++gone; }));
      // Measured just before the number joins the stack, to show that joining does not shift the
      // newcomer.
      const Rect placed = number->getBounds(root.get());
      stack->add(number, DamagePopup::springReach());
      EXPECT_EQ(number->getBounds(root.get()), placed);
      numbers.push_back(number);
    }
    advanceTweens(1.0 / 60);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      for (std::size_t j = i + 1; j < numbers.size(); ++j) {
        // A number that has finished has lost its parent and no longer takes up room.
        if (!numbers[i]->parent() || !numbers[j]->parent()) continue;
        const Rect a = numbers[i]->getBounds(root.get());
        worst = std::max(worst, a.intersection(numbers[j]->getBounds(root.get())).height);
      }
    }
  }
  // 200 frames are over three seconds, enough for all four to finish. The stack must then be empty
  // and out of the tween juggler, or it would go on being advanced with nothing to do.
  EXPECT_EQ(gone, 4);
  EXPECT_LE(worst, 0);
  EXPECT_EQ(stack->size(), 0U);
  EXPECT_FALSE(EngineCore::tweenJuggler().contains(stack.get()));
}

TEST(DamagePacing, EachWaitingNumberKeepsItsOwnIntervalFromTheLastOneShown) {
  Juggler& clock = Juggler::global();
  const Ref<PopupPacing> pacing = make<PopupPacing>();
  std::vector<std::pair<char, double>> shown;
  const auto push = [&](char name, double interval) {
    // The name is captured by value because a waiting callback runs after push has returned, when
    // its parameter is gone.
    pacing->push(bindStatic([&, name] { shown.emplace_back(name, clock.elapsedTime()); }), interval);
  };
  // The juggler is shared and may have run before, so times are taken relative to this point.
  const double start = clock.elapsedTime();
  push('a', 0.38);
  clock.advanceTime(0.1);
  // A heal behind a hit waits its own 450 ms, then a hit its 380 ms after the heal.
  push('h', 0.45);
  push('b', 0.38);
  for (int i = 0; i < 150; ++i) clock.advanceTime(0.01);
  // A number long after the last one shows at once.
  push('c', 0.38);
  ASSERT_EQ(shown.size(), 4U);
  // The first number shows at once. The heal follows at 0 + 0.45 and the next hit at 0.45 + 0.38 =
  // 0.83. The last is pushed at 0.1 + 1.5 = 1.6, long after its interval has passed. The clock
  // moves in steps of 0.01, hence the tolerance of 0.011.
  const double at[] = {0, 0.45, 0.83, 1.6};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].first, "ahbc"[i]);
    EXPECT_NEAR(shown[i].second - start, at[i], 0.011) << i;
  }
}

class EnemyTimer : public LayoutFixture {
protected:
  EnemyTimer() {
    auto def = masterDataOf();
    auto book = make<BookDef>();
    book->id = 1;
    def->bookMap.set(1, book);
    // Installed first, because rule() below changes the settings in force. The enemy model comes
    // last, once its book and its info are ready.
    GameSetting::install(def);
    GameSetting::rule()->attackTimerPercentNotInFront = 50;
    GameSetting::rule()->attackTimerPercentStatusBlunt = 50;
    info->bookId = 1;
    info->status = make<StatusParam>();
    info->attackInterval = 6000;
    info->attackRestTime = 6000;
    model = make<EnemyModel>(info, 0);
  }
  // Stands in for the battle's frame loop, handing the timer the same time step and front flag in
  // each frame.
  void play(std::int32_t frames, std::int32_t millis = 17, bool front = true) {
    for (int i = 0; i < frames; ++i) timer->advance(millis, front);
  }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<BattleEnemyInfo> info = make<BattleEnemyInfo>();
  // Null until the constructor's body runs, since member initialisers come before the book is
  // installed.
  Ref<EnemyModel> model;
  Ref<EnemyAttackTimer> timer = make<EnemyAttackTimer>(control.get(), make<CircleGauge>(Texture::empty(36, 36)),
                                                       make<GeneralGauge>(Texture::empty(200, 8), 0),
                                                       make<GeneralGauge>(Texture::empty(200, 8), 0));
};

TEST_F(EnemyTimer, TheCircleFillsByTheBattlesTimeSlowedAsTheRulesSay) {
  timer->startBattle(model, true, 1);
  EXPECT_EQ(timer->getAttackTime(), 5000);
  // 100 frames of 10 ms are 1000 of the 5000 ms.
  play(100, 10);
  EXPECT_NEAR(timer->attackRatio(), 0.2, 1e-9);
  // Away from the front a 17 ms frame counts 8 ms; blunted as well, 4 ms.
  timer->startAttackTimer(1000);
  // Half of 17 is cut to 8 in each frame, so ten frames make 80 of 1000 ms and not 85. Blunting
  // halves the 8 again, and ten frames of 4 ms bring the sum to 120.
  play(10, 17, false);
  EXPECT_NEAR(timer->attackRatio(), 0.08, 1e-9);
  model->addStatusEffect({EnemyAttackTimer::STATUS_BLUNT});
  play(10, 17, false);
  EXPECT_NEAR(timer->attackRatio(), 0.12, 1e-9);
  // Held by the server, and then blocked for a while: it stands still.
  model->removeStatusEffect(-1);
  timer->setEnabledSuspendAttackTimer(true);
  play(10);
  EXPECT_NEAR(timer->attackRatio(), 0.12, 1e-9);
  timer->setEnabledSuspendAttackTimer(false);
  // The block is used up by frame time: 30 frames of 10 ms consume its 300 ms without moving the
  // circle, and the next frame counts in full. The last run passes 1000 ms by far and the ratio
  // stops at 1.
  timer->startEnemyBlockTimer(300);
  play(30, 10);
  EXPECT_NEAR(timer->attackRatio(), 0.12, 1e-9);
  play(1, 10);
  EXPECT_NEAR(timer->attackRatio(), 0.13, 1e-9);
  play(200, 10);
  EXPECT_DOUBLE_EQ(timer->attackRatio(), 1);
}

TEST_F(EnemyTimer, AChargeFillsTheCircleInAboutAFifthOfASecond) {
  timer->startBattle(model, true, 1);
  timer->startAttackTimer(6000);
  timer->chargeAttackTimer(100);
  EXPECT_DOUBLE_EQ(timer->attackRatio(), 0);
  // The charge runs on the control's scene juggler and needs no call to advance. After 6 * 0.03 =
  // 0.18 s it is still short of full; 0.211 s completes it.
  for (int step = 1; step <= 6; ++step) control->sceneJuggler->advanceTime(0.03);
  EXPECT_LT(timer->attackRatio(), 1);
  control->sceneJuggler->advanceTime(0.031);
  EXPECT_DOUBLE_EQ(timer->attackRatio(), 1);
}

struct EnemySkillBalloon : QuestWidgetFixture {
  EnemySkillBalloon() {
    // The layout below names its classes as text, so they have to be registered before it is
    // built.
    registerLayoutClasses();
    const auto built = build(R"({"cls": "Sprite", "children": [{"cls": "Sprite", "params": {"name": "mat_option"}},
      {"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 400}, {"value": 80}], "params": {"name": "text"}}]})");
    balloon = make<SimpleSkillCutinUI>(built->root(), control.get());
    auto def = masterDataOf();
    auto book = make<BookDef>();
    book->id = 1;
    def->bookMap.set(1, book);
    GameSetting::install(def);
    auto info = make<BattleEnemyInfo>();
    info->bookId = 1;
    info->status = make<StatusParam>();
    control->enemies.push_back(make<EnemyModel>(info, 0));
  }

  Ref<SimpleSkillCutinUI> balloon;
};

TEST_F(EnemySkillBalloon, ShowsForAMomentAndAHalfEvenWhenAnotherEnemysSkillEndsTheOneBefore) {
  int first = 0;
  int second = 0;
  balloon->setupAndShowForEnemy(0, bindStatic([&first] { ++first; }));
  play(1);
  EXPECT_TRUE(balloon->getDisplaySprite()->visible());
  EXPECT_EQ(first, 0);
  // The next skill ends the first showing at once and stays its own whole time.
  balloon->setupAndShowForEnemy(0, bindStatic([&second] { ++second; }));
  EXPECT_EQ(first, 1);
  // 1.4 s into the second showing. The first one's time would have run out after 0.5 s, so a
  // leftover timer would already have hidden the balloon or called back again.
  play(1.4);
  EXPECT_TRUE(balloon->getDisplaySprite()->visible());
  EXPECT_EQ(second, 0);
  play(0.2);
  EXPECT_FALSE(balloon->getDisplaySprite()->visible());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

class TimeAttack : public LayoutFixture {
protected:
  TimeAttack() {
    registerLayoutClasses();
    useMasterData();
    control->layer = layer.get();
    // Makes the layout entry of one text field; the counter's three fields differ only in their
    // names.
    const auto field = [](const char* name) {
      return std::string(R"({"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 40}, {"value": 40}],
                             "params": {"name": ")") +
             name + R"("}})";
    };
    const auto built = build(R"({"cls": "Sprite", "children": [{"cls": "Sprite", "params": {"name": "sprite"},
      "children": [)" + field("min") +
                             "," + field("sec") + "," + field("milliSec") + "]}]}");
    root = built->root();
    counter = make<TimeAttackUI>(root, control.get());
  }

  /// Game time passes in frames of 10 ms.
  void play(std::int32_t millis) {
    for (std::int32_t passed = 0; passed < millis; passed += 10) {
      // The clock moves before the event goes out, so the fields written in a frame show that
      // frame's time. A span that is no multiple of 10 is rounded up to a whole frame.
      EngineCore::now += 10;
      EnterFrameEvent frame(0.01);
      root->dispatchEvent(frame);
    }
  }
  std::string shown() const {
    const auto text = [&](const char* name) { return DisplayTreeUtil::get<ColorTextField>(*root, name)->text(); };
    return text("min") + ":" + text("sec") + "." + text("milliSec");
  }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  // Declared after the control, which it takes by reference when it is constructed.
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<Sprite> root;
  Ref<TimeAttackUI> counter;
};

TEST_F(TimeAttack, CountsTheGameClockAndLeavesOutTheSuspendedSpans) {
  EXPECT_EQ(counter->getElapsedTime(), 0);
  EXPECT_FALSE(root->visible());
  // The 5000 passed here does not enter the elapsed time, which begins at zero.
  counter->startTimeAttack(5000);
  EXPECT_TRUE(root->visible());
  play(83460);
  // The last field shows hundredths: 83460 ms are 1 minute, 23 seconds and 46 hundredths.
  EXPECT_EQ(shown(), "01:23.46");
  // A resume while it runs changes nothing.
  counter->resumeTimeAttack(100, 200);
  EXPECT_EQ(counter->getElapsedTime(), 83460);

  // Suspending hides the counter and stops the count; the 10 seconds played meanwhile are missing
  // from the total after it resumes.
  counter->startSuspend();
  EXPECT_FALSE(root->visible());
  play(10000);
  counter->finishSuspend();
  EXPECT_TRUE(root->visible());
  EXPECT_EQ(counter->getElapsedTime(), 83460);
  play(1000);
  EXPECT_EQ(counter->getElapsedTime(), 84460);

  // No final time yet: the count goes on.
  counter->finishTimeAttack(0);
  play(100);
  EXPECT_EQ(counter->getElapsedTime(), 84560);
  // A final time other than 0 replaces the counted one and stops the clock. Its odd millisecond is
  // cut off in the hundredths shown.
  counter->finishTimeAttack(90001);
  play(5000);
  EXPECT_EQ(counter->getElapsedTime(), 90001);
  EXPECT_EQ(shown(), "01:30.00");
}

TEST_F(TimeAttack, AResumeStartsFromTheServersStartTime) {
  // The elapsed time is the second value less the first, 61000 - 1000 = 60000 ms, and from there
  // the game clock carries on.
  counter->resumeTimeAttack(1000, 61000);
  EXPECT_EQ(shown(), "01:00.00");
  play(500);
  EXPECT_EQ(counter->getElapsedTime(), 60500);
  // A finish without a start hides nothing and counts nothing.
  const auto idle = make<TimeAttackUI>(build(R"({"cls": "Sprite", "children": [
      {"cls": "Sprite", "params": {"name": "sprite"}},
      {"cls": "sorv.text.ColorTextField", "params": {"name": "min"}},
      {"cls": "sorv.text.ColorTextField", "params": {"name": "sec"}},
      {"cls": "sorv.text.ColorTextField", "params": {"name": "milliSec"}}]})")
                                           ->root(),
                                       control.get());
  // Called in the reverse of the usual order and with no start before them, so neither call has a
  // running count to act on.
  idle->finishSuspend();
  idle->startSuspend();
  EXPECT_EQ(idle->getElapsedTime(), 0);
}

}  // namespace
}  // namespace vyx
