#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/gestures/LongPressGesture.h"
#include "platform/display/gestures/SwipeGesture.h"
#include "platform/host/Input.h"
#include "support/platform/host/HostTest.h"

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

struct GestureTest : HostTest {
  GestureTest() {
    Display::start();
    target->addChild(make<Quad>(600, 600));
    Display::stage().addChild(target);
  }

  static void down(int id = 0) { Input::sendPointer({PointerInput::BEGAN, {300, 300}, id}); }
  static void move(double dx, double dy = 0) { Input::sendPointer({PointerInput::MOVED, {300 + dx, 300 + dy}}); }
  static void up(double dx = 0, double dy = 0) { Input::sendPointer({PointerInput::ENDED, {300 + dx, 300 + dy}}); }

  Ref<Sprite> target = make<Sprite>();
};

TEST_F(GestureTest, ALongPressNeedsOneRestingFinger) {
  Press press(*target);
  const auto afterASecond = [&] {
    stepMillis(1050);
    return std::exchange(press.log, {});
  };
  down();
  move(5);
  stepMillis(900);
  EXPECT_EQ(press.log, "b");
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
  stepMillis(900);
  down();
  stepMillis(900);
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
    up(dx * 1.1, dy);
  };
  stroke(-80, 10, 100);
  stroke(80, 0, 500);
  stroke(250, 0, 2000);
  stroke(100, 150, 50);
  stroke(10, 0, 0);
  Display::stage().addChild(make<Quad>(600, 600));
  stroke(250, 0, 50);
  EXPECT_THAT(swipes, testing::ElementsAre(-80, 250));
}

}  // namespace
}  // namespace vyx
