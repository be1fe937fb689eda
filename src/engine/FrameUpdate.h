#pragma once

#include "runtime/EngineCore.h"

namespace vyx {

/// Turns the timer into game time, and drives the clocks and the sequential callbacks with it.
class FrameUpdate : public EngineCore {
public:
  /// No further sequential callback starts once a frame's update has taken so many milliseconds.
  static constexpr int QUEUE_CALLBACK_INTERVAL = 90;

  /// Stops game time. A return of the focus ends only a suspension that its loss began.
  static void suspend(bool on, bool focusLost = false);
  /// Shows the error dialog for data of the server that did not fit, once at a time, and then leads back.
  static void tellOfMismatch();

protected:
  /// Runs on real time, also while suspended.
  static JugglerEx& readlTimeJuggler();
  static bool isSuspendedByFocusLoss();
  static void update();

private:
  static bool measureFrame();
};

}  // namespace vyx
