#pragma once

#include "protocol/records/SkillRecords.h"
#include "ui/UIBase.h"

namespace vyx {

class Callout;
class ColorTextField;

/// An ability's name and description in a balloon above its row.
class BookAbilityCallout : public UIBase {
public:
  explicit BookAbilityCallout(Ref<Sprite> sprite);

  /// The ability already shown, or no base, closes an open balloon instead.
  void show(const Ref<AbilityParam>& ability, const Ref<DisplayObject>& base);
  void close();

protected:
  void onDispose() override;

private:
  Ref<AbilityParam> ability_;
  Ref<Callout> callout_;
  Ref<ColorTextField> name_;
  Ref<ColorTextField> desc_;
};

}  // namespace vyx
