/*
 * Runs work on background threads and brings its outcome back to the frame loop. Each call puts a
 * job with a future into one shared list and hands the matching task to a thread queue; a poller
 * later takes ended jobs off the front and posts their callbacks. The list has no lock, so
 * queueing, settling and polling must stay on one thread.
 */
#include "platform/host/FileWorker.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "base/Clock.h"
#include "base/Logger.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

using Task = std::packaged_task<void()>;

class TaskThreads {
public:
  explicit TaskThreads(unsigned count) {
    // The threads are detached and use this object for good, so it must never be destroyed while
    // the process runs.
    for (unsigned i = 0; i < count; ++i) std::thread(&TaskThreads::serve, this).detach();
  }

  void push(Task task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    arrived_.notify_one();
  }

private:
  Task pop() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return !tasks_.empty(); });
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
  }

  [[noreturn]] void serve() {
    // The lock is released before the task runs, so others can push and pop meanwhile. A packaged
    // task keeps what it throws for its future, so a failed job does not end the thread.
    for (;;) pop()();
  }

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Task> tasks_;
};

/// One thread keeps the order of the work on each path.
struct OrderedThread : TaskThreads {
  OrderedThread() : TaskThreads(1) {}
};

/// A few threads for work that needs no order, such as reading and decoding the package's pictures.
struct SpareThreads : TaskThreads {
  static constexpr unsigned MAX_THREADS = 4;
  // Half the processors, from 1 to 4: 6 give 3, 16 give 4, and an unknown count, reported as 0,
  // gives 1.
  SpareThreads() : TaskThreads(std::clamp(std::thread::hardware_concurrency() / 2, 1U, MAX_THREADS)) {}
};

struct Job {
  std::string path;
  std::future<void> outcome;
  Callback<void(bool)> done;

  bool isFinished() const { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  bool awaitSuccess() {
    try {
      outcome.get();
      return true;
    } catch (const std::exception& error) {
      Logger::trace("{}", std::string(error.what()));
      return false;
    }
  }
};

struct State {
  std::deque<Job> jobs;
  bool started = false;
};

// Stops at the first unfinished job, even when later ones have ended, which keeps the callbacks in
// call order.
void postCompletions() {
  auto& jobs = runLong<State>().jobs;
  // A stepped frame waits for the disk, so that a test takes the same frames on every machine.
  for (; !jobs.empty() && (Clock::isStepped() || jobs.front().isFinished()); jobs.pop_front()) {
    Job& job = jobs.front();
    FrameLoop::post(bindStatic([done = job.done, succeeded = job.awaitSuccess()] { done(succeeded); }));
  }
}

Task queue(const std::string& path, std::function<void()> work, Callback<void(bool)> done) {
  auto& state = runLong<State>();
  if (!std::exchange(state.started, true)) {
    FrameLoop::addPoller(bindStatic(postCompletions));
    // Detached threads die with the process, so the exit waits for the work still queued.
    std::atexit([] { FileWorker::settle(); });
  }
  Task task(std::move(work));
  state.jobs.push_back({path, task.get_future(), std::move(done)});
  return task;
}

}  // namespace

void FileWorker::read(const std::string& path, std::function<Bytes()> work,
                      Callback<void(std::optional<Bytes>&)> done) {
  const auto result = std::make_shared<std::optional<Bytes>>();
  auto store = [result, work = std::move(work)] { *result = work(); };
  run(path, std::move(store), bindStatic([result, done = std::move(done)] { done(*result); }));
}

void FileWorker::run(const std::string& path, std::function<void()> work, Callback<void(bool)> done) {
  runLong<OrderedThread>().push(queue(path, std::move(work), std::move(done)));
}

void FileWorker::runApart(const std::string& path, std::function<void()> work, Callback<void(bool)> done) {
  runLong<SpareThreads>().push(queue(path, std::move(work), std::move(done)));
}

// Compares text, not path parts: "/a/b" also waits for "/a/bc", and a folder's path covers the
// files in it.
void FileWorker::settle(std::string_view prefix) {
  for (const Job& job : runLong<State>().jobs) {
    if (job.path.starts_with(prefix)) job.outcome.wait();
  }
}

}  // namespace vyx
