/*
 * Drives a quiz phase and the battle screen's layer against a fake control, moving time by hand.
 * The first group prepares an outcome and counts the restore requests sent as the clock and the
 * phase juggler advance. The next follows a registered font until the global juggler releases it.
 * The last swaps built layouts and watches the input lock, the container and the swap callback
 * together.
 */
#include <gtest/gtest.h>

#include "platform/display/animation/Juggler.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "sorv/text/PartialBitmapFont.h"
#include "support/layout/LayoutFixture.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

class Control : public FakeQuestControl {
public:
  Phase* current = nullptr;
  bool byEnemy = false;
  // Only ever goes up here, so it counts lock calls, not locks still held.
  int locks = 0;

  Phase* getCurrentPhase() const override { return current; }
  bool isSkillByEnemy() const override { return byEnemy; }
  void lockInputForPhase() override { ++locks; }
};

// Makes inherited members public, so a test can run single steps of the outcome without playing a
// whole quiz.
class Quiz : public CollaboQuizPhase {
public:
  using CollaboQuizPhase::CollaboQuizPhase;
  using CollaboQuizPhase::getResultRaminingTime;
  using CollaboQuizPhase::prepareResult;
  using CollaboQuizPhase::sharedBitmapFont;
  using CollaboQuizPhase::showJudge;
};

class CollaboQuizPhaseTest : public testing::Test {
protected:
  void SetUp() override {
    control.layer = layer.get();
    control.current = quiz.get();
    def->successDelayTime = 2000;
    def->failureDelayTime = 3000;
    def->timeoverDelayTime = 1500;
    // Milliseconds. Starting away from zero makes a time counted from 0 stand out: it shows up as
    // 10 seconds in the past.
    EngineCore::now = 10000;
    // The arguments go by position and type: the first is read back as the owner flag, the fourth
    // as the delay time.
    quiz->start({true, def, make<SkillDef>(), std::int32_t{120}, std::any{}});
  }
  // The clock is static and would otherwise carry over into later tests.
  void TearDown() override { EngineCore::now = 0; }

  void advance(double seconds) {
    // The clock moves before the juggler, so a callback run by the juggler already reads the new
    // time. Fractions of a millisecond are cut off.
    EngineCore::now += static_cast<std::uint32_t>(seconds * 1000);
    control.phaseJuggler->advanceTime(seconds);
  }
  // Counts over everything sent since the fixture was made, so a later check includes earlier
  // requests.
  int restores() const {
    int count = 0;
    for (const auto& sent : control.sent)
      count += sent.packet->type == VyxPacketConstants::QUEST_C_REQUEST_RESTORE_PHASE ? 1 : 0;
    return count;
  }

  // Declared before the layer and the quiz because both are constructed with a reference to it;
  // members are built in this order and destroyed in reverse.
  Control control;
  Ref<QuestUILayer> layer = make<QuestUILayer>(control);
  Ref<Quiz> quiz = make<Quiz>(control);
  Ref<CollaboQuizDef> def = make<CollaboQuizDef>();
};

TEST_F(CollaboQuizPhaseTest, StartTakesItsArgumentsAndAnUnsetResultMeasuresByTheTimeOverDelay) {
  EXPECT_TRUE(quiz->isQuizOwner());
  EXPECT_EQ(quiz->getDelayTime(), 120);
  EXPECT_EQ(quiz->getResult(), CollaboQuizPhase::RESULT_UNSET);
  // Nothing prepared yet: the time-over delay, counted from the last outcome (none, so from 0).
  EXPECT_DOUBLE_EQ(quiz->getResultRaminingTime(), 1.5 - 10);

  // Arguments of the wrong shape are read as absent.
  quiz->start({std::string("yes"), 3});
  EXPECT_FALSE(quiz->isQuizOwner());
  // Zero delay minus the 10 seconds on the clock.
  EXPECT_DOUBLE_EQ(quiz->getResultRaminingTime(), -10) << "no definition: no delay";
}

TEST_F(CollaboQuizPhaseTest, AFailedPlayersQuizAsksForTheNormalTurnOnceItsOutcomeHasShown) {
  quiz->prepareResult(CollaboQuizPhase::RESULT_FAILURE);
  EXPECT_EQ(control.locks, 1);
  quiz->showJudge(false, 1);
  // The failure delay is 3000 ms from 10000, so the request is due at 13000. The steps reach 11000
  // with 2 seconds left, 12900 with nothing sent, then 13000 with one request. Five further
  // seconds show that it isn't repeated.
  advance(1);
  EXPECT_NEAR(quiz->getResultRaminingTime(), 2, 1e-9);
  advance(1.9);
  EXPECT_EQ(restores(), 0);
  advance(0.1);
  EXPECT_EQ(restores(), 1);
  advance(5);
  EXPECT_EQ(restores(), 1);
}

TEST_F(CollaboQuizPhaseTest, APhaseChangeBeforeTheDelaySendsTheRequestAtOnce) {
  quiz->prepareResult(CollaboQuizPhase::RESULT_TIMEOVER);
  advance(0.5);
  EXPECT_EQ(restores(), 0);
  // Only 0.5 of the 1.5 seconds have passed; purging completes the pending wait instead of
  // dropping it.
  control.phaseJuggler->purgeWithComplete();
  EXPECT_EQ(restores(), 1);
}

TEST_F(CollaboQuizPhaseTest, SuccessesAndEveryOutcomeOfAnEnemysSkillSendNothing) {
  struct Case {
    bool byEnemy;
    std::int32_t result;
  };
  for (const auto& [byEnemy, result] :
       {Case{false, CollaboQuizPhase::RESULT_SUCCESS}, Case{true, CollaboQuizPhase::RESULT_FAILURE},
        Case{true, CollaboQuizPhase::RESULT_TIMEOVER}, Case{true, CollaboQuizPhase::RESULT_SUCCESS}}) {
    // Set before the phase is started again, so the whole run sees the same side as the skill's
    // user.
    control.byEnemy = byEnemy;
    quiz->start({false, def, make<SkillDef>(), std::int32_t{0}});
    quiz->prepareResult(result);
    // Longer than the longest delay, 3 seconds; the purge after it would also bring out a request
    // still waiting.
    advance(10);
    control.phaseJuggler->purgeWithComplete();
    EXPECT_EQ(restores(), 0) << byEnemy << " " << result;
  }
  // One quiz object and one counter serve all four cases, hence four locks in total.
  EXPECT_EQ(control.locks, 4) << "every outcome locks the phase's input";
}

// Fonts need the window.
struct QuizFontTest : LayoutFixture {
  QuizFontTest() { control.layer = layer.get(); }

  Control control;
  Ref<QuestUILayer> layer = make<QuestUILayer>(control);
  Ref<CollaboQuizDef> def = make<CollaboQuizDef>();
};

TEST_F(QuizFontTest, TheQuizsFontIsReleasedAfterItsBannersEvenWhenThePhaseIsGoneBefore) {
  struct Case {
    std::int32_t result;
    // Seconds on the global juggler from finishing the phase until the font's name is no longer
    // registered.
    double releasedAfter;
    bool disposed;
  };
  for (const auto& [result, releasedAfter, disposed] :
       {Case{CollaboQuizPhase::RESULT_SUCCESS, 2.5, false}, Case{CollaboQuizPhase::RESULT_FAILURE, 1, false},
        Case{CollaboQuizPhase::RESULT_SUCCESS, 2.5, true}, Case{CollaboQuizPhase::RESULT_TIMEOVER, 1, true}}) {
    const Ref<Quiz> phase = make<Quiz>(control);
    phase->start({true, def, make<SkillDef>(), std::int32_t{0}});
    const auto font = PartialBitmapFont::createFont("mplus", 20, false, false, 0, 0, 3.5, "quiz");
    PartialBitmapFont::registerBitmapFont(font, "quiz-font");
    // The phase holds the font while the registry knows it by name, so the test can look it up
    // without asking the phase.
    phase->sharedBitmapFont = font;
    phase->prepareResult(result);
    phase->finish();
    // The two steps bracket the release: with 2.5 the font must be there at 2.4 and gone at 2.6.
    Juggler::global().advanceTime(releasedAfter - 0.1);
    EXPECT_TRUE(PartialBitmapFont::find("quiz-font")) << result << ": the outcome's banners still show it";
    // Disposing falls between the two checks, so the release has to come from the global juggler
    // without a living phase.
    if (disposed) phase->dispose();
    Juggler::global().advanceTime(0.2);
    EXPECT_FALSE(PartialBitmapFont::find("quiz-font")) << result << " " << disposed;
    if (!disposed) {
      EXPECT_FALSE(phase->sharedBitmapFont);
    }
  }
}

class LockCount : public FakeQuestControl {
public:
  // A balance: zero means input is free, above one means locks piled up, below zero means one was
  // released twice.
  int locks = 0;

  void lockInputForPhase() override { ++locks; }
  void unlockInputForPhase() override { --locks; }
};

// The quizzes show their layouts through the battle screen's phase-layout change.
struct PhaseSpriteTest : LayoutFixture {
  PhaseSpriteTest() { control.layer = layer.get(); }

  void show(const Ref<BuiltLayout>& layout) {
    // The callback records each root that is swapped in, so the last entry is the layout shown
    // most recently.
    layer->changePhaseSprite(layout, bind([this](const Ref<DisplayObject>& root) { shown.push_back(root.get()); }));
  }
  std::vector<DisplayObject*> container() const {
    std::vector<DisplayObject*> roots;
    for (const Ref<DisplayObject>& child : layer->getPhaseContainer()->children()) roots.push_back(child.get());
    return roots;
  }

  LockCount control;
  Ref<QuestUILayer> layer = make<QuestUILayer>(control);
  std::vector<DisplayObject*> shown;
  // The card shares its name with the one in the second layout and can hand over its position. The
  // leaves have no counterpart there, so their 0.2 second tween has to play before the swap.
  Ref<BuiltLayout> first = build(R"({"cls": "Sprite", "children": [
    {"cls": "Sprite", "params": {"name": "card", "x": 100, "followPosition": true}},
    {"cls": "Sprite", "params": {"name": "leaves", "followPosition": true}, "tweenData": {"time": 0.2, "fromDelta": {"y": 50}}}]})");
  Ref<BuiltLayout> second = build(R"({"cls": "Sprite", "children": [
    {"cls": "Sprite", "params": {"name": "card", "x": 300, "followPosition": true}}]})");
};

TEST_F(PhaseSpriteTest, TheNextLayoutGlidesInWhileThePhasesInputStaysLockedUntilTheSwap) {
  show(first);
  EXPECT_EQ(shown, std::vector<DisplayObject*>{first->object.get()}) << "the first layout swaps at once";
  EXPECT_EQ(control.locks, 0);
  advanceTweens(1);

  // Moved off its built position of 100, so that 140 in the next layout can only come from where
  // the card stood.
  first->get("card")->setX(140);
  show(second);
  EXPECT_EQ(control.locks, 1);
  EXPECT_EQ(container(), std::vector<DisplayObject*>{first->object.get()}) << "a leaver plays first";
  // Exactly the leaves' tween time: the swap and the unlock come together at its end.
  advanceTweens(0.2);
  EXPECT_EQ(control.locks, 0);
  EXPECT_EQ(container(), std::vector<DisplayObject*>{second->object.get()});
  EXPECT_EQ(shown.back(), second->object.get());
  EXPECT_EQ(second->get("card")->x(), 140) << "the card starts where the last one was";
  advanceTweens(0.3);
  EXPECT_EQ(second->get("card")->x(), 300);

  // Shown again, a layout comes back as built.
  second->get("card")->setX(0);
  // The second layout has nothing that must leave, so this swap is immediate. The card starts at
  // the 0 just set and glides to its built 100, not to the 140 it was moved to earlier.
  show(first);
  EXPECT_EQ(first->get("card")->x(), 0);
  advanceTweens(0.3);
  EXPECT_EQ(first->get("card")->x(), 100);
  EXPECT_EQ(first->get("leaves")->y(), 0);
}

TEST_F(PhaseSpriteTest, OverlappingChangesHoldOneLockAndAPhaseChangeBetweenThemDropsIt) {
  show(first);
  show(second);
  // Arrives while the second layout still waits for the leaves. The balance must end at 0: 1 would
  // be a lock left behind, -1 one released twice.
  show(first);
  EXPECT_EQ(control.locks, 0) << "the change that came first released no lock of the next";
  EXPECT_EQ(container(), std::vector<DisplayObject*>{first->object.get()});

  show(second);
  // A phase change in the middle: the scene releases every lock, and the next phase takes its own.
  control.locks = 0;
  // Tells the layer that its lock is already gone; releasing it again later would take the balance
  // to -1.
  layer->forgetPhaseSpriteLock();
  show(first);
  EXPECT_EQ(control.locks, 0);
  // Well past the 0.2 second leave, so the replaced change would have shown its layout by now if
  // it were still pending.
  advanceTweens(1);
  EXPECT_EQ(control.locks, 0);
  EXPECT_EQ(container(), std::vector<DisplayObject*>{first->object.get()});
  EXPECT_EQ(shown.back(), first->object.get());
}

}  // namespace
}  // namespace vyx
