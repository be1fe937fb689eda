#include "base/TaskQueue.h"

#include <cmath>
#include <exception>

#include "base/SequentialCallbacks.h"

namespace vyx {
namespace {

/// Every listener hears the report, also after one before it has thrown: the one after may be what puts a screen up.
/// The first error then goes on.
void tellAll(const std::vector<ProgressCallback>& callbacks, double progress) {
  std::exception_ptr first;
  for (const ProgressCallback& callback : callbacks) {
    try {
      callback(progress);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

class ImmediateTaskQueue final : public TaskQueue {
public:
  void addTask(Action func) override {
    started = true;
    func();
  }
  void taskDone() override {}
};

}  // namespace

Ref<TaskQueue> TaskQueue::IMMEDIATE() {
  return &runLong<ImmediateTaskQueue>();
}

void TaskQueue::addTask(Action func) {
  ++numRequested_;
  if (started) return func();
  execQueue_.push_back(std::move(func));
}

void TaskQueue::taskDone() {
  ++numDone_;
  if (ratio() < 1) return report(ratio());
  SequentialCallbacks::add(bindStatic([queue = Ref(this)] { queue->reportPosted(); }));
}

Action TaskQueue::doneCallback() {
  return bindStatic([queue = Ref(this)] { queue->taskDone(); });
}

void TaskQueue::startTask(ProgressCallback onProgress) {
  if (std::exchange(started, true)) return;
  if (onProgress) callbacks_.push_back(std::move(onProgress));
  if (execQueue_.empty()) return report(1);
  for (const Action& task : std::exchange(execQueue_, {})) task();
}

void TaskQueue::registerOnProgress(ProgressCallback onProgress) {
  if (started && numRequested_ == 0) return onProgress(1);
  if (started) onProgress(ratio());
  callbacks_.push_back(std::move(onProgress));
}

void TaskQueue::reset__deprecated() {
  execQueue_.clear();
  callbacks_.clear();
  numRequested_ = numDone_ = 0;
  started = false;
}

double TaskQueue::ratio() const {
  return numRequested_ > 0 ? static_cast<double>(numDone_) / numRequested_ : INFINITY;
}

void TaskQueue::report(double progress) {
  tellAll(std::vector(callbacks_), progress);
}

void TaskQueue::reportPosted() {
  const double progress = ratio();
  if (progress < 1) return report(progress);
  // Taken first, so that a callback registered by one of these hears of the tasks that it adds.
  tellAll(std::exchange(callbacks_, {}), progress);
}

}  // namespace vyx
