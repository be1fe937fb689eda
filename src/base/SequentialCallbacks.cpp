#include "base/SequentialCallbacks.h"

#include <deque>

#include "base/Clock.h"

namespace vyx {
namespace {

struct Queue : std::deque<Action> {};

}  // namespace

void SequentialCallbacks::add(Action callback) {
  runLong<Queue>().push_back(std::move(callback));
}

bool SequentialCallbacks::empty() {
  return runLong<Queue>().empty();
}

void SequentialCallbacks::runUntil(std::int64_t deadline) {
  for (auto& queue = runLong<Queue>(); !queue.empty();) {
    const Action callback = std::move(queue.front());
    queue.pop_front();
    callback();
    if (Clock::millis() >= deadline) break;
  }
}

void SequentialCallbacks::runAll() {
  runUntil(INT64_MAX);
}

}  // namespace vyx
