/*
 * Draws a number with two reusable digit images whose glyphs come from a bitmap font. The font is
 * requested in the constructor and stored by a callback, and each update looks its glyphs up
 * there.
 */
#include "scene/quest/ui/RotationCounter.h"

#include <string>

#include "base/Logger.h"
#include "scene/quest/ui/NumberBitmapFontUtil.h"

namespace vyx {

RotationCounter::RotationCounter() {
  setTouchable(false);
  NumberBitmapFontUtil::getBitmapFont(NumberBitmapFontUtil::ROTATION_COUNT,
                                      bind([this](const Ref<BitmapFont>& loaded) { font = loaded; }));
  for (std::size_t place = 0; place < digits.size(); ++place) {
    digits[place] = make<Image>();
    digits[place]->setX(static_cast<double>(place) * DIGIT_STEP);
    digits[place]->setVisible(false);
    addChild(digits[place]);
  }
}

void RotationCounter::updateCounter(std::int32_t num) {
  const std::string text = std::to_string(num);
  for (std::size_t place = 0; place < digits.size(); ++place) {
    const Ref<Image>& digit = digits[place];
    if (place < text.size()) {
      const auto code = static_cast<std::int32_t>(text[place]);
      const std::int32_t offset = NumberBitmapFontUtil::ROTATION_COUNT.offset;
      // The character code plus the font's offset picks the glyph: for 12 the codes are 49 and 50.
      // Until the font has arrived there is no glyph, and the update ends with a logged error.
      const BitmapChar* glyph = font ? font->getChar(static_cast<char32_t>(code + offset)) : nullptr;
      if (!glyph) {
        Logger::error("RotaionCounter#updateCounter: bchar is null {}, {}, {}, {}", place,
                      font ? font->name() : std::string("no font"), code, offset);
        return;
      }
      digit->setVisible(true);
      digit->setTexture(glyph->texture);
      digit->readjustSize();
      digit->alignPivot();
    } else {
      digit->setVisible(false);
    }
  }
  // The number stands centred on the counter's origin.
  if (text.size() == 1) setX(0);
  // The digits stand at 0 and 40, so moving the counter by -20 puts them at -20 and 20.
  if (text.size() == 2) setX(-DIGIT_STEP / 2);
}

void RotationCounter::onDispose() {
  for (const Ref<Image>& digit : digits) digit->dispose();
  Sprite::onDispose();
}

}  // namespace vyx
