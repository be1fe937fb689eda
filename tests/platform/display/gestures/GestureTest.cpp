/*
 * Drives a long press and a swipe recogniser with made-up touches on a 600 by 600 quad and checks
 * which strokes they accept. The fixture's helpers place touches relative to (300, 300), so the
 * tests give only offsets, and stepping frames passes the time on which both gestures depend.
 * Outcomes gather in the order they come, as letters in a log or as recorded offsets.
 */
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/gestures/LongPressGesture.h"
#include "platform/display/gestures/SwipeGesture.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

/// Notes a begin as 'b' and each state by its initial.
struct Press : LongPressGesture {
  using LongPressGesture::LongPressGesture;

  void onTouchBegin() override {
    LongPressGesture::onTouchBegin();
    log += 'b';
  }
  void onStateChange(State state) override { log += "PRCEF"[static_cast<int>(state)]; }

  std::string log;
};

struct GestureTest : DisplayTest {
  GestureTest() {
    target->addChild(make<Quad>(600, 600));
    stage().addChild(target);
  }

  void down(int id = 0) { press({300, 300}, id); }
  void move(double dx, double dy = 0) { moveTo({300 + dx, 300 + dy}); }
  void up(double dx = 0, double dy = 0) { lift({300 + dx, 300 + dy}); }

  Ref<Sprite> target = make<Sprite>();
};

TEST_F(GestureTest, ALongPressNeedsOneRestingFinger) {
  Press gesture(*target);
  // Handing back the log also empties it, so the next expectation sees only newer letters.
  const auto afterASecond = [&] {
    stepMillis(1050);
    return std::exchange(gesture.log, {});
  };
  down();
  move(5);
  stepMillis(800);
  EXPECT_EQ(gesture.log, "b");
  EXPECT_EQ(afterASecond(), "bR");
  move(100);
  up(100);
  EXPECT_EQ(afterASecond(), "CE");

  down();
  up();
  EXPECT_EQ(afterASecond(), "bF");
  down();
  move(30);
  EXPECT_EQ(afterASecond(), "bF");
  down();
  down(1);
  EXPECT_EQ(afterASecond(), "bF");

  // The end of the first touch is lost; the second gets its full time.
  down();
  stepMillis(800);
  down();
  stepMillis(800);
  target->removeFromParent();
  EXPECT_EQ(afterASecond(), "bFbF");
}

TEST_F(GestureTest, ASwipeIsFarOrFastAndSidewaysAndNotThroughAnOverlay) {
  SwipeGesture swipe(*target);
  swipe.setMinOffset(200);
  swipe.setMinVelocity(0.5);
  std::vector<double> swipes;
  swipe.addEventListener(Gesture::RECOGNIZED, bind([&] { swipes.push_back(swipe.offsetX()); }));
  const auto stroke = [&](double dx, double dy, int millis) {
    down();
    stepMillis(millis);
    move(dx, dy);
    // The lift lies a tenth further on, yet -80 and not -88 is expected: recognition comes with
    // the move.
    up(dx * 1.1, dy);
  };
  // The first passes by speed (80 in 100 ms is 0.8), the second fails both limits (0.16), the
  // third passes by distance, the fourth is steeper than it is wide.
  stroke(-80, 10, 100);
  stroke(80, 0, 500);
  stroke(250, 0, 2000);
  stroke(100, 150, 50);
  stroke(10, 0, 0);
  stage().addChild(make<Quad>(600, 600));
  stroke(250, 0, 50);
  EXPECT_THAT(swipes, testing::ElementsAre(-80, 250));
}

}  // namespace
}  // namespace vyx
