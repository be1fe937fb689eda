/*
 * Starts tweens from layout entries and from named templates on a small tree, moves time on by
 * hand and compares positions, callbacks and logged problems. Entries that share a name start
 * together across the subtree and answer with one callback. Since time passes only when a test
 * advances it, values halfway through a tween can be checked exactly. The last two tests turn to
 * how template variables are filled in and to a builder that plays unnamed entries.
 */
#include "layout/tween/TweenAnimator.h"

#include "layout/tween/TemplateTweenBuilder.h"
#include "layout/tween/TweenTemplate.h"
#include "platform/display/Quad.h"
#include "platform/display/assets/AssetManager.h"
#include "support/base/LogCapture.h"
#include "support/layout/LayoutFixture.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct TweenAnimatorTest : LayoutFixture {
  // The callback is given an element, and its name shows whose tween ended last.
  TweenCallback note() {
    return bind([this](DisplayObject& element) { reports.push_back(element.name()); });
  }

  LogCapture log;
  std::vector<std::string> reports;
  Ref<BuiltLayout> layout = build(R"({"cls": "Sprite", "params": {"name": "panel"}, "children": [
    {"cls": "Quad", "constructorParams": [{"value": 9}, {"value": 9}], "params": {"name": "a", "y": 100, "alpha": 0.6},
     "tweenData": [
       {"twname": "show", "time": 0.3, "delta": {"x": 30}},
       {"twname": "show", "std": "VIBRATION_VERTICAL", "delta": 10},
       {"twname": "back", "time": 1, "from": {"alpha": 0, "x": 40}, "fromDelta": {"y": 200}, "delta": {"x": 10, "nothing": 1},
        "properties": {"x": 999, "rgb": "0xffe5b2ff"}},
       {"twname": "timeless"}, {"twname": "lost", "std": "NO_SUCH"}]},
    {"cls": "Sprite", "params": {"name": "b"}, "children": [{"cls": "Sprite", "params": {"name": "c"},
     "tweenData": [{"twname": "show", "time": 0.5, "delta": {"x": 50}}, {"time": 1, "from": {"y": 20}, "properties": {"y": 40}}]}]}]})");
  // Members are set up in the order they are declared, so these must stay below the layout they
  // read from.
  Ref<DisplayObject> panel = layout->object;
  Ref<Quad> a = layout->get<Quad>("a");
  Ref<DisplayObject> c = layout->get("c");
};

TEST_F(TweenAnimatorTest, OneCallbackComesWhenTheLastFiniteEntryOfTheSubtreeEnds) {
  EXPECT_TRUE(TweenAnimator::startItself(panel, "show", false, note()));
  advanceTweens(0.4);
  // The 0.3 s move of "a" is over, and this ends its endless vibration. No report is due yet,
  // because "c" runs until 0.5.
  TweenAnimator::finishTween(a);
  EXPECT_THAT(reports, IsEmpty());
  advanceTweens(0.1);
  EXPECT_THAT(reports, ElementsAre("c"));

  TweenAnimator::startItself(panel, "show", false, note());
  advanceTweens(0.5);
  // The report has come although "a" still vibrates: endless entries do not hold it back.
  // Finishing them afterwards must not report a second time.
  EXPECT_TRUE(TweenAnimator::isRunning(panel, "a"));
  EXPECT_FALSE(TweenAnimator::isRunning(panel, "b.c"));
  TweenAnimator::finishItself(panel);
  EXPECT_THAT(reports, ElementsAre("c", "c"));
}

TEST_F(TweenAnimatorTest, WhatStartsNothingNeverCallsBack) {
  // The panel has no tweens of its own, and with true as the third argument those of its children
  // are not started.
  EXPECT_FALSE(TweenAnimator::startItself(panel, "show", true, note()));
  EXPECT_FALSE(TweenAnimator::startItself(panel, "lost", false, note()));
  // Starting counts as a success here although the entry has no time. The problem is logged and
  // the callback still stays away.
  EXPECT_TRUE(TweenAnimator::startItself(panel, "timeless", false, note()));
  EXPECT_FALSE(TweenAnimator::startTween(a, "NO_SUCH", {}, note()));
  EXPECT_FALSE(TweenAnimator::start(panel, {"b.d"}, "JUMP", {}, note()));
  advanceTweens(10);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Missing std name:NO_SUCH"), HasSubstr("Missing tween param: time"),
                                        HasSubstr("[TweenAnimator] NO_SUCH not found"),
                                        HasSubstr("[TweenAnimator] sprite: b.d not found")));
}

TEST_F(TweenAnimatorTest, StartValuesAreSetAtOnceAndReturnUnlessTheyGetAnEnd) {
  TweenAnimator::startItself(a, "back");
  // No time has passed yet. x is the given 40, and y is 100 + 200 = 300.
  EXPECT_EQ(a->position(), Point(40, 300));
  EXPECT_EQ(a->alpha(), 0);
  advanceTweens(1);
  // The delta counts from the start value and wins over the 999 in the properties: 40 + 10 = 50. y
  // and alpha have no end value, so they return to what they were before.
  EXPECT_EQ(a->position(), Point(50, 100));
  EXPECT_EQ(a->alpha(), 0.6);
  // The first two of the eight hex digits are dropped, which leaves a plain RGB colour.
  EXPECT_EQ(a->color(), 0xE5B2FF);
}

TEST_F(TweenAnimatorTest, TheWaysOfEndingDiffer) {
  struct Case {
    std::function<void()> end;
    double x;
    std::size_t calls;
  };
  // Each case ends a linear move to 100 at its middle. Finishing jumps to 100 and calls back,
  // stopping stays at 50 and calls back, cancelling stays at 50 in silence. Removal from the
  // parent acts like finishing and stands last, since it takes the panel away.
  const std::vector<Case> cases{
      {[&] { TweenAnimator::finishTween(c); }, 100, 1},
      {[&] { TweenAnimator::stopTween(c); }, 50, 1},
      {[&] { TweenAnimator::cancelTween(c); }, 50, 0},
      {[&] { TweenAnimator::cancel(panel); }, 50, 0},
      {[&] { TweenAnimator::finish(panel, {"b.c"}); }, 100, 1},
      {[&] { EngineCore::tweenJuggler().purgeWithComplete(); }, 100, 1},
      {[&] { panel->removeFromParent(); }, 100, 1},
  };
  for (const auto& [end, x, calls] : cases) {
    c->setX(0);
    reports.clear();
    TweenAnimator::startTween(c, "MOVE_POS_LINEAR", {{"deltaX", 100}, {"deltaY", 0}, {"time", 1}}, note());
    advanceTweens(0.5);
    end();
    EXPECT_FALSE(TweenAnimator::isRunning(c));
    // More time passes to show that an ended tween neither moves on nor calls back later.
    advanceTweens(1);
    EXPECT_EQ(c->x(), x);
    EXPECT_EQ(reports.size(), calls);
  }
}

TEST_F(TweenAnimatorTest, EndlessTemplatesMoveInStepAndSurviveAnExceptingFinish) {
  const auto b = layout->get("b");
  TweenAnimator::startTween(a, "FLOAT");
  advanceTweens(0.5);
  TweenAnimator::startTween(c, "FLOAT");
  TweenAnimator::startTween(b, "FLOAT", {{"noSync", true}});
  TweenAnimator::startTween(c, "MOVE_X", {{"delta", 7}}, note());
  // Finishes all tweens of "c" but the named one, so MOVE_X jumps to 7 while the floating goes on.
  TweenAnimator::finishTween(c, {"FLOAT"});
  advanceTweens(0.2);
  EXPECT_EQ(c->x(), 7);
  EXPECT_THAT(reports, ElementsAre("c"));
  // "a" rests at y 100 and "c" at 0. Although "c" started 0.5 s later, both float in the same
  // phase, so they differ by just that 100. "b" opted out and runs from its own start.
  EXPECT_NEAR(c->y(), a->y() - 100, 1e-9);
  EXPECT_LT(c->y(), b->y());
}

TEST_F(TweenAnimatorTest, ACallbackMayStartTweensAndTakeTheLayoutAway) {
  const Action again = bind([this] {
    TweenAnimator::start(panel, {"a", "b.c"}, "SHOW_HIDE_RIGHT", {{"delta", 5}}, note());
    // Taking the panel away finishes the tweens started a line above, so their single report comes
    // from inside this callback and nothing is left running.
    panel->removeFromParent(true);
  });
  TweenAnimator::startItself(panel, "show", false, again);
  advanceTweens(1);
  EXPECT_THAT(reports, ElementsAre("c"));
  EXPECT_TRUE(EngineCore::tweenJuggler().isEmpty());
}

TEST_F(TweenAnimatorTest, ShakesEndWhereTheyBeganEvenWhenInterrupted) {
  TweenAnimator::shake(panel, 20, 4, 4, 0.05);
  advanceTweens(0.06);
  EXPECT_NE(panel->position(), Point());
  // Starts while the panel is displaced. It must still end at the origin, not at the point where
  // the first shake was cut off.
  TweenAnimator::shakeRandom(panel, 3, 20, 20, 15, 10, 0.05);
  advanceTweens(0.15);
  EXPECT_EQ(panel->position(), Point());
}

TEST_F(TweenAnimatorTest, AScriptsTextsCountAsNumbersAndASkippedSlipEndsOpen) {
  TweenAnimator::startTween(c, "SWEEP_LEFT", {{"delta", "40"}});
  TweenAnimator::startTween(c, "SWEEP_DOWN", {{"delta", "7"}});
  TweenAnimator::startTween(c, "SHOW_SLIP");
  TweenAnimator::finishTween(c);
  // The deltas were given as text and are used as numbers. All three tweens run on "c" together,
  // and each must reach its own end.
  EXPECT_EQ(c->position(), Point(-40, 7));
  EXPECT_EQ(c->scaleY(), 1);
}

TEST_F(TweenAnimatorTest, EveryShippedTemplatePlaysAndTheFiniteOnesCallBackOnce) {
  const Json::Array templates = AssetManager::global().getObject("tween_template")["template"].items();
  // Adding or removing a template means changing this number, and an endless one also the list
  // below.
  ASSERT_EQ(templates.size(), 57);
  std::vector<std::string> endless;
  for (const Json& item : templates) {
    reports.clear();
    ASSERT_TRUE(TweenAnimator::startTween(a, item["name"].text(), {{"time", 0.5}}, note()));
    // Five seconds in small steps are ample for tweens of 0.5 s. A template that has not reported
    // exactly once by then counts as endless.
    for (int tenth = 0; tenth < 50; ++tenth) advanceTweens(0.1);
    if (reports.size() != 1) endless.push_back(item["name"].text());
    // Cancelling is silent, so an endless template cannot report into the next round.
    TweenAnimator::cancelTween(a);
  }
  EXPECT_THAT(endless,
              ElementsAre("FEADE_ALPHA_REPEAT_AND_REVERS", "FLOAT", "SPIN", "VIBRATION_HORIZON", "VIBRATION_VERTICAL"));
  EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(TweenAnimatorTest, VariablesAndColoursAreSubstituted) {
  const Json entry = Json::parse(R"({"time": "-t", "delta": {"x": "-d", "y": "-gone"}, "from": {"rgb": "0xzz"},
    "properties": {"transition": "d", "alpha": {"value": "a", "default_value": 0.5}, "x": {"value": 3}, "y": "d", "rgb": 3355443}})");
  const Json variables = Json::object({{"d", 40}, {"t", 2}, {"noSync", true}});
  // With d = 40, "-d" becomes -40 and "d" becomes 40. "-t" would be -2, but a time does not go
  // below 0. "gone" is unknown and gives 0 with a log line, while "a" falls back to its own
  // default of 0.5. The transition stays a text even though a variable has that name, and rgb is
  // turned into color.
  EXPECT_EQ(TweenTemplate::updateTweenData(entry, variables, "T"),
            Json::parse(R"({"time": 0, "delta": {"x": -40, "y": 0}, "from": {"color": 0}, "noSync": true,
              "properties": {"transition": "d", "alpha": 0.5, "x": 3, "y": 40, "color": 3355443}})"));
  EXPECT_TRUE(log.has("TweenTemplate T variable: y=gone not found-2. default value 0 assumed !"));
  // "show" has two entries on this element but is listed once.
  EXPECT_THAT(TweenAnimator::getTweenNameList(layout->dataOf(*a)), ElementsAre("show", "back", "timeless", "lost"));
  EXPECT_TRUE(TweenAnimator::hasNamedTween(R"({"twname": "show"})", "show"));
}

TEST_F(TweenAnimatorTest, TheTemplateBuilderPlaysUnnamedEntriesAndPutsTheElementsBack) {
  TemplateTweenBuilder builder;
  builder.start(*panel, *layout);
  // This builder runs on the global juggler, so the fixture's way of advancing tweens is not used
  // here.
  Juggler::global().advanceTime(0.5);
  // Only the unnamed entry of "c" plays: halfway from 20 to 40 is 30, and x stays at 0 because
  // "show" is left alone.
  EXPECT_EQ(c->position(), Point(0, 30));
  panel->removeFromParent();
  Juggler::global().advanceTime(0.5);
  // Removing the panel ends the play and restores the position from before the start, and later
  // time does not move it again.
  EXPECT_EQ(c->position(), Point());
}

}  // namespace
}  // namespace vyx
