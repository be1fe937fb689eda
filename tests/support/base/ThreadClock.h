#pragma once

#include <ctime>

namespace vyx {

/// The CPU time that the calling thread has used so far, in milliseconds: a benchmark's own work, whatever else the
/// machine does.
inline double threadCpuMillis() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace vyx
