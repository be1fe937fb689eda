#include "ui/UIBase.h"

#include "layout/tween/TweenAnimator.h"

namespace vyx {

UIBase::UIBase(Ref<Sprite> display, SceneControl* control) : displaySprite(std::move(display)), baseControl(control) {}

void UIBase::moveIn(const Action& callback) {
  // A move out still under way would hide the widget after it has been shown again: it is dropped, hide and all.
  if (movingOut) {
    movingOut = false;
    TweenAnimator::cancel(displaySprite);
    displaySprite->setAlpha(1);
  } else if (isVisible()) {
    return callback();
  }
  setVisible(true);
  move("moveIn", "FADEIN_ALPHA", callback);
}

void UIBase::moveOut(const Action& callback) {
  if (!isVisible() || movingOut) return callback();
  movingOut = true;
  const Action hide = bind([this] {
    movingOut = false;
    setVisible(false);
  });
  // The callback has an owner of its own, who may outlast the widget.
  move("moveOut", "FADEOUT_ALPHA", bindStatic([hide, callback] {
         hide();
         callback();
       }));
}

void UIBase::move(std::string_view twname, std::string_view fade, const TweenCallback& callback) {
  if (TweenAnimator::startItselfWithoutFinish(displaySprite, twname, false, callback)) return;
  TweenAnimator::startTween(displaySprite, fade, {}, callback);
}

void UIBase::startTweenWithoutFinish(std::string_view twname, bool once, const TweenCallback& callback) {
  if (!tweenLocked) TweenAnimator::startItselfWithoutFinish(displaySprite, twname, once, callback);
}

void UIBase::startTween(std::string_view twname, bool once, const TweenCallback& callback) {
  if (!tweenLocked) TweenAnimator::startItself(displaySprite, twname, once, callback);
}

void UIBase::finishTween() {
  if (!tweenLocked) TweenAnimator::finishItself(displaySprite);
}

void UIBase::cancelTween() {
  if (!tweenLocked) TweenAnimator::cancel(displaySprite);
}

}  // namespace vyx
