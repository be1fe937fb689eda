#include "scene/quest/ui/RotationCounter.h"

#include <algorithm>
#include <string>

#include "scene/quest/ui/NumberBitmapFontUtil.h"

namespace vyx {

void RotationCounter::updateCounter(std::int32_t num) {
  const std::string text = std::to_string(std::max(num, 0) % 100);
  NumberBitmapFontUtil::getCharImages(
      text, NumberBitmapFontUtil::ROTATION_COUNT, bind([this](const std::vector<Ref<Image>>& images) {
        removeChildren(0, -1, true);
        const double shift = images.size() > 1 ? -DIGIT_STEP / 2 : 0;
        for (std::size_t i = 0; i < images.size(); ++i) {
          images[i]->setX(shift + static_cast<double>(i) * DIGIT_STEP - images[i]->width() / 2);
          images[i]->setY(-images[i]->height() / 2);
          addChild(images[i]);
        }
      }));
}

}  // namespace vyx
