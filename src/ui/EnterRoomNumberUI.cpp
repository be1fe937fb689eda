/*
 * Shows a panel with a number field, and hands the parsed entry to the callback once the panel has
 * faded out. Both buttons end in `hide`, which `open_` lets through once for each `show`; only the
 * deciding button gives it an action to run after the fade.
 */
#include "ui/EnterRoomNumberUI.h"

#include "layout/tween/TweenAnimator.h"
#include "platform/controls/text/TextInput.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {

EnterRoomNumberUI::EnterRoomNumberUI(Ref<Sprite> displaySprite, EntryCallback callback)
    : displaySprite_(std::move(displaySprite)),
      callback_(std::move(callback)),
      number_(DisplayTreeUtil::get<TextInput>(*displaySprite_, "number")),
      decide_(DisplayTreeUtil::get<ContainerButton>(*displaySprite_, "btn0")) {
  RoomEntry::prepareInput(*number_);
  number_->addEventListener(Event::CHANGE, bind(&EnterRoomNumberUI::updateDecideButton));
  decide_->addEventListener(Event::TRIGGERED, bind(&EnterRoomNumberUI::decide));
  DisplayTreeUtil::get<DisplayObject>(*displaySprite_, "btn1")->addEventListener(Event::TRIGGERED, bind([this] {
                                                                                   hide();
                                                                                 }));
  displaySprite_->setVisible(false);
}

EnterRoomNumberUI::~EnterRoomNumberUI() = default;

void EnterRoomNumberUI::show() {
  // First, because this finishes a "hide" that is still playing.
  TweenAnimator::startItself(displaySprite_, "show");
  open_ = true;
  number_->setText("");
  // Brings the button in line with the emptied field, so that the panel opens with it disabled.
  updateDecideButton();
  displaySprite_->setVisible(true);
  displaySprite_->setTouchable(true);
}

void EnterRoomNumberUI::updateDecideButton() {
  decide_->setEnabled(!number_->text().empty());
}

void EnterRoomNumberUI::decide() {
  // The text is read when the fade has ended, not when the button is pressed.
  hide(bind([this] { callback_(RoomEntry::parse(number_->text())); }));
}

void EnterRoomNumberUI::hide(const Action& hidden) {
  // The buttons can still be pressed while the panel fades.
  if (!std::exchange(open_, false)) return;
  number_->clearFocus();
  // While it fades, its shade is no longer in the way of the title under it.
  displaySprite_->setTouchable(false);
  TweenAnimator::startItself(displaySprite_, "hide", false, bind([this, hidden] {
                               displaySprite_->setVisible(false);
                               // Runs last, so that an action which shows the panel again is not
                               // undone by the line that hides it.
                               hidden();
                             }));
}

void EnterRoomNumberUI::onDispose() {
  displaySprite_->removeFromParent(true);
}

}  // namespace vyx
