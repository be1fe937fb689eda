/*
 * Gives a page of the rooms its default life. A loaded page joins the scene's container, `setup`
 * hides it and resets its tick count, and `show` plays an entry tween whose end lets it take
 * touches. On leaving, `finish` locks it, closes the scene's push channel and stops the timer,
 * while `hide` tweens it out. Pages put their periodic work into `onDelayedCall`.
 */
#include "scene/matching/PanelBase.h"

#include "layout/tween/TweenAnimator.h"
#include "platform/display/animation/Juggler.h"
#include "scene/matching/MatchingScene.h"

namespace vyx {

PanelBase::PanelBase(MatchingScene& scene) : UIBase(nullptr, &scene), scene(scene) {}

void PanelBase::loaded() {
  scene.addToPageContainer(displaySprite);
  loaded_ = true;
}

void PanelBase::setup(const Ref<TaskQueue>& /*queue*/, const std::optional<PanelArgs>& /*args*/) {
  // Hidden until `show`, so the page is not seen while it is being set up.
  setVisible(false);
  delayCallCount_ = 0;
}

void PanelBase::show(int type) {
  setVisible(true);
  // A page without its tween starts at once, or it would never take a touch.
  if (!TweenAnimator::startItself(pageSprite, type == TYPE_NEXT ? "appear" : "comeBack", true,
                                  bind([this] { start(); })))
    start();
}

void PanelBase::finish() {
  setTouchable(false);
  scene.closeWebSocket();
  stopDelayedCall();
}

void PanelBase::hide(int type) {
  // With a tween, the page stays visible until the tween ends, or its way out could not be seen.
  if (!TweenAnimator::startItself(pageSprite, type == TYPE_NEXT ? "nextPage" : "return", true,
                                  bind([this] { setVisible(false); })))
    setVisible(false);
}

void PanelBase::startDelayedCall() {
  if (delayedCall_) return;
  // The handle is stored before the first tick, so a tick that stops the timer finds it.
  delayedCall_ = Juggler::global().repeatCall(bind([this] { onDelayedCall(); }), 1);
  onDelayedCall();
}

void PanelBase::advanceDelayedCall(double seconds) {
  if (delayedCall_) delayedCall_->advanceTime(seconds);
}

void PanelBase::stopDelayedCall() {
  if (!delayedCall_) return;
  // The juggler is shared by the whole game and would keep the timer running; clearing the handle
  // lets `startDelayedCall` make a new one.
  Juggler::global().remove(delayedCall_);
  delayedCall_ = nullptr;
}

void PanelBase::setTouchable(bool touchable) {
  if (displaySprite) displaySprite->setTouchable(touchable);
}

void PanelBase::setVisible(bool visible) {
  if (displaySprite) displaySprite->setVisible(visible);
}

bool PanelBase::isVisible() const {
  return displaySprite && displaySprite->visible();
}

bool PanelBase::isStory() const {
  return scene.areaData->isStory();
}

void PanelBase::onDispose() {
  stopDelayedCall();
  UIBase::onDispose();
}

}  // namespace vyx
