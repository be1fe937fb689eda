/*
 * Plays three small animations on a one-bone skeleton and checks which notices come out and where
 * the bone lands. A step updates the state by the given seconds, applies it, recomputes the world
 * transform and only then delivers the notices, whose callbacks append to one shared string.
 * Letters stand for events and a point for a completed pass, so "bc.a" shows the order across a
 * loop.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/skeleton/Skeleton.h"
#include "support/base/LogCapture.h"
#include "support/platform/skeleton/Skeletons.h"

namespace vyx {
namespace {

class AnimationStateTest : public testing::Test, public Object {
protected:
  Ref<TrackEntry> heard(const Ref<TrackEntry>& entry) {
    entry->onEvent = bind([this](const SkeletonEvent& event) { notices += *event.text; });
    entry->onComplete = bind([this] { notices += "."; });
    return entry;
  }

  /// The notices of the step.
  std::string advance(double seconds) {
    state.update(seconds);
    state.apply(skeleton);
    skeleton.updateWorldTransform();
    state.deliverNotices();
    return std::exchange(notices, {});
  }

  Point place() const { return skeleton.bones[0].worldPosition(); }

  Ref<SkeletonData> data = skeletonOf(R"({"bones": [{"name": "b"}], "events": [{"name": "e"}], "animations": {
      "right": {"bones": {"b": {"translate": [[0, 0, 0], [1, 100, 0]]}}, "events": [[0, "e", "a"], [0.5, "e", "b"], [1, "e", "c"]]},
      "down": {"bones": {"b": {"translate": [[0, 0, 40], [2, 0, 40]]}}, "events": [[0, "e", "d"]]},
      "grow": {"bones": {"b": {"scale": [[0, 1, 1], [1, 3, 3]]}}}}})");
  Ref<AnimationStateData> mixes = make<AnimationStateData>(data);
  Skeleton skeleton{data};
  AnimationState state{mixes};
  std::string notices;
};

TEST_F(AnimationStateTest, ReportsEachEventAndPassOnceHoweverLongTheStep) {
  heard(state.setAnimation(0, "right", true));
  EXPECT_EQ(advance(0), "a");
  EXPECT_EQ(advance(0), "");
  EXPECT_EQ(advance(1), "bc.a");
  state.timeScale = 10;
  // Ten times 0.225 is 2.25 seconds, from 1 to 3.25: two passes end on the way and the bone stops
  // a quarter into the next.
  EXPECT_EQ(advance(0.225), "bc.abc.a");
  EXPECT_THAT(place(), IsAt(25, 0));

  heard(state.setAnimation(0, "right", false));
  EXPECT_EQ(advance(5), "abc.");
  EXPECT_THAT(place(), IsAt(100, 0));
  EXPECT_EQ(advance(5), "");
  EXPECT_FALSE(state.update(1));
}

TEST_F(AnimationStateTest, QueuedEntriesTakeOverAtTheEndOfAPassOrAfterTheirDelay) {
  heard(state.setAnimation(0, "right", true));
  advance(1.25);
  heard(state.addAnimation(0, "down", false));
  heard(state.addAnimation(0, "right", false, 0.5));
  state.addAnimation(0, "grow", false);
  EXPECT_EQ(advance(0.5), "b");
  // The loop, 1.75 in, runs to 2 before "down" starts; the remaining 0.25 seconds already belong
  // to "down".
  EXPECT_EQ(advance(0.5), "c.d");
  EXPECT_THAT(place(), IsAt(0, 40));
  // "down" is cut short, and "right" leaves its last pose although it lies wholly within the step.
  EXPECT_EQ(advance(1.75), "abc.");
  EXPECT_THAT(place(), IsAt(100, 0));
  EXPECT_NEAR(skeleton.bones[0].world.a, 2, 1e-3);
}

TEST_F(AnimationStateTest, AReplacedEntryFallsSilentEvenWithinItsOwnStep) {
  const LogCapture log;
  // The first event swaps the entry, so b, c and the completion of the same step stay unheard. The
  // queued "grow" goes too, or a second point would follow "d.".
  heard(state.setAnimation(0, "right", true))->onEvent = bind([this] { heard(state.setAnimation(0, "down", false)); });
  heard(state.addAnimation(0, "grow", false, 9));
  EXPECT_EQ(advance(3), "");
  EXPECT_EQ(state.setAnimation(0, "unknown", false), nullptr);
  EXPECT_TRUE(log.has("no animation unknown"));
  EXPECT_EQ(advance(20), "d.");
}

TEST_F(AnimationStateTest, MixesOverTheSetTimeAndLayersTracks) {
  mixes->setMix("right", "down", 0.5);
  state.setAnimation(0, "right", false);
  advance(0.25);
  state.setAnimation(0, "down", false);
  state.setAnimation(3, "grow", false);
  advance(0.25);
  // Both entries run on while they mix: halfway through the 0.5 seconds, (50, 0) and (0, 40)
  // average to (25, 20).
  EXPECT_THAT(place(), IsAt(25, 20));
  EXPECT_NEAR(skeleton.bones[0].world.a, 1.5, 1e-3);
  advance(0.25);
  EXPECT_THAT(place(), IsAt(0, 40));
}

}  // namespace
}  // namespace vyx
