#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Window.h"
#include "support/base/TempDir.h"

namespace vyx {

/// The host as tests see it: fresh folders, a stepped clock, seeded chance, English. An error that reaches the frame
/// loop fails the test, unless `takeErrors` has claimed it.
class TestHost : public Object {
public:
  static constexpr std::int64_t START_DATE = 1'767'225'600'000;  // 2026-01-01 00:00 UTC
  static constexpr int DEFAULT_FRAME_LIMIT = 10 * FrameLoop::FRAME_RATE;

  TestHost();
  ~TestHost() override;

  /// `Folders::package()`.
  TempDir packageDir;
  /// Holds "storage" and "cache".
  TempDir dataDir;

  /// What `System::openUrl` was given; no browser starts.
  std::vector<std::string> openedUrls;
  /// False plays a device on which no program takes them.
  bool opensUrls = true;

  /// Opens the offscreen window, for a test that draws. It stays until the process ends.
  static void openWindow(int width = WindowOptions().width, int height = WindowOptions().height);

  void step(int frames = 1);
  /// Steps until at least that much time has passed.
  void stepMillis(std::int64_t millis);

  /// Steps until the condition holds. At the limit the test fails and the result is false.
  template <class Condition>
  bool stepUntil(Condition condition, int frameLimit = DEFAULT_FRAME_LIMIT, SourcePlace at = SourcePlace::current()) {
    for (int frame = 0; !condition(); ++frame) {
      if (frame == frameLimit) return giveUp(frameLimit, at);
      step();
    }
    return true;
  }

  /// The messages of the errors that reached the frame loop since the last call.
  std::vector<std::string> takeErrors();

private:
  static bool giveUp(int frames, SourcePlace at);

  std::vector<std::string> errors_;
  std::string errorTraces_;
};

class HostTest : public testing::Test, public TestHost {};

}  // namespace vyx
