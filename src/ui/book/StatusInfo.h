#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

class ColorTextField;
class GeneralGauge;
class Image;

/// The book detail's status panel: name, rarity, jobs, level, experience and the four figures.
class StatusInfo : public Object {
public:
  explicit StatusInfo(const Sprite& panel);

  void update(const BookData& book, const BookDef& def);

private:
  std::array<Ref<Image>, 4> classIcons_;
  Ref<Image> rare_;
  Ref<ColorTextField> name_;
  Ref<ColorTextField> level_;
  Ref<ColorTextField> maxLevel_;
  Ref<ColorTextField> nextExp_;
  std::array<Ref<ColorTextField>, 4> figures_;
  Ref<GeneralGauge> expGauge_;
};

}  // namespace vyx
