/*
 * Fills the name and description fields and opens the balloon above the given row. show() relies
 * on take() of the base class: when that returns false, the texts stay as they are and nothing
 * opens.
 */
#include "ui/book/BookAbilityCallout.h"

#include "data/master/VyxUtil.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

BookAbilityCallout::BookAbilityCallout(Ref<Sprite> sprite) : RecordCallout(std::move(sprite)) {
  name_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "name");
  desc_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "desc");
}

void BookAbilityCallout::show(const Ref<AbilityParam>& ability, const Ref<DisplayObject>& base) {
  if (!take(ability, base)) return;
  name_->setText(VyxUtil::getAbilityNameText(ability->type));
  desc_->setText(ColorTextField::getPlainText(ability->desc));
  open(base, {Callout::Side::Top});
}

}  // namespace vyx
