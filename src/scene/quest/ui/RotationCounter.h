#pragma once

#include <array>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/text/BitmapFont.h"

namespace vyx {

/// The seconds until the enemies turn, in the rotation digits: one digit at the middle, two either side of it. The two
/// digit images are made once and only change their glyphs.
class RotationCounter : public Sprite {
public:
  static constexpr int MAX_COUNT_LENGTH = 2;
  /// In the font's own size; the layout scales the counter.
  static constexpr double DIGIT_STEP = 40;

  RotationCounter();
  /// Shows `num`; a number of more than two digits shows its first two.
  void updateCounter(std::int32_t num);
  const Ref<Image>& getDigit(std::size_t place) const { return digits[place]; }

protected:
  void onDispose() override;

private:
  Ref<BitmapFont> font;
  std::array<Ref<Image>, MAX_COUNT_LENGTH> digits;
};

}  // namespace vyx
