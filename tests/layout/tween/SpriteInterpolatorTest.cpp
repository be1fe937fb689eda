/*
 * Morphs between two built layouts and follows the change through a string of events and the
 * positions of named elements. The old layout's elements leave first, then the change is reported
 * and the new layout's elements come in.
 */
#include "layout/tween/SpriteInterpolator.h"

#include "support/layout/LayoutFixture.h"

namespace vyx {
namespace {

struct SpriteInterpolatorTest : LayoutFixture {
  // Adds the letter when the layouts change and a dot when the morph is over, so "a.b" means that
  // the second morph has changed but not settled.
  void morphTo(const Ref<BuiltLayout>& layout, char letter) {
    interpolator.changeToNextSpriteDirectly(layout, 1, bind([this, letter] { events += letter; }),
                                            bind([this] { events += '.'; }));
  }

  SpriteInterpolator interpolator;
  std::string events;
  Ref<BuiltLayout> first = build(R"({"cls": "Sprite", "children": [
    {"cls": "Sprite", "params": {"name": "glides", "x": 100, "alpha": 0.5, "followPosition": true}},
    {"cls": "Sprite", "params": {"name": "reverses", "followPosition": true}, "tweenData": {"time": 0.4, "fromDelta": {"y": 80}}},
    {"cls": "Sprite", "params": {"name": "movesOut", "followPosition": true},
     "tweenData": [{"time": 0.2, "fromDelta": {"x": 9}}, {"twname": "moveOut", "std": "FADE_OUT"}]}]})");
  Ref<BuiltLayout> second = build(R"({"cls": "Sprite", "children": [
    {"cls": "Sprite", "params": {"name": "glides", "x": 160}},
    {"cls": "Quad", "constructorParams": [{"value": 10}, {"value": 10}], "params": {"name": "appears", "width": 300},
     "tweenData": [{"time": 0.5, "from": {"alpha": 0}}, {"std": "FLOAT"}, {"twname": "show", "std": "JUMP"}]}]})");
};

TEST_F(SpriteInterpolatorTest, LeaversPlayBeforeTheChangeAndTheRestAfterIt) {
  morphTo(first, 'a');
  EXPECT_EQ(events, "a");
  EXPECT_EQ(first->get("reverses")->y(), 80);
  advanceTweens(0.4);
  EXPECT_EQ(events, "a.");

  morphTo(second, 'b');
  advanceTweens(0.2);
  EXPECT_EQ(events, "a.");
  // Its entry plays backwards over 0.4 s, so halfway it is at 40 of 80. The other leaver has a
  // "moveOut" entry, which is played instead, so its x stays at 0.
  EXPECT_EQ(first->get("reverses")->y(), 40);
  EXPECT_EQ(first->get("movesOut")->alpha(), 0);
  EXPECT_EQ(first->get("movesOut")->x(), 0);
  advanceTweens(0.2);
  EXPECT_EQ(events, "a.b");
  // The new element takes over x and alpha from its namesake and glides on from there to 160.
  EXPECT_EQ(second->get("glides")->x(), 100);
  EXPECT_EQ(second->get("glides")->alpha(), 0.5);
  EXPECT_EQ(second->get("appears")->alpha(), 0);
  advanceTweens(1);
  EXPECT_EQ(events, "a.b.");
  EXPECT_EQ(second->get("glides")->x(), 160);
  // At y 0, neither FLOAT nor the "show" jump has left the quad displaced.
  EXPECT_EQ(second->get("appears")->bounds(), Rect(0, 0, 300, 10));

  second->get("glides")->setX(0);
  // Morphing to the layout already shown reports both events at once and puts its elements back in
  // place.
  morphTo(second, 'c');
  EXPECT_EQ(events, "a.b.c.");
  EXPECT_EQ(second->get("glides")->x(), 160);
}

TEST_F(SpriteInterpolatorTest, AHurriedMorphKeepsTheChangesInOrder) {
  morphTo(first, 'a');
  advanceTweens(1);
  morphTo(second, 'b');
  advanceTweens(0.1);
  morphTo(first, 'c');
  advanceTweens(2);
  // Only the order of the changes matters here, not when each morph settles.
  std::erase(events, '.');
  EXPECT_EQ(events, "abc");
  EXPECT_EQ(first->get("reverses")->y(), 0);
  EXPECT_EQ(first->get("movesOut")->alpha(), 1);
}

}  // namespace
}  // namespace vyx
