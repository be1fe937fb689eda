/*
 * Keeps tasks in a map ordered by due time, then by rising id, so the earliest is always at the
 * front. Both public ways of running end in runUntil, which works from that front.
 */
#include "server/world/Scheduler.h"

#include <algorithm>

#include "base/Clock.h"
#include "server/Log.h"
#include "server/store/Database.h"

namespace vyx::server {

std::int64_t Scheduler::after(std::int64_t delayMillis, Task task) {
  const std::int64_t id = ++lastId_;
  tasks_.emplace(Key{Clock::millis() + std::max<std::int64_t>(delayMillis, 0), id}, std::move(task));
  return id;
}

void Scheduler::cancel(std::int64_t id) {
  // The map is sorted by time first, so finding an id takes a full scan; an unknown id removes
  // nothing.
  std::erase_if(tasks_, [id](const auto& entry) { return entry.first.id == id; });
}

std::int64_t Scheduler::nextDue() const {
  return tasks_.empty() ? -1 : tasks_.begin()->first.time;
}

void Scheduler::runDue() {
  runUntil(Clock::millis());
}

void Scheduler::runWithin(std::int64_t millis) {
  runUntil(Clock::millis() + millis);
}

void Scheduler::runUntil(std::int64_t time) {
  while (enabled && !tasks_.empty() && tasks_.begin()->first.time <= time) {
    // Taken out before it runs, so the task may schedule or cancel others freely, and one that
    // throws isn't run again.
    const Task task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    try {
      database_.transaction([&] {
        task();
        return 0;
      });
    } catch (const std::exception& error) {
      logProblem("a scheduled task failed: " + stackTrace(error));
    }
  }
}

}  // namespace vyx::server
