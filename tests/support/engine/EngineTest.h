#pragma once

#include "engine/Engine.h"
#include "support/engine/TestPlayer.h"
#include "support/net/TestShell.h"

namespace vyx {

/// A scene that is one coloured rectangle, and ready at once.
class PlainScene : public BaseScene {
public:
  explicit PlainScene(std::string name = "plain", Type type = TYPE_COVER_ALL, std::uint32_t color = 0x231D52,
                      Rect area = {0, 0, 640, 1136});

protected:
  void setupProgress(const ProgressCallback& onProgress) override { onProgress(1); }
};

/// The running engine with the sample game's master data, but none of its screens. It shows a `PlainScene` named
/// "boot", and recovers to one named "recovery".
class EngineTest : public testing::Test, public TestPlayer {
protected:
  explicit EngineTest(const Device& device = {});

  TestShell shell;
};

}  // namespace vyx
