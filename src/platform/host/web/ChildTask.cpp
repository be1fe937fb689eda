/*
 * Runs a callback in a forked copy of the process and collects the bytes it returns through a
 * pipe. The child confines itself, works, writes and exits; the parent reads on each poll and lets
 * the exit status decide whether the bytes count. Both finish and disposal go through stop, which
 * closes the pipe, then kills and reaps a child that is still there.
 */
#include "platform/host/web/ChildTask.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "base/Clock.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

constexpr std::size_t CHUNK_SIZE = std::size_t{1} << 16;

/// The copy must neither keep the connections open nor print its last words, and it leaves no core file.
void confine(int output) {
  // The pipe has to move to descriptor 1 first, as everything from 2 up is closed next.
  dup2(output, STDOUT_FILENO);
  close_range(STDERR_FILENO, ~0U, 0);
  prctl(PR_SET_DUMPABLE, 0);
  // Handlers inherited from the parent would run here; by default the alarm or a crash ends the
  // child, which reap sees as a failure.
  for (const int signal : {SIGALRM, SIGSEGV, SIGFPE, SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  alarm(ChildTask::MAX_SECONDS);

  // The copy starts with the parent's whole address space, so the limit is added to that: 50000
  // pages of 4096 bytes allow 204800000 bytes plus MAX_MEMORY.
  rlim_t pages = 0;
  if (!(std::ifstream("/proc/self/statm") >> pages)) return;
  const rlim_t most = pages * static_cast<rlim_t>(getpagesize()) + ChildTask::MAX_MEMORY;
  const rlimit limit{most, most};
  setrlimit(RLIMIT_AS, &limit);
}

// Leaves only through _exit, which runs none of the parent's exit handlers or static destructors
// and flushes none of its copied buffers.
[[noreturn]] void runChild(const Callback<Bytes()>& work, int output) {
  try {
    confine(output);
    const Bytes result = work();
    for (ByteView rest = result; !rest.empty();) {
      const ssize_t count = write(STDOUT_FILENO, rest.data(), rest.size());
      if (count <= 0) _exit(EXIT_FAILURE);
      rest = rest.subspan(static_cast<std::size_t>(count));
    }
    _exit(EXIT_SUCCESS);
  } catch (...) {
    _exit(EXIT_FAILURE);
  }
}

/// Whether it ended well.
bool reap(int child) {
  // Remains -1 when waitpid fails, which counts as a failure like a signal or another exit code.
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return status == 0;
}

}  // namespace

ChildTask::ChildTask(const Callback<Bytes()>& work, Completion completion) : completion_(std::move(completion)) {
  if (std::array<int, 2> ends{}; pipe2(ends.data(), O_CLOEXEC) == 0) {
    child_ = fork();
    if (child_ == 0) runChild(work, ends[1]);
    // While the parent held this end open, reading would never reach the end of the pipe.
    close(ends[1]);
    pipe_ = ends[0];
  }
  if (child_ > 0) {
    FrameLoop::addPoller(bind(&ChildTask::poll));
  } else {
    finish(std::nullopt);
  }
}

ChildTask::~ChildTask() {
  stop();
}

void ChildTask::onDispose() {
  FrameLoop::removePoller(bind(&ChildTask::poll));
  stop();
  Object::onDispose();
}

void ChildTask::poll() {
  // A stepped clock waits, so that the work takes the same number of frames on any machine.
  const int patience = Clock::isStepped() ? -1 : 0;
  std::array<std::uint8_t, CHUNK_SIZE> chunk;
  for (pollfd ready{pipe_, POLLIN, 0}; ::poll(&ready, 1, patience) > 0;) {
    const ssize_t count = read(pipe_, chunk.data(), chunk.size());
    if (count < 0) return finish(std::nullopt);
    // The id is given up as it is reaped, so that stop cannot kill a process that has since
    // received the same number.
    if (count == 0) return finish(reap(std::exchange(child_, -1)) ? std::optional(std::move(received_)) : std::nullopt);
    received_.insert(received_.end(), chunk.begin(), chunk.begin() + count);
  }
}

void ChildTask::finish(std::optional<Bytes> result) {
  FrameLoop::removePoller(bind(&ChildTask::poll));
  stop();
  // Posted, because the constructor may come here before its caller holds the task.
  FrameLoop::post(bind([this, result = std::move(result)] { completion_(result); }));
}

void ChildTask::stop() {
  if (pipe_ >= 0) close(std::exchange(pipe_, -1));
  if (child_ <= 0) return;
  // Killed first, since waiting for a child that is still busy would block.
  kill(child_, SIGKILL);
  reap(std::exchange(child_, -1));
}

}  // namespace vyx
