#include "ui/social/FriendMenuButton.h"

#include "sorv/core/DisplayTreeUtil.h"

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
  num_ = num;
  notice_->setVisible(num > 0);
  if (num > 0) numText_->setText(std::to_string(num));
}

void FriendMenuButton::setVisible(bool visible) {
  button->setVisible(visible);
}

}  // namespace vyx
