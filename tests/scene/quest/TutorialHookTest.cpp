/*
 * Checks how tutorial paragraphs hold up a battle. Pooling a paragraph in TutorialProxy suspends
 * the layer; delegate then plays the paragraph of one type and delegateAll plays all that are
 * pooled, each acknowledged by a packet before the continuation runs. The tests drive time through
 * the scene juggler and read the acknowledgements from control->sent. A plain QuestProxy, or a
 * proxy after finish, lets everything go on at once.
 */
#include "protocol/VyxPacketConstants.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/TutorialProxy.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

class TutorialHook : public HostTest {
protected:
  TutorialHook() {
    useMasterData();
    control->layer = layer.get();
    control->proxy = proxy.get();
  }

  void pool(std::int32_t type) {
    auto paragraph = make<ProxyParagraphParam>();
    paragraph->type = type;
    proxy->pool(type, paragraph);
  }

  /// The hook ids acknowledged so far.
  std::vector<std::int32_t> acknowledged() const {
    std::vector<std::int32_t> types;
    for (const auto& sent : control->sent) {
      // The tests expect no other kind of packet, so a stray one fails here.
      EXPECT_EQ(sent.packet->type, VyxPacketConstants::QUEST_C_PROXY);
      types.push_back(sent.packet->payloadInt[0]);
    }
    return types;
  }

  /// The scene's clock, in steps of a frame; the battle screen must stay held throughout.
  void play(double seconds, bool held = true) {
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
      control->sceneJuggler->advanceTime(1.0 / 60);
      // The hold is checked only until the expected number of acknowledgements is out, since the
      // last one may release the screen.
      if (held && control->sent.size() < expected) {
        EXPECT_TRUE(layer->isSuspended()) << passed;
      }
    }
  }

  // Must stay declared before layer and proxy, whose initializers dereference it.
  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<TutorialProxy> proxy = make<TutorialProxy>(*control);
  // Set this before calling play: at 0 the check of the hold never runs.
  std::size_t expected = 0;
};

TEST_F(TutorialHook, OutsideATutorialEveryPointGoesOnAtOnce) {
  const auto plain = make<QuestProxy>(*control);
  int continued = 0;
  plain->pool(7, make<ProxyParagraphParam>());
  // False means that the continuation has already run; even the delay of 1.5 is skipped.
  EXPECT_FALSE(plain->delegate(7, bind([&] { ++continued; }), 1.5));
  plain->delegateAll(bind([&] { ++continued; }));
  EXPECT_EQ(continued, 2);
  EXPECT_FALSE(proxy->delegate(3, bind([&] { ++continued; })));
  EXPECT_EQ(continued, 3);
  EXPECT_TRUE(control->sent.empty());
  EXPECT_FALSE(layer->isSuspended());
}

TEST_F(TutorialHook, APooledParagraphHoldsTheBattleUntilItHasBeenPlayedAndAcknowledged) {
  pool(7);
  EXPECT_TRUE(layer->isSuspended());
  // Filled inside the continuation, so it proves that the acknowledgement went out first.
  std::vector<std::int32_t> seenWhenContinued;
  expected = 1;
  EXPECT_TRUE(proxy->delegate(7, bind([&] { seenWhenContinued = acknowledged(); }), 1));
  play(0.9);
  EXPECT_TRUE(seenWhenContinued.empty());
  play(0.3, false);
  EXPECT_EQ(seenWhenContinued, std::vector<std::int32_t>{7});
  EXPECT_FALSE(layer->isSuspended());
  // Played once: asking again goes on at once.
  EXPECT_FALSE(proxy->delegate(7));
}

TEST_F(TutorialHook, PointsAskedDuringAParagraphPlayTheLatestFirstAndTheBattleStaysHeld) {
  for (const std::int32_t type : {1, 2, 3, 4}) pool(type);
  expected = 3;
  std::vector<std::int32_t> continued;
  for (const std::int32_t type : {1, 2, 3})
    proxy->delegate(type, bind([&continued, type] { continued.push_back(type); }));
  play(0.5);
  // Type 1 starts at once; 2 and 3 are asked while it plays and wait, and the later one, 3, goes
  // first.
  EXPECT_EQ(acknowledged(), (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_EQ(continued, (std::vector<std::int32_t>{1, 3, 2}));
  // The fourth was never asked: it holds the battle still.
  EXPECT_TRUE(layer->isSuspended());
}

TEST_F(TutorialHook, PlayingEverythingTakesTheNewestFirstAndCallsBackOnce) {
  for (const std::int32_t type : {5, 6, 8}) pool(type);
  int called = 0;
  expected = 3;
  proxy->delegateAll(bind([&] {
    ++called;
    EXPECT_EQ(acknowledged(), (std::vector<std::int32_t>{8, 6, 5}));
  }));
  play(0.5);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(layer->isSuspended());
}

TEST_F(TutorialHook, NothingIsPlayedOnceTheBattleIsOverAndWhatWaitedOnItGoesOn) {
  // The first right answer is also the last blow: its lesson waits out its delay as the battle ends.
  pool(5);
  // Never asked for, so only finish can lift its hold on the layer.
  pool(7);
  int continued = 0;
  EXPECT_TRUE(proxy->delegate(5, bind([&] { ++continued; }), 1));
  play(0.5);
  // Half of the one-second delay has passed: the continuation must still run, but without a
  // paragraph or an acknowledgement.
  proxy->finish();
  play(1, false);
  EXPECT_EQ(continued, 1);
  // A paragraph that comes later neither holds the screen nor plays.
  pool(6);
  EXPECT_FALSE(proxy->delegate(6, bind([&] { ++continued; })));
  proxy->delegateAll(bind([&] { ++continued; }));
  play(0.5, false);
  // One from the interrupted delegate, one from the late delegate and one from delegateAll.
  EXPECT_EQ(continued, 3);
  EXPECT_TRUE(acknowledged().empty());
  EXPECT_FALSE(layer->isSuspended());
}

}  // namespace
}  // namespace vyx
