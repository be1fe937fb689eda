#include "ui/book/BookAbilityCallout.h"

#include "data/master/VyxUtil.h"
#include "platform/controls/popup/Callout.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

BookAbilityCallout::BookAbilityCallout(Ref<Sprite> sprite) : UIBase(std::move(sprite)) {
  name_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "name");
  desc_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "desc");
}

void BookAbilityCallout::show(const Ref<AbilityParam>& ability, const Ref<DisplayObject>& base) {
  if (!ability || ability == ability_ || !base || !base->stage()) return close();
  ability_ = ability;
  name_->setText(VyxUtil::getAbilityNameText(ability->type));
  desc_->setText(ColorTextField::getPlainText(ability->desc));
  if (!callout_) {
    callout_ = make<Callout>();
    callout_->closeOnTouchBeganOutside = true;
    callout_->closeOnTouchEndedOutside = true;
    callout_->disposeContent = false;
    callout_->disposeOnSelfClose = false;
    callout_->addEventListener(Event::CLOSE, bind([this] { ability_ = nullptr; }));
  }
  Callout::show(displaySprite, base, {Callout::Side::Top}, false, bind([this] { return callout_; }));
}

void BookAbilityCallout::close() {
  if (callout_) callout_->close();
  ability_ = nullptr;
}

void BookAbilityCallout::onDispose() {
  if (callout_) {
    callout_->close();
    callout_->dispose();
  }
  UIBase::onDispose();
}

}  // namespace vyx
