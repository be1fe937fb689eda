/*
 * Keeps a button's badge in step with a count: `setup` finds the badge and hides it, and `refresh`
 * then sets its text and visibility. A count given before `setup` is stored but not drawn.
 */
#include "ui/menu/NotificateContainerButtonUI.h"

#include <utility>

#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

NotificateContainerButtonUI::NotificateContainerButtonUI(bool limited, std::string_view badgeName)
    : limited_(limited), badgeName_(badgeName) {}

void NotificateContainerButtonUI::setup(const Ref<ContainerButton>& button, const Action& buttonCallback) {
  button_ = button;
  numSprite_ = DisplayTreeUtil::get(*button, badgeName_);
  numText_ = DisplayTreeUtil::get<ColorTextField>(*numSprite_, "num_text");
  numSprite_->setVisible(false);
  button->addEventListener(Event::TRIGGERED, bind([buttonCallback] { buttonCallback(); }));
}

void NotificateContainerButtonUI::refresh(std::int32_t num) {
  const std::int32_t before = std::exchange(numNotice_, num);
  if (!numSprite_) return;
  // The second test catches a badge that `setup` has just hidden: after a count of 3, then
  // `setup`, then 3 again, the number is the same but the badge still has to appear.
  const bool changed = num != before || numSprite_->visible() != (num > 0);
  numSprite_->setVisible(num > 0);
  numText_->setText(limited_ && num > SHOWN_MAX ? std::to_string(SHOWN_MAX) + "+" : std::to_string(num));
  // A button locked by the tutorial is drawn from a picture, which must show the new count too.
  if (changed) button_->redrawCache();
}

void NotificateContainerButtonUI::setVisible(bool visible) {
  if (!button_) return;
  button_->setVisible(visible);
  button_->setTouchable(visible);
}

}  // namespace vyx
