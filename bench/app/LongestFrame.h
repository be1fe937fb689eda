#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>

#include "base/Callback.h"
#include "engine/SceneCaches.h"
#include "platform/host/FrameLoop.h"
#include "support/base/ThreadClock.h"

namespace vyx {

/// The most CPU that the frame's thread spent between two frames' listeners, and the most time: on the stepped clock
/// a frame also waits for the spare threads' work to end, which a paced frame does not.
struct LongestFrame {
  using Clock = std::chrono::steady_clock;

  double cpu = 0;
  double wall = 0;
  double lastCpu = threadCpuMillis();
  Clock::time_point last = Clock::now();

  void tick() {
    const double nowCpu = threadCpuMillis();
    const Clock::time_point now = Clock::now();
    cpu = std::max(cpu, nowCpu - lastCpu);
    wall = std::max(wall, std::chrono::duration<double, std::milli>(now - last).count());
    lastCpu = nowCpu;
    last = now;
  }
};

/// Opens a screen once an iteration, with the scene caches let go first as they are after a battle, and counts the
/// frames of an opening, the frame thread's CPU for it and its longest frame. `leave` goes back to where `open` began.
/// The stepped clock runs through the transitions, so what is measured is the work of the frames.
inline void measureOpenings(benchmark::State& state, const std::function<void()>& open,
                            const std::function<void()>& leave) {
  using Clock = std::chrono::steady_clock;
  std::int64_t frames = 0;
  double cpu = 0;
  double longestCpu = 0;
  double longestWall = 0;
  LongestFrame frame;
  const Action listener = bindStatic([&frame] { frame.tick(); });
  FrameLoop::addFrameListener(listener);
  for ([[maybe_unused]] const auto& iteration : state) {
    SceneCaches::release(true);
    const std::int64_t firstFrame = FrameLoop::frameCount();
    const double cpuStart = threadCpuMillis();
    const auto start = Clock::now();
    frame = {};
    open();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    cpu += threadCpuMillis() - cpuStart;
    frames += FrameLoop::frameCount() - firstFrame;
    longestCpu = std::max(longestCpu, frame.cpu);
    longestWall = std::max(longestWall, frame.wall);
    leave();
  }
  FrameLoop::removeFrameListener(listener);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["threadCpuMs"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["longestFrameCpuMs"] = longestCpu;
  state.counters["longestFrameMs"] = longestWall;
}

}  // namespace vyx
