#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace vyx {

/// The plain container.
class Sprite : public DisplayObjectContainer {};

}  // namespace vyx
