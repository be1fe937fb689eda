#pragma once

#include "support/engine/EngineTest.h"
#include "ui/UiShell.h"

namespace vyx {

/// The running engine with the real shell: dialogs and web pages appear on the screen, and texts are the sample game's.
class UiTest : public EngineTest {
protected:
  explicit UiTest(const Device& device = {}) : EngineTest(device) { Shell::install(&runLong<UiShell>()); }
};

}  // namespace vyx
