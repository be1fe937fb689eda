/*
 * Carries a panel from show through its tween to start, then frame by frame to finish, which stops
 * the listeners and schedules the callback for the next panel. `done`, for content that has ended,
 * and `touch`, set by a tap, are read in each frame, and either one ends the run. `finished` lets
 * a panel hand on only once.
 */
#include "scene/quest/result/PanelBase.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultTouchField.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"

namespace vyx::result {

PanelBase::PanelBase(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                     ResultTouchField& touchableField, Action callback)
    : QuestUIBase(std::move(sprite), &control),
      phase(&phase),
      touchableField(&touchableField),
      callback(std::move(callback)) {}

const ResultInfo& PanelBase::resultData() const {
  return *phase->resultData;
}

double PanelBase::panelHeight() const {
  return displaySprite->height();
}

void PanelBase::show() {
  if (!TweenAnimator::startItself(displaySprite, "show", true, bind([this] { start(); }))) start();
  SoundManager::playEffect("battle_result_move");
}

void PanelBase::start() {
  if (finished || !phase) return;
  running = true;
  displaySprite->addEventListener(Event::ENTER_FRAME, bind(&PanelBase::frame));
  touchableField->arm(bind(&PanelBase::onTouch));
  // Comes after the listeners are added, as finish removes them; the other way round they would
  // outlive the run.
  if (done) finish();
}

void PanelBase::frame(Event& /*event*/) {
  onEnterFrame();
}

void PanelBase::onEnterFrame() {
  if (done || touch) finish();
}

void PanelBase::onTouch() {
  if (!phase) return;
  if (phase->isShownDialog()) {
    // A tap while a dialog is open does not skip the panel; arming again waits for a later one.
    touchableField->arm(bind(&PanelBase::onTouch));
    return;
  }
  touch = true;
  // A TouchPanel never starts, so its tap finishes it here; a running panel finishes in its next
  // frame.
  if (!running) finish();
}

void PanelBase::stopRunning() {
  touchableField->disarm();
  touch = false;
  TweenAnimator::finishTween(displaySprite);
  displaySprite->removeEventListener(Event::ENTER_FRAME, bind(&PanelBase::frame));
  running = false;
}

void PanelBase::handOn() {
  if (finished || !control) return;
  finished = true;
  if (callback) control->getSceneJuggler().delayCall(callback, callbackWaitTime);
}

void PanelBase::finish() {
  if (finished) return;
  stopRunning();
  handOn();
}

void PanelBase::onDispose() {
  if (displaySprite) displaySprite->removeEventListener(Event::ENTER_FRAME, bind(&PanelBase::frame));
  // With phase and callback gone, a late tap or start returns early and handOn has nothing to
  // schedule.
  phase = nullptr;
  callback = {};
  QuestUIBase::onDispose();
}

void TouchPanel::show() {
  touchableField->arm(bind(&TouchPanel::onTouch));
  if (const Ref<DisplayObject> next = DisplayTreeUtil::find(*displaySprite, "next")) {
    next->setAlpha(1);
    TweenAnimator::startItself(next, "show", true);
  }
}

void TouchPanel::finish() {
  touchableField->disarm();
  if (const Ref<DisplayObject> next = DisplayTreeUtil::find(*displaySprite, "next")) {
    // A tween still running could overwrite the alpha set next.
    TweenAnimator::cancelTween(next);
    next->setAlpha(0);
  }
  handOn();
}

void TouchPanel::setNextImagePosition(double posY) {
  if (const Ref<DisplayObject> next = DisplayTreeUtil::find(*displaySprite, "next")) next->setY(posY);
}

}  // namespace vyx::result
