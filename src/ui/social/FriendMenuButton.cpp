#include "ui/social/FriendMenuButton.h"

#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {

void FriendMenuButton::setup(const Ref<DisplayObject>& target) {
  button = target;
  if (!isNotice_) return;
  notice_ = DisplayTreeUtil::get(*button, "notice");
  numText_ = DisplayTreeUtil::get<ColorTextField>(*notice_, "num_text");
  numText_->setText(std::to_string(num_));
}

void FriendMenuButton::setButtonCallback(const Action& callback) {
  button->addEventListener(Event::TRIGGERED, bind([callback] { callback(); }));
}

void FriendMenuButton::refresh(int num) {
  if (!isNotice_) return;
  const bool changed = num != num_ || notice_->visible() != (num > 0);
  num_ = num;
  notice_->setVisible(num > 0);
  if (num > 0) numText_->setText(std::to_string(num));
  // A button locked by the tutorial is drawn from a picture, which must show the new count too.
  if (const auto cached = button.as<ContainerButton>(); changed && cached) cached->redrawCache();
}

void FriendMenuButton::setVisible(bool visible) {
  button->setVisible(visible);
}

}  // namespace vyx
