#pragma once

#include <vector>

#include "base/Callback.h"

namespace vyx {

using ProgressCallback = Callback<void(double ratio)>;

/// Counts loading work and reports completions over tasks, 1 or more meaning done. A ratio below 1 is reported at
/// once, the final one through the sequential callbacks.
class TaskQueue : public Object {
public:
  /// The queue that runs each task at once and counts nothing.
  static Ref<TaskQueue> IMMEDIATE();

  /// Runs at once on a started queue. Each task is answered by one `taskDone`, from wherever its work ends.
  virtual void addTask(Action func);
  virtual void taskDone();
  /// `taskDone` as a callback that holds the queue, so that it counts also when whoever added the task is gone.
  Action doneCallback();

  /// Does nothing on a started queue.
  void startTask(ProgressCallback onProgress = {});
  void registerOnProgress(ProgressCallback onProgress);
  bool isStarted() const { return started; }
  bool isFinished() const { return started && numDone_ >= numRequested_; }
  void reset__deprecated();

protected:
  bool started = false;

private:
  double ratio() const;
  void report(double progress);
  void reportPosted();

  std::vector<Action> execQueue_;
  std::vector<ProgressCallback> callbacks_;
  int numRequested_ = 0;
  int numDone_ = 0;
};

}  // namespace vyx
