#include "platform/host/FrameLoop.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "base/Error.h"
#include "base/Logger.h"

namespace vyx {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr auto FRAME_TIME = std::chrono::nanoseconds(1s) / FrameLoop::FRAME_RATE;
// Loopback answers come at once or are held back on purpose, so only the first frame of a wait is patient. A later
// frame polls on while data moves: a connection, its request and its answer take a pass each, so that many passes
// without it mean that all that remains is held back.
constexpr auto FIRST_IO_WAIT = 250ms;
constexpr int QUIET_PASSES = 3;
constexpr auto IO_POLL_INTERVAL = 100us;

volatile std::sig_atomic_t quitting = 0;

struct State {
  std::vector<Action> posted;
  std::vector<Action> running;
  CallbackList<> pollers;
  CallbackList<> frameListeners;
  CallbackList<> exitListeners;
  Callback<void(const std::exception&)> errorHandler;
  std::int64_t frameCount = 0;
  bool ioExpected = false;
  bool ioMoved = false;
};

State& state() {
  return runLong<State>();
}

void pollOnce() {
  state().ioExpected = false;
  FrameLoop::notify(state().pollers);
}

void poll() {
  const bool wasExpected = state().ioExpected;
  state().ioMoved = false;
  pollOnce();
  if (!Clock::isStepped()) return;
  const auto deadline = RealClock::now() + FIRST_IO_WAIT;
  for (int quiet = state().ioMoved ? 0 : 1;
       state().ioExpected && RealClock::now() < deadline && (!wasExpected || quiet < QUIET_PASSES);) {
    std::this_thread::sleep_for(IO_POLL_INTERVAL);
    state().ioMoved = false;
    pollOnce();
    quiet = state().ioMoved ? 0 : quiet + 1;
  }
}

void runPosted() {
  state().running.swap(state().posted);
  for (const Action& completion : state().running) FrameLoop::guard(completion);
  state().running.clear();
}

std::int64_t millisAtFrame(std::int64_t frame) {
  return (frame * 1000 + FrameLoop::FRAME_RATE - 1) / FrameLoop::FRAME_RATE;
}

void catchSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { quitting = 1; };
  // A second signal ends a client that hangs.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // Caught and not ignored, which the programs that the client starts would inherit.
  std::signal(SIGPIPE, [](int) {});
}

}  // namespace

void FrameLoop::post(Action completion) {
  state().posted.push_back(std::move(completion));
}

void FrameLoop::addPoller(Action poller) {
  state().pollers.add(std::move(poller));
}

void FrameLoop::removePoller(const Action& poller) {
  state().pollers.remove(poller);
}

void FrameLoop::expectIo() {
  state().ioExpected = true;
}

void FrameLoop::noteIoProgress() {
  state().ioMoved = true;
}

void FrameLoop::addFrameListener(Action listener) {
  state().frameListeners.add(std::move(listener));
}

void FrameLoop::removeFrameListener(const Action& listener) {
  state().frameListeners.remove(listener);
}

void FrameLoop::setErrorHandler(Callback<void(const std::exception&)> handler) {
  state().errorHandler = std::move(handler);
}

void FrameLoop::reportError(const std::exception& error) {
  if (!state().errorHandler.isLive()) return Logger::error("Uncaught error: {}", stackTrace(error));
  try {
    state().errorHandler(error);
  } catch (const std::exception& second) {
    Logger::error("The error handler failed: {}\nwhile handling: {}", stackTrace(second), stackTrace(error));
  }
}

void FrameLoop::runFrame() {
  const std::int64_t frame = ++state().frameCount;
  if (Clock::isStepped()) Clock::step(millisAtFrame(frame) - millisAtFrame(frame - 1));
  poll();
  runPosted();
  notify(state().frameListeners);
  Object::collect();
}

std::int64_t FrameLoop::frameCount() {
  return state().frameCount;
}

void FrameLoop::run() {
  catchSignals();
  for (auto due = RealClock::now(); !isQuitting(); std::this_thread::sleep_until(due)) {
    runFrame();
    // Time lost to a long frame is not made up for by a burst of short ones.
    due = std::max(due + FRAME_TIME, RealClock::now());
  }
  notify(state().exitListeners);
}

void FrameLoop::quit() {
  quitting = 1;
}

bool FrameLoop::isQuitting() {
  return quitting != 0;
}

void FrameLoop::addExitListener(Action listener) {
  state().exitListeners.add(std::move(listener));
}

}  // namespace vyx
