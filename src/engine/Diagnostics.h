#pragma once

namespace vyx {

/// Aids for finding faults: the developer keys (Ctrl with T, N, J or P), texture errors and the frame rate.
class Diagnostics {
public:
  // These do nothing unless the statistics display is shown.
  static void startAggregateFps();
  /// Logs the average since the start.
  static void finishAggregateFps();

protected:
  static void installDiagnostics();
};

}  // namespace vyx
