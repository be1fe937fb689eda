#pragma once

#include <exception>

#include "base/CallbackList.h"

namespace vyx {

/// The one thread's heartbeat. A frame runs the pollers, the posted completions and the frame listeners, in that order,
/// and then frees the retired objects. An exception from any of them goes to the error handler, and the frame goes on.
class FrameLoop {
public:
  static constexpr int FRAME_RATE = 60;

  /// Runs once, never before this call has returned: in this frame when a poller posts it, else in the next.
  static void post(Action completion);

  /// A poller looks after a device or a connection. On the stepped clock it may run several times in one frame.
  static void addPoller(Action poller);
  static void removePoller(const Action& poller);
  /// A poller calls this while an answer is on its way. A stepped frame then polls on for a short while of real time,
  /// so that the clock does not race past a time-out. It has no effect on the device's clock.
  static void expectIo();
  /// A poller calls this when data has moved. A stepped frame that is already waiting polls on until the data has
  /// stopped moving, rather than for a fixed span of real time, so that a slow machine takes the same frames.
  static void noteIoProgress();

  static void addFrameListener(Action listener);
  static void removeFrameListener(const Action& listener);

  /// Without a handler, errors are logged.
  static void setErrorHandler(Callback<void(const std::exception&)> handler);
  static void reportError(const std::exception& error);
  /// Calls `function` and hands what it throws to the error handler.
  template <class F>
  static void guard(F&& function) {
    try {
      function();
    } catch (const std::exception& error) {
      reportError(error);
    }
  }

  /// Calls each listener, guarded on its own.
  template <class List, class... Args>
  static void notify(List& listeners, Args&&... args) {
    listeners.forEach([&](const auto& listener) { guard([&] { listener(args...); }); });
  }

  /// One frame. A stepped clock first moves on by a frame's time: 17, 17 and 16 milliseconds in turn.
  static void runFrame();
  /// The frames begun so far.
  static std::int64_t frameCount();

  /// Runs paced frames until `quit`, SIGINT or SIGTERM, and then tells the exit listeners.
  static void run();
  static void quit();
  static bool isQuitting();
  static void addExitListener(Action listener);
};

}  // namespace vyx
