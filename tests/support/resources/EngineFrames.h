#pragma once

#include "base/SequentialCallbacks.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/System.h"
#include "runtime/EngineCore.h"

namespace vyx {

/// Stands in for the engine where resources are loaded without one: it runs the sequential callbacks each frame.
class EngineFrames : public Object {
public:
  EngineFrames() {
    FrameLoop::addFrameListener(bind([] { SequentialCallbacks::runAll(); }));
  }

  /// Before the first use of resources or sound.
  static void usePlatform(std::string_view name) {
    System::setPlatform(name);
    EngineCore::detectPlatform(System::version(), System::os());
  }
};

}  // namespace vyx
