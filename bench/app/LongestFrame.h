#pragma once

#include <algorithm>
#include <chrono>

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

}  // namespace vyx
