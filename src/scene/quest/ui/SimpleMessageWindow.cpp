/*
 * Shows a text in a dialog that is animated in and out inside a container of its own. The
 * container's visibility is the window's on or off state, while the tweens run on the dialog
 * sprite within it.
 */
#include "scene/quest/ui/SimpleMessageWindow.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/EngineCore.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

SimpleMessageWindow::SimpleMessageWindow(const Ref<Sprite>& displaySprite) {
  container->addChild(displaySprite);
  dialogSprite = DisplayTreeUtil::get<Sprite>(*displaySprite, "dialogSprite");
  message = DisplayTreeUtil::get<ColorTextField>(*dialogSprite, "message");
  // The width is known only once the sprite has been added; a width of 400 on a design width of
  // 640 would give 120.
  container->setX((EngineCore::designWidth - container->width()) / 2);
  setEnabled(false);
}

void SimpleMessageWindow::setup(const std::string& text) {
  message->setText(text);
  TweenAnimator::finish(dialogSprite);
  setEnabled(false);
}

void SimpleMessageWindow::show() {
  TweenAnimator::startItself(dialogSprite, "show");
  setEnabled(true);
}

void SimpleMessageWindow::hide() {
  // The container stays visible until the tween reports its end, or the closing animation would
  // not be seen.
  TweenAnimator::startItself(dialogSprite, "hide", false, bind([this] { setEnabled(false); }));
}

void SimpleMessageWindow::setEnabled(bool enabled) {
  container->setVisible(enabled);
  container->setTouchable(enabled);
}

void SimpleMessageWindow::onDispose() {
  container->dispose();
  dialogSprite = nullptr;
  message = nullptr;
  Object::onDispose();
}

}  // namespace vyx
