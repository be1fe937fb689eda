#pragma once

#include "protocol/records/SkillRecords.h"
#include "ui/book/RecordCallout.h"

namespace vyx {

class ColorTextField;

/// An ability's name and description in a balloon above its row.
class BookAbilityCallout : public RecordCallout {
public:
  explicit BookAbilityCallout(Ref<Sprite> sprite);

  /// The ability already shown, or no base, closes an open balloon instead.
  void show(const Ref<AbilityParam>& ability, const Ref<DisplayObject>& base);

private:
  Ref<ColorTextField> name_;
  Ref<ColorTextField> desc_;
};

}  // namespace vyx
