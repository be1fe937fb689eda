#pragma once

#include <GLES3/gl3.h>

#include "platform/display/render/Painter.h"
#include "support/engine/TestPlayer.h"

namespace vyx {

/// Steps one frame and waits for the GPU to finish it: the frame's draw calls, or 0 when nothing needed drawing.
inline int paintedFrame(TestPlayer& player) {
  const std::int64_t before = Display::framesDrawn();
  player.step();
  glFinish();
  return Display::framesDrawn() == before ? 0 : Display::painter().drawCount();
}

}  // namespace vyx
