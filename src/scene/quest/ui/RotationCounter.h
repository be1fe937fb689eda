#pragma once

#include "platform/display/Sprite.h"

namespace vyx {

/// The seconds until the enemies turn, in the rotation digits: one digit at the middle, two either side of it.
class RotationCounter : public Sprite {
public:
  static constexpr int MAX_COUNT_LENGTH = 2;
  /// In the font's own size; the layout scales the counter.
  static constexpr double DIGIT_STEP = 40;

  RotationCounter() { setTouchable(false); }
  /// Shows the last two digits of `num`.
  void updateCounter(std::int32_t num);
};

}  // namespace vyx
