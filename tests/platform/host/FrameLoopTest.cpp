#include <csignal>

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
