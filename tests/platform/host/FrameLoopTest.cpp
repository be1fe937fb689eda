#include <chrono>
#include <csignal>
#include <thread>

#include "base/Clock.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using FrameLoopTest = HostTest;

TEST_F(FrameLoopTest, RunsItsPhasesInOrderAndOutlivesTheirErrors) {
  std::string order;
  FrameLoop::addFrameListener(bind([] { throw Error("listener"); }));
  FrameLoop::addFrameListener(bind([&] { order += "frame "; }));
  FrameLoop::addPoller(bind([&] { order += "poll "; }));
  FrameLoop::post(bind([&] {
    FrameLoop::post(bind([&] { order += "later "; }));
    throw Error("completion");
  }));
  FrameLoop::post(bind([&] { order += "posted "; }));

  step();
  EXPECT_EQ(order, "poll posted frame ");
  EXPECT_THAT(takeErrors(), ElementsAre("completion", "listener"));
  step();
  EXPECT_EQ(order, "poll posted frame poll later frame ");
  EXPECT_THAT(takeErrors(), ElementsAre("listener"));
}

TEST_F(FrameLoopTest, ASteppedFrameWaitsForExpectedIoWithoutMovingTheClock) {
  int polls = 0;
  FrameLoop::addPoller(bind([&] {
    if (++polls < 3) FrameLoop::expectIo();
  }));
  step();
  EXPECT_EQ(polls, 3);
  step(FrameLoop::FRAME_RATE - 1);
  EXPECT_EQ(Clock::millis(), 1000);
}

// A slow machine takes the same frames as a fast one: a frame whose wait began earlier goes on while data moves,
// however long each pass takes, and ends soon once all that is left is held back.
TEST_F(FrameLoopTest, AWaitThatGoesOnTakesAllThatMovesHoweverSlowThePasses) {
  int moving = 0;
  int arrived = 0;
  int quietPasses = 0;
  FrameLoop::addPoller(bind([&] {
    // An answer that is held back all along.
    FrameLoop::expectIo();
    if (moving == 0) {
      ++quietPasses;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    FrameLoop::noteIoProgress();
    if (--moving == 0) ++arrived;
  }));
  step();
  moving = 5;
  quietPasses = 0;
  step();
  EXPECT_EQ(arrived, 1);
  EXPECT_LE(quietPasses, 3);
}

TEST_F(FrameLoopTest, ASignalEndsTheRunAfterTheFrame) {
  bool exited = false;
  FrameLoop::addExitListener(bind([&] { exited = true; }));
  FrameLoop::post(bind([] { std::raise(SIGTERM); }));
  FrameLoop::run();
  EXPECT_TRUE(exited);
  EXPECT_EQ(FrameLoop::frameCount(), 1);
}

}  // namespace
}  // namespace vyx
