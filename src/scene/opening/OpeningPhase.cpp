/*
 * Runs the part that the opening's dialogs share: btn_ok opens the confirmation, a positive reply
 * sends the request, and the subclass judges the answer by calling refuse or finish.
 */
#include "scene/opening/OpeningPhase.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "ui/MessageDialog.h"

namespace vyx {

OpeningPhase::OpeningPhase(Type type, std::string layoutName, Action callback)
    : LayoutDialog(std::move(layoutName), type), callback_(std::move(callback)) {}

void OpeningPhase::bindLayout(const BuiltLayout& layout) {
  okButton_ = layout.get<ContainerButton>("btn_ok");
  okButton_->addEventListener(Event::TRIGGERED, bind(&OpeningPhase::confirm));
  setOkEnabled(false);
}

void OpeningPhase::setOkEnabled(bool enabled) {
  okButton_->setEnabled(enabled);
}

void OpeningPhase::confirm() {
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, confirmation(), bind(&OpeningPhase::onConfirmed));
}

void OpeningPhase::onConfirmed(int button) {
  if (button != MessageDialog::RESULT_POSITIVE) return;
  // Locked before sending, so that a second tap cannot send the request twice.
  // OpeningScene::changePhase releases the lock.
  Engine::lockTouchInput(lockKey());
  HttpConnector::main().sendRequest(request(), bind(&OpeningPhase::onAnswer));
}

void OpeningPhase::refuse(std::string_view textKey) {
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText(textKey), {});
}

void OpeningPhase::finish(const Action& then) {
  // then is copied, since the tween ends after finish has returned.
  const auto onHidden = [this, then] {
    // Transparent is not enough: its buttons would still take touches.
    displaySprite->setVisible(false);
    // The callback comes first because then may close this dialog, which owns callback_.
    callback_();
    then();
  };
  TweenAnimator::startItself(displaySprite, "hide", false, bind(onHidden));
}

}  // namespace vyx
