#pragma once

#include "base/Callback.h"

namespace vyx {

/// One-shot work, run oldest first by the engine's frame update. A callback that throws has already left the queue.
class SequentialCallbacks {
public:
  static void add(Action callback);
  static bool empty();

  /// Runs one, and further ones while the millisecond timer is below `deadline`.
  static void runUntil(std::int64_t deadline);
  static void runAll();
};

}  // namespace vyx
